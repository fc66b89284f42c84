/*
 * Hands the fighter to the shared fallen state, adding no behaviour.
 */
#include "game/combat/states/npc/NPCDeadState.h"

#include "game/combat/NpcControl.h"

NPCDeadState::NPCDeadState(NpcControl& parent) : DeadStateBase(parent), _parent(&parent) {}
