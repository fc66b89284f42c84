#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/DataDirectory.h"

namespace engine {

/// Where the values in memory came from after PlayerPrefs::Load.
enum class PrefsSource { File, Backup, Empty };

/// What PlayerPrefs::Load found.
struct PrefsLoadResult {
    PrefsSource source = PrefsSource::Empty;
    std::vector<std::filesystem::path> movedAside;  // damaged files, under their new names
    std::string error;                              // the error line logged; empty when none was
};

/// Key-value preferences: int, float and string values by key, kept in the data directory as
/// one JSON document, {"version":1,"ints":{…},"floats":{…},"strings":{…}}, which tools read.
/// A key has one type: setting it as another type replaces it. The previous good file is kept
/// as a backup; a damaged file is moved aside, reported once, and never overwritten.
/// Main thread only.
class PlayerPrefs {
public:
    static constexpr int kFormatVersion = 1;
    static constexpr double kAutoSaveDelaySeconds = 2.0;  // unscaled seconds after the first unsaved change
    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kBackupFileName = "prefs.json.bak";
    static constexpr const char* kDamagedTag = "damaged";  // damaged files become prefs.json.damaged-<n>

    /// Stores an int under `key`, dropping any float or string stored under it.
    static void SetInt(std::string_view key, int value);
    /// The int stored under `key`, or `defaultValue` when there is none.
    static int GetInt(std::string_view key, int defaultValue = 0);
    /// Adds `amount` to the int under `key` (0 when there is none) and stores the sum, kept
    /// within [low, int max]: a counter or a stock never wraps round, whatever the file held.
    /// A sum that had to be brought into range is logged. Returns the value stored.
    static int AddToInt(std::string_view key, int amount, int low = std::numeric_limits<int>::min());
    /// Stores a float under `key`, dropping any int or string stored under it. Only finite
    /// values can be saved; others are refused with an error line.
    static void SetFloat(std::string_view key, float value);
    /// The float stored under `key`, or `defaultValue` when there is none.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    /// Stores UTF-8 text under `key`, dropping any int or float stored under it. Text or keys
    /// that are not valid UTF-8 are refused with an error line.
    static void SetString(std::string_view key, std::string_view value);
    /// The text stored under `key`, or `defaultValue` when there is none.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    /// True when `key` holds a value of any type.
    static bool HasKey(std::string_view key);
    /// Removes `key`, whatever its type.
    static void DeleteKey(std::string_view key);
    /// Removes every key.
    static void DeleteAll();

    /// Writes the values to prefs.json atomically, keeping the previous good file as
    /// prefs.json.bak. A damaged file in the way is moved aside first; if that is impossible
    /// nothing is written. Failures are logged and returned.
    static FileResult Save();
    /// Replaces the values in memory with those of prefs.json, or of the backup when the file
    /// is missing or damaged, or with nothing. Damaged files are moved aside and reported in
    /// one error line. Call at start-up, after DataDirectory::SetRoot.
    static PrefsLoadResult Load();
    /// Says that what Load read was damaged in a way only its reader can tell (a record stored
    /// inside a string): until the next Load, saves leave the backup as it is, so the last good
    /// copy outlives a damaged start. The backup is only ever replaced by a state that loaded
    /// cleanly (or that this run made from one).
    static void KeepBackupUntilNextLoad();
    /// True after KeepBackupUntilNextLoad, until the next Load.
    static bool KeepingBackup();
    /// Called once when saving starts failing (a full disk, a read-only folder), with the error
    /// line; again only after a save has worked in between. The failures of a streak are logged
    /// once too. Kept across Load; nullptr removes it.
    static void SetSaveFailureHandler(std::function<void(const std::string&)> handler);
    /// True while the last save failed.
    static bool SaveFailing();

    /// Saves unsaved changes; call when the game quits.
    static FileResult Shutdown();
    /// Called once per frame with the unscaled frame time: saves once kAutoSaveDelaySeconds
    /// have passed since the first unsaved change.
    static void Tick(double unscaledDeltaSeconds);
    /// True when there are changes that are not on disk yet.
    static bool HasUnsavedChanges();

    /// Forgets every value and the unsaved state without touching any file.
    static void ResetForTests();
};

}  // namespace engine
