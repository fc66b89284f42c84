// Renders every synthesized clip of the game to WAV files and checks the set: no clip reaches
// full scale, none is silent, and every loop joins its end to its start without a click.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixMeter.h"
#include "engine/audio/WavFileSink.h"
#include "game/content/sound/ClipAnalysis.h"
#include "game/content/sound/SoundBank.h"
#include "tools/sounds/WavWriter.h"

namespace {

using content::sound::ClipAnalysis;

double Decibels(float level) { return level > 0.f ? 20.0 * std::log10(level) : -200.0; }

// The levels of recorded mixes (the game's --audio-out files), one line each.
int MeasureMixes(const std::vector<std::filesystem::path>& files) {
    using engine::MixMeter;
    int failures = 0;
    std::printf("%-40s %8s %9s %9s %10s %10s %10s %7s\n", "mix", "seconds", "peak dB", "rms dB", "active dB", "low dB",
                "high dB", "active");
    for (const std::filesystem::path& file : files) {
        const engine::WavRead read = engine::ReadWavFile(file);
        if (!read.ok) {
            std::fprintf(stderr, "error: %s\n", read.error.c_str());
            ++failures;
            continue;
        }
        const engine::MixLevels l = MixMeter::Measure(read.samples, read.channels, read.sampleRate);
        std::printf("%-40s %8.2f %9.2f %9.2f %10.2f %10.2f %10.2f %6.0f%%%s\n", file.filename().string().c_str(),
                    l.seconds, MixMeter::Dbfs(l.peak), MixMeter::Dbfs(l.rms), MixMeter::Dbfs(l.activeRms),
                    MixMeter::Dbfs(l.activeLow), MixMeter::Dbfs(l.activeHigh), 100.0 * l.activeShare,
                    l.digitalSilence ? "  digital silence" : (l.peak >= 1.f ? "  CLIPS" : ""));
        if (l.peak >= 1.f) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders the game's synthesized sounds to WAV files and checks them"};
    std::filesystem::path outDir;
    std::filesystem::path contentDir = AURA_CONTENT_DIR;
    std::vector<std::filesystem::path> mixes;
    app.add_option("outdir", outDir, "Folder for the WAV files (created if needed)");
    app.add_option("--content-dir", contentDir, "The content folder holding sound/");
    app.add_option("--mix", mixes, "Recorded mixes (WAV) to measure instead: peak, RMS and the level while sounding");
    CLI11_PARSE(app, argc, argv);
    if (!mixes.empty()) return MeasureMixes(mixes);
    if (outDir.empty()) {
        std::fprintf(stderr, "error: give the output folder (or --mix FILE.wav ...)\n");
        return 2;
    }

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "error: %s: %s\n", outDir.string().c_str(), ec.message().c_str());
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    const content::sound::SoundBankBuild build = content::sound::SoundBank::Build(contentDir / "sound");
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();

    int failures = static_cast<int>(build.errors.size());
    std::printf("%-28s %8s %9s %9s %9s %s\n", "clip", "seconds", "peak dB", "rms dB", "dc", "loop join");
    for (const content::sound::SoundBankEntry& entry : build.bank.entries()) {
        const content::sound::ClipStats stats = ClipAnalysis::Measure(*entry.clip);
        std::string verdict;
        if (stats.clipped) verdict += " CLIPS";
        if (stats.rms < ClipAnalysis::kSilentRms) verdict += " SILENT";
        std::string join = "-";
        if (entry.loop) {
            join = fmt::format("step {:.4f} (typical {:.4f})", stats.joinStep, stats.typicalStep);
            if (!ClipAnalysis::JoinsSmoothly(stats)) verdict += " JUMPS";
            if (std::fabs(stats.dcOffset) > ClipAnalysis::kMaxLoopDcOffset) verdict += " DC";
        }
        std::string file = entry.name;
        for (char& c : file) c = c == '/' ? '_' : c;
        if (std::string error = WavWriter::Write(*entry.clip, outDir / (file + ".wav")); !error.empty()) {
            verdict += " " + error;
        }
        if (!verdict.empty()) ++failures;
        std::printf("%-28s %8.3f %9.2f %9.2f %9.5f %s%s\n", entry.name.c_str(), stats.seconds, Decibels(stats.peak),
                    Decibels(stats.rms), stats.dcOffset, join.c_str(), verdict.c_str());
    }
    std::printf("%zu clips synthesized in %.1f ms; %d problem(s)\n", build.bank.entries().size(), milliseconds, failures);
    return failures == 0 ? 0 : 1;
}
