#include "game/sim/SimBot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "game/ai/AIControl.h"
#include "game/combat/states/AtkComboStateBase.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/states/ChargeEnergyStateBase.h"
#include "game/combat/states/CounterStateBase.h"
#include "game/combat/states/DashStateBase.h"
#include "game/combat/states/npc/NPCUltimateMoveState.h"
#include "game/combat/states/SuperMoveStateBase.h"
#include "game/combat/states/UltimateMoveStateBase.h"

namespace {

// Chances are drawn from 0 … kDrawRange - 1 and read per hundred, as the brain draws them.
constexpr std::uint64_t kDrawRange = AIControl::kDrawRange;
constexpr std::uint64_t kPercent = AIControl::kPercent;
// The brain's delayed change is due once game time is this close to it, seconds.
constexpr float kDueSlack = 1e-5f;
// A stick component is pushed when the way to the opponent leans more than 22.5 degrees its
// way, so the eight stick directions cover every angle.
constexpr float kStickTilt = 0.38268343f;  // sin(22.5 degrees)
// Longest motion in one frame that is taken to go on into the next, world units: walking,
// flying and lunges; a teleport's jump is longer.
constexpr float kMaxPredictedStep = 20.0f;
// How far ahead each fighter is looked at, frames of its last motion.
constexpr float kOwnLookAhead = 1.0f;
constexpr float kOpponentLookAhead = 0.5f;

}  // namespace

SimBot::SimBot(const ConfigAIRecord& row, std::uint64_t seed)
    : row_(row),
      random_(seed) {}

bool SimBot::WillActive(int rate) { return static_cast<int>(random_() % kDrawRange % kPercent) < rate; }

SimBot::Task SimBot::ChooseMeleeTask() {
    const int r = static_cast<int>(random_() % kDrawRange % kPercent);
    if (r < row_.atk_combo_rate) return Task::Atk;
    if (r < row_.atk_combo_rate + row_.atk_strong_rate) return Task::StrongAtk;
    return Task::Counter;
}

void SimBot::Delay(Button button, float seconds) {
    // The brain's change happens in the first frame at which the delay has passed.
    const int frames = std::max(0, static_cast<int>(std::ceil((seconds - kDueSlack) / engine::Time::fixedStep())));
    if (frames == 0) {
        Tap(button);
    } else {
        pending_ = Press{true, button, frames};
    }
}

void SimBot::StartBlock(float seconds) {
    // Like the computer's guard, a new reason to block only ever lengthens the guard.
    blockLeft_ = std::max(blockLeft_, seconds);
    blocking_ = true;
    charging_ = false;
    Hold(Block);
}

void SimBot::ForceStop() {
    task_ = Task::None;
    followUp_ = FollowUp::None;
    pending_ = Press{};
    blocking_ = false;
    charging_ = false;
}

void SimBot::Apply(std::uint32_t code) {
    static constexpr const char* kNames[kButtons] = {"ATK", "CHARGE", "BLOCK", "KI", "VORTHA", "DASK", "PUNCH", "TELEPORT"};
    static const std::array<engine::InputId, kButtons> ids = [] {
        std::array<engine::InputId, kButtons> out{};
        for (int b = 0; b < kButtons; ++b) out[static_cast<size_t>(b)] = engine::VirtualInput::Id(kNames[b]);
        return out;
    }();
    static const engine::InputId horizontal = engine::VirtualInput::Id("Horizontal");
    static const engine::InputId vertical = engine::VirtualInput::Id("Vertical");
    static const engine::InputId push = engine::VirtualInput::Id("SCREEN_TAB");
    constexpr engine::InputSource kScript = engine::InputSource::Script;
    for (int b = 0; b < kButtons; ++b) {
        const engine::InputId id = ids[static_cast<size_t>(b)];
        const bool held = (code >> b) & 1u;
        if ((code >> (kButtons + b)) & 1u) {
            // A tap: pressed and released before the input step still counts as went-down.
            engine::VirtualInput::SetButton(kScript, id, true);
            if (!held) engine::VirtualInput::SetButton(kScript, id, false);
        } else {
            engine::VirtualInput::SetButton(kScript, id, held);
        }
    }
    const bool pushed = (code >> kPushBit) & 1u;
    engine::VirtualInput::SetButton(kScript, push, pushed);
    if (pushed) engine::VirtualInput::SetButton(kScript, push, false);
    const auto axis = [code](int shift) {
        const std::uint32_t bits = (code >> shift) & 3u;
        return bits == 1u ? 1.0f : bits == 2u ? -1.0f : 0.0f;
    };
    engine::VirtualInput::SetAxis(kScript, horizontal, axis(kAxisShift));
    engine::VirtualInput::SetAxis(kScript, vertical, axis(kVerticalShift));
}

