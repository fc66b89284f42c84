#pragma once

#include <cstdint>
#include <random>

#include <glm/vec3.hpp>

#include "engine/input/VirtualInput.h"
#include "game/ai/BrainPolicy.h"
#include "game/ai/OpponentHabits.h"
#include "game/ai/TaskIndex.h"
#include "game/data/ConfigAIRecord.h"

class BaseCharacter;
class BasicState;

// The player's side in a computer-against-computer fight. It decides with the computer's brain's
// own policy (BrainPolicy) from the same AI row: at the same hand-off points it takes a snapshot
// of the fight and turns the intent into presses. It acts only by holding and tapping the
// virtual buttons and working the stick, so every choice goes through the player's controls and
// states; where those controls start a move only from standing (a counter, a strong attack, the
// ultimate move), the bot lets go of the stick first. Its draws come from its own generator, so
// the fight's random stream is the same whoever plays the player's side.
class SimBot {
public:
    SimBot(const ConfigAIRecord& row, std::uint64_t seed);

    // The buttons a bot works, in the order of their bits in a frame's input code.
    static constexpr int kButtons = 8;
    // A frame's input code: bit b holds button b, bit kButtons + b taps it, the two bits from
    // kAxisShift are the stick's horizontal (1 right, 2 left), the two from kVerticalShift its
    // vertical (1 up, 2 down), and bit kPushBit taps SCREEN_TAB (a push in a beam struggle).
    static constexpr int kAxisShift = 2 * kButtons;
    static constexpr int kVerticalShift = kAxisShift + 2;
    static constexpr int kPushBit = kVerticalShift + 2;
    static constexpr std::uint32_t kCodeLimit = 1u << (kPushBit + 1);

    // One frame's presses for `self` against `opponent`; call before the frame's input step.
    // Returns the frame's input code (what a replay plays back).
    std::uint32_t Decide(const BaseCharacter& self, const BaseCharacter& opponent);
    // Works the buttons and the stick as a frame's input code says.
    static void Apply(std::uint32_t code);
    // Lets go of every button and the stick.
    static void ReleaseAll();

private:
    enum Button : std::uint8_t { Atk, Charge, Block, Ki, Vortha, Dask, Punch, Teleport };
    // What a finished move leaves to decide in the first standing frame after it.
    enum class FollowUp : std::uint8_t { None, Blast, StrongAtk, Counter };
    // A press waiting for its frame: a reaction delay, or a move that starts only from standing.
    struct Press {
        bool active = false;
        Button button = Atk;
        int frames = 0;  // frames still to wait
    };
    // What one decision looks at.
    struct Frame {
        const BaseCharacter& self;
        const BaseCharacter& opponent;
        float distance;
        BrainAlerts alerts;
        bool blockedHit;  // a melee hit of the opponent met the guard since the last decision
    };

    // Notices the opponent's starts, the bot's own state changes and a guarded hit.
    Frame Observe(const BaseCharacter& self, const BaseCharacter& opponent);
    // Where a fighter at `now` (at `last` one decision ago) is `frames` of its motion later.
    static glm::vec3 Ahead(glm::vec3 now, glm::vec3& last, float frames);
    void LeftState(const BasicState* state);
    void EnteredState(const BaseCharacter& self);
    bool GuardedHit(const BaseCharacter& opponent);
    // Which melee move the opponent's state is: the casts are looked up once per state, not
    // every frame.
    enum class Melee : std::uint8_t { None, Combo, Strong, Counter };
    Melee MeleeOf(const BaseCharacter& opponent);

    // Holds BLOCK or CHARGE on the way into a guard or a charge; true while it does.
    bool KeepHolding();
    // One decision per state of the bot's fighter.
    void ThinkIdle(const Frame& f);
    void ThinkMove(const Frame& f);
    void ThinkCharge(const Frame& f);
    void ThinkBlock(const Frame& f);
    void ThinkCombo(const Frame& f);
    void ThinkDash(const Frame& f);
    void ThinkUltimate();
    void FollowUpAfterMove(const Frame& f);

    // The fight as the policy sees it from the bot's side, and the policy's intent there.
    FightSnapshot Snapshot(const Frame& f, BrainPoint point) const;
    BrainIntent Ask(const FightSnapshot& fight);
    // Notes that the running strike was weighed, once within reach.
    void Weighed(const FightSnapshot& fight);
    // Presses the button of an intent's action: at once, or after its delay.
    void PressFor(const BrainIntent& intent, Button button);
    // Presses after the delay, in the first frame at which it has passed (at once for none).
    void Delay(Button button, float seconds);
    void StartBlock(float seconds);
    // Drops the task and every press it had started (the fighter was hit).
    void ForceStop();

    void Tap(Button button) { code_ |= 1u << (kButtons + button); }
    void Hold(Button button) { code_ |= 1u << button; }
    void StickToward(const BaseCharacter& self);

    ConfigAIRecord row_;
    std::mt19937_64 random_;
    std::uint32_t code_ = 0;
    TaskIndex task_ = TaskIndex::None;
    FollowUp followUp_ = FollowUp::None;
    Press pending_;
    bool blocking_ = false;     // BLOCK is held until blockLeft_ runs out
    float blockLeft_ = 0.0f;    // guard time still to hold, seconds; runs only while guarding
    bool charging_ = false;     // CHARGE is held
    bool stepThought_ = false;  // the running combo step or teleport has had its decision
    float pushPause_ = 0.0f;    // seconds to the next push in a beam struggle
    glm::vec3 lastSelfPosition_{0.0f};
    glm::vec3 lastOpponentPosition_{0.0f};
    const BasicState* ownState_ = nullptr;
    const BasicState* opponentState_ = nullptr;
    // The opponent's running strike (a combo step or a teleport strike; nullptr for none) and the
    // one last weighed within reach, forgotten as the opponent enters its next state.
    const BasicState* currentStrike_ = nullptr;
    const BasicState* weighedStrike_ = nullptr;
    // What the opponent keeps doing, from the states it entered.
    OpponentHabits habits_;
    // The opponent's melee move as last seen, to notice a hit that met the guard.
    bool opponentComboBlocked_ = false;
    bool opponentStrongStruck_ = false;
    float opponentStrongTime_ = 0.0f;
    bool opponentCounterStruck_ = false;
    // The state MeleeOf last looked up, whose fighter it was and its id, and what it is.
    const BaseCharacter* meleeOwner_ = nullptr;
    const BasicState* meleeState_ = nullptr;
    std::int32_t meleeStateId_ = -1;
    Melee melee_ = Melee::None;
};
