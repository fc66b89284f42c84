// The music the player hears follows the scene: the menu's theme at the main menu, a battle track
// from the frame the battle comes in, and the menu's theme again when the player leaves the fight.
// Each is told apart in the recorded mix by matching it against the track's own samples.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSink.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/AudioManager.h"
#include "game/core/SceneIndex.h"
#include "game/match/GameManager.h"
#include "game/match/InGameBanners.h"
#include "game/match/InGameManager.h"
#include "game/match/PauseView.h"
#include "game/menus/support/MenuWorld.h"
#include "game/save/DataManager.h"

namespace {

using menu_test::MenuWorld;

constexpr int kBlock = engine::AudioDevice::kLoopbackSampleRate / 30;  // samples a channel per game frame

// Each game frame's block of the mix, summed to one channel.
class MonoRecorder final : public engine::AudioSink {
public:
    void Write(std::span<const float> interleaved, int channels, int) override {
        for (std::size_t i = 0; i + static_cast<std::size_t>(channels) <= interleaved.size();
             i += static_cast<std::size_t>(channels)) {
            float sum = 0.f;
            for (int c = 0; c < channels; ++c) sum += interleaved[i + static_cast<std::size_t>(c)];
            samples.push_back(sum);
        }
        ++blocks;
    }
    std::vector<float> samples;
    int blocks = 0;
};

// How closely the mix from `from` on follows the clip from `clipFrom` on (looping), over
// `length` samples, at the best shift from -maxShift to +maxShift samples: 1 for the same sound
// at any volume, well under it for another. The best shift is put in `shiftFound`.
double Likeness(const std::vector<float>& mix, std::int64_t from, std::int64_t length, const engine::AudioClip& clip,
                std::int64_t clipFrom, int maxShift, int* shiftFound = nullptr) {
    if (from < 0 || from + length > static_cast<std::int64_t>(mix.size())) return 0.0;
    const std::int64_t frames = clip.frames();
    const int channels = clip.channels();
    std::vector<double> track(static_cast<std::size_t>(length + 2 * maxShift));
    for (std::size_t i = 0; i < track.size(); ++i) {
        std::int64_t at = (clipFrom - maxShift + static_cast<std::int64_t>(i)) % frames;
        if (at < 0) at += frames;
        double sum = 0.0;
        for (int c = 0; c < channels; ++c) sum += clip.samples()[static_cast<std::size_t>(at * channels + c)];
        track[i] = sum;
    }
    double mixEnergy = 0.0;
    for (std::int64_t i = 0; i < length; ++i) mixEnergy += static_cast<double>(mix[from + i]) * mix[from + i];
    double best = 0.0;
    for (int shift = 0; shift <= 2 * maxShift; ++shift) {
        double dot = 0.0, energy = 0.0;
        for (std::int64_t i = 0; i < length; ++i) {
            const double t = track[static_cast<std::size_t>(shift + i)];
            dot += mix[static_cast<std::size_t>(from + i)] * t;
            energy += t * t;
        }
        if (mixEnergy <= 0.0 || energy <= 0.0) continue;
        const double likeness = dot / std::sqrt(mixEnergy * energy);
        if (likeness > best) {
            best = likeness;
            if (shiftFound) *shiftFound = shift - maxShift;
        }
    }
    return best;
}

// The frame each music change was asked for, and which track.
struct MusicChange {
    int frame;
    MusicIndex music;
};

TEST(SceneMusic, TheMenuThemeGivesWayToABattleTrackAndComesBackWhenThePlayerLeaves) {
    MonoRecorder mix;
    engine::AudioDevice device(engine::AudioOutput::Loopback);
    MenuWorld world;
    testing_support::TestGame& game = world.game();
    // The music alone: no clicks or calls over it.
    engine::PlayerPrefs::SetInt(DataManager::kSoundKey, 0);
    engine::PlayerPrefs::SetInt(DataManager::kMusicKey, 1);
    engine::AudioDevice::InstallFrameHook(game.world());
    device.AddSink(&mix);
    if (device.output() != engine::AudioOutput::Loopback) GTEST_SKIP() << "OpenAL has no loopback device here";

    std::vector<MusicChange> changes;
    int frame = 0;
    int battleFrame = -1, menuAgainFrame = -1;
    const auto step = [&](int count) {
        for (int i = 0; i < count; ++i) {
            game.world().Step();
            ++frame;
            const MusicIndex now = AudioManager::IsInstanceValid() ? AudioManager::I()->currentMusic : MusicIndex::None;
            if (changes.empty() || changes.back().music != now) changes.push_back({frame - 1, now});
            const int scene = game.world().scenes().GetActiveScene().buildIndex();
            if (battleFrame < 0 && scene == SceneIndex::Battle) battleFrame = frame - 1;
            if (battleFrame >= 0 && menuAgainFrame < 0 && scene == SceneIndex::MainScene) menuAgainFrame = frame - 1;
        }
    };
    const auto until = [&](auto done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) step(1);
        return done();
    };

