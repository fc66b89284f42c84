/*
 * Checks the arenas built from the registered map prefabs. The first test walks the battle map
 * table and measures each arena against the resting view, the second moves a camera and compares
 * how far the layers follow, and the third asks layers whether they are drawn as a picture or as
 * triangles. ArenaPrefabs::Register has to run before a map prefab is loaded, and an arena is
 * destroyed at once before the next one is made.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/resources/Resources.h"
#include "game/content/maps/ArenaLayout.h"
#include "game/content/maps/ArenaPrefabs.h"
#include "game/content/maps/ParallaxLayer.h"
#include "game/data/ConfigBattleMap.h"
#include "game/data/ConfigDataManager.h"
#include "game/core/MapInfo.h"
#include "game/match/GameManager.h"
#include "support/TestGame.h"

namespace {

constexpr float kRestViewHeight = 260.0f;                      // world units the camera shows at rest
// 260 * 16 / 9 is about 462, so the width test below asks for walls at least 1387 units apart.
constexpr float kRestViewWidth = kRestViewHeight * 16.0f / 9.0f;  // on the 16:9 screen

TEST(Arenas, EveryMapOfTheTableIsAnArenaTheFightersFitIn) {
    testing_support::TestGame game;
    content::ArenaPrefabs::Register();
    const auto table = engine::Resources::LoadRecord<ConfigBattleMap>(ConfigDataManager::kBattleMapPath);
    ASSERT_TRUE(table);
    // Guards the loop, which would pass without checking anything on an empty table.
    ASSERT_GE(table->records.size(), 3u);
    for (const ConfigBattleMapRecord& row : table->records) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab("Map/" + row.prefab);
        ASSERT_NE(prefab, nullptr) << row.prefab;
        engine::GameObject* arena = game.world().Instantiate(*prefab);
        EXPECT_EQ(arena->tag(), MapInfo::kTag);
        const MapInfo* info = arena->GetComponent<MapInfo>();
        ASSERT_NE(info, nullptr) << row.prefab;
        EXPECT_GE(info->right - info->left, 3.0f * kRestViewWidth) << row.prefab;
        // The space between ground and sky must be taller than the resting view, so the camera has
        // room to move up and down.
        EXPECT_GT(info->sky - info->ground, kRestViewHeight) << row.prefab;
        for (const engine::Ref<engine::Transform>& spawn : {info->p1SpawmPoint, info->p2SpawmPoint}) {
            // Checked before the reference is used on the next line; a prefab without a spawn
            // point stops the test here.
            ASSERT_TRUE(spawn) << row.prefab;
            const glm::vec3 at = spawn->position();
            EXPECT_GT(at.x, info->left);
            EXPECT_LT(at.x, info->right);
            EXPECT_GT(at.y, info->ground);
        }
        // The first player starts on the left of the second.
        EXPECT_LT(info->p1SpawmPoint->position().x, info->p2SpawmPoint->position().x);
        EXPECT_EQ(MapInfo::Find(), info);
        // Destroyed at once and not at the end of a frame, so that Find in the next round cannot
        // meet this arena beside the new one.
        game.world().DestroyImmediate(arena);
    }
}

TEST(Arenas, FartherLayersTrailTheCameraMore) {
    testing_support::TestGame game;
    content::ArenaPrefabs::Register();
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    // Put in the layout's resting place before the arena exists, so the layers' first positions
    // belong to an unmoved camera.
    eye->transform().SetPosition({content::ArenaLayout::kCameraRest, -30.0f});
    GameManager::I()->gameMode = GameMode::VERSUS;  // outside the story the arena shows its own sky
    engine::GameObject* arena = game.world().Instantiate(*engine::Resources::LoadPrefab("Map/OuterSpace"));
    // One frame lets the layers take their places before these are noted as the starting point.
    game.Frames(1);
    // World positions, looked up anew on each call, so the same helper serves before and after the
    // move.
    const auto at = [&](const char* layer) { return arena->transform().Find(layer)->position(); };
    const glm::vec3 skyRest = at("Sky");
    const glm::vec3 deckRest = at("Deck");
    const glm::vec3 asteroidsRest = at("Asteroids");
    // Exactly 100 to the right and no change in height, so a layer's shift reads as a percentage
    // of the camera's: the sky must follow by more than 90 percent, the deck by none.
    eye->transform().SetPosition({content::ArenaLayout::kCameraRest.x + 100.0f, content::ArenaLayout::kCameraRest.y, -30.0f});
    game.Frames(1);
    const float sky = at("Sky").x - skyRest.x;  // the sky all but moves with the camera
    EXPECT_GT(sky, 90.0f);
    EXPECT_LE(sky, 100.0f);
    EXPECT_NEAR(at("Deck").x - deckRest.x, 0.0f, 1e-3f);        // the floor stays in the world
    const float asteroids = at("Asteroids").x - asteroidsRest.x;  // in between
    EXPECT_GT(asteroids, 0.0f);
    // Less than the sky but more than the deck is what makes the asteroids look nearer than the
    // one and farther than the other.
    EXPECT_LT(asteroids, sky);
}

}  // namespace

namespace {

// Wide art is painted once and drawn as pictures; a layer of a few opaque specks stays triangles,
// which fill only the specks instead of every block of pixels they touch.
TEST(Arenas, WideArtIsDrawnAsPicturesAndOpaqueSpecksAsTriangles) {
    testing_support::TestGame game;
    content::ArenaPrefabs::Register();
    struct Case {
        const char* arena;
        const char* layer;
        bool picture;
    };
    const Case cases[] = {
        {"Map/OuterSpace", "Sky", true},            // the sky, the nebula and the stars in one
        {"Map/OuterSpace", "Asteroids", true},      // small, but with see-through highlights
        {"Map/ScorchedCanyon", "Mesas", true},
        {"Map/ScorchedCanyon", "Pebbles", false},
        {"Map/ScorchedCanyon", "Boulders", false},
        {"Map/DestroyedCity", "Rubble", false},
        {"Map/DestroyedCity", "Ruins", true},
    };
    for (const Case& c : cases) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(c.arena);
        ASSERT_NE(prefab, nullptr) << c.arena;
        engine::GameObject* arena = game.world().Instantiate(*prefab);
        const engine::Transform* layer = arena->transform().Find(c.layer);
        ASSERT_NE(layer, nullptr) << c.arena << " " << c.layer;
        const auto* shape = layer->gameObject().GetComponent<engine::ShapeRenderer>();
        ASSERT_NE(shape, nullptr) << c.layer;
        // Read right after the arena is made, without playing a frame, so the choice must already
        // be settled by then.
        EXPECT_EQ(shape->drawnAsPicture(), c.picture) << c.arena << " " << c.layer;
        game.world().DestroyImmediate(arena);
    }
}

}  // namespace
