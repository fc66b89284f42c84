// Renders every synthesized clip of the game to WAV files and checks the set: no clip reaches
// full scale, none is silent, and every loop joins its end to its start without a click.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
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

// Zero has no logarithm, so silence is shown as -200 dB. A level of 0.5 gives about -6.02.
double Decibels(float level) { return level > 0.f ? 20.0 * std::log10(level) : -200.0; }

// The levels of recorded mixes (the game's --audio-out files), one line each.
int MeasureMixes(const std::vector<std::filesystem::path>& files) {
    using engine::MixMeter;
    int failures = 0;
    std::printf("%-40s %8s %9s %9s %10s %10s %10s %7s\n", "mix", "seconds", "peak dB", "rms dB", "active dB", "low dB",
                "high dB", "active");
    for (const std::filesystem::path& file : files) {
        const engine::WavRead read = engine::ReadWavFile(file);
        // An unreadable file counts as a failure, but the remaining mixes are still measured.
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
        // Only reaching full scale fails a mix that could be read; digital silence is noted in its
        // row without affecting the exit code.
        if (l.peak >= 1.f) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

// One fight recorded part by part (the game's --audio-only): NAME.wav is the whole mix, and
// NAME-music.wav, NAME-announcer.wav, NAME-effects.wav (the fighters' and the menus' sounds,
// blows included) and NAME-hits.wav the parts alone; NAME.txt holds the arena on its first line
// and the frames in which blows landed (comma-separated) on its second, and the loudest sum
// before the master stage (dBFS) on its third.
struct FightFigures {
    std::string name, arena;
    double sum = 0, peak = 0, effects = 0, music = 0, announcer = 0;
    double announcerOver = 0;  // the announcer's level over the rest of the mix while it speaks
    int blows = 0, heard = 0, worst = 0;  // blows heard within a frame; the largest onset error heard
    // Stays false until MeasureFight has read every input, so MeasureFights never puts half-filled
    // figures in the table.
    bool ok = false;
};

// Splits the notes' comma-separated frame numbers; an empty line gives an empty list. Each piece
// must start with a number, because std::stoll throws otherwise.
std::vector<std::int64_t> Frames(const std::string& list) {
    std::vector<std::int64_t> frames;
    std::size_t at = 0;
    while (at < list.size()) {
        // The last number has no comma after it: find then returns npos, which min cuts to the end
        // of the text. For "12,40" the pieces end at 2 and 5, and at becomes 6, which ends the
        // loop.
        const std::size_t comma = std::min(list.find(',', at), list.size());
        frames.push_back(std::stoll(list.substr(at, comma - at)));
        at = comma + 1;
    }
    return frames;
}

// Gathers one fight's figures from its notes and five recordings. Any input that can't be used is
// reported on stderr and returns early with ok still false.
FightFigures MeasureFight(const std::string& name) {
    using engine::MixMeter;
    FightFigures f;
    f.name = std::filesystem::path(name).filename().string();
    std::ifstream notes(name + ".txt");
    std::string blowLine, sumLine;
    // The three reads must stay in this order, matching the lines of the notes. A blank second
    // line still reads successfully and means that no blow landed.
    if (!std::getline(notes, f.arena) || !std::getline(notes, blowLine) || !std::getline(notes, sumLine)) {
        std::fprintf(stderr, "error: %s.txt: expected the arena, the blows' frames and the loudest sum\n", name.c_str());
        return f;
    }
    f.sum = std::atof(sumLine.c_str());
    double level[4] = {};
    engine::WavRead read[4];
    // The order fixes the indices used below in both level and read: 0 is the whole mix, 1 the
    // effects, 2 the music and 3 the announcer.
    const char* parts[] = {"", "-effects", "-music", "-announcer"};
    for (int i = 0; i < 4; ++i) {
        read[i] = engine::ReadWavFile(name + parts[i] + ".wav");
        // Equal lengths let the loop below index all the recordings with one sample position. On
        // the first pass the mix is compared with itself, so only its ok flag matters.
        if (!read[i].ok || read[i].samples.size() != read[0].samples.size()) {
            std::fprintf(stderr, "error: %s\n", read[i].ok ? (name + parts[i] + ".wav: not as long as the mix").c_str()
                                                          : read[i].error.c_str());
            return f;
        }
        const engine::MixLevels l = MixMeter::Measure(read[i].samples, read[i].channels, read[i].sampleRate);
        // The mix is judged by its peak, which shows clipping; the parts by their level while
        // sounding, so that pauses don't pull them down.
        level[i] = i == 0 ? MixMeter::Dbfs(l.peak) : MixMeter::Dbfs(l.activeRms);
    }
    // While the announcer speaks: its level against the effects and the music played with it.
    const int block = read[0].sampleRate / 30 * read[0].channels;
    double voice = 0.0, rest = 0.0;
    // Steps through blocks of a thirtieth of a second, counting the samples of all channels: 48000
    // Hz in stereo gives 1600 * 2 = 3200. A shorter remainder at the end is left out.
    for (std::size_t start = 0; start + static_cast<std::size_t>(block) <= read[0].samples.size(); start += block) {
        double v = 0.0, r = 0.0;
        for (std::size_t i = start; i < start + static_cast<std::size_t>(block); ++i) {
            // Effects and music are added before squaring, so r is the energy of the two as heard
            // together, not the sum of their separate energies.
            const double a = read[3].samples[i], b = read[1].samples[i] + read[2].samples[i];
            v += a * a;
            r += b * b;
        }
        // Blocks where the announcer is quiet are skipped on both sides; otherwise the music and
        // effects between the calls would lower the ratio.
        if (std::sqrt(v / block) < MixMeter::kSilentRms) continue;
        voice += v;
        rest += r;
    }
    // These are energies, hence 10 and not 20 times the logarithm: four times the energy gives
    // about +6.02 dB. With no voice, or nothing beneath it, the ratio is undefined and 0 is
    // reported.
    f.announcerOver = voice > 0.0 && rest > 0.0 ? 10.0 * std::log10(voice / rest) : 0.0;
    f.peak = level[0];
    f.effects = level[1];
    f.music = level[2];
    f.announcer = level[3];
    const engine::WavRead hits = engine::ReadWavFile(name + "-hits.wav");
    if (!hits.ok) {
        std::fprintf(stderr, "error: %s\n", hits.error.c_str());
        return f;
    }
    // One block per thirtieth of a second puts the onsets on the same scale as the frame numbers
    // in the notes, so the two can be compared directly.
    const std::vector<double> blocks = MixMeter::BlockRms(hits.samples, hits.channels, hits.sampleRate / 30);
    const std::vector<std::int64_t> blows = Frames(blowLine);
    const std::vector<int> onsets = MixMeter::Onsets(blocks);
    f.blows = static_cast<int>(blows.size());
    for (const std::optional<int>& error : MixMeter::OnsetErrors(onsets, blows, 3)) {
        if (!error) {
            // 99 makes a missed blow stand out in the table. Since heard isn't raised either,
            // MeasureFights fails the fight.
            f.worst = std::max(f.worst, 99);  // not heard within three frames
            continue;
        }
        // Early and late onsets count alike: an error of -1 is heard, while -2 is not and raises
        // worst to 2.
        if (std::abs(*error) <= 1) ++f.heard;
        f.worst = std::max(f.worst, std::abs(*error));
    }
    f.ok = true;
    return f;
}

// The table of the fights' figures and the spread of each column; fails when a fight clips or
// a blow is heard later than a frame after it landed.
int MeasureFights(const std::vector<std::string>& names) {
    std::printf("%-10s %-15s %9s %9s %11s %9s %12s %10s %12s %10s\n", "fight", "arena", "sum dBFS", "peak dBFS",
                "effects dB", "music dB", "announcer dB", "voice/rest", "blows heard", "onset err");
    std::vector<FightFigures> all;
    int failures = 0;
    for (const std::string& name : names) {
        const FightFigures f = MeasureFight(name);
        if (!f.ok) {
            ++failures;
            continue;
        }
        std::printf("%-10s %-15s %9.2f %9.2f %11.2f %9.2f %12.2f %+10.2f %7d/%-4d %7d fr\n", f.name.c_str(),
                    f.arena.c_str(), f.sum, f.peak, f.effects, f.music, f.announcer, f.announcerOver, f.heard, f.blows,
                    f.worst);
        // The peak is in dBFS here, so 0 is full scale. A fight adds at most one failure however
        // many checks it misses, and its figures still enter the spread.
        if (f.peak >= 0.0 || f.heard < f.blows) ++failures;
        all.push_back(f);
    }
    if (!all.empty()) {
        // Taking a pointer to member lets one lambda serve every column. It starts from all[0], so
        // the list must not be empty; a single fight gives the same value at both ends.
        const auto spread = [&](double FightFigures::*field) {
            double lo = all[0].*field, hi = lo;
            for (const FightFigures& f : all) lo = std::min(lo, f.*field), hi = std::max(hi, f.*field);
            return fmt::format("{:.2f}..{:.2f}", lo, hi);
        };
        std::printf("spread: sum %s, peak %s, effects %s, music %s, announcer %s, voice/rest %s dB\n",
                    spread(&FightFigures::sum).c_str(), spread(&FightFigures::peak).c_str(),
                    spread(&FightFigures::effects).c_str(), spread(&FightFigures::music).c_str(),
                    spread(&FightFigures::announcer).c_str(), spread(&FightFigures::announcerOver).c_str());
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

// Has three modes, tried in order: fights, then mixes, then rendering the clips. Returns 2 when no
// output folder is given for rendering, 1 when something failed and 0 when all passed.
int main(int argc, char** argv) {
    CLI::App app{"Renders the game's synthesized sounds to WAV files and checks them"};
    std::filesystem::path outDir;
    std::filesystem::path contentDir = AURA_CONTENT_DIR;
    std::vector<std::filesystem::path> mixes;
    app.add_option("outdir", outDir, "Folder for the WAV files (created if needed)");
    app.add_option("--content-dir", contentDir, "The content folder holding sound/");
    std::vector<std::string> fights;
    app.add_option("--fight", fights,
                   "Fights recorded part by part (NAME: NAME.wav, NAME-music.wav, NAME-announcer.wav, "
                   "NAME-effects.wav, NAME-hits.wav, NAME.txt): peak, the parts' levels and the blows' onsets");
    app.add_option("--mix", mixes, "Recorded mixes (WAV) to measure instead: peak, RMS and the level while sounding");
    CLI11_PARSE(app, argc, argv);
    if (!fights.empty()) return MeasureFights(fights);
    if (!mixes.empty()) return MeasureMixes(mixes);
    if (outDir.empty()) {
        std::fprintf(stderr, "error: give the output folder (or --mix FILE.wav ...)\n");
        return 2;
    }

    std::error_code ec;
    // A folder that already exists is no error, and the error_code overload reports failures
    // through ec instead of throwing.
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "error: %s: %s\n", outDir.string().c_str(), ec.message().c_str());
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    // The timing covers only the build; measuring and writing the clips come after the clock is
    // read.
    const content::sound::SoundBankBuild build = content::sound::SoundBank::Build(contentDir / "sound");
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();

    // Build errors start the count, so the run fails even if every clip that was built passes.
    int failures = static_cast<int>(build.errors.size());
    std::printf("%-28s %8s %9s %9s %9s %s\n", "clip", "seconds", "peak dB", "rms dB", "dc", "loop join");
    for (const content::sound::SoundBankEntry& entry : build.bank.entries()) {
        const content::sound::ClipStats stats = ClipAnalysis::Measure(*entry.clip);
        // Collects every complaint about the clip. Any text here fails it, but only once: a clip
        // that is both clipped and badly joined adds one to failures.
        std::string verdict;
        if (stats.clipped) verdict += " CLIPS";
        if (stats.rms < ClipAnalysis::kSilentRms) verdict += " SILENT";
        std::string join = "-";
        // The join and the DC offset are judged only for loops; other clips show "-" in that
        // column.
        if (entry.loop) {
            join = fmt::format("step {:.4f} (typical {:.4f})", stats.joinStep, stats.typicalStep);
            if (!ClipAnalysis::JoinsSmoothly(stats)) verdict += " JUMPS";
            if (std::fabs(stats.dcOffset) > ClipAnalysis::kMaxLoopDcOffset) verdict += " DC";
        }
        std::string file = entry.name;
        // Flattens the name so that each file lands directly in the output folder: "a/b" becomes
        // a_b.wav, and no subfolder has to be created.
        for (char& c : file) c = c == '/' ? '_' : c;
        // A failed write joins the verdict, so it fails this clip while the rest are still checked
        // and written.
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
