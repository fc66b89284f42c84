// A fight's mix as the player hears it, recorded frame by frame from the loopback device, whole
// or one part at a time: its peak stays under the master ceiling, the effects sit above the
// music and the announcer above both while it speaks, each landed blow's hit is heard from the
// frame it lands, the music begins with the battle, the parts add up to the mix, and the switches
// silence what they should.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSink.h"
#include "engine/audio/MixMeter.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "game/combat/BaseCharacter.h"
#include "game/combat/states/StateID.h"
#include "game/content/GameContent.h"
#include "game/core/SceneIndex.h"
#include "game/data/ConfigAI.h"
#include "game/data/ConfigDataManager.h"
#include "game/match/InGameManager.h"
#include "game/save/DataManager.h"
#include "game/sim/SimFight.h"
#include "support/TestGame.h"

namespace {

using engine::MixMeter;

constexpr int kChannels = 2;
constexpr int kFramesPerGameFrame = engine::AudioDevice::kLoopbackSampleRate / 30;  // 1470

// Keeps every block the device mixes, one per game frame.
class BlockRecorder final : public engine::AudioSink {
public:
    void Write(std::span<const float> interleaved, int channels, int sampleRate) override {
        blocks.emplace_back(interleaved.begin(), interleaved.end());
        this->channels = channels;
        this->sampleRate = sampleRate;
    }
    std::vector<float> All(std::size_t from = 0) const {
        std::vector<float> all;
        for (std::size_t i = from; i < blocks.size(); ++i) all.insert(all.end(), blocks[i].begin(), blocks[i].end());
        return all;
    }
    std::vector<std::vector<float>> blocks;
    int channels = 0;
    int sampleRate = 0;
};

struct Switches {
    bool sound = true;
    bool music = true;
    unsigned parts = ~0u;  // the parts of the mix heard (bit 1 << engine::AudioPart)
};

constexpr unsigned Only(std::initializer_list<engine::AudioPart> parts) {
    unsigned set = 0;
    for (engine::AudioPart part : parts) set |= 1u << static_cast<unsigned>(part);
    return set;
}

// What one recorded fight gave: the blocks, the frames in which a fighter lost HP, the frame
// the battle scene came in, and the first frame of the fight.
struct RecordedFight {
    bool mixing = false;  // false without an OpenAL loopback device
    BlockRecorder mix;
    std::vector<int> hitFrames;    // a fighter lost HP
    std::vector<int> meleeFrames;  // and its opponent was striking in close combat (a hit sound plays)
    int battleFrame = -1;
    int fightFrame = -1;
    float peakIn = 0.f;
};

// The content's hardest row with its guards taken out: both sides press and neither blocks, so
// every blow that meets a fighter lands (a guarded blow sounds without taking HP), whatever the
// shipped table's balance is.
std::shared_ptr<const ConfigAI> BoldTable() {
    const std::shared_ptr<const ConfigAI> shipped = engine::Resources::LoadRecord<ConfigAI>(ConfigDataManager::kAIPath);
    auto table = std::make_shared<ConfigAI>();
    if (!shipped) return table;
    *table = *shipped;
    for (ConfigAIRecord& row : table->records) {
        row.defend_rate = row.counter_atk_rate = row.counter_strong_atk_rate = row.counter_counter_rate = 0;
        row.block_counter_rate = row.counter_block_rate = row.dash_counter_rate = 0;
    }
    return table;
}

// A short seeded fight, both sides played by the computer at bold rows, recorded whole.
RecordedFight Record(const Switches& switches) {
    RecordedFight out;
    testing_support::TestGame game(7);
    engine::PlayerPrefs::SetInt(DataManager::kSoundKey, switches.sound ? 1 : 0);
    engine::PlayerPrefs::SetInt(DataManager::kMusicKey, switches.music ? 1 : 0);
    engine::AudioDevice device(engine::AudioOutput::Loopback);
    device.HearOnly(switches.parts);
    out.mixing = device.output() == engine::AudioOutput::Loopback;
    engine::AudioDevice::InstallFrameHook(game.world());
    device.AddSink(&out.mix);
    content::InstallGame(game.world());

    content::SimFightSetup setup;
    setup.match.player = 3;
    setup.match.npc = 7;
    setup.match.difficulty = GameDifficult::HELL;
    setup.playerAiRow = 9;
    setup.npcAiRow = 9;
    setup.aiTable = BoldTable();
    setup.seed = 7;
    setup.maxFrames = 30 * 12;
    content::SimFight fight(game.world(), setup);
    int hp[2] = {-1, -1};
    for (int frame = 0; fight.Step(); ++frame) {
        const engine::Scene& scene = game.world().scenes().GetActiveScene();
        if (out.battleFrame < 0 && scene.buildIndex() == SceneIndex::Battle) out.battleFrame = frame;
        InGameManager* battle = InGameManager::Current();
        BaseCharacter* fighters[2] = {battle ? battle->playerP1.Get() : nullptr, battle ? battle->npcP2.Get() : nullptr};
        if (out.fightFrame < 0 && fighters[0] && fighters[1] && battle->fightStarted()) out.fightFrame = frame;
        for (int i = 0; i < 2; ++i) {
            if (!fighters[i]) continue;
            if (hp[i] >= 0 && fighters[i]->HP() < hp[i]) {
                out.hitFrames.push_back(frame);
                const BaseCharacter* attacker = fighters[1 - i];
                const StateID striking = attacker ? attacker->stateID() : StateID::NullStateID;
                if (striking == StateID::AtkComboStateID || striking == StateID::SuperMoveStateID ||
                    striking == StateID::DashStateID) {
                    out.meleeFrames.push_back(frame);
                }
            }
            hp[i] = fighters[i]->HP();
        }
    }
    const content::SimFightResult result = fight.Finish();
    EXPECT_TRUE(result.ok) << result.error;
    device.RemoveSink(&out.mix);
    out.peakIn = device.master().peakIn();
    engine::Services::ResetToDefaults();
    return out;
}

TEST(FightMix, EveryGameFrameMixesExactlyItsShareOfSamples) {
    const RecordedFight fight = Record({});
    ASSERT_FALSE(fight.mix.blocks.empty());
    EXPECT_EQ(fight.mix.channels, kChannels);
    for (std::size_t i = 0; i < fight.mix.blocks.size(); ++i) {
        ASSERT_EQ(fight.mix.blocks[i].size(), static_cast<std::size_t>(kFramesPerGameFrame * kChannels)) << "frame " << i;
    }
    if (!fight.mixing) GTEST_SKIP() << "OpenAL has no loopback device here";
    const std::vector<float> all = fight.mix.All();
    const engine::MixLevels levels = MixMeter::Measure(all, kChannels, fight.mix.sampleRate);
    EXPECT_FALSE(levels.digitalSilence);
    EXPECT_LE(levels.peak, engine::MasterLimiter::kCeiling) << "the master stage lets nothing past its ceiling";
    EXPECT_GT(levels.peak, 0.1f);
    EXPECT_GE(fight.hitFrames.size(), 5u) << "a fight of twelve seconds at these rows lands hits";
}

TEST(FightMix, EffectsSitClearlyAboveTheMusicAndTheMusicBeginsWithTheBattle) {
    const RecordedFight music = Record({.sound = false, .music = true});
    const RecordedFight effects = Record({.sound = true, .music = false});
    if (!music.mixing) GTEST_SKIP() << "OpenAL has no loopback device here";
    ASSERT_GE(music.fightFrame, 0);
    ASSERT_EQ(music.fightFrame, effects.fightFrame) << "the same seed plays the same fight";
    const auto fightFrom = static_cast<std::size_t>(music.fightFrame);
    const engine::MixLevels musicLevels = MixMeter::Measure(music.mix.All(fightFrom), kChannels, music.mix.sampleRate);
    const engine::MixLevels effectLevels = MixMeter::Measure(effects.mix.All(fightFrom), kChannels, effects.mix.sampleRate);
    ASSERT_GT(musicLevels.activeShare, 0.9) << "the music plays through the fight";
    const double gapDb = MixMeter::Dbfs(effectLevels.activeRms) - MixMeter::Dbfs(musicLevels.activeRms);
    EXPECT_GE(gapDb, 6.0) << "effects " << MixMeter::Dbfs(effectLevels.activeRms) << " dBFS, music "
                          << MixMeter::Dbfs(musicLevels.activeRms) << " dBFS";

    // The battle's music is heard from the frame the battle scene arrives (the gain ramps in
    // over its first block), and whatever played before it in the main scene does not go on.
    ASSERT_GE(music.battleFrame, 1);
    const std::vector<double> blocks = MixMeter::BlockRms(music.mix.All(), kChannels, kFramesPerGameFrame);
    const auto battle = static_cast<std::size_t>(music.battleFrame);
    ASSERT_GT(blocks.size(), battle + 2);
    EXPECT_GT(std::max(blocks[battle], blocks[battle + 1]), MixMeter::kSilentRms);
    // With the music off the effects and the announcer are all there is, and they are there.
    EXPECT_GT(effectLevels.activeShare, 0.5);
    EXPECT_GT(effectLevels.peak, 0.1f);
}

TEST(FightMix, EachLandedHitIsHeardFromTheFrameItLands) {
    // The blows' hit sounds alone: each must start within a frame of a hit the fight reported.
    const RecordedFight hits = Record({.parts = Only({engine::AudioPart::Impacts})});
    if (!hits.mixing) GTEST_SKIP() << "OpenAL has no loopback device here";
    const std::vector<double> blocks = MixMeter::BlockRms(hits.mix.All(), kChannels, kFramesPerGameFrame);
    const std::vector<int> onsets = MixMeter::Onsets(blocks);
    ASSERT_FALSE(onsets.empty()) << "no hit sound was heard";
    const auto nearHit = [&](int frame) {
        return std::any_of(hits.hitFrames.begin(), hits.hitFrames.end(), [&](int hit) { return std::abs(hit - frame) <= 1; });
    };
    for (int onset : onsets) EXPECT_TRUE(nearHit(onset)) << "a hit sound started at frame " << onset << " with no hit near it";
    // Every blow, in a combo too, starts its sound within a frame of landing. (Blasts and beams
    // carry their own sounds from their launch.)
    ASSERT_GE(hits.meleeFrames.size(), 5u) << "a fight of twelve seconds at these rows lands blows";
    const std::vector<std::int64_t> blows(hits.meleeFrames.begin(), hits.meleeFrames.end());
    const std::vector<std::optional<int>> errors = MixMeter::OnsetErrors(onsets, blows, 3);
    for (std::size_t i = 0; i < blows.size(); ++i) {
        ASSERT_TRUE(errors[i].has_value()) << "the blow at frame " << blows[i] << " was not heard";
        EXPECT_LE(std::abs(*errors[i]), 1) << "the blow at frame " << blows[i] << " was heard " << *errors[i] << " frames off";
    }
}

TEST(FightMix, ThePartsAddUpToTheWholeMix) {
    // Every sound is in exactly one part: recorded one part at a time, they sum to the mix.
    using engine::AudioPart;
    const RecordedFight whole = Record({});
    if (!whole.mixing) GTEST_SKIP() << "OpenAL has no loopback device here";
    std::vector<float> sum = whole.mix.All();
    std::fill(sum.begin(), sum.end(), 0.f);
    for (AudioPart part : {AudioPart::Music, AudioPart::Voice, AudioPart::Effects, AudioPart::Impacts}) {
        const RecordedFight alone = Record({.parts = Only({part})});
        const std::vector<float> samples = alone.mix.All();
        ASSERT_EQ(samples.size(), sum.size()) << engine::AudioPartName(part);
        EXPECT_GT(MixMeter::Measure(samples, kChannels, alone.mix.sampleRate).peak, 0.01f)
            << engine::AudioPartName(part) << " is never heard in a fight";
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += samples[i];
    }
    ASSERT_LT(whole.peakIn, engine::MasterLimiter::kCeiling) << "the master stage changed the mix: no plain sum";
    const std::vector<float> all = whole.mix.All();
    float worst = 0.f;
    for (std::size_t i = 0; i < all.size(); ++i) worst = std::max(worst, std::fabs(all[i] - sum[i]));
    EXPECT_LT(worst, 1e-4f);
}

TEST(FightMix, TheAnnouncerIsHeardOverTheEffectsAndTheMusic) {
    // While a line plays, the announcer stands well above everything else played with it (the
    // music bows under it; the calls come where the fighters hold still).
    using engine::AudioPart;
    const RecordedFight voice = Record({.parts = Only({AudioPart::Voice})});
    const RecordedFight rest = Record({.parts = Only({AudioPart::Music, AudioPart::Effects, AudioPart::Impacts})});
    if (!voice.mixing) GTEST_SKIP() << "OpenAL has no loopback device here";
    ASSERT_EQ(voice.mix.blocks.size(), rest.mix.blocks.size());
    const std::vector<double> v = MixMeter::BlockRms(voice.mix.All(), kChannels, kFramesPerGameFrame);
    const std::vector<double> r = MixMeter::BlockRms(rest.mix.All(), kChannels, kFramesPerGameFrame);
    double voiceEnergy = 0.0, restEnergy = 0.0;
    int speaking = 0;
    for (std::size_t b = 0; b < v.size(); ++b) {
        if (v[b] < MixMeter::kSilentRms) continue;
        ++speaking;
        voiceEnergy += v[b] * v[b];
        restEnergy += r[b] * r[b];
    }
    ASSERT_GE(speaking, 15) << "the calls before the fight last longer than half a second";
    ASSERT_GT(restEnergy, 0.0) << "the music plays under the calls";
    EXPECT_GE(10.0 * std::log10(voiceEnergy / restEnergy), 10.0);
}

TEST(FightMix, BothSwitchesOffGiveDigitalSilence) {
    const RecordedFight off = Record({.sound = false, .music = false});
    ASSERT_FALSE(off.mix.blocks.empty());
    const std::vector<float> all = off.mix.All();
    EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](float s) { return s == 0.f; })) << "not one sample may sound";
    EXPECT_EQ(off.peakIn, 0.f);
}

}  // namespace
