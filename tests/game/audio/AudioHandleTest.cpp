/*
 * Checks how an AudioHandle turns a list of SoundData into audio sources and then plays, fades or
 * mutes them. The fixture's constructor registers tones under resource paths, MakeFighter builds a
 * fighter from entries naming those paths, and SourceOf reaches the source behind an entry.
 * Playing state and volume are read from the source, while loudness and pitch are measured on what
 * the loopback device mixes.
 */
#include "game/audio/AudioHandle.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/data/SoundIndex.h"
#include "game/save/DataManager.h"
#include "support/LoopbackGame.h"

namespace {

using audio_game_test::kAudibleRms;
using audio_game_test::kSilentRms;

// The pitch tells which clip is heard: a tolerance of 1% around 441 Hz is about 4 Hz, and the
// second tone lies at 882 Hz.
constexpr double kFirstHz = 441.0;
constexpr double kSecondHz = 882.0;
constexpr double kChargeHz = 331.0;

class AudioHandleTest : public audio_game_test::LoopbackGame {
protected:
    // The tones have to be registered before MakeFighter, because its entries name their clips by
    // path.
    AudioHandleTest() {
        RegisterTone("Sound/test/first", kFirstHz, 1.0);
        RegisterTone("Sound/test/second", kSecondHz, 1.0);
        RegisterTone("Sound/test/charge", kChargeHz, 0.2);
    }

    AudioHandle* MakeFighter(const std::vector<SoundData>& list) {
        AudioHandle* handle = engine::GameObject::Create("Fighter")->AddComponent<AudioHandle>();
        handle->InitAudio(list);
        game.Frames(1);
        return handle;
    }
    // Here i is the position in the list given to MakeFighter. A fighter made with sound off has
    // no entries to index.
    static engine::AudioSource* SourceOf(AudioHandle* handle, std::size_t i) { return handle->sounds[i].source.Get(); }
};

TEST_F(AudioHandleTest, TwoEntriesOfOneIndexPlayOnlyTheFirst) {
    AudioHandle* handle = MakeFighter({
        {.soundIndex = SoundIndex::HIT_1, .clip = "Sound/test/first"},
        {.soundIndex = SoundIndex::HIT_1, .clip = "Sound/test/second"},
    });
    // Both entries are kept, so the silence of the second comes from the choice made in PlaySound
    // and not from a dropped duplicate.
    ASSERT_EQ(handle->sounds.size(), 2u);
    handle->PlaySound(SoundIndex::HIT_1);
    EXPECT_TRUE(SourceOf(handle, 0)->isPlaying());
    EXPECT_FALSE(SourceOf(handle, 1)->isPlaying());
    SKIP_WITHOUT_LOOPBACK();
    EXPECT_NEAR(audio_test::ToneFrequency(Listen(0.2), audio_test::kRate), kFirstHz, kFirstHz * 0.01);
}

TEST_F(AudioHandleTest, SmoothStopFadesOverItsTimeAndAPlayDuringTheFadeRestoresFullVolumeAtOnce) {
    AudioHandle* handle = MakeFighter({
        {.soundIndex = SoundIndex::KI_CHARGE_LOOP, .clip = "Sound/test/charge", .volume = 0.8f, .isLoop = true},
    });
    engine::AudioSource* charge = SourceOf(handle, 0);
    handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    // The level at full volume, against which the later levels are compared as ratios.
    const double fullRms = ListenRms(0.2);

    handle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    game.Seconds(AudioHandle::kSmoothStopSeconds / 2);
    EXPECT_TRUE(charge->isPlaying());
    // Halfway down from 0.8 an even fade would stand at 0.4; the bounds leave 0.2 on either side.
    EXPECT_GT(charge->volume(), 0.2f);
    EXPECT_LT(charge->volume(), 0.6f);
    if (mixing()) {
        // A volume below 0.6 is less than 0.6 / 0.8 = 0.75 of the full one.
        EXPECT_LT(ListenRms(0.1), fullRms * 0.75);
    }

    handle->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    // No frame runs between the play and this check, so the volume has to be back within the call
    // itself.
    EXPECT_FLOAT_EQ(charge->volume(), 0.8f);
    // The fade is over for good: long past its end the loop still plays at full volume.
    game.Seconds(AudioHandle::kSmoothStopSeconds * 2);
    EXPECT_TRUE(charge->isPlaying());
    EXPECT_FLOAT_EQ(charge->volume(), 0.8f);
    if (mixing()) {
        EXPECT_NEAR(ListenRms(0.2) / fullRms, 1.0, 0.02);
    }

    // Left alone, the fade ends in silence and a stop just after its time.
    handle->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    // Stops 0.05 s short of the fade's end; the next 0.1 s lands 0.05 s past it.
    game.Seconds(AudioHandle::kSmoothStopSeconds - 0.05f);
    EXPECT_TRUE(charge->isPlaying());
    game.Seconds(0.1f);
    EXPECT_FALSE(charge->isPlaying());
    EXPECT_LT(ListenRms(0.2), kSilentRms);
}

TEST_F(AudioHandleTest, AFighterMadeWithSoundOffStaysSilentForItsWholeLife) {
    DataManager::I()->SetSoundOn(false);
    // Sound objects sit at the top of the scene, so counting the roots shows whether any were
    // made.
    const std::size_t objectsBefore = game.world().scenes().GetActiveScene().roots().size();
    AudioHandle* handle = MakeFighter({{.soundIndex = SoundIndex::JUMP, .clip = "Sound/test/first"}});
    EXPECT_TRUE(handle->isMute);
    EXPECT_TRUE(handle->sounds.empty());
    EXPECT_EQ(game.world().scenes().GetActiveScene().roots().size(), objectsBefore + 1);  // the fighter only

    DataManager::I()->SetSoundOn(true);
    // Loading again with the sound switched on must not revive a handle that was muted when it was
    // made.
    handle->LoadAudio({{.soundIndex = SoundIndex::JUMP, .clip = "Sound/test/first"}});
    handle->PlaySound(SoundIndex::JUMP);
    EXPECT_TRUE(handle->sounds.empty());
    EXPECT_LT(ListenRms(0.2), kSilentRms);
}

TEST_F(AudioHandleTest, SoundObjectsAreNamedAfterTheFighterAtTheTopOfTheScene) {
    AudioHandle* handle = MakeFighter({
        {.soundIndex = SoundIndex::JUMP, .clip = "Sound/test/first"},
        {.soundIndex = SoundIndex::KI_CHARGE_LOOP, .clip = "Sound/test/charge", .isLoop = true},
    });
    for (std::size_t i = 0; i < handle->sounds.size(); ++i) {
        const engine::GameObject& holder = SourceOf(handle, i)->gameObject();
        EXPECT_EQ(holder.name(), "Fighter_sound_" + std::to_string(i));
        EXPECT_EQ(holder.parent(), nullptr);
    }
    // The first entry leaves isLoop out, so it also shows that the default is a sound that plays
    // once.
    EXPECT_FALSE(SourceOf(handle, 0)->loop());
    EXPECT_TRUE(SourceOf(handle, 1)->loop());
}

}  // namespace
