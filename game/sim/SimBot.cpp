#include "game/sim/SimBot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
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
constexpr std::uint64_t kDrawRange = BrainPolicy::kDrawRange;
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

namespace {

// The bot's chances come from its own generator, drawn as the brain draws them.
class BotDice final : public BrainDice {
public:
    explicit BotDice(std::mt19937_64& random) : random_(random) {}
    int Draw() override { return static_cast<int>(random_() % kDrawRange); }

private:
    std::mt19937_64& random_;
};

}  // namespace

FightSnapshot SimBot::Snapshot(const Frame& f, BrainPoint point) const {
    const BaseCharacter& self = f.self;
    const CharacterInfo& form = self.currentPowerData();
    FightSnapshot fight;
    fight.point = point;
    fight.task = task_;
    fight.distance = f.distance;
    fight.ki = self.KI();
    fight.kiFull = self.KI() == self.maxKI;
    fight.isMaxPowerLevel = self.isMaxPowerLevel();
    fight.opponentMaxPowerLevel = f.opponent.isMaxPowerLevel();
    // What the player's states would allow, read from the form as they read it.
    fight.canNormalMove = self.KI() >= form.normalMoveData.kiCost;
    fight.canUltimateMove = self.KI() >= form.ultimateMoveData.kiCost;
    fight.canDash = f.opponent.canBeDashAtk && self.KI() >= form.dashStateData.kiCost;
    fight.alerts = f.alerts;
    fight.habits = habits_.Read(engine::Time::timeAsDouble());
    fight.opponentStriking = currentStrike_ != nullptr;
    fight.strikeUnweighed = currentStrike_ != nullptr && currentStrike_ != weighedStrike_;
    fight.lastComboStep = AtkComboStateBase::kComboSteps - 1;
    return fight;
}

BrainIntent SimBot::Ask(const FightSnapshot& fight) {
    BotDice dice(random_);
    const BrainIntent intent = BrainPolicy::Decide(fight, row_, dice);
    if (fight.point == BrainPoint::Idle || fight.point == BrainPoint::Move || fight.point == BrainPoint::Charge) Weighed(fight);
    return intent;
}

void SimBot::Weighed(const FightSnapshot& fight) {
    if (fight.strikeUnweighed && fight.distance < row_.defend_move_range) weighedStrike_ = currentStrike_;
}

void SimBot::PressFor(const BrainIntent& intent, Button button) {
    if (intent.delayed) {
        Delay(button, intent.delay);
    } else {
        Tap(button);
    }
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
    task_ = TaskIndex::None;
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
        weighedStrike_ = nullptr;
        habits_.Entered(opponent.stateID(), engine::Time::timeAsDouble());
        switch (opponent.stateID()) {
            case StateID::AtkComboStateID: f.alerts.atkCombo = true; break;
            case StateID::SuperMoveStateID: f.alerts.atkStrong = true; break;
            case StateID::NormalMoveStateID: f.alerts.normalMove = true; break;
            case StateID::CounterStateID: f.alerts.counter = true; break;
            case StateID::UltimateMoveStateID: f.alerts.ultimateMove = true; break;
            case StateID::DashStateID: f.alerts.dash = true; break;
            default: break;
        }
    }
    const StateID opponentNow = opponent.stateID();
    currentStrike_ = opponentNow == StateID::AtkComboStateID || opponentNow == StateID::DashStateID ? opponent.currentState : nullptr;
    f.blockedHit = GuardedHit(opponent) && self.stateID() == StateID::BlockStateID;
    opponentState_ = opponent.currentState;
    return f;
}

SimBot::Melee SimBot::MeleeOf(const BaseCharacter& opponent) {
    const BasicState* state = opponent.currentState;
    const std::int32_t id = state ? static_cast<std::int32_t>(state->ID()) : -1;
    // A fighter keeps its states for the whole fight: the same one, with the same id, is the
    // same kind of move. A new opponent (a survival run's next) is looked up afresh.
    if (state != meleeState_ || &opponent != meleeOwner_ || id != meleeStateId_) {
        meleeOwner_ = &opponent;
        meleeState_ = state;
        meleeStateId_ = id;
        if (dynamic_cast<const AtkComboStateBase*>(state)) {
            melee_ = Melee::Combo;
        } else if (dynamic_cast<const SuperMoveStateBase*>(state)) {
            melee_ = Melee::Strong;
        } else if (dynamic_cast<const CounterStateBase*>(state)) {
            melee_ = Melee::Counter;
        } else {
            melee_ = Melee::None;
        }
    }
    return melee_;
}

