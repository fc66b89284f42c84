/*
 * Searches for the tagged object on each call and keeps no result.
 */
#include "game/core/MapInfo.h"

#include "engine/core/GameObject.h"

MapInfo* MapInfo::Find() {
    engine::GameObject* map = engine::GameObject::FindWithTag(kTag);
    return map ? map->GetComponent<MapInfo>() : nullptr;
}