void SimBot::ReleaseAll() { engine::VirtualInput::ReleaseAll(engine::InputSource::Script); }

void SimBot::StickToward(const BaseCharacter& self) {
    const glm::vec2 way = self.GetOpDirection();
    if (way.x > kStickTilt) code_ |= 1u << kAxisShift;
    if (way.x < -kStickTilt) code_ |= 2u << kAxisShift;
    if (way.y > kStickTilt) code_ |= 1u << kVerticalShift;
    if (way.y < -kStickTilt) code_ |= 2u << kVerticalShift;
}

std::uint32_t SimBot::Decide(const BaseCharacter& self, const BaseCharacter& opponent) {
    code_ = 0;
    if (!self.isDead() && !opponent.isDead()) {
        const Frame f = Observe(self, opponent);
        if (pending_.active && pending_.frames > 0) --pending_.frames;
        switch (self.stateID()) {
            case StateID::IdleStateID: ThinkIdle(f); break;
            case StateID::MoveStateID: ThinkMove(f); break;
            case StateID::ChargeEnergyStateID: ThinkCharge(f); break;
            case StateID::BlockStateID: ThinkBlock(f); break;
            case StateID::AtkComboStateID: ThinkCombo(f); break;
            case StateID::DashStateID: ThinkDash(f); break;
            case StateID::UltimateMoveStateID: ThinkUltimate(); break;
            // Blasts, strong attacks, counters and hit reactions run out by themselves.
            default: break;
        }
    }
    Apply(code_);
    return code_;
}

glm::vec3 SimBot::Ahead(glm::vec3 now, glm::vec3& last, float frames) {
    const glm::vec3 step = now - last;
    last = now;
    // A jump (a teleport) is not motion that goes on.
    return glm::length(step) <= kMaxPredictedStep ? now + step * frames : now;
}

SimBot::Frame SimBot::Observe(const BaseCharacter& self, const BaseCharacter& opponent) {
    // The bot decides before the frame's moves, the brain after them. The bot's own fighter is
    // looked at where this frame's move takes it, as its states act after that move; the
    // opponent halfway through its next move, since the player's fighter acts before the
    // computer's moves: when both close in at once, either may strike first.
    const glm::vec3 selfAhead = Ahead(self.position(), lastSelfPosition_, kOwnLookAhead);
    const glm::vec3 opponentAhead = Ahead(opponent.position(), lastOpponentPosition_, kOpponentLookAhead);
    Frame f{self, opponent, glm::distance(selfAhead, opponentAhead), {}, false};
    if (self.currentState != ownState_) {
        LeftState(ownState_);
        ownState_ = self.currentState;
        EnteredState(self);
    }
    // Every state the opponent enters counts, a combo's next step too, as the brain is told.
    if (opponent.currentState != opponentState_) {
        switch (opponent.stateID()) {
            case StateID::AtkComboStateID: f.alerts.atkCombo = true; break;
            case StateID::SuperMoveStateID: f.alerts.atkStrong = true; break;
            case StateID::NormalMoveStateID: f.alerts.normalMove = true; break;
            case StateID::CounterStateID: f.alerts.counter = true; break;
            case StateID::UltimateMoveStateID: f.alerts.ultimateMove = true; break;
            default: break;
        }
    }
    f.blockedHit = GuardedHit(opponent) && self.stateID() == StateID::BlockStateID;
    opponentState_ = opponent.currentState;
    return f;
}

bool SimBot::GuardedHit(const BaseCharacter& opponent) {
    // A guarded melee hit leaves its mark on the attacker's move: a combo step notes the block,
    // a strong dash or its follow-up strike restarts, a counter stance turns into its push.
    const bool sameMove = opponent.currentState == opponentState_;
    bool guarded = false;
    if (const auto* step = dynamic_cast<const AtkComboStateBase*>(opponent.currentState)) {
        guarded = step->_isHitBlock && !(sameMove && opponentComboBlocked_);
        opponentComboBlocked_ = step->_isHitBlock;
    } else if (const auto* strong = dynamic_cast<const SuperMoveStateBase*>(opponent.currentState)) {
        const bool struck = strong->_isHitOP;
        guarded = struck && !(sameMove && opponentStrongStruck_ && strong->_runStateTime >= opponentStrongTime_);
        opponentStrongStruck_ = struck;
        opponentStrongTime_ = strong->_runStateTime;
    } else if (const auto* counter = dynamic_cast<const CounterStateBase*>(opponent.currentState)) {
        guarded = counter->counterActive && !(sameMove && opponentCounterStruck_);
        opponentCounterStruck_ = counter->counterActive;
    }
    return guarded;
}

