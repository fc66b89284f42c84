#include "app/ReplayCommand.h"

#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "app/SimCommand.h"
#include "engine/resources/Resources.h"
#include "game/content/sim/ReplayFile.h"
#include "game/content/sim/ReplayVerifier.h"

namespace {

// Exit statuses a script can tell apart.
constexpr int kBadInput = 2;
constexpr int kMismatch = 4;
constexpr int kOtherContent = 5;

}  // namespace

CLI::App* AddReplayCommand(CLI::App& cli, ReplayCommandOptions& options) {
    CLI::App* replay = cli.add_subcommand("replay", "Play a recorded fight back");
    replay->add_option("file", options.file, "The replay file")->required();
    replay->add_flag("--headless", options.headless, "Without a window");
    replay->add_flag("--verify", options.verify, "Check that the fight ends in the recorded state");
    replay->add_option("--content-dir", options.contentDir, "Folder of the game's authored data")->check(CLI::ExistingDirectory);
    return replay;
}

int RunReplayCommand(const ReplayCommandOptions& options) {
    if (!options.headless || !options.verify) {
        std::fprintf(stderr, "auraduel replay: only --headless --verify playback is available in this build\n");
        return kBadInput;
    }
    const content::ReplayParse parsed = content::ReplayFile::Read(options.file);
    if (!parsed.ok) {
        std::fprintf(stderr, "auraduel replay: damaged replay: %s\n", parsed.error.c_str());
        return kBadInput;
    }
    std::filesystem::path dataDir;
    if (!PrepareThrowawayRun(options.contentDir, dataDir, "replay")) return 1;
    const std::uint64_t checksum = content::ReplayFile::ContentChecksum(engine::Resources::contentRoot());
    const content::ReplayVerdict verdict = content::ReplayVerifier::Verify(parsed.replay, checksum);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    if (verdict.ok) {
        std::printf("%s: %s\n", options.file.c_str(), verdict.message.c_str());
        return 0;
    }
    std::fprintf(stderr, "auraduel replay: %s: %s\n", options.file.c_str(), verdict.message.c_str());
    return verdict.otherContent ? kOtherContent : kMismatch;
}
