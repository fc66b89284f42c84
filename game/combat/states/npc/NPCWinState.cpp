/*
 * Plugs into the shared win state and books the result as a player loss.
 */
#include "game/combat/states/npc/NPCWinState.h"

#include "game/combat/MatchReferee.h"
#include "game/combat/NpcControl.h"

NPCWinState::NPCWinState(NpcControl& parent) : WinStateBase(parent), _parent(&parent) {}

void NPCWinState::RecordOutcome() { MatchReferee::Current().RecordPlayerLoss(); }
