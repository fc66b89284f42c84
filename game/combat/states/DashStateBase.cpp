/*
 * Teleports the fighter next to its opponent after a short wait and picks the strike animation
 * that suits the side it lands on. CanEnterState checks the opponent and the KI, EnterState pays,
 * and ExcuseState makes the jump once, with isAtk as the guard.
 */
#include "game/combat/states/DashStateBase.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/data/SoundIndex.h"
#include "game/combat/AnimationIndex.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/FighterMoveController2D.h"

DashStateBase::DashStateBase(BaseCharacter& fighter) : BasicState(StateID::DashStateID), fighter_(fighter) {}

void DashStateBase::LoadData() { stateData = fighter_.currentPowerData().dashStateData; }

bool DashStateBase::CanEnterState() {
    const BaseCharacter* opponent = fighter_._oppenent.Get();
    // The null test has to come first. The cost is read from stateData, so LoadData must have run
    // before this is asked.
    return opponent && opponent->canBeDashAtk && fighter_.KI() >= stateData.kiCost;
}

void DashStateBase::EnterState() {
    fighter_.PlayAnimation(AnimationIndex::TELEPORT);
    _runStateTime = 0.0f;
    isAtk = false;
    fighter_.PlaySound(SoundIndex::TELEPORT);
    // Paid without a check here; the caller has to ask CanEnterState beforehand.
    fighter_.SetKI(fighter_.KI() - stateData.kiCost);
}

void DashStateBase::ExcuseState() {
    if (!isAtk && _runStateTime > stateData.waitTime) {
        const BaseCharacter* opponent = fighter_._oppenent.Get();
        FighterMoveController2D* mover = fighter_.moveHandler.Get();
        if (opponent && mover) {
            const glm::vec3 p = opponent->position();
            const glm::vec2 d = mover->CalDashPosition(glm::vec2(p.x, p.y));
            // The landing may fall past a wall or under the ground when the opponent stands at an
            // edge; the body is kept inside the arena as every other move keeps it.
            mover->PlaceInsideArena(glm::vec2(p.x + d.x, p.y + d.y));
            fighter_.UpdateFacingEnemy();
            const char* strike = AnimationIndex::TELEPORT_ATK_FORWARD;
            // The larger axis of the offset from the opponent chooses the strike: (16, -12) lands
            // to the right and plays BACK, (12, 16) lands above and plays DOWN. Landing to the
            // left or below keeps FORWARD, and a tie counts as vertical.
            if (std::fabs(d.x) > std::fabs(d.y) && d.x > 0.0f) {
                strike = AnimationIndex::TELEPORT_ATK_BACK;
            } else if (std::fabs(d.x) <= std::fabs(d.y) && d.y > 0.0f) {
                strike = AnimationIndex::TELEPORT_ATK_DOWN;
            }
            fighter_.PlayAnimation(strike);
        }
        // Set even without an opponent or mover, so the jump is not attempted again on later
        // frames.
        isAtk = true;
    }
    _runStateTime += engine::Time::deltaTime();
}
