/*
 * Plays one side of a fight by turning the fight's state into button presses once a frame. Decide
 * clears the frame's code, Plan fills it through Hold, Tap and Stick, and Apply sends it to
 * VirtualInput as script input. A plan lasts over several frames: ChooseNextPlan picks it by
 * weighted chance, and Plan then walks into reach, waits out the reaction delay and presses.
 * Because the code is all that reaches the controls, feeding recorded codes to Apply repeats the
 * presses without a bot.
 */
#include "game/content/sim/SimBot.h"

#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "game/combat/BaseCharacter.h"

namespace {

// Chances are read per hundred, as the computer's brain reads them.
constexpr int kPercent = 100;
// KI below which a far fighter always charges, and below which it may (absolute KI).
constexpr float kAlwaysChargeKi = 30.0f;
// From 30 up to this value the row's charge_rate decides.
constexpr float kMayChargeKi = 100.0f;
// Frames the bot holds a guard or a charge once it decided on one (30 frames a second).
constexpr int kBlockFrames = 30;
constexpr int kChargeFrames = 45;

}  // namespace

SimBot::SimBot(const ConfigAIRecord& row, std::uint64_t seed)
    : row_(row),
      random_(seed) {}

// The draw is 0 to 99, so a rate of 30 passes on 0 to 29, a rate of 0 never passes and 100 always
// does. Each call uses up one random number, so adding, removing or reordering calls changes every
// later choice for the same seed.
bool SimBot::WillActive(int rate) { return static_cast<int>(random_() % kPercent) < rate; }

// Bits 0 to 7 hold, bits 8 to 15 tap and bits 16 and 17 are the stick. Tapping ATK while walking
// right is 256 + 65536 = 65792. Every button is written each time, so a code of 0 lets go of
// everything.
void SimBot::Apply(std::uint32_t code) {
    static constexpr const char* kNames[kButtons] = {"ATK", "CHARGE", "BLOCK", "KI", "VORTHA", "DASK", "PUNCH", "TELEPORT"};
    static const std::array<engine::InputId, kButtons> ids = [] {
        std::array<engine::InputId, kButtons> out{};
        for (int b = 0; b < kButtons; ++b) out[static_cast<size_t>(b)] = engine::VirtualInput::Id(kNames[b]);
        return out;
    }();
    static const engine::InputId horizontal = engine::VirtualInput::Id("Horizontal");
    for (int b = 0; b < kButtons; ++b) {
        const engine::InputId id = ids[static_cast<size_t>(b)];
        const bool held = (code >> b) & 1u;
        if ((code >> (kButtons + b)) & 1u) {
            // A tap: pressed and released before the input step still counts as went-down.
            engine::VirtualInput::SetButton(engine::InputSource::Script, id, true);
            // A button both tapped and held stays down.
            if (!held) engine::VirtualInput::SetButton(engine::InputSource::Script, id, false);
        } else {
            engine::VirtualInput::SetButton(engine::InputSource::Script, id, held);
        }
    }
    const std::uint32_t stick = (code >> kAxisShift) & 3u;
    engine::VirtualInput::SetAxis(engine::InputSource::Script, horizontal, stick == 1u ? 1.0f : stick == 2u ? -1.0f : 0.0f);
}

void SimBot::ReleaseAll() { engine::VirtualInput::ReleaseAll(engine::InputSource::Script); }

// Tries charging, then melee, then skills, and may leave the plan at None when no chance comes up.
// Plan then asks again on the next free frame.
void SimBot::ChooseNextPlan(const BaseCharacter& self, const BaseCharacter& opponent, float distance) {
    const float ki = self.KI();
    if (ki >= self.maxKI && !self.isMaxPowerLevel() && (WillActive(row_.transorm_rate) || opponent.isMaxPowerLevel())) {
        plan_ = Intent::Charge;
        return;
    }
    if (distance > row_.melee_range) {
        if (ki < kAlwaysChargeKi || (ki < kMayChargeKi && WillActive(row_.charge_rate))) {
            plan_ = Intent::Charge;
            return;
        }
    }
    if (WillActive(row_.melee_rate)) {
        // The three rates are weights and need not add up to 100. With 50, 30 and 20, draws 0 to
        // 49 give Combo, 50 to 79 Strong and 80 to 99 Counter. A total of 0 skips the modulo, and
        // the draw of 0 then falls through to Counter.
        const int total = row_.atk_combo_rate + row_.atk_strong_rate + row_.counter_tate;
        const int draw = total > 0 ? static_cast<int>(random_() % static_cast<unsigned>(total)) : 0;
        if (draw < row_.atk_combo_rate) {
            plan_ = Intent::Combo;
        } else if (draw < row_.atk_combo_rate + row_.atk_strong_rate) {
            plan_ = Intent::Strong;
        } else {
            plan_ = Intent::Counter;
        }
        // Converts seconds to whole frames: a delay of 0.5 at a step of 1/30 gives 15.
        waitFrames_ = static_cast<int>(std::lround(row_.action_delay / engine::Time::fixedStep()));
        return;
    }
    if (distance <= row_.melee_range) return;
    if (WillActive(row_.normal_skill_rate)) {
        plan_ = Intent::Blast;
    } else if (WillActive(row_.super_skill_rate)) {
        plan_ = Intent::Ultimate;
    }
}

