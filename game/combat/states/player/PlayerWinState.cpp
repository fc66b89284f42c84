/*
 * Reports the win together with the HP the player has when the outcome is recorded.
 */
#include "game/combat/states/player/PlayerWinState.h"

#include "game/combat/MatchReferee.h"
#include "game/combat/PlayerControl.h"

PlayerWinState::PlayerWinState(PlayerControl& parent) : WinStateBase(parent), _parent(&parent) {}

void PlayerWinState::RecordOutcome() { MatchReferee::Current().RecordPlayerWin(_parent->HP()); }
