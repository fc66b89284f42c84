#include "game/match/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/core/GlobalGUI.h"
#include "game/core/SceneIndex.h"
#include "game/ui/ViewManager.h"

void GameManager::Init(std::function<void()> callback) {
    defaultViewIndex = ViewIndex::MenuView;
    if (callback) callback();
}

void GameManager::Awake() {
    arcadeLastEnemy.clear();
    engine::Ref<GameManager> self(this);
    sceneLoadedListener_ = gameObject().world()->scenes().AddSceneLoaded([self](engine::Scene& scene) {
        if (self) self->OnSceneLoaded(scene.buildIndex());
    });
}

void GameManager::OnDestroy() {
    if (engine::World* world = gameObject().world(); world && sceneLoadedListener_) {
        world->scenes().RemoveSceneLoaded(sceneLoadedListener_);
    }
}

void GameManager::OnSceneLoaded(int buildIndex) {
    if (buildIndex != SceneIndex::MainScene) return;
    ViewManager::SwitchView(defaultViewIndex, [] {
        if (LoadMainMenu* loading = GlobalGUI::I()->loadMainMenu.Get()) loading->HideBackground();
    });
}
