/*
 * Schedules the object's return to the pool whenever it is spawned.
 */
#include "game/effects/AutoDestroyFX.h"

#include "engine/pool/PoolManager.h"

void AutoDestroyFX::OnSpawned() { engine::PoolManager::Despawn(&gameObject(), lifeTime); }