    ASSERT_TRUE(until([] { return MenuWorld::Current() == ViewIndex::MenuView; }, 600));
    // The music comes with the bank's second stage, made on a worker thread in its own time: the
    // menu's theme starts when it arrives. Frames here run far faster than real ones, so a busy
    // machine can reach the fight first; the menu gets the time a player would give it.
    for (int i = 0; i < 5000 && AudioManager::I()->currentMusic != MusicIndex::MAIN; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step(1);
    }
    ASSERT_EQ(AudioManager::I()->currentMusic, MusicIndex::MAIN) << "the menu's theme never started";
    step(60);
    MenuWorld::CloseDialogs();
    engine::PlayerPrefs::SetInt(InGameBanners::kFirstFightKey, 0);  // no first-fight help page
    GameManager* rules = GameManager::I();
    rules->gameMode = GameMode::VERSUS;
    rules->player = 0;
    rules->npc = 1;
    rules->OnPlay();
    ASSERT_TRUE(until([] { return InGameManager::Current() && InGameManager::Current()->fightStarted(); }, 600));
    step(60);
    game.Tap("BACK");
    ASSERT_TRUE(until([] { return MenuWorld::Current() == ViewIndex::PauseView; }, 60));
    step(5);
    MenuWorld::Shown<PauseView>()->OnExit();
    // Back in the main scene, at the menus (leaving a versus fight lands on the mode selection).
    ASSERT_TRUE(until([&] { return menuAgainFrame >= 0 && MenuWorld::Current() != ViewIndex::None; }, 600));
    step(60);
    device.RemoveSink(&mix);

    // The game asked for the menu's theme, then a battle track in the frame the battle came in,
    // then the menu's theme again as the player left.
    std::erase_if(changes, [](const MusicChange& c) { return c.music == MusicIndex::None; });
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].music, MusicIndex::MAIN);
    EXPECT_GE(static_cast<int>(changes[1].music), static_cast<int>(MusicIndex::BATTLE_0));
    EXPECT_LE(std::abs(changes[1].frame - battleFrame), 1) << "the battle track waits for nothing";
    EXPECT_EQ(changes[2].music, MusicIndex::MAIN);
    EXPECT_LT(changes[2].frame, menuAgainFrame) << "the menu's theme already plays over the loading screen";

    const auto clipOf = [](MusicIndex index) -> const engine::AudioClip* {
        for (const Music& m : AudioManager::I()->musics) {
            if (m.musicIndex == index) return m.clip.get();
        }
        return nullptr;
    };
    constexpr int kWindow = 3 * kBlock;
    for (std::size_t c = 0; c < changes.size(); ++c) {
        const engine::AudioClip* clip = clipOf(changes[c].music);
        ASSERT_NE(clip, nullptr);
        const std::string name(MusicIndexName(changes[c].music));
        const int first = changes[c].frame;
        const int last = c + 1 < changes.size() ? changes[c + 1].frame : mix.blocks;
        // The recording is this track from its first sample on, starting in the block of the
        // frame it was asked for, or the next (the request came after that frame's mix).
        const std::int64_t at = static_cast<std::int64_t>(first + 2) * kBlock;
        int shift = 0;
        ASSERT_GT(Likeness(mix.samples, at, kWindow, *clip, 2 * kBlock, kBlock, &shift), 0.99)
            << name << " from frame " << first;
        EXPECT_TRUE(shift == 0 || shift == -kBlock) << name << " starts " << shift << " samples off its frame";
        // And no other track.
        for (int t = 0; t < kMusicIndexCount; ++t) {
            const auto other = static_cast<MusicIndex>(t);
            if (other == changes[c].music || !clipOf(other)) continue;
            EXPECT_LT(Likeness(mix.samples, at, kWindow, *clipOf(other), 2 * kBlock, kBlock), 0.9)
                << std::string(MusicIndexName(other)) << " is heard with " << name;
        }
        // It goes on unbroken until the next change: not restarted by the scene's own start, not
        // stopped, not skipping.
        for (int f = first + 10; f + 3 < last; f += 10) {
            EXPECT_GT(Likeness(mix.samples, static_cast<std::int64_t>(f) * kBlock, kBlock, *clip,
                               static_cast<std::int64_t>(f - first) * kBlock + shift, 0),
                      0.99)
                << name << " broke off at frame " << f;
        }
    }
}

}  // namespace
