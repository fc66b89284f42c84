#include "game/core/BootGameManager.h"

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/GlobalGUI.h"
#include "game/core/SceneIndex.h"

namespace {

// Runs one loader; a missing one is reported and skipped, so the boot still reaches the menu.
void RunStep(const BootGameManager::Step& step, const char* what, std::function<void()> done) {
    if (step) {
        step(std::move(done));
    } else {
        engine::Log::Errorf("boot: no loader for {} was installed; it is skipped", what);
        done();
    }
}

}  // namespace

void BootGameManager::Start() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    // Our tween service already runs in its safe form (a tween dies silently with its target and
    // a stale handle does nothing); installing it here only fixes the moment it starts.
    engine::Tweens::Install(*gameObject().world());
    engine::Ref<BootGameManager> self(this);
    RunStep(initConfig, "the data tables", [self] {
        if (self) self->EndInitConfig();
    });
}

void BootGameManager::EndInitConfig() {
    engine::Ref<BootGameManager> self(this);
    RunStep(initData, "the player profile", [self] {
        if (self) self->OnInitDataDone();
    });
}

void BootGameManager::OnInitDataDone() {
    engine::Ref<BootGameManager> self(this);
    RunStep(initGame, "the match rules", [self] {
        if (self) self->OnGameDataDone();
    });
}

void BootGameManager::OnGameDataDone() {
    engine::Log::Info("boot: data tables, profile and match rules are ready");
    StartSequence(InitGame());
}

engine::Sequence BootGameManager::InitGame() {
    co_await engine::WaitSeconds(kMainSceneDelaySeconds);
    if (LoadMainMenu* loading = GlobalGUI::I()->loadMainMenu.Get()) {
        loading->ShowBackground(SceneIndex::MainScene);
    } else {
        engine::Log::Error("the loading screen is missing from GlobalGUI; the main scene is loaded without it");
        gameObject().world()->scenes().LoadScene(SceneIndex::MainScene);
    }
}
