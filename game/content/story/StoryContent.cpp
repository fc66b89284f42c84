/*
 * Hands StoryScene::Build to the world's scene registry under kLevelStory, so that loading the
 * story can build it.
 */
#include "game/content/story/StoryContent.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/content/story/StoryScene.h"
#include "game/core/SceneIndex.h"

namespace content {

void StoryContent::Install(engine::World& world) {
    world.scenes().Register(-1, SceneIndex::kLevelStory, StoryScene::Build);
}

}  // namespace content
