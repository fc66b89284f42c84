#pragma once

#include <filesystem>

#include "game/sim/SimRunner.h"

// Plays a series of simulated fights in `jobs` worker processes at once (each a copy of this one,
// with its own throwaway data folder below `dataDir`), and reports them in the series' order, as
// one process would have played them: every fight starts from a fresh world and its own seed, so
// the figures do not depend on the number of jobs. One job plays them here, in this process.
content::SimReport RunSimJobs(const content::SimOptions& options, int jobs, const std::filesystem::path& dataDir,
                              const content::SimRunner::Progress& progress = {});
