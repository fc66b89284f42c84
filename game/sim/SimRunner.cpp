#include "game/sim/SimRunner.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <numeric>
#include <utility>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/content/UnseenPictures.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigFighter.h"
#include "game/data/CurrencyType.h"
#include "game/match/GameManager.h"
#include "game/sim/SimWorkers.h"
#include "game/sim/SimWorld.h"

namespace content {
namespace {

std::vector<SimTally> Sorted(const std::map<int, SimTally>& tallies) {
    std::vector<SimTally> out;
    out.reserve(tallies.size());
    for (const auto& [key, tally] : tallies) out.push_back(tally);
    return out;
}

void Count(std::map<int, SimTally>& tallies, int key, bool won) {
    SimTally& tally = tallies[key];
    tally.key = key;
    ++tally.fights;
    if (won) ++tally.wins;
}

}  // namespace

std::vector<int> SimRunner::PlayableFighters(std::string& error) {
    const std::shared_ptr<const ConfigFighter> table = engine::Resources::LoadRecord<ConfigFighter>(ConfigDataManager::kFighterPath);
    if (!table) {
        error = std::string(ConfigDataManager::kFighterPath) + ".json could not be read (see the log)";
        return {};
    }
    std::vector<int> slots;
    for (size_t slot = 0; slot < table->records.size(); ++slot) {
        if (table->records[slot].price_type != CurrencyType::COMMING_SOON) slots.push_back(static_cast<int>(slot));
    }
    return slots;
}

SimFightRecord SimRunner::PlayFresh(const SimFightSetup& setup, const Prepare& prepare) {
    // A world of its own, gone with the fight.
    SimWorld world;
    return world.Play(setup, prepare);
}

SimReport SimRunner::Run(const SimOptions& options, const Progress& progress) {
    SimReport report;
    std::vector<int> fighters = options.fighters;
    if (fighters.empty()) fighters = PlayableFighters(report.error);
    if (!report.error.empty()) return report;
    // Ordered pairs of different fighters, so each meets each from both sides; a single fighter
    // fights its own mirror.
    std::vector<std::pair<int, int>> pairs;
    for (const int a : fighters) {
        for (const int b : fighters) {
            if (a != b) pairs.emplace_back(a, b);
        }
    }
    if (pairs.empty()) pairs.emplace_back(fighters.front(), fighters.front());

    const int total = std::max(0, options.fights);
    // A step coprime with the number of pairs and near its golden section visits every pair once
    // per round and mixes them well.
    size_t step = 1;
    if (options.spread && pairs.size() > 2) {
        step = static_cast<size_t>(static_cast<double>(pairs.size()) * 0.618);
        while (std::gcd(step, pairs.size()) != 1) ++step;
    }
    // Fight i's set-up, made when it is played: a long series does not hold them all.
    const SimWorkers::SetupOf setupOf = [&options, pairs, step](int i) {
        SimFightSetup setup;
        setup.match.mode = options.mode;
        setup.match.difficulty = options.difficulty;
        const std::pair<int, int>& pair = pairs[(static_cast<size_t>(i) * step) % pairs.size()];
        setup.match.player = pair.first;
        setup.match.npc = pair.second;
        setup.script = options.script;
        setup.aiTable = options.aiTable;
        setup.playerAiRow = options.playerAiRow;
        setup.npcAiRow = options.npcAiRow;
        setup.seed = options.seed + static_cast<std::uint64_t>(i);
        setup.recordInput = options.keepInput;
        // A survival run meets up to kSurvivalDefeatsToWin + 1 opponents: the clock allows each
        // one a whole fight.
        if (options.mode == GameMode::SURVIVAL) setup.maxFrames *= GameManager::kSurvivalDefeatsToWin + 1;
        return setup;
    };

    // Nobody sees the pictures in a headless series: blank ones of the same sizes stand in.
    const UnseenPictures::Scope unseen;
    std::vector<SimFightRecord> records;
    const int jobs = std::min(std::max(1, options.jobs), std::max(1, total - 1));
    if (jobs <= 1 || total < 2) {
        records.reserve(static_cast<size_t>(total));
        const auto started = std::chrono::steady_clock::now();
        const std::clock_t cpuAtStart = std::clock();
        SimWorkerTimes times;
        SimWorld world;
        for (int i = 0; i < total; ++i) {
            records.push_back(world.Play(setupOf(i)));
            if (!options.keepInput) records.back().result.input = {};
            ++times.fights;
            if (i == 0) times.bootSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            if (!records.back().result.ok) break;
            if (progress) progress(i + 1, total);
        }
        times.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        times.cpuSeconds = static_cast<double>(std::clock() - cpuAtStart) / CLOCKS_PER_SEC;
        report.workers.push_back(times);
    } else {
        records = SimWorkers::Play(total, setupOf, jobs, progress, &report.workers);
    }

    std::map<int, SimTally> byFighter;
    std::map<int, SimTally> byAiRow;
    double totalSeconds = 0.0;
    for (size_t i = 0; i < records.size(); ++i) {
        const SimFightRecord& record = records[i];
        if (!record.result.ok) {
            report.error = "fight " + std::to_string(i + 1) + ": " + record.result.error;
            return report;
        }
        const bool won = record.result.playerWon;
        Count(byFighter, record.setup.match.player, won);
        Count(byFighter, record.setup.match.npc, !won);
        // A script has no row: only the computer's side is counted by row.
        if (!record.setup.script) Count(byAiRow, record.setup.playerAiRow, won);
        Count(byAiRow, record.npcAiRow, !won);
        totalSeconds += record.result.frames * static_cast<double>(engine::Time::fixedStep());
    }
    // The records themselves become the report's: a long series is held once.
    report.fights = std::move(records);
    report.byFighter = Sorted(byFighter);
    report.byAiRow = Sorted(byAiRow);
    report.meanSeconds = total > 0 ? totalSeconds / total : 0.0;
    report.ok = true;
    return report;
}

}  // namespace content
