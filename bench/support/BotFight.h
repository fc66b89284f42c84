#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/World.h"
#include "game/sim/QuickFight.h"
#include "game/sim/SimBot.h"

class BaseCharacter;

namespace bench {

// The real game booted headless into a quick fight, with the player's side worked by the sim's
// bot from an AI row through the player's controls: what the benchmarks of whole battles run.
class BotFight {
public:
    // Who is spared damage once the fight starts.
    enum class Truce : std::uint8_t { Nobody, PlayerOnly, Both };

    struct Options {
        content::QuickFightMatch match;
        int botAiRow = 7;
        std::uint64_t seed = 1;
        Truce truce = Truce::Both;
        const char* dataDirName = "auraduel-bench";  // under the system's temporary folder, emptied first
    };

    explicit BotFight(const Options& options);
    ~BotFight();
    BotFight(const BotFight&) = delete;
    BotFight& operator=(const BotFight&) = delete;

    // One world frame.
    void Step() { world_.Step(); }
    // Steps until the fight has started; false when it did not within a minute of frames.
    bool StepUntilFighting();
    bool fighting() const;
    // The running battle's computer fighter, or null outside a fight.
    static BaseCharacter* Opponent();

private:
    void Drive();

    Options options_;
    engine::World world_;
    std::optional<SimBot> bot_;
};

}  // namespace bench
