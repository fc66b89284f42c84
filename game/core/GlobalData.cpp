/*
 * Settles which object keeps a name as each one wakes, using one map shared by all instances.
 */
#include "game/core/GlobalData.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

std::map<std::string, engine::Ref<engine::GameObject>>& GlobalData::cache() {
    // Created on the first call, so it is ready whichever object wakes first.
    static std::map<std::string, engine::Ref<engine::GameObject>> objects;
    return objects;
}

void GlobalData::Awake() {
    engine::GameObject& self = gameObject();
    engine::World* world = self.world();
    world->DontDestroyOnLoad(&self);
    auto& objects = cache();
    const auto it = objects.find(self.name());
    if (it != objects.end()) {
        // An entry whose object is already gone yields null and is simply overwritten below.
        if (engine::GameObject* older = it->second.Get(); older && older != &self) {
            if (self.name() == kEventSystemName) {
                // Nothing of this object may be touched after this line.
                world->DestroyImmediate(&self);
                return;
            }
            world->DestroyImmediate(older);
        }
    }
    objects[self.name()] = &self;
}
