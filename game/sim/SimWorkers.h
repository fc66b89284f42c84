#pragma once

#include <functional>
#include <vector>

#include "game/sim/SimFight.h"

namespace content {

struct SimFightRecord;

// What one worker process spent on its share of a series.
struct SimWorkerTimes {
    int fights = 0;
    double cpuSeconds = 0.0;   // processor time, user and system
    double wallSeconds = 0.0;  // from its start to its last fight
    double bootSeconds = 0.0;  // from its start to the end of its first fight (its world's boot)
};

// Plays a series of fights in worker processes side by side. The first fight is played in this
// process, so that what every fight shares (the sound bank, the parsed tables, the skeleton) is
// made once and inherited by the workers; the others go to `jobs` forked workers, which take the
// next fight whenever they are done with one (a slowed worker takes fewer), each in one world
// reset between its fights and with a data folder of its own (the fights save their progress).
// The records come back in the order of the set-ups, exactly as PlayFresh returns them, without
// the record of the controls. A fight that fails ends its worker and the others take no more; a
// worker that dies leaves its fight with an error naming how it ended. The caller reports the
// first failed record. When asked, what each worker spent is given too.
class SimWorkers {
public:
    using Progress = std::function<void(int done, int total)>;
    // The set-up of fight i (0 <= i < total), made when the fight is played rather than held
    // for the whole series.
    using SetupOf = std::function<SimFightSetup(int index)>;
    static std::vector<SimFightRecord> Play(int total, const SetupOf& setupOf, int jobs, const Progress& progress,
                                            std::vector<SimWorkerTimes>* workerTimes = nullptr);
};

}  // namespace content
