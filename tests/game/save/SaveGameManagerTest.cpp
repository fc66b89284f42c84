/*
 * Checks a store that gathers JSON from registered objects, scrambles it with the device id and
 * writes it to a file while keeping the previous file as a backup. Save asks each object for
 * GetData and files the results under parallel lists of names and texts; Load unscrambles the file
 * and passes each text back through SetData. The store is a single shared instance, so every test
 * clears it before and after. The device id must be fixed before anything is written, because a
 * file can be read only under the id that scrambled it.
 */
#include "game/save/SaveGameManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/files/DataDirectory.h"
#include "engine/services/Services.h"
#include "game/save/support/FixedDevice.h"
#include "support/TestGame.h"

namespace {

using AFramework::SaveGameManager;

constexpr const char* kDeviceId = "dev-7";  // 5 bytes of key

// A registered object that records what the store hands it.
class Recorder final : public AFramework::ISaveData {
public:
    // Tests change this between saves to tell the newer file from the backup. SetData only
    // records, so loading never alters what the next save writes.
    nlohmann::json data = {{"gifts", 1}};
    std::vector<std::string> received;

    nlohmann::json GetData() override { return data; }
    void SetData(const std::string& text) override { received.push_back(text); }
    // Hands the store a plain pointer to this object, so the registration has to be gone before
    // the object is. The fixture's TearDown sees to that with DeleteAll.
    void RegisterSaveData() override { SaveGameManager::I().RegisterMandatoryData("noel_gift", this); }
};

class SaveGameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        core_test::FixedDevice::Install(kDeviceId);
        store.DeleteAll();
    }
    void TearDown() override {
        store.DeleteAll();
        engine::Services::ResetToDefaults();
    }

    // The plain text of a file as the device that wrote it reads it.
    std::string Plain(const std::string& fileName) {
        // The scrambling is an XOR done in place, so applying it a second time gives the text
        // back. EXPECT is used because ASSERT works only in functions that return void.
        const auto read = engine::DataDirectory::ReadAll(fileName);
        EXPECT_TRUE(read.ok) << fileName;
        std::string bytes = read.data;
        store.SimpleEncrypt(bytes);
        return bytes;
    }
    // Takes the text by value because scrambling overwrites it.
    void WriteScrambled(const std::string& fileName, std::string plain) {
        store.SimpleEncrypt(plain);
        ASSERT_TRUE(engine::DataDirectory::WriteAtomic(fileName, plain).ok);
    }

    testing_support::TestGame game;
    SaveGameManager& store = SaveGameManager::I();
    Recorder gifts;
};

TEST_F(SaveGameManagerTest, ScramblingWrapsTheKeyAndUndoesItself) {
    // Twelve bytes outrun the five-byte key, so it wraps: position 8 must use key byte 8 % 5 = 3,
    // the same as position 3.
    std::string bytes(12, '\0');
    ASSERT_TRUE(store.SimpleEncrypt(bytes));
    const std::string key = kDeviceId;
    // XOR with zero shows the key byte used at each position.
    for (size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], key[i % key.size()]) << "position " << i;
    EXPECT_EQ(bytes[key.size() + 3], bytes[3]);
    store.SimpleEncrypt(bytes);
    EXPECT_EQ(bytes, std::string(12, '\0'));

    // The texts cover the empty string, characters of several bytes and a length well past the
    // key.
    for (const std::string& text :
         std::vector<std::string>{"", "a", "{\"noel\":\"ünïcode ✓\"}", std::string(40, 'x')}) {
        EXPECT_EQ(store.EncryptBase64ToString(store.StringToEncryptBase64(text)), text);
    }
    engine::LogCapture log;
    EXPECT_EQ(store.EncryptBase64ToString("not base64!"), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not Base64"), 1);
}

TEST_F(SaveGameManagerTest, EachSaveKeepsThePreviousFileAsBackup) {
    gifts.RegisterSaveData();
    store.Save(true, false);
    gifts.data = {{"gifts", 2}};
    store.Save(true, false);

    const auto main = nlohmann::json::parse(Plain(SaveGameManager::MANDATORY_SAVE_NAME));
    const auto backup = nlohmann::json::parse(Plain(std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME));
    // Each value is itself a JSON text inside the document, which is why the object's braces and
    // quotes appear here as a string.
    EXPECT_EQ(main, (nlohmann::json{{"_keys", {"noel_gift"}}, {"_values", {"{\"gifts\":2}"}}}));
    EXPECT_EQ(backup["_values"][0], "{\"gifts\":1}");
    // The file is scrambled on disk and as long as its text.
    const auto raw = engine::DataDirectory::ReadAll(SaveGameManager::MANDATORY_SAVE_NAME);
    // XOR changes bytes but not their number, so the raw file is exactly as long as the text.
    EXPECT_EQ(raw.data.size(), main.dump().size());
    EXPECT_EQ(raw.data.find("noel_gift"), std::string::npos);
    // The optional set was not asked for.
    EXPECT_FALSE(engine::DataDirectory::Exists(SaveGameManager::OPTIONAL_SAVE_NAME));
}