std::uint32_t SimBot::Decide(const BaseCharacter& self, const BaseCharacter& opponent) {
    code_ = 0;
    Plan(self, opponent);
    Apply(code_);
    return code_;
}

// Works in order of urgency: react to the opponent, finish a hold, keep a combo going, then choose
// or carry out a plan. An early return leaves the code as it is, so whatever was not set is
// released.
void SimBot::Plan(const BaseCharacter& self, const BaseCharacter& opponent) {
    if (self.isDead() || opponent.isDead()) return;
    const float dx = opponent.position().x - self.position().x;
    const float distance = std::fabs(dx);
    const StateID opponentState = opponent.stateID();
    // True only on the frame the state changes, so one attack gets one chance to be guarded rather
    // than a new draw on every frame it lasts.
    const bool opponentStarted = opponentState != lastOpponentState_;
    lastOpponentState_ = opponentState;

    // Answers to what the opponent has just started, as the brain's alerts are.
    if (opponentStarted) {
        const bool threat = opponentState == StateID::NormalMoveStateID || opponentState == StateID::UltimateMoveStateID ||
                            (distance < row_.defend_move_range && opponentState == StateID::AtkComboStateID);
        if (threat && WillActive(row_.defend_rate)) {
            // A guard replaces whatever was planned, including a charge under way.
            plan_ = Intent::Block;
            holdFrames_ = kBlockFrames;
        }
    }
    // A guard or a charge is held for its frames and let go once.
    const bool holding = holdFrames_ > 0;
    if (holding) Hold(plan_ == Intent::Block ? Block : Charge);
    if (holding) {
        if (--holdFrames_ == 0) plan_ = Intent::None;
        return;
    }
    // New plans start only from idle or moving. In other states an existing plan is kept for
    // later.
    if (self.stateID() != StateID::IdleStateID && self.stateID() != StateID::MoveStateID) {
        // Mid-combo: keep the chain going while the opponent is in reach.
        if (self.stateID() == StateID::AtkComboStateID && distance < row_.melee_range && !WillActive(row_.stop_atk_rate)) {
            Tap(Atk);
        }
        return;
    }
    if (plan_ == Intent::None) ChooseNextPlan(self, opponent, distance);

    const float reach = plan_ == Intent::Strong ? row_.strong_atk_range : row_.melee_range;
    switch (plan_) {
        case Intent::Combo:
        case Intent::Strong:
        case Intent::Counter:
            // Closing in comes first, and the delay counts down only while in reach. With 15
            // frames to wait, the press comes on the sixteenth frame in reach.
            if (distance >= reach) {
                Stick(dx);
            } else if (waitFrames_ > 0) {
                --waitFrames_;
            } else {
                Tap(plan_ == Intent::Combo ? Atk : plan_ == Intent::Strong ? Dask : Punch);
                plan_ = Intent::None;
            }
            break;
        case Intent::Blast:
            Tap(Ki);
            plan_ = Intent::None;
            break;
        case Intent::Ultimate:
            Tap(Vortha);
            plan_ = Intent::None;
            break;
        case Intent::Charge:
            // The button is held in this frame too; the countdown begins with the next one.
            holdFrames_ = kChargeFrames;
            Hold(Charge);
            break;
        case Intent::Approach:
        case Intent::Block:
        case Intent::None:
            if (distance > row_.melee_range) {
                Stick(dx);
            }
            break;
    }
}