void SimBot::LeftState(const BasicState* state) {
    if (!state) return;
    switch (state->ID()) {
        case StateID::NormalMoveStateID: followUp_ = FollowUp::Blast; break;
        case StateID::SuperMoveStateID:
            if (static_cast<const SuperMoveStateBase*>(state)->_isHitOP) {
                followUp_ = FollowUp::StrongAtk;
            } else {
                task_ = Task::None;
            }
            break;
        case StateID::CounterStateID:
            if (static_cast<const CounterStateBase*>(state)->counterActive) {
                followUp_ = FollowUp::Counter;
            } else {
                task_ = Task::None;
            }
            break;
        case StateID::UltimateMoveStateID: task_ = Task::None; break;
        case StateID::DashStateID:
            // A teleport that chose the ultimate move keeps that task; any other ends its task.
            if (task_ != Task::UltimateMove) task_ = Task::None;
            break;
        default: break;
    }
}

void SimBot::EnteredState(const BaseCharacter& self) {
    stepThought_ = false;
    switch (self.stateID()) {
        case StateID::HitNormalStateID:
        case StateID::HitHardStateID: ForceStop(); break;
        case StateID::UltimateMoveStateID: pushPause_ = 0.0f; break;
        case StateID::DashStateID: task_ = Task::None; break;
        default: break;
    }
}

bool SimBot::KeepHolding() {
    if (blocking_) {
        Hold(Block);
    } else if (charging_) {
        Hold(Charge);
    }
    return blocking_ || charging_;
}

void SimBot::ThinkIdle(const Frame& f) {
    // On the way into a guard or a charge the controls take one standing frame.
    if (KeepHolding()) return;
    if (followUp_ != FollowUp::None) {
        FollowUpAfterMove(f);
        return;
    }
    if (pending_.active) {
        if (pending_.frames == 0) {
            Tap(pending_.button);
            pending_ = Press{};
        }
        return;
    }
    if (task_ == Task::None) {
        GetNewTask(f);
        return;
    }
    const BaseCharacter& self = f.self;
    const CharacterInfo& form = self.currentPowerData();
    switch (task_) {
        case Task::Atk:
            PressWithin(f, Atk, row_.melee_range);
            break;
        case Task::StrongAtk:
            PressWithin(f, Dask, row_.strong_atk_range);
            break;
        case Task::Counter:
            PressWithin(f, Punch, row_.melee_range);
            break;
        case Task::UltimateMove:
            if (self.KI() >= form.ultimateMoveData.kiCost) {
                Tap(Vortha);
            } else {
                charging_ = true;
                Hold(Charge);
            }
            break;
        case Task::Transform:
        case Task::ChargeEnergy:
            // The charge transforms by itself once KI is full.
            charging_ = true;
            Hold(Charge);
            break;
        case Task::NormalMove:
            if (self.KI() >= form.normalMoveData.kiCost) {
                Tap(Ki);
            } else {
                charging_ = true;
                Hold(Charge);
            }
            break;
        case Task::None: break;
    }
}

void SimBot::FollowUpAfterMove(const Frame& f) {
    const BaseCharacter& self = f.self;
    const CharacterInfo& form = self.currentPowerData();
    const bool canTeleport = f.opponent.canBeDashAtk && self.KI() >= form.dashStateData.kiCost;
    const FollowUp followUp = followUp_;
    followUp_ = FollowUp::None;
    switch (followUp) {
        case FollowUp::Blast:
            if (self.KI() >= form.normalMoveData.kiCost && WillActive(AIControl::kRepeatBlastRate)) {
                Tap(Ki);
            } else {
                task_ = Task::None;
            }
            break;
        case FollowUp::StrongAtk:
            if (canTeleport && WillActive(row_.dash_atk_strong_rate)) {
                Tap(Teleport);
            } else {
                task_ = Task::None;
            }
            break;
        case FollowUp::Counter:
            if (f.distance < row_.melee_range) {
                task_ = Task::Atk;
            } else if (canTeleport && WillActive(row_.dash_atk_counter_rate)) {
                Tap(Teleport);
            } else {
                task_ = Task::None;
            }
            break;
        case FollowUp::None: break;
    }
}

