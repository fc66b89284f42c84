#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/pool/SpawnPool.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/View.h"
#include "game/ui/ViewManager.h"

namespace ui_test {

// Everything the views and dialogs of these tests were asked to do, in order ("MenuView:Setup").
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A view that records its calls and walks in and out for as long as the test says.
class RecordingView final : public View {
public:
    static inline float walkInSeconds = 0.0f;
    static inline float walkOutSeconds = 0.0f;
    // Where the last view was when it was set up.
    static inline glm::vec3 setupPosition{0.0f};

    void Setup(const ViewParams*) override {
        setupPosition = transform().localPosition();
        Note("Setup");
    }
    bool PreWalkIn() override { return Note("PreWalkIn"); }
    bool PreWalkOut() override { return Note("PreWalkOut"); }
    void WalkedIn() override { Note("WalkedIn"); }
    void WalkedOut() override { Note("WalkedOut"); }
    float WalkIn() override {
        Note("WalkIn");
        return walkInSeconds;
    }
    float WalkOut() override {
        Note("WalkOut");
        return walkOutSeconds;
    }

private:
    bool Note(const char* what) {
        Calls().push_back(gameObject().name() + ":" + what);
        return true;
    }
};

// A dialog that records its entry and exit animations.
class RecordingDialog final : public BaseDialog {
public:
    void Setup(const DialogParams*) override { Calls().push_back(gameObject().name() + ":Setup"); }
    void WalkIn() override { Calls().push_back(gameObject().name() + ":WalkIn"); }
    void WalkOut() override { Calls().push_back(gameObject().name() + ":WalkOut"); }
};

template <class Component>
engine::Prefab Recording(const std::string& name) {
    return engine::Prefab(name, [name] {
        auto root = std::make_unique<engine::GameObject>(name);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<Component>();
        return root;
    });
}

// A view manager with its pool holding recording views of these names.
inline std::unique_ptr<engine::GameObject> ViewManagerWith(const std::vector<std::string>& views) {
    auto root = std::make_unique<engine::GameObject>("Views");
    root->AddComponent<engine::RectTransform>();
    auto* pool = root->AddComponent<engine::SpawnPool>(ViewManager::kPoolName);
    for (const std::string& name : views) pool->AddPrefab(Recording<RecordingView>(name), 1);
    // A pooled object that is no view at all.
    pool->AddPrefab(engine::Prefab("SettingView", [] { return std::make_unique<engine::GameObject>("SettingView"); }));
    root->AddComponent<ViewManager>();
    return root;
}

}  // namespace ui_test
