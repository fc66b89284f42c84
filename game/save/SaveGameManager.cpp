/*
 * Saves and restores two sets of registered objects, mandatory and optional, each in a file of its
 * own with a backup beside it. Saving asks each object for its JSON, packs the texts into a
 * LoadGameDictionary, scrambles the result with the device identifier and writes it. Loading runs
 * the other way and hands each object its own text, so objects must be registered before Load. The
 * previous file becomes the backup on each save, and loading turns to it when the main file is
 * absent, unreadable or damaged.
 */
#include "game/save/SaveGameManager.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/resources/JsonReader.h"
#include "engine/services/Services.h"
#include "game/core/Base64.h"
#include "game/core/Utf8.h"
#include "game/save/LoadGameDictionary.h"

namespace AFramework {
namespace {

// Registering a name again swaps the object but keeps its place, so each name occurs once in the
// saved file. The pointer is not owned and must stay valid for as long as the set is saved or
// loaded.
void Register(SaveGameDictionary& set, const std::string& name, ISaveData* data) {
    for (auto& entry : set) {
        if (entry.first == name) {
            entry.second = data;
            return;
        }
    }
    set.emplace_back(name, data);
}

std::filesystem::path PathOf(const std::string& fileName) { return engine::DataDirectory::Resolve(fileName); }

std::string BackupName(const std::string& fileName) { return SaveGameManager::kBackupPrefix + fileName; }

// The document a file holds, or the reason it does not hold one.
struct ParsedSave {
    std::optional<LoadGameDictionary> dictionary;
    // Filled in only when `dictionary` is empty.
    std::string problem;
};

ParsedSave Parse(const std::string& text) {
    // Tested before parsing because bytes unscrambled with another device's identifier are rarely
    // valid text, and this reason tells more than a JSON syntax error would.
    if (!IsValidUtf8(text)) return {std::nullopt, "the bytes are not UTF-8 text (written on another device?)"};
    const engine::JsonDocument doc = engine::ParseJson(text);
    if (!doc.ok()) return {std::nullopt, doc.error};
    try {
        return {doc.value.get<LoadGameDictionary>(), {}};
    } catch (const engine::JsonFieldError& e) {
        return {std::nullopt, e.what()};
    } catch (const nlohmann::json::exception& e) {
        return {std::nullopt, e.what()};
    }
}

}  // namespace

void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData* data) {
    Register(mMandatory, name, data);
}

void SaveGameManager::RegisterOptionalData(const std::string& name, ISaveData* data) {
    Register(mOptional, name, data);
}

void SaveGameManager::Save(bool mandatory, bool optional) {
    if (mandatory) SaveSet(mMandatory, MANDATORY_SAVE_NAME);
    if (optional) SaveSet(mOptional, OPTIONAL_SAVE_NAME);
}

void SaveGameManager::Load(bool mandatory, bool optional) {
    if (mandatory) LoadSet(mMandatory, MANDATORY_SAVE_NAME);
    if (optional) LoadSet(mOptional, OPTIONAL_SAVE_NAME);
}

void SaveGameManager::SaveSet(const SaveGameDictionary& set, const std::string& fileName) {
    LoadGameDictionary document;
    try {
        // Each object's JSON is stored as a string inside the document, so the store never needs
        // to know its layout. All of this text is built before SaveToFile touches the disk.
        for (const auto& [name, data] : set) document.entries.emplace_back(name, data->GetData().dump());
        SaveToFile(fileName, nlohmann::json(document).dump(), true);
    } catch (const nlohmann::json::exception& e) {
        // Text that is not UTF-8 cannot be written as JSON; the file on disk stays as it was.
        engine::Log::Errorf("save set {} was not written: {}", fileName, e.what());
    }
}

void SaveGameManager::LoadSet(const SaveGameDictionary& set, const std::string& fileName) {
    std::optional<LoadGameDictionary> document;
    // The main file first, then the backup left by the last save; a damaged one is kept aside.
    for (const std::string& name : {fileName, BackupName(fileName)}) {
        const std::filesystem::path path = PathOf(name);
        if (!engine::DataDirectory::Exists(path)) continue;
        const engine::FileReadResult read = engine::DataDirectory::ReadAll(path);
        if (!read.ok) {
            engine::Log::Errorf("save file could not be read: {}", read.error);
            // A file that cannot be read is not known to be damaged, so it stays where it is and
            // the backup is tried.
            continue;
        }
        std::string bytes = read.data;
        // Without an identifier no file can be judged, so loading stops before anything is set
        // aside as damaged; SetData is then not called on any object.
        if (!SimpleEncrypt(bytes)) return;
        ParsedSave parsed = Parse(bytes);
        if (parsed.dictionary) {
            document = std::move(parsed.dictionary);
            break;
        }
        // Moving the damaged file away also protects the backup: the next save would otherwise
        // move the damaged file into the backup's place.
        const engine::MoveAsideResult aside = engine::DataDirectory::MoveAside(path, kDamagedTag);
        if (aside.ok) {
            engine::Log::Errorf("save file {} is damaged ({}); it was kept as {} and is treated as missing",
                                path.string(), parsed.problem, aside.movedTo.string());
        } else {
            engine::Log::Errorf("save file {} is damaged ({}) and could not be moved aside: {}", path.string(),
                                parsed.problem, aside.error);
        }
    }
    for (const auto& [name, data] : set) {
        // An absent file, an absent name and a stored null all reach the object as the empty
        // string, which is how SetData is told that nothing was stored.
        const std::optional<std::string> stored = document ? document->Find(name) : std::nullopt;
        data->SetData(stored ? *stored : std::string());
    }
}

