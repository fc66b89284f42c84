/*
 * Registers three arenas as prefabs, pairing each resource path with the function that builds that
 * arena. The Build functions are handed over uncalled.
 */
#include "game/content/maps/ArenaPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/content/maps/DestroyedCityArena.h"
#include "game/content/maps/OuterSpaceArena.h"
#include "game/content/maps/ScorchedCanyonArena.h"

namespace content {
namespace {

constexpr const char* kMapFolder = "Map/";

void RegisterArena(const char* prefab, engine::Prefab::Builder builder) {
    // The folder goes into the resource path alone; the prefab itself keeps the bare name.
    engine::Resources::RegisterPrefab(std::string(kMapFolder) + prefab, engine::Prefab(prefab, std::move(builder)));
}

}  // namespace

void ArenaPrefabs::Register() {
    RegisterArena(ScorchedCanyonArena::kPrefab, ScorchedCanyonArena::Build);
    RegisterArena(OuterSpaceArena::kPrefab, OuterSpaceArena::Build);
    RegisterArena(DestroyedCityArena::kPrefab, DestroyedCityArena::Build);
}

}  // namespace content
