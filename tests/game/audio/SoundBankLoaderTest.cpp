/*
 * Boots the game's sound bank loader and checks what is installed by the time a scene loads, when
 * a finished bank is used again, and how a failed build ends. The first test goes through the
 * game's own scenes and counts inside the scene-loaded callback. The other two add the loader to a
 * bare AudioManager object, wait in Finish() and work on a temporary copy of the sound folder. The
 * content root and the build function are set through static calls, so those tests put them back
 * themselves.
 */
#include "game/data/SoundIndex.h"
#include "game/content/boot/SoundBankLoader.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/audio/AudioManager.h"
#include "game/content/GameContent.h"
#include "game/core/SceneIndex.h"
#include "support/LoopbackGame.h"
#include "support/TestGame.h"

namespace {

using SoundBankLoaderTest = audio_game_test::LoopbackGame;

struct Installed {
    std::size_t menuSounds = 0, musics = 0, sourcesMissing = 0, fighterClips = 0;
};

// Needs a live AudioManager, since the instance is used unchecked. Menu sounds and music are read
// from its lists, while fighter clips are looked up in Resources by path.
Installed CountInstalled() {
    Installed found;
    AudioManager* manager = AudioManager::I();
    found.menuSounds = manager->sounds.size();
    found.musics = manager->musics.size();
    for (const MenuSound& s : manager->sounds) found.sourcesMissing += s.source ? 0 : 1;
    for (const Music& m : manager->musics) found.sourcesMissing += m.source ? 0 : 1;
    // Fighter sounds are numbered from 1, so the loop includes kSoundIndexCount itself and never
    // asks for 0.
    for (int i = 1; i <= kSoundIndexCount; ++i) {
        const std::string path = std::string(content::SoundBankLoader::kResourcePrefix) + "fighter/" +
                                 std::string(SoundIndexName(static_cast<SoundIndex>(i)));
        found.fighterClips += engine::Resources::Find<engine::AudioClip>(path) ? 1 : 0;
    }
    return found;
}

TEST_F(SoundBankLoaderTest, TheMainSceneStartsWithTheMenuSoundsAndABattleWithEverySound) {
    content::InstallGame(game.world());
    game.Frames(2);  // the boot scene is up and its loader listens for the next load
    ASSERT_NE(engine::GameObject::Find("AudioManager"), nullptr);
    constexpr int kBattleLike = 90;  // any scene other than the main one
    game.world().scenes().Register(kBattleLike, "BattleLike", [](engine::Scene&) {});
    std::optional<Installed> atMainSceneLoad;
    std::optional<Installed> atBattleLoad;
    game.world().scenes().AddSceneLoaded([&](engine::Scene& scene) {
        // Only the first main scene load is counted, and it alone asks for the next scene, so a
        // repeated load could neither overwrite the counts nor start another switch.
        if (scene.buildIndex() == SceneIndex::MainScene && !atMainSceneLoad) {
            atMainSceneLoad = CountInstalled();
            game.world().scenes().LoadScene(kBattleLike);
        }
        if (scene.buildIndex() == kBattleLike) atBattleLoad = CountInstalled();
    });
    // The battle-like scene is asked for only after the main scene was counted, so once this holds
    // both optionals have a value and can be read below.
    ASSERT_TRUE(game.RunUntil([&] { return atBattleLoad.has_value(); }, 300));

    // Checked as each scene loads, before any of its objects start.
    EXPECT_EQ(atMainSceneLoad->menuSounds, static_cast<std::size_t>(kMenuSoundIndexCount));
    EXPECT_EQ(atBattleLoad->menuSounds, static_cast<std::size_t>(kMenuSoundIndexCount));
    EXPECT_EQ(atBattleLoad->musics, static_cast<std::size_t>(kMusicIndexCount));
    // One total covers menu sounds and music, so zero means that no entry of either list lacks its
    // source.
    EXPECT_EQ(atBattleLoad->sourcesMissing, 0u);
    EXPECT_EQ(atBattleLoad->fighterClips, static_cast<std::size_t>(kSoundIndexCount));
    EXPECT_EQ(game.log().Count(engine::LogLevel::Info, "sound bank ready: 33 clips"), 1);
    EXPECT_EQ(game.log().Count(engine::LogLevel::Error, ""), 0);
    EXPECT_EQ(game.log().Count(engine::LogLevel::Warning, ""), 0);

    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    // Placed after the counts so that they are checked even on the null output; only the listening
    // below needs a real mix.
    SKIP_WITHOUT_LOOPBACK();
    EXPECT_GT(ListenPeak(0.1), 0.1f);
}

// The sim boots the game afresh for every fight; making the bank each time would cost more than
// the fight. A later boot reuses it, and a changed sound file makes a new one.
TEST(SoundBankReuseTest, ALaterBootReusesTheBankUntilASoundFileChanges) {
    const std::filesystem::path content = std::filesystem::temp_directory_path() / "auraduel-sound-reuse";
    // Leftovers of an interrupted run have to go first: a plain filesystem copy reports an error
    // when a target file already exists.
    std::filesystem::remove_all(content);
    std::filesystem::create_directories(content);
    std::filesystem::copy(std::filesystem::path(AURA_TEST_CONTENT_DIR) / "sound", content / "sound");
    const std::filesystem::path previousRoot = engine::Resources::contentRoot();

    struct Boot {
        // Holding the clip keeps its memory in use, so a later clip cannot land on the same
        // address and pass for this one when the pointers are compared.
        std::shared_ptr<engine::AudioClip> click;
        int made = 0;
        int kept = 0;
    };
    auto boot = [&] {
        Boot seen;
        testing_support::TestGame game;
        // The root must point at the copy before the loader is added, or the boot would not read
        // the files this test changes.
        engine::Resources::SetContentRoot(content);
        engine::GameObject* audio = engine::GameObject::Create("AudioManager");
        audio->AddComponent<AudioManager>();
        audio->AddComponent<content::SoundBankLoader>()->Finish();
        seen.click = engine::Resources::Find<engine::AudioClip>(std::string(content::SoundBankLoader::kResourcePrefix) + "menu/CLICK");
        seen.made = game.log().Count(engine::LogLevel::Info, "sound bank ready: 33 clips made");
        seen.kept = game.log().Count(engine::LogLevel::Info, "kept from an earlier boot");
        // Drops this boot's registered clips, so the next boot's lookup can only find what that
        // boot registered itself.
        engine::Resources::Clear();
        return seen;
    };
    const Boot first = boot();
    const Boot second = boot();
    // A trailing newline leaves the JSON's meaning as it was but changes the file. The temporary
    // stream closes at the end of this statement, so the change is written before the third boot.
    std::ofstream(content / "sound" / "music.json", std::ios::app) << "\n";
    const Boot third = boot();
    // Cleaning up comes before the checks because a failed ASSERT leaves the test at once and
    // would skip it.
    engine::Resources::SetContentRoot(previousRoot);
    std::filesystem::remove_all(content);

    ASSERT_NE(first.click, nullptr);
    EXPECT_EQ(first.made, 1);
    EXPECT_EQ(second.kept, 1);
    EXPECT_EQ(second.made, 0);
    EXPECT_EQ(second.click, first.click);
    EXPECT_EQ(third.made, 1);
    ASSERT_NE(third.click, nullptr);
    EXPECT_NE(third.click, first.click);
}

// A worker that throws while making the bank (a synthesizer fault, memory running out) must not
// leave the boot waiting for a stage that never comes: the waiting side sees the error.
TEST(SoundBankFailureTest, AWorkerThatFailsReachesTheWaitingBoot) {
    const std::filesystem::path content = std::filesystem::temp_directory_path() / "auraduel-sound-failure";
    std::filesystem::remove_all(content);
    std::filesystem::create_directories(content);
    std::filesystem::copy(std::filesystem::path(AURA_TEST_CONTENT_DIR) / "sound", content / "sound");
    const std::filesystem::path previousRoot = engine::Resources::contentRoot();
    struct Case {
        const char* failingFile;  // the stage that holds it throws
        int errors;               // a failed menu stage fails the rest too: the worker stops there
        bool clickMade;
    };
    for (const Case c : {Case{"menu.json", 2, false}, Case{"music.json", 1, true}}) {
        // The function refers to c, which lives for one pass of the loop, so each pass installs
        // its own and the last is taken away after the loop.
        content::SoundBankLoader::SetBuildForTests([&](const std::filesystem::path& dir, std::span<const char* const> files) {
            for (const char* file : files) {
                // Only the stage whose list holds the failing file throws; others are built for
                // real. With music.json the menu stage still succeeds, so CLICK is found and one
                // error is logged.
                if (std::string(file) == c.failingFile) throw std::runtime_error(std::string("cannot render ") + file);
            }
            return content::sound::SoundBank::Build(dir, files);
        });
        testing_support::TestGame game;
        engine::Resources::SetContentRoot(content);
        engine::GameObject* audio = engine::GameObject::Create("AudioManager");
        audio->AddComponent<AudioManager>();
        audio->AddComponent<content::SoundBankLoader>()->Finish();  // returns instead of waiting forever
        EXPECT_EQ(game.log().Count(engine::LogLevel::Error, "failed (cannot render "), c.errors) << c.failingFile;
        EXPECT_EQ(engine::Resources::Find<engine::AudioClip>(std::string(content::SoundBankLoader::kResourcePrefix) + "menu/CLICK") !=
                      nullptr,
                  c.clickMade)
            << c.failingFile;
        engine::Resources::Clear();
    }
    // A failed bank is not kept: the next boot makes it again, whole.
    content::SoundBankLoader::SetBuildForTests(nullptr);
    {
        testing_support::TestGame game;
        engine::Resources::SetContentRoot(content);
        engine::GameObject* audio = engine::GameObject::Create("AudioManager");
        audio->AddComponent<AudioManager>();
        audio->AddComponent<content::SoundBankLoader>()->Finish();
        // The count is for this boot alone, as each TestGame has its own log. All 33 clips must be
        // made anew, even though the menu stage had succeeded in the music.json case.
        EXPECT_EQ(game.log().Count(engine::LogLevel::Info, "sound bank ready: 33 clips made"), 1);
        engine::Resources::Clear();
    }
    engine::Resources::SetContentRoot(previousRoot);
    std::filesystem::remove_all(content);
}

}  // namespace
