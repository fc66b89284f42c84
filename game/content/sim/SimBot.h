#pragma once

#include <cstdint>
#include <random>

#include "engine/input/VirtualInput.h"
#include "game/combat/StateID.h"
#include "game/core/ConfigAIRecord.h"

class BaseCharacter;

// The player's side in a computer-against-computer fight. It decides the way the computer's
// brain does, from an AI row (distances, chances per hundred, reaction delay), but acts only by
// holding and tapping the virtual buttons, so every choice goes through the player's controls
// and states. Its draws come from its own generator, so the fight's random stream is the same
// whoever plays the player's side.
class SimBot {
public:
    SimBot(const ConfigAIRecord& row, std::uint64_t seed);

    // The buttons a bot works, in the order of their bits in a frame's input code.
    static constexpr int kButtons = 8;
    // A frame's input code: bit b holds button b, bit kButtons + b taps it, and the two bits
    // from kAxisShift are the stick (1 right, 2 left).
    static constexpr int kAxisShift = 2 * kButtons;
    static constexpr std::uint32_t kCodeLimit = 1u << (kAxisShift + 2);

    // One frame's presses for `self` against `opponent`; call before the frame's input step.
    // Returns the frame's input code (what a replay plays back).
    std::uint32_t Decide(const BaseCharacter& self, const BaseCharacter& opponent);
    // Works the buttons and the stick as a frame's input code says.
    static void Apply(std::uint32_t code);
    // Lets go of every button and the stick.
    static void ReleaseAll();

private:
    enum class Intent : std::uint8_t { None, Approach, Combo, Strong, Counter, Blast, Ultimate, Charge, Block };

    bool WillActive(int rate);
    void ChooseNextPlan(const BaseCharacter& self, const BaseCharacter& opponent, float distance);
    enum Button : std::uint8_t { Atk, Charge, Block, Ki, Vortha, Dask, Punch, Teleport };
    void Tap(Button button) { code_ |= 1u << (kButtons + button); }
    void Hold(Button button) { code_ |= 1u << button; }
    void Stick(float dx) { code_ |= (dx > 0.0f ? 1u : 2u) << kAxisShift; }
    void Plan(const BaseCharacter& self, const BaseCharacter& opponent);

    ConfigAIRecord row_;
    std::mt19937_64 random_;
    Intent plan_ = Intent::None;
    int waitFrames_ = 0;   // reaction delay before the planned press
    int holdFrames_ = 0;   // frames left holding BLOCK or CHARGE
    StateID lastOpponentState_ = StateID::IdleStateID;
    std::uint32_t code_ = 0;
};