TEST_F(SaveGameManagerTest, LoadFallsBackToTheBackupAndHandsOutEmptyTextWhenNothingIsStored) {
    gifts.RegisterSaveData();
    store.Load(true, true);
    // Both sets are loaded, yet the object hears once, with empty text, so it can tell that
    // nothing is stored.
    EXPECT_EQ(gifts.received, std::vector<std::string>{""});

    store.Save(true, false);
    gifts.data = {{"gifts", 2}};
    store.Save(true, false);
    // With the main file gone, only the backup from before the second save remains, so 1 is
    // expected and not 2.
    ASSERT_TRUE(engine::DataDirectory::Delete(SaveGameManager::MANDATORY_SAVE_NAME).ok);
    gifts.received.clear();
    store.Load(true, false);
    EXPECT_EQ(gifts.received, std::vector<std::string>{"{\"gifts\":1}"});
    EXPECT_EQ(store.LoadMandatoryFile().value_or(""), Plain(std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME));

    store.DeleteAll();
    EXPECT_FALSE(engine::DataDirectory::Exists(std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME));
    gifts.received.clear();
    store.Load(true, true);
    // Unlike the first load above, not even empty text arrives: DeleteAll has dropped the
    // registration along with the files.
    EXPECT_TRUE(gifts.received.empty());
}

TEST_F(SaveGameManagerTest, ADamagedFileIsKeptAsideAndTheBackupIsUsed) {
    gifts.RegisterSaveData();
    store.Save(true, false);
    gifts.data = {{"gifts", 2}};
    store.Save(true, false);
    // Text that reads but is not the store's document, as from a file of another device.
    const std::string damaged = "{\"_keys\":[\"noel_gift\"],\"_values\":[]}";
    WriteScrambled(SaveGameManager::MANDATORY_SAVE_NAME, damaged);
    // Taken in scrambled form, because the copy set aside must match the damaged file byte for
    // byte.
    const std::string damagedBytes = engine::DataDirectory::ReadAll(SaveGameManager::MANDATORY_SAVE_NAME).data;

    engine::LogCapture log;
    gifts.received.clear();
    store.Load(true, false);
    EXPECT_EQ(gifts.received, std::vector<std::string>{"{\"gifts\":1}"});
    const std::string aside = std::string(SaveGameManager::MANDATORY_SAVE_NAME) + ".damaged-1";
    ASSERT_TRUE(engine::DataDirectory::Exists(aside));
    EXPECT_EQ(engine::DataDirectory::ReadAll(aside).data, damagedBytes);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is damaged"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 1);

    // Saving again writes a fresh file and leaves the kept one alone.
    store.Save(true, false);
    EXPECT_EQ(nlohmann::json::parse(Plain(SaveGameManager::MANDATORY_SAVE_NAME))["_values"][0], "{\"gifts\":2}");
    EXPECT_EQ(engine::DataDirectory::ReadAll(aside).data, damagedBytes);
}

TEST_F(SaveGameManagerTest, AFileOfAnotherDeviceIsTreatedAsMissing) {
    gifts.RegisterSaveData();
    store.Save(true, false);
    // Makes sure no backup is left that could answer in place of the unreadable file.
    ASSERT_TRUE(engine::DataDirectory::Delete(std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME).ok);
    // A new id means another key, so the file written above no longer unscrambles to its text.
    core_test::FixedDevice::Install("another-device-id");
    engine::LogCapture log;
    gifts.received.clear();
    store.Load(true, false);
    // With neither file usable, the object gets the same empty text as on a first start.
    EXPECT_EQ(gifts.received, std::vector<std::string>{""});
    EXPECT_TRUE(engine::DataDirectory::Exists(std::string(SaveGameManager::MANDATORY_SAVE_NAME) + ".damaged-1"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "is damaged"), 1);
}

}  // namespace