void SimBot::GetNewTask(const Frame& f) {
    const BaseCharacter& self = f.self;
    const float ki = self.KI();
    if (ki == self.maxKI && !self.isMaxPowerLevel()) {
        // A full gauge is spent on the next form, always when the opponent already has its last.
        if (WillActive(row_.transorm_rate) || f.opponent.isMaxPowerLevel()) {
            task_ = Task::Transform;
            return;
        }
    }
    if (f.distance > row_.melee_range) {
        if (ki < AIControl::kAlwaysChargeKi) {
            task_ = Task::ChargeEnergy;
            return;
        }
        if (ki < AIControl::kMayChargeKi && WillActive(row_.charge_rate)) {
            task_ = Task::ChargeEnergy;
            return;
        }
        if (!self.isMaxPowerLevel() && WillActive(row_.transorm_rate)) {
            task_ = Task::Transform;
            return;
        }
    }
    if (WillActive(row_.melee_rate)) {
        task_ = ChooseMeleeTask();
        return;
    }
    // Close up without a melee task: wait for the next standing frame.
    if (f.distance <= row_.melee_range) return;
    if (WillActive(row_.normal_skill_rate)) {
        task_ = Task::NormalMove;
    } else if (WillActive(row_.super_skill_rate)) {
        task_ = Task::UltimateMove;
    }
}

bool SimBot::AnswerAlerts(const Frame& f, bool charging) {
    const BaseCharacter& self = f.self;
    const CharacterInfo& form = self.currentPowerData();
    if (f.alerts.normalMove && WillActive(row_.defend_rate)) {
        StartBlock(AIControl::kBlockVsBlastTime);
        return true;
    }
    if (f.alerts.ultimateMove) {
        if (f.opponent.canBeDashAtk && self.KI() >= form.dashStateData.kiCost && WillActive(row_.dash_counter_rate)) {
            if (charging) {
                // A charge is let go first; the teleport starts from standing.
                charging_ = false;
                pending_ = Press{true, Teleport, 0};
            } else {
                Tap(Teleport);
            }
            return true;
        }
        if (WillActive(row_.defend_rate)) {
            StartBlock(AIControl::kBlockVsUltimateTime);
            return true;
        }
        // Answer a beam with a beam.
        if (self.KI() >= form.ultimateMoveData.kiCost && WillActive(row_.super_skill_rate)) {
            task_ = Task::UltimateMove;
            charging_ = false;
            return true;
        }
    }
    if (f.distance < row_.defend_move_range) {
        if (f.alerts.atkCombo && WillActive(row_.counter_atk_rate)) {
            StartBlock(AIControl::kBlockVsComboTime);
            return true;
        }
        if (f.alerts.atkStrong && WillActive(row_.counter_strong_atk_rate)) {
            task_ = Task::Atk;
            charging_ = false;
            return true;
        }
        if (f.alerts.counter && WillActive(row_.counter_counter_rate)) {
            task_ = Task::StrongAtk;
            charging_ = false;
            return true;
        }
    }
    return false;
}

void SimBot::PressWithin(const Frame& f, Button button, float range) {
    if (f.distance < range) {
        Delay(button, row_.action_delay);
    } else {
        StickToward(f.self);
    }
}

void SimBot::ThinkMove(const Frame& f) {
    if (KeepHolding()) return;
    // A press that starts from standing waits: with the stick let go the fighter stands.
    if (pending_.active) return;
    if (AnswerAlerts(f, false)) return;
    if (f.distance < row_.melee_range) {
        if (task_ == Task::Counter) {
            pending_ = Press{true, Punch, 0};
        } else if (task_ == Task::Atk) {
            Tap(Atk);
        } else {
            task_ = Task::None;
        }
        return;
    }
    if (f.distance < row_.strong_atk_range && task_ == Task::StrongAtk) {
        pending_ = Press{true, Dask, 0};
        return;
    }
    StickToward(f.self);
}

