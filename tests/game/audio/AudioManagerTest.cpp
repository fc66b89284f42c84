/*
 * Checks that an AudioManager gives its records sources, picks the right record for a request,
 * obeys the sound and music switches, keeps track of the current music and lowers it under
 * announcer lines. The fixture fills the two record lists by hand and runs one frame, after which
 * SoundSource and MusicSource reach a source by its record's position. The tests call the manager
 * directly, read the state of the sources and, where a loopback device mixes, measure the level
 * and pitch heard. The test for a request before the first frame builds its own game and device.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/save/DataManager.h"
#include "support/LoopbackGame.h"

namespace {

using audio_game_test::kAudibleRms;
using audio_game_test::kSilentRms;

// The two clicks are an octave apart, so the pitch heard tells which of the records sharing CLICK
// was played.
constexpr double kClickHz = 441.0;
constexpr double kSecondClickHz = 882.0;
constexpr double kMainHz = 331.0;
constexpr double kBattleHz = 551.0;

class AudioManagerTest : public audio_game_test::LoopbackGame {
protected:
    AudioManagerTest() {
        manager = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        // The records go in after AddComponent and before the first frame, so that the manager
        // finds them when it starts.
        manager->sounds = {
            {.soundIndex = MenuSoundIndex::BACK, .clip = audio_test::Tone(661.0, 0.5)},
            {.soundIndex = MenuSoundIndex::CLICK, .clip = audio_test::Tone(kClickHz, 0.5)},
            {.soundIndex = MenuSoundIndex::CLICK, .clip = audio_test::Tone(kSecondClickHz, 0.5)},
        };
        // Music clips shorter than a listen, so only a loop is still heard at its end.
        manager->musics = {
            {.musicIndex = MusicIndex::MAIN, .clip = audio_test::Tone(kMainHz, 0.1)},
            {.musicIndex = MusicIndex::BATTLE_0, .clip = audio_test::Tone(kBattleHz, 0.1)},
            {.musicIndex = MusicIndex::BATTLE_1, .clip = audio_test::Tone(771.0, 0.1)},
        };
        game.Frames(1);
    }

    // Here i is a record's position, not its index value: sounds hold BACK at 0 and CLICK at 1 and
    // 2, musics hold MAIN at 0, BATTLE_0 at 1 and BATTLE_1 at 2.
    engine::AudioSource* SoundSource(std::size_t i) { return manager->sounds[i].source.Get(); }
    engine::AudioSource* MusicSource(std::size_t i) { return manager->musics[i].source.Get(); }

    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, EachRecordGetsItsOwnChildSourceWithItsClipAndMusicLoops) {
    engine::Transform& root = manager->transform();
    for (std::size_t i = 0; i < manager->sounds.size(); ++i) {
        ASSERT_NE(SoundSource(i), nullptr);
        // The child's name carries the record's position, so sound_1 has to be the transform of
        // the source in sounds[1].
        EXPECT_EQ(root.Find("sound_" + std::to_string(i)), &SoundSource(i)->transform());
        EXPECT_EQ(SoundSource(i)->clip(), manager->sounds[i].clip);
        EXPECT_FALSE(SoundSource(i)->loop());
    }
    for (std::size_t i = 0; i < manager->musics.size(); ++i) {
        ASSERT_NE(MusicSource(i), nullptr);
        EXPECT_EQ(root.Find("music_" + std::to_string(i)), &MusicSource(i)->transform());
        EXPECT_TRUE(MusicSource(i)->loop());
    }
    // Records filled in after the start (the boot's bank) get theirs on request, the rest keep theirs.
    engine::AudioSource* firstBefore = SoundSource(0);
    manager->sounds.push_back({.soundIndex = MenuSoundIndex::GO, .clip = audio_test::Tone(500.0, 0.2)});
    // Called a second time on a list that is mostly served already. The unchanged pointer of
    // record 0 shows that an existing source is not replaced, and the fourth record, at position
    // 3, gets the child sound_3.
    manager->CreateSources();
    EXPECT_EQ(SoundSource(0), firstBefore);
    ASSERT_NE(SoundSource(3), nullptr);
    EXPECT_EQ(root.Find("sound_3"), &SoundSource(3)->transform());
}

TEST_F(AudioManagerTest, SoundOffPlaysNothingAndTheNextClickAfterSwitchingOnIsHeard) {
    DataManager::I()->SetSoundOn(false);
    manager->PlaySound(MenuSoundIndex::CLICK);
    EXPECT_FALSE(SoundSource(1)->isPlaying());
    EXPECT_LT(ListenRms(0.2), kSilentRms);

    // The manager is not rebuilt between the two clicks, so it has to ask for the switch at each
    // play instead of remembering it from its start.
    DataManager::I()->SetSoundOn(true);
    manager->PlaySound(MenuSoundIndex::CLICK);
    EXPECT_TRUE(SoundSource(1)->isPlaying());
    SKIP_WITHOUT_LOOPBACK();
    const std::vector<float> heard = Listen(0.2);
    EXPECT_GT(audio_test::Rms(heard), kAudibleRms);
    EXPECT_NEAR(audio_test::ToneFrequency(heard, audio_test::kRate), kClickHz, kClickHz * 0.01);
}

TEST_F(AudioManagerTest, TheFirstRecordOfAnIndexPlaysFromItsStartAtItsVolumeAndPitch) {
    manager->sounds[1].volume = 1.0f;
    manager->PlaySound(MenuSoundIndex::CLICK);
    EXPECT_TRUE(SoundSource(1)->isPlaying());
    EXPECT_FALSE(SoundSource(2)->isPlaying());
    EXPECT_FLOAT_EQ(SoundSource(1)->volume(), 1.0f);
    const double fullRms = ListenRms(0.2);

    // The record is changed while its source already exists, so PlaySound has to carry volume and
    // pitch over on each call, not just when the source is made.
    manager->sounds[1].volume = 0.5f;
    manager->sounds[1].pitch = 1.5f;
    manager->PlaySound(MenuSoundIndex::CLICK);
    EXPECT_FLOAT_EQ(SoundSource(1)->volume(), 0.5f);
    EXPECT_FLOAT_EQ(SoundSource(1)->pitch(), 1.5f);
    SKIP_WITHOUT_LOOPBACK();
    // At pitch 1.5 the clip of 0.5 s lasts about 0.33 s, which still fills the listen of 0.2 s.
    const std::vector<float> heard = Listen(0.2);
    // The pitch moves the tone to 441 * 1.5 = 661.5 Hz but leaves its level alone, so the ratio of
    // the levels is the ratio of the volumes, 0.5 to 1.0.
    EXPECT_NEAR(audio_test::Rms(heard) / fullRms, 0.5, 0.02);
    EXPECT_NEAR(audio_test::ToneFrequency(heard, audio_test::kRate), kClickHz * 1.5, kClickHz * 1.5 * 0.01);
}

TEST_F(AudioManagerTest, MusicOffLeavesCurrentMusicSoStopMusicStopsThePreviousTrack) {
    manager->PlayMusic(MusicIndex::MAIN);
    EXPECT_EQ(manager->currentMusic, MusicIndex::MAIN);

    DataManager::I()->SetMusicOn(false);
    // The refused request must not touch currentMusic. If it became BATTLE_1, StopMusic below
    // would aim at a track that is not playing and MAIN would run on.
    manager->PlayMusic(MusicIndex::BATTLE_1);
    EXPECT_EQ(manager->currentMusic, MusicIndex::MAIN);
    EXPECT_FALSE(MusicSource(2)->isPlaying());
    EXPECT_TRUE(MusicSource(0)->isPlaying());

    manager->StopMusic();
    EXPECT_FALSE(MusicSource(0)->isPlaying());
    EXPECT_LT(ListenRms(0.3), kSilentRms);
}

// The menu can ask for its theme before the boot's bank has made the music: the track starts
// when its record comes in, unless another was asked for or the music stopped meanwhile.
TEST_F(AudioManagerTest, ATrackAskedForBeforeItsRecordCameStartsWhenItArrives) {
    // A copy of the fixture's records, because each case clears the list and refills it with these
    // clips.
    const std::vector<Music> all = manager->musics;
    struct Case {
        const char* what;
        bool stopMeanwhile;
        bool askAgainForBattle;
        MusicIndex expected;
    } cases[] = {{"waits for its record", false, false, MusicIndex::MAIN},
                 {"stopped before it came", true, false, MusicIndex::None},
                 {"the later request wins", false, true, MusicIndex::BATTLE_0}};
    for (const Case& c : cases) {
        manager->StopMusic();
        manager->currentMusic = MusicIndex::None;
        // Without a record for MAIN the request below cannot be played and has to wait.
        manager->musics.clear();
        manager->PlayMusic(MusicIndex::MAIN);
        if (c.askAgainForBattle) manager->PlayMusic(MusicIndex::BATTLE_0);
        if (c.stopMeanwhile) manager->StopMusic();
        EXPECT_EQ(manager->currentMusic, MusicIndex::None) << c.what << ": nothing to play yet";
        // The new records come without sources, so CreateSources has to run before
        // PlayWaitingMusic can start one. MAIN is now at position 0 and BATTLE_0 at 1.
        manager->musics = {{.musicIndex = MusicIndex::MAIN, .clip = all[0].clip},
                           {.musicIndex = MusicIndex::BATTLE_0, .clip = all[1].clip}};
        manager->CreateSources();
        manager->PlayWaitingMusic();
        EXPECT_EQ(manager->currentMusic, c.expected) << c.what;
        EXPECT_EQ(MusicSource(0)->isPlaying(), c.expected == MusicIndex::MAIN) << c.what;
        EXPECT_EQ(MusicSource(1)->isPlaying(), c.expected == MusicIndex::BATTLE_0) << c.what;
        manager->PlayWaitingMusic();  // once started, nothing waits any more
        EXPECT_EQ(manager->currentMusic, c.expected) << c.what;
        // Stops the sources themselves, because once the next case clears the records they can no
        // longer be reached through musics.
        for (std::size_t i = 0; i < manager->musics.size(); ++i) MusicSource(i)->Stop();
    }
}

TEST_F(AudioManagerTest, MusicLoopsAndANewTrackLeavesTheOneBeforePlaying) {
    manager->PlayMusic(MusicIndex::MAIN);
    // PlayMusic does not stop the track before it, so both play now. StopMusic then acts on
    // currentMusic, which is BATTLE_0, and MAIN goes on.
    manager->PlayMusic(MusicIndex::BATTLE_0);
    EXPECT_EQ(manager->currentMusic, MusicIndex::BATTLE_0);
    EXPECT_TRUE(MusicSource(0)->isPlaying());
    EXPECT_TRUE(MusicSource(1)->isPlaying());

    manager->StopMusic();
    EXPECT_TRUE(MusicSource(0)->isPlaying());
    EXPECT_FALSE(MusicSource(1)->isPlaying());
    SKIP_WITHOUT_LOOPBACK();
    // Five times the clip's length later the first track is still heard, alone.
    Listen(0.5);
    const std::vector<float> heard = Listen(0.2);
    EXPECT_GT(audio_test::Rms(heard), kAudibleRms);
    // The tolerance of 2% is under 7 Hz, so the battle tone at 551 Hz could not pass for this one.
    EXPECT_NEAR(audio_test::ToneFrequency(heard, audio_test::kRate), kMainHz, kMainHz * 0.02);
}

// Each switch gates only its own kind: sounds follow the sound switch, music the music switch.
TEST_F(AudioManagerTest, EachSwitchGatesOnlyItsOwnKind) {
    struct Case {
        bool soundOn, musicOn;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.soundOn << ", music " << c.musicOn);
        // Clears what the case before left playing: the first case starts CLICK and the second
        // expects it silent.
        SoundSource(1)->Stop();
        MusicSource(0)->Stop();
        DataManager::I()->SetSoundOn(c.soundOn);
        DataManager::I()->SetMusicOn(c.musicOn);
        manager->PlaySound(MenuSoundIndex::CLICK);
        manager->PlayMusic(MusicIndex::MAIN);
        EXPECT_EQ(SoundSource(1)->isPlaying(), c.soundOn);
        EXPECT_EQ(MusicSource(0)->isPlaying(), c.musicOn);
    }
}

TEST(AudioManagerStart, ARequestInTheFrameTheManagerIsMadeStillPlays) {
    // Uses its own game and device because the fixture runs a frame in its constructor, and here
    // the request has to come before the first one.
    testing_support::TestGame game;
    engine::AudioDevice device{engine::AudioOutput::Loopback};
    AudioManager* manager = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    manager->sounds = {{.soundIndex = MenuSoundIndex::GO, .clip = audio_test::Tone(500.0, 0.5)}};
    // No frame has run yet, so the source has to be made during this call.
    manager->PlaySound(MenuSoundIndex::GO);
    ASSERT_TRUE(manager->sounds[0].source);
    EXPECT_TRUE(manager->sounds[0].source->isPlaying());
    game.Frames(1);
    // The first frame must not add a second source for a record that got one early: one record,
    // one child.
    EXPECT_EQ(manager->gameObject().children().size(), 1u);
}

}  // namespace

namespace {

TEST_F(AudioManagerTest, TheMusicBowsUnderAnAnnouncerLineAndComesBackAfterIt) {
    // The content's own settings are read at the start: the announcer's calls duck the music.
    const std::vector<MenuSoundIndex>& announcer = manager->mix.announcer;
    EXPECT_NE(std::find(announcer.begin(), announcer.end(), MenuSoundIndex::FIGHT), announcer.end());
    EXPECT_LT(manager->mix.musicUnderAnnouncer, 0.6f) << "the announcer is heard over the music";
    // Fixed settings replace the loaded ones so that the numbers below hold: a volume of 0.8 bows
    // to 0.8 * 0.25 = 0.2, falls there in 0.1 s and comes back in 0.3 s.
    manager->mix = MixSettings{.announcer = {MenuSoundIndex::FIGHT}, .musicUnderAnnouncer = 0.25f, .duckFall = 0.1f, .duckRise = 0.3f};
    manager->sounds.push_back({.soundIndex = MenuSoundIndex::FIGHT, .clip = audio_test::Tone(900.0, 0.5)});
    manager->musics[0].volume = 0.8f;
    manager->PlayMusic(MusicIndex::MAIN);
    game.Frames(2);
    engine::AudioSource* music = MusicSource(0);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    manager->PlaySound(MenuSoundIndex::BACK);  // not an announcer line: nothing moves
    game.Frames(2);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);

    manager->PlaySound(MenuSoundIndex::FIGHT);
    game.Frames(1);
    EXPECT_LT(music->volume(), 0.8f) << "the duck starts in the frame the line does";
    // Together with the frame above this makes four frames, about 0.13 s, so the fall of 0.1 s is
    // complete.
    game.Frames(3);  // 0.1 s
    EXPECT_FLOAT_EQ(music->volume(), 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(manager->musicDuck(), 0.25f);
    // A track started while the line speaks comes in ducked as well.
    manager->PlayMusic(MusicIndex::BATTLE_0);
    // The duck multiplies the record's own volume and does not replace it.
    EXPECT_FLOAT_EQ(MusicSource(1)->volume(), manager->musics[1].volume * 0.25f);
    Listen(0.6);  // the mix moves on: the line is over
    // Covers the rise of 0.3 s from 0.25 back to 1, with 0.05 s to spare.
    game.Seconds(0.35f);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    EXPECT_FLOAT_EQ(manager->musicDuck(), 1.f);
}

}  // namespace
