/*
 * Hands its object to the engine's persistence call at Start.
 */
#include "game/core/DontDestroyOnLoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace AFramework {

void DontDestroyOnLoad::Start() { engine::DontDestroyOnLoad(&gameObject()); }

}  // namespace AFramework
