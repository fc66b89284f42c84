#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Put on a root object that must exist once across scenes. When it wakes it survives scene
// loads and takes the place of an older object of the same name, which is destroyed at once,
// except for the UI event system ("!EventSystem"), whose first copy stays and the newcomer goes.
class GlobalData : public engine::Component {
public:
    static constexpr const char* kEventSystemName = "!EventSystem";

    // The surviving object of each name.
    static std::map<std::string, engine::Ref<engine::GameObject>>& cache();

    void Awake() override;
};