bool SaveGameManager::SaveToFile(const std::string& fileName, std::string data, bool hasBackup) {
    const std::filesystem::path path = PathOf(fileName);
    if (hasBackup && engine::DataDirectory::Exists(path)) {
        // Between this move and the end of the write the backup is the only copy, which is why
        // loading falls back to it. If the move fails, nothing is written and the current file
        // stays in place.
        const engine::FileResult moved = engine::DataDirectory::Move(path, PathOf(BackupName(fileName)));
        if (!moved.ok) {
            engine::Log::Errorf("save file could not be backed up: {}", moved.error);
            return false;
        }
    }
    if (!SimpleEncrypt(data)) return false;
    const engine::FileResult written = engine::DataDirectory::WriteAtomic(path, data);
    if (!written.ok) {
        engine::Log::Errorf("save file could not be written: {}", written.error);
        return false;
    }
    return true;
}

std::optional<std::string> SaveGameManager::LoadFromFile(const std::string& fileName, bool /*hasBackup*/) {
    std::filesystem::path path = PathOf(fileName);
    // The backup is used here only when the main file does not exist. The text is returned
    // unscrambled but not parsed, so its content is for the caller to check.
    if (!engine::DataDirectory::Exists(path)) {
        path = PathOf(BackupName(fileName));
        if (!engine::DataDirectory::Exists(path)) return std::nullopt;
    }
    const engine::FileReadResult read = engine::DataDirectory::ReadAll(path);
    if (!read.ok) {
        engine::Log::Errorf("save file could not be read: {}", read.error);
        return std::nullopt;
    }
    std::string bytes = read.data;
    if (!SimpleEncrypt(bytes)) return std::nullopt;
    return bytes;
}

bool SaveGameManager::SaveToMandatoryFile(std::string data) {
    return SaveToFile(MANDATORY_SAVE_NAME, std::move(data), true);
}

std::optional<std::string> SaveGameManager::LoadMandatoryFile() { return LoadFromFile(MANDATORY_SAVE_NAME, false); }

// XOR undoes itself, so the same call scrambles and unscrambles, provided the identifier is the
// same both times.
bool SaveGameManager::SimpleEncrypt(std::string& data) const {
    const std::string key = engine::Services::Device().UniqueIdentifier();
    // An empty key would also make the modulo below divide by zero.
    if (key.empty()) {
        engine::Log::Error("save data cannot be scrambled: the device reports no identifier");
        return false;
    }
    // The key repeats along the data. With the key "AB", the text "hi!" (68 69 21 in hex) becomes
    // 29 2B 60, the third byte using 'A' again; a second pass restores it.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
    return true;
}

// Base64 makes the scrambled bytes, which can take any value, fit to be kept as text.
std::string SaveGameManager::StringToEncryptBase64(std::string_view data) const {
    std::string bytes(data);
    if (!SimpleEncrypt(bytes)) return {};
    return Base64::Encode(bytes);
}

std::string SaveGameManager::EncryptBase64ToString(std::string_view data) const {
    std::optional<std::string> bytes = Base64::Decode(data);
    if (!bytes) {
        engine::Log::Error("scrambled text could not be read: it is not Base64");
        return {};
    }
    if (!SimpleEncrypt(*bytes)) return {};
    // Text scrambled under a different identifier still decodes from Base64, so this is where it
    // is usually noticed.
    if (!IsValidUtf8(*bytes)) {
        engine::Log::Error("scrambled text could not be read: it does not unscramble to UTF-8 text on this device");
        return {};
    }
    return *bytes;
}

bool SaveGameManager::DeleteSave(const std::string& fileName) {
    bool ok = true;
    for (const std::string& name : {fileName, BackupName(fileName)}) {
        const engine::FileResult deleted = engine::DataDirectory::Delete(PathOf(name));
        if (!deleted.ok) {
            engine::Log::Errorf("save file could not be deleted: {}", deleted.error);
            // The loop goes on after a failure, so the backup is deleted even when the main file
            // could not be.
            ok = false;
        }
    }
    return ok;
}

// Also empties both sets without destroying the objects; they must register again before they take
// part in a save or a load.
void SaveGameManager::DeleteAll() {
    DeleteSave(MANDATORY_SAVE_NAME);
    DeleteSave(OPTIONAL_SAVE_NAME);
    mMandatory.clear();
    mOptional.clear();
}

}  // namespace AFramework
