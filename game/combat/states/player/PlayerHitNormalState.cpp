/*
 * Ends the hit reaction: a dead fighter goes to the dead state without waiting for stunTime, while
 * a living one returns to idle once that time has passed.
 */
#include "game/combat/states/player/PlayerHitNormalState.h"

#include "game/combat/PlayerControl.h"

namespace {

// The trail's draw order once the fighter has recovered.
constexpr int kRecoveredSortingOrder = 2;

}  // namespace

PlayerHitNormalState::PlayerHitNormalState(PlayerControl& parent)
    : HitNormalStateBase(parent, kRecoveredSortingOrder), _parent(&parent) {}

void PlayerHitNormalState::CheckNextState() {
    PlayerControl& p = *_parent;
    if (p.isDead()) {
        p.ChangeState(p.deadState.get());
    } else if (_runStateTime > hitData.stunTime) {
        p.ChangeState(p.idleState.get());
    }
}