void SimBot::ThinkCharge(const Frame& f) {
    if (!charging_) {
        // Letting go: the stance ends once its start-up has run.
        if (blocking_) Hold(Block);
        return;
    }
    const auto* charge = dynamic_cast<const ChargeEnergyStateBase*>(f.self.currentState);
    if (charge && charge->isMaxKi) {
        task_ = Task::None;
        charging_ = false;
        return;
    }
    if (AnswerAlerts(f, true)) return;
    if (f.distance < row_.defend_move_range && WillActive(row_.melee_rate)) {
        task_ = ChooseMeleeTask();
        charging_ = false;
        return;
    }
    Hold(Charge);
}

void SimBot::ThinkBlock(const Frame& f) {
    if (!blocking_) return;
    if (f.blockedHit) {
        if (f.alerts.atkCombo) blockLeft_ = std::max(blockLeft_, AIControl::kBlockExtensionTime);
        if (f.distance < row_.melee_range && WillActive(row_.block_counter_rate)) {
            task_ = ChooseMeleeTask();
            blocking_ = false;
            return;
        }
    }
    blockLeft_ -= engine::Time::fixedStep();
    if (blockLeft_ < 0.0f) {
        task_ = Task::None;
        blocking_ = false;
        return;
    }
    Hold(Block);
}

void SimBot::ThinkCombo(const Frame& f) {
    if (pending_.active) {
        if (pending_.frames == 0 && pending_.button == Atk) {
            Tap(Atk);
            pending_ = Press{};
        }
        return;
    }
    const auto* step = dynamic_cast<const AtkComboStateBase*>(f.self.currentState);
    // The press counts in this frame's update, after the step's clock has run one more frame.
    const float t = step ? step->_runStateTime + engine::Time::fixedStep() : 0.0f;
    if (!step || stepThought_ || !(t > step->stateData.changeTime)) return;
    stepThought_ = true;
    if (step->_comboIndex < AtkComboStateBase::kComboSteps - 1) {
        if (step->_isHitOP) {
            Tap(Atk);
        } else if (step->_isHitBlock) {
            if (WillActive(row_.counter_block_rate)) {
                task_ = Task::StrongAtk;
            } else {
                Delay(Atk, AIControl::kNextStepAfterBlockedDelay);
            }
        } else if (WillActive(row_.stop_atk_rate)) {
            task_ = Task::None;
        } else {
            Delay(Atk, AIControl::kNextStepAfterMissDelay);
        }
        return;
    }
    const bool canTeleport = f.opponent.canBeDashAtk && f.self.KI() >= f.self.currentPowerData().dashStateData.kiCost;
    // Either way the task is over: a teleport attack ends it too.
    task_ = Task::None;
    if (step->_isHitOP && canTeleport && WillActive(row_.dash_atk_combo_rate)) {
        // The last step runs out first; the teleport starts from standing.
        Delay(Teleport, AIControl::kDashAfterLastStepDelay);
    }
}

void SimBot::ThinkDash(const Frame& f) {
    if (stepThought_) return;
    const auto* dash = dynamic_cast<const DashStateBase*>(f.self.currentState);
    const float t = dash ? dash->_runStateTime + engine::Time::fixedStep() : 0.0f;
    if (!dash || !(t > dash->stateData.changeTime) || t > dash->stateData.endTime) return;
    const BaseCharacter& self = f.self;
    const CharacterInfo& form = self.currentPowerData();
    task_ = Task::None;
    if (self.KI() >= form.ultimateMoveData.kiCost && WillActive(row_.super_skill_rate)) {
        // The teleport runs out first; the ultimate move starts from standing.
        task_ = Task::UltimateMove;
        stepThought_ = true;
    } else if (f.opponent.canBeDashAtk && self.KI() >= form.dashStateData.kiCost) {
        Tap(Teleport);
    }
}

void SimBot::ThinkUltimate() {
    const auto* ultimate = dynamic_cast<const UltimateMoveStateBase*>(ownState_);
    if (!ultimate || !ultimate->hitUltimateMove) return;
    // Pushes at random pauses, as the computer's fighter pushes in a struggle.
    if (pushPause_ < 0.0f) {
        constexpr double kUnit = 1.0 / 9007199254740992.0;  // 2^-53: 53 random bits to [0, 1)
        pushPause_ = static_cast<float>(static_cast<double>(random_() >> 11) * kUnit) * NPCUltimateMoveState::kMaxPushPause;
        code_ |= 1u << kPushBit;
    } else {
        pushPause_ -= engine::Time::fixedStep();
    }
}
