#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/save/ISaveData.h"
#include "game/core/Singleton.h"

namespace AFramework {

// Registration name -> object, in registration order (the order the files list them in).
using SaveGameDictionary = std::vector<std::pair<std::string, ISaveData*>>;

// A small file store for objects that keep themselves: each of two sets (mandatory, optional)
// is written to its own file in the data directory as {"_keys":[…],"_values":[…]}, scrambled
// with the device's identifier, and every save keeps the previous file under the same name
// with "_" in front. Registered objects are not owned; they must outlive their registration.
// A file that reads but does not hold such a document is moved aside (kept for inspection) and
// treated as missing. Main thread only; file errors are logged and reported, never thrown.
class SaveGameManager : public Singleton<SaveGameManager> {
public:
    static constexpr const char* MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr const char* OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";
    static constexpr const char* kBackupPrefix = "_";
    static constexpr const char* kDamagedTag = "damaged";

    // Registers (or replaces, keeping its place) the object under this name in the mandatory set.
    void RegisterMandatoryData(const std::string& name, ISaveData* data);
    // The same for the optional set.
    void RegisterOptionalData(const std::string& name, ISaveData* data);

    // Writes the mandatory set, then the optional set, as asked.
    void Save(bool mandatory, bool optional);
    // Reads the mandatory set, then the optional set, as asked; every registered object of a set
    // read gets exactly one SetData call.
    void Load(bool mandatory, bool optional);

    // Scrambles and writes one file atomically, first turning the previous file into the backup
    // when hasBackup. False (and one error line) on failure.
    bool SaveToFile(const std::string& fileName, std::string data, bool hasBackup);
    // The unscrambled bytes of the file, or of its backup when the file is missing (whatever
    // hasBackup says); nothing when neither exists or the read fails (one error line).
    std::optional<std::string> LoadFromFile(const std::string& fileName, bool hasBackup);
    bool SaveToMandatoryFile(std::string data);
    std::optional<std::string> LoadMandatoryFile();

    // XORs the bytes in place with the device key; applying it twice restores them. False (and
    // one error line, the bytes untouched) when the device reports no identifier.
    bool SimpleEncrypt(std::string& data) const;
    // Base64 of the scrambled UTF-8 bytes of the text.
    std::string StringToEncryptBase64(std::string_view data) const;
    // The inverse of StringToEncryptBase64; the empty string (and one error line) for text that
    // is not Base64 or does not unscramble to UTF-8.
    std::string EncryptBase64ToString(std::string_view data) const;

    // Deletes the file and its backup; false (and one error line) when one cannot be deleted.
    bool DeleteSave(const std::string& fileName);
    // Deletes both files with their backups and forgets every registration.
    void DeleteAll();

    const SaveGameDictionary& mandatory() const { return mMandatory; }
    const SaveGameDictionary& optional() const { return mOptional; }

private:
    friend class Singleton<SaveGameManager>;
    SaveGameManager() = default;

    void SaveSet(const SaveGameDictionary& set, const std::string& fileName);
    void LoadSet(const SaveGameDictionary& set, const std::string& fileName);

    SaveGameDictionary mMandatory;
    SaveGameDictionary mOptional;
};

}  // namespace AFramework
