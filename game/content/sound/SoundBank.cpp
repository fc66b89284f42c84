#include "game/content/sound/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "game/data/SoundIndex.h"
#include "game/content/sound/SoundDefReader.h"
#include "game/content/sound/Synthesizer.h"

namespace content::sound {
namespace {

constexpr unsigned kMaxRenderThreads = 8;  // the longest clips take a core each; more buys nothing

// The names a file must define, exactly: the values of its enumeration other than None.
std::vector<std::string> ExpectedNames(std::string_view group) {
    std::vector<std::string> names;
    if (group == "menu") {
        for (int i = 0; i < kMenuSoundIndexCount; ++i) names.emplace_back(MenuSoundIndexName(static_cast<MenuSoundIndex>(i)));
    } else if (group == "fighter") {
        for (int i = 1; i <= kSoundIndexCount; ++i) names.emplace_back(SoundIndexName(static_cast<SoundIndex>(i)));
    } else if (group == "music") {
        for (int i = 0; i < kMusicIndexCount; ++i) names.emplace_back(MusicIndexName(static_cast<MusicIndex>(i)));
    }
    return names;
}

// Renders every sound, spread over the processor's cores: each sound is rendered on its own, so
// the samples are the same whichever thread makes them and in whatever order.
// The heaviest go first, so that no core is left with a long one at the end.
std::vector<SoundBankEntry> RenderAll(const std::vector<SoundDef>& defs) {
    std::vector<std::size_t> order(defs.size());
    std::vector<double> cost(defs.size(), 0.0);
    for (std::size_t i = 0; i < defs.size(); ++i) {
        order[i] = i;
        for (const NoteEvent& e : defs[i].notes) {
            cost[i] += static_cast<double>(e.gateFrames) * defs[i].instruments[e.instrument].layers.size();
        }
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return cost[a] > cost[b]; });
    std::vector<SoundBankEntry> clips(defs.size());
    std::atomic<std::size_t> next{0};
    // The first failure of any thread stops the others and is thrown again on the calling thread.
    std::mutex failureMutex;
    std::exception_ptr failure;
    auto work = [&] {
        try {
            for (std::size_t i = next++; i < defs.size(); i = next++) {
                const RenderedSound sound = Synthesizer::Render(defs[order[i]]);
                clips[order[i]] = {sound.name, engine::AudioClip::FromFloat(sound.name, sound.samples, sound.channels, sound.sampleRate),
                                   sound.loop};
            }
        } catch (...) {
            next = defs.size();
            std::lock_guard lock(failureMutex);
            if (!failure) failure = std::current_exception();
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto helpers = static_cast<std::size_t>(std::min<unsigned>(cores, kMaxRenderThreads) - 1);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < std::min(helpers, defs.size()); ++t) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running and this one share the rest
        }
    }
    work();
    for (std::thread& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
    return clips;
}

std::string_view EnumOf(std::string_view group) {
    if (group == "menu") return "MenuSoundIndex";
    if (group == "fighter") return "SoundIndex";
    return "MusicIndex";
}

}  // namespace

SoundBankBuild SoundBank::Build(const std::filesystem::path& soundDir) { return Build(soundDir, kFiles); }

SoundBankBuild SoundBank::Build(const std::filesystem::path& soundDir, std::span<const char* const> files) {
    SoundBankBuild build;
    std::vector<SoundDef> defs;
    for (const char* fileName : files) {
        const std::filesystem::path file = soundDir / fileName;
        const std::string group = file.stem().string();
        SoundFileRead read = SoundDefReader::ReadFile(file);
        for (std::string& error : read.errors) build.errors.push_back(std::move(error));
        const std::vector<std::string> expected = ExpectedNames(group);
        std::vector<bool> found(expected.size(), false);
        for (const SoundDef& def : read.sounds) {
            const std::string name = def.name.substr(group.size() + 1);
            const auto it = std::find(expected.begin(), expected.end(), name);
            if (it == expected.end()) {
                build.errors.push_back(fmt::format("{}: sound \"{}\" is not a {} value", file.string(), name, EnumOf(group)));
                continue;
            }
            found[it - expected.begin()] = true;
            defs.push_back(def);
        }
        // A file that could not be read at all already has its error; don't list its every sound.
        const bool fileRead = !read.sounds.empty() || read.errors.empty();
        for (std::size_t i = 0; i < expected.size() && fileRead; ++i) {
            if (!found[i]) build.errors.push_back(fmt::format("{}: no sound is named \"{}\"", file.string(), expected[i]));
        }
    }
    for (SoundBankEntry& entry : RenderAll(defs)) {
        if (!entry.clip) {
            build.errors.push_back(fmt::format("{}: the synthesizer made no usable samples", entry.name));
            continue;
        }
        build.bank.entries_.push_back(std::move(entry));
    }
    for (const std::string& error : build.errors) engine::Log::Error(error);
    return build;
}

std::shared_ptr<const engine::AudioClip> SoundBank::Find(std::string_view name) const {
    for (const SoundBankEntry& entry : entries_) {
        if (entry.name == name) return entry.clip;
    }
    return nullptr;
}

std::shared_ptr<const engine::AudioClip> SoundBank::Get(MenuSoundIndex index) const {
    if (index == MenuSoundIndex::None) return nullptr;
    return Find(fmt::format("menu/{}", MenuSoundIndexName(index)));
}

std::shared_ptr<const engine::AudioClip> SoundBank::Get(SoundIndex index) const {
    if (index == SoundIndex::None) return nullptr;
    return Find(fmt::format("fighter/{}", SoundIndexName(index)));
}

std::shared_ptr<const engine::AudioClip> SoundBank::Get(MusicIndex index) const {
    if (index == MusicIndex::None) return nullptr;
    return Find(fmt::format("music/{}", MusicIndexName(index)));
}

}  // namespace content::sound
