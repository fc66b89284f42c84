#pragma once

#include <functional>
#include <vector>

#include "game/sim/SimFight.h"

namespace content {

struct SimFightRecord;

// Plays a series of fights in worker processes side by side. The first fight is played in this
// process, so that what every fight shares (the sound bank, the parsed tables, the skeleton) is
// made once and inherited by the workers; the others go to `jobs` forked workers, fight i to
// worker (i - 1) % jobs, each with a data folder of its own (the fights save their progress).
// The records come back in the order of the set-ups, exactly as PlayFresh returns them, without
// the record of the controls. A fight that fails ends its worker; a worker that dies leaves its
// fights with an error naming how it ended. The caller reports the first failed record.
class SimWorkers {
public:
    using Progress = std::function<void(int done, int total)>;
    // The set-up of fight i (0 <= i < total), made when the fight is played rather than held
    // for the whole series.
    using SetupOf = std::function<SimFightSetup(int index)>;
    static std::vector<SimFightRecord> Play(int total, const SetupOf& setupOf, int jobs, const Progress& progress);
};

}  // namespace content
