// Every file the game reads, given a number too large to hold (1e999) in one field: the loader
// reports the file and the field in one error line, keeps the player's damaged file aside
// where the game would otherwise write over it, and goes on with what it has (the last good
// copy, the shipped defaults, the rest of the content). The game never aborts on it.

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/files/DataDirectory.h"
#include "engine/input/KeyBindings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "game/content/sound/SoundBank.h"
#include "game/data/CharacterInfo.h"
#include "game/data/ConfigDataManager.h"
#include "game/economy/CasinoWheel.h"
#include "game/save/SaveGameManager.h"
#include "game/save/support/FixedDevice.h"
#include "support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The text with the first occurrence of `from` (a field and its number) given 1e999 instead.
std::string WithHugeNumber(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at == std::string::npos) return text;
    std::string out = text;
    out.replace(at, from.size(), to);
    return out;
}

struct Place {
    testing_support::TestGame& game;
    fs::path content;  // a copy of the shipped content, free to damage
    fs::path data() const { return game.dataDir(); }
};

struct Loader {
    const char* name;
    const char* file;   // as the error line names it (the end of its path)
    const char* field;  // the field path holding the number
    // Writes the damaged file (and a good copy where the game keeps one).
    std::function<void(const Place&)> damage;
    // Runs the game's loader; says what the game went on with, or nothing when it has nothing.
    std::function<std::optional<std::string>(const Place&)> load;
    const char* goesOnWith;
    // For files the game writes: the damaged file in the data directory, and the name its bytes
    // are kept under. Empty for files the game only reads, which stay as they are.
    std::string damagedFile;
    std::string keptAs;
};

void SaveGoodPrefs() {
    engine::PlayerPrefs::SetInt("coins", 100);
    ASSERT_TRUE(engine::PlayerPrefs::Save().ok);
    engine::PlayerPrefs::SetInt("coins", 200);
    ASSERT_TRUE(engine::PlayerPrefs::Save().ok);  // the first save is now prefs.json.bak
    engine::PlayerPrefs::ResetForTests();
}

const char* kHugePrefs = R"({"version":1,"ints":{"coins":300},"floats":{"volume":1e999},"strings":{}})";