bool SimBot::GuardedHit(const BaseCharacter& opponent) {
    // A guarded melee hit leaves its mark on the attacker's move: a combo step notes the block,
    // a strong dash or its follow-up strike restarts, a counter stance turns into its push.
    const bool sameMove = opponent.currentState == opponentState_;
    bool guarded = false;
    switch (MeleeOf(opponent)) {
        case Melee::Combo: {
            const auto* step = static_cast<const AtkComboStateBase*>(opponent.currentState);
            guarded = step->_isHitBlock && !(sameMove && opponentComboBlocked_);
            opponentComboBlocked_ = step->_isHitBlock;
            break;
        }
        case Melee::Strong: {
            const auto* strong = static_cast<const SuperMoveStateBase*>(opponent.currentState);
            const bool struck = strong->_isHitOP;
            guarded = struck && !(sameMove && opponentStrongStruck_ && strong->_runStateTime >= opponentStrongTime_);
            opponentStrongStruck_ = struck;
            opponentStrongTime_ = strong->_runStateTime;
            break;
        }
        case Melee::Counter: {
            const auto* counter = static_cast<const CounterStateBase*>(opponent.currentState);
            guarded = counter->counterActive && !(sameMove && opponentCounterStruck_);
            opponentCounterStruck_ = counter->counterActive;
            break;
        }
        case Melee::None:
            break;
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
                task_ = TaskIndex::None;
            }
            break;
        case StateID::CounterStateID:
            if (static_cast<const CounterStateBase*>(state)->counterActive) {
                followUp_ = FollowUp::Counter;
            } else {
                task_ = TaskIndex::None;
            }
            break;
        case StateID::UltimateMoveStateID: task_ = TaskIndex::None; break;
        case StateID::DashStateID:
            // A teleport that chose the ultimate move keeps that task; any other ends its task.
            if (task_ != TaskIndex::WantToUltimateMove) task_ = TaskIndex::None;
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
        case StateID::DashStateID: task_ = TaskIndex::None; break;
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
        // Its own move waits for the reaction delay; a guard or a teleport may still answer.
        BotDice dice(random_);
        const FightSnapshot fight = Snapshot(f, BrainPoint::Idle);
        const BrainIntent answer = BrainPolicy::AnswerWhileWaiting(fight, row_, dice);
        Weighed(fight);
        if (answer.action != BrainAction::None) {
            pending_ = Press{};
            task_ = answer.task;
            if (answer.action == BrainAction::Block) StartBlock(answer.guardTime);
            if (answer.action == BrainAction::Dash) Tap(Teleport);
            return;
        }
        if (pending_.frames == 0) {
            Tap(pending_.button);
            pending_ = Press{};
        }
        return;
    }
    const BrainIntent intent = Ask(Snapshot(f, BrainPoint::Idle));
    task_ = intent.task;
    switch (intent.action) {
        case BrainAction::Block: StartBlock(intent.guardTime); break;
        case BrainAction::Dash: Tap(Teleport); break;
        case BrainAction::Approach: StickToward(f.self); break;
        case BrainAction::Combo: PressFor(intent, Atk); break;
        case BrainAction::StrongAtk: PressFor(intent, Dask); break;
        case BrainAction::Counter: PressFor(intent, Punch); break;
        case BrainAction::UltimateMove: Tap(Vortha); break;
        case BrainAction::NormalMove: Tap(Ki); break;
        case BrainAction::Charge:
            // The charge transforms by itself once KI is full.
            charging_ = true;
            Hold(Charge);
            break;
        default: break;
    }
}

void SimBot::FollowUpAfterMove(const Frame& f) {
    const FollowUp followUp = followUp_;
    followUp_ = FollowUp::None;
    BrainPoint point = BrainPoint::BlastDone;
    switch (followUp) {
        case FollowUp::Blast: point = BrainPoint::BlastDone; break;
        case FollowUp::StrongAtk: point = BrainPoint::StrongAtkDone; break;
        case FollowUp::Counter: point = BrainPoint::CounterDone; break;
        case FollowUp::None: return;
    }
    const BrainIntent intent = Ask(Snapshot(f, point));
    task_ = intent.task;
    if (intent.action == BrainAction::NormalMove) Tap(Ki);
    if (intent.action == BrainAction::Dash) Tap(Teleport);
}