std::vector<Loader> Loaders() {
    using AFramework::SaveGameManager;
    return {
        {"preferences", "prefs.json", "floats.volume",
         [](const Place& p) {
             SaveGoodPrefs();
             WriteText(p.data() / "prefs.json", kHugePrefs);
         },
         [](const Place&) -> std::optional<std::string> {
             if (engine::PlayerPrefs::Load().source != engine::PrefsSource::Backup) return std::nullopt;
             return "the backup, coins " + std::to_string(engine::PlayerPrefs::GetInt("coins"));
         },
         "the backup, coins 100", "prefs.json", "prefs.json.damaged-1"},
        {"the preferences' backup", "prefs.json.bak", "floats.volume",
         [](const Place& p) {
             SaveGoodPrefs();
             WriteText(p.data() / "prefs.json.bak", kHugePrefs);
         },
         [](const Place&) -> std::optional<std::string> {
             if (engine::PlayerPrefs::Load().source != engine::PrefsSource::File) return std::nullopt;
             // The first save rotates the backup: it must go through and keep the damaged copy.
             engine::PlayerPrefs::SetInt("coins", 250);
             if (!engine::PlayerPrefs::Save().ok) return std::nullopt;
             engine::PlayerPrefs::ResetForTests();
             if (engine::PlayerPrefs::Load().source != engine::PrefsSource::File) return std::nullopt;
             return "the file, then saved coins " + std::to_string(engine::PlayerPrefs::GetInt("coins"));
         },
         "the file, then saved coins 250", "prefs.json.bak", "prefs.json.bak.damaged-1"},
        {"the player's key bindings", "input.json", "version",
         [](const Place& p) {
             WriteText(p.data() / "input.json",
                       WithHugeNumber(ReadText(p.content / "input.json"), "\"version\": 1", "\"version\": 1e999"));
         },
         [](const Place& p) -> std::optional<std::string> {
             const engine::InputBindingsLoad load = engine::KeyBindings::Load(p.content, p.data());
             if (!load.ok || load.bindings.origin.find(p.content.string()) == std::string::npos) return std::nullopt;
             return "the shipped bindings";
         },
         "the shipped bindings", "", ""},
        {"a fighter's form", "CharacterInfo/AshkarVaunt.json", "maxHP",
         [](const Place& p) {
             const fs::path file = p.content / "CharacterInfo/AshkarVaunt.json";
             WriteText(file, WithHugeNumber(ReadText(file), "\"maxHP\": 1380", "\"maxHP\": 1e999"));
         },
         [](const Place&) -> std::optional<std::string> {
             if (engine::Resources::LoadRecord<CharacterInfo>("CharacterInfo/AshkarVaunt")) return std::nullopt;
             const auto other = engine::Resources::LoadRecord<CharacterInfo>("CharacterInfo/AshkarVaunt_Apex");
             if (!other) return std::nullopt;
             return "the fighter's other forms";
         },
         "the fighter's other forms", "", ""},
        {"the skeleton", "skeletons/humanoid.json", "bones[1].y",
         [](const Place& p) {
             const fs::path file = p.content / "skeletons/humanoid.json";
             WriteText(file, WithHugeNumber(ReadText(file), "\"y\": 30", "\"y\": 1e999"));
         },
         [](const Place&) -> std::optional<std::string> {
             if (engine::SkeletonAnimation::LoadData("skeletons/humanoid")) return std::nullopt;
             return "no skeleton";
         },
         "no skeleton", "", ""},
        {"sound definitions", "sound/menu.json", "instruments.blip.layers[0].gain",
         [](const Place& p) {
             const fs::path file = p.content / "sound/menu.json";
             WriteText(file, WithHugeNumber(ReadText(file), "\"gain\": 0.5", "\"gain\": 1e999"));
         },
         [](const Place& p) -> std::optional<std::string> {
             const content::sound::SoundBankBuild build = content::sound::SoundBank::Build(p.content / "sound");
             if (!build.bank.Find("fighter/TELEPORT") || build.bank.Find("menu/CLICK")) return std::nullopt;
             return "the other files' sounds";
         },
         "the other files' sounds", "", ""},
        {"a table", "DataTable/ConfigAI.json", "records[0].melee_range",
         [](const Place& p) {
             const fs::path file = p.content / "DataTable/ConfigAI.json";
             // The first row's reach, whatever the tuned table has there.
             const std::string text = ReadText(file);
             const std::string field = "\"melee_range\": ";
             const std::size_t at = text.find(field);
             if (at == std::string::npos) {
                 ADD_FAILURE() << "the AI table has no melee_range";
                 return;
             }
             const std::size_t end = text.find_first_not_of("-+.0123456789eE", at + field.size());
             WriteText(file, WithHugeNumber(text, text.substr(at, end - at), field + "1e999"));
         },
         [](const Place& p) -> std::optional<std::string> {
             int started = 0;
             ConfigDataManager::I()->Init([&] { ++started; });
             p.game.Frames(10);
             // The game must not run on without the table: boot stops there.
             if (started != 0 || ConfigDataManager::configAI) return std::nullopt;
             return "no start";
         },
         "no start", "", ""},
        {"the lucky wheel's weights", "Economy/CasinoWheel.json", "ArrSpin[0]",
         [](const Place& p) {
             const fs::path file = p.content / "Economy/CasinoWheel.json";
             WriteText(file, WithHugeNumber(ReadText(file), "[40,", "[1e999,"));
         },
         [](const Place&) -> std::optional<std::string> {
             if (CasinoWheel::LoadWeights()) return std::nullopt;
             return "no weights";  // the wheel keeps the weights it was built with
         },
         "no weights", "", ""},
        {"the save store", SaveGameManager::MANDATORY_SAVE_NAME, "_values[0]",
         [](const Place&) {
             SaveGameManager& store = SaveGameManager::I();
             ASSERT_TRUE(store.SaveToFile(SaveGameManager::MANDATORY_SAVE_NAME,
                                          R"({"_keys":["noel_gift"],"_values":["{\"ClaimedDay\":\"2024-01-01\"}"]})", false));
             ASSERT_TRUE(store.SaveToFile(SaveGameManager::MANDATORY_SAVE_NAME,
                                          R"({"_keys":["noel_gift"],"_values":[1e999]})", true));
         },
         [](const Place&) -> std::optional<std::string> {
             const std::optional<std::string> text = SaveGameManager::I().LoadMandatoryFile();
             SaveGameManager::I().Load(true, false);
             // The damaged file is gone from its place; the backup is what loads now.
             const std::optional<std::string> now = SaveGameManager::I().LoadMandatoryFile();
             if (!text || !now || now->find("2024-01-01") == std::string::npos) return std::nullopt;
             return "the backup";
         },
         "the backup", SaveGameManager::MANDATORY_SAVE_NAME,
         std::string(SaveGameManager::MANDATORY_SAVE_NAME) + ".damaged-1"},
    };
}

TEST(DamagedFiles, ANumberTooLargeToHoldIsReportedWithFileAndFieldAndTheGameGoesOn) {
    for (const Loader& loader : Loaders()) {
        SCOPED_TRACE(loader.name);
        testing_support::TestGame game;
        core_test::FixedDevice::Install("device-1");
        const fs::path content = game.dataDir() / "content";
        fs::copy(AURA_TEST_CONTENT_DIR, content, fs::copy_options::recursive);
        engine::Resources::SetContentRoot(content);
        const Place place{game, content};
        loader.damage(place);

        const std::string damagedBytes = loader.damagedFile.empty() ? "" : ReadText(game.dataDir() / loader.damagedFile);
        game.log().Clear();

        const std::optional<std::string> outcome = loader.load(place);
        EXPECT_EQ(outcome.value_or("nothing"), loader.goesOnWith);

        // One error line names the file and the field; no bare library message.
        int named = 0;
        for (const engine::LogLine& line : game.log().lines()) {
            if (line.level != LogLevel::Error) continue;
            if (line.text.find(loader.file) != std::string::npos && line.text.find(loader.field) != std::string::npos) {
                ++named;
            }
            EXPECT_EQ(line.text.find("[json.exception"), std::string::npos) << line.text;
        }
        EXPECT_EQ(named, 1) << "no single error line names " << loader.file << " and " << loader.field;

        if (!loader.keptAs.empty()) {
            EXPECT_TRUE(fs::exists(game.dataDir() / loader.keptAs)) << loader.keptAs;
            EXPECT_EQ(ReadText(game.dataDir() / loader.keptAs), damagedBytes);
        }
        engine::Services::ResetToDefaults();
        engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
        AFramework::SaveGameManager::I().DeleteAll();
    }
}

}  // namespace