void SimBot::ThinkMove(const Frame& f) {
    if (KeepHolding()) return;
    // A press that starts from standing waits: with the stick let go the fighter stands.
    if (pending_.active) return;
    const BrainIntent intent = Ask(Snapshot(f, BrainPoint::Move));
    task_ = intent.task;
    switch (intent.action) {
        case BrainAction::Block: StartBlock(intent.guardTime); break;
        case BrainAction::Dash: Tap(Teleport); break;
        case BrainAction::Combo: Tap(Atk); break;
        // A counter and a strong attack start from standing: the stick is let go this frame.
        case BrainAction::Counter: pending_ = Press{true, Punch, 0}; break;
        case BrainAction::StrongAtk: pending_ = Press{true, Dask, 0}; break;
        case BrainAction::Approach: StickToward(f.self); break;
        default: break;
    }
}

void SimBot::ThinkCharge(const Frame& f) {
    if (!charging_) {
        // Letting go: the stance ends once its start-up has run.
        if (blocking_) Hold(Block);
        return;
    }
    FightSnapshot fight = Snapshot(f, BrainPoint::Charge);
    const auto* charge = dynamic_cast<const ChargeEnergyStateBase*>(f.self.currentState);
    fight.chargeFull = charge && charge->isMaxKi;
    const BrainIntent intent = Ask(fight);
    task_ = intent.task;
    switch (intent.action) {
        case BrainAction::Block: StartBlock(intent.guardTime); break;
        case BrainAction::Dash:
            // A charge is let go first; the teleport starts from standing.
            charging_ = false;
            pending_ = Press{true, Teleport, 0};
            break;
        case BrainAction::Idle: charging_ = false; break;
        default: Hold(Charge); break;
    }
}

void SimBot::ThinkBlock(const Frame& f) {
    if (!blocking_) return;
    if (f.blockedHit) {
        const BrainIntent intent = Ask(Snapshot(f, BrainPoint::Block));
        if (intent.guardTime > 0.0f) blockLeft_ = std::max(blockLeft_, intent.guardTime);
        task_ = intent.task;
        if (intent.action == BrainAction::Idle) {
            blocking_ = false;
            return;
        }
        if (intent.action == BrainAction::Counter) {
            // The guard is let go for the counter stance, which starts from standing.
            blocking_ = false;
            Delay(Punch, intent.delay);
            return;
        }
    }
    blockLeft_ -= engine::Time::fixedStep();
    if (blockLeft_ < 0.0f) {
        task_ = TaskIndex::None;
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
    FightSnapshot fight = Snapshot(f, BrainPoint::ComboStep);
    fight.comboIndex = step->_comboIndex;
    fight.isHitOp = step->_isHitOP;
    fight.isHitGuard = step->_isHitBlock;
    const BrainIntent intent = Ask(fight);
    if (step->_comboIndex < fight.lastComboStep) {
        task_ = intent.task;
        if (intent.action == BrainAction::Combo) PressFor(intent, Atk);
        return;
    }
    // After the last step the task is over either way: a teleport attack ends it too.
    task_ = TaskIndex::None;
    // The last step runs out first; the teleport starts from standing.
    if (intent.action == BrainAction::Dash) PressFor(intent, Teleport);
}

void SimBot::ThinkDash(const Frame& f) {
    if (stepThought_) return;
    const auto* dash = dynamic_cast<const DashStateBase*>(f.self.currentState);
    const float t = dash ? dash->_runStateTime + engine::Time::fixedStep() : 0.0f;
    if (!dash || !(t > dash->stateData.changeTime) || t > dash->stateData.endTime) return;
    const BrainIntent intent = Ask(Snapshot(f, BrainPoint::Dash));
    task_ = intent.task;
    if (intent.action == BrainAction::Idle) {
        // The teleport runs out first; the ultimate move starts from standing.
        stepThought_ = true;
    } else if (intent.action == BrainAction::Dash) {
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
