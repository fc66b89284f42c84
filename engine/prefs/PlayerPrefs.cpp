/*
 * Holds preferences in memory as three sorted maps, one for each value type, and stores them in a
 * JSON file with a backup of the last good copy. Setters and deletes mark the maps dirty; Tick
 * counts the seconds since then and calls Save, and Shutdown saves what is left. Save and Load
 * both use Inspect to sort a file into missing, good or damaged, and try to move a damaged one
 * aside rather than write over it. A key lives in one map at most: Store keeps that rule in memory
 * and Parse checks it in the file.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <fmt/std.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// std::less<> allows lookups by string_view without building a string. The sorted order matters as
// well: equal contents serialize to equal bytes, which Save relies on to skip a write.
template <class T>
using KeyMap = std::map<std::string, T, std::less<>>;

struct Values {
    KeyMap<int> ints;
    KeyMap<float> floats;
    KeyMap<std::string> strings;
};

struct PrefsState {
    Values values;
    bool dirty = false;
    double unsavedSeconds = 0.0;
    bool keepBackup = false;  // what was loaded is damaged: the backup stays the last good copy
};

// Outlives Load: a failing disk stays failing across a reload.
struct SaveHealth {
    bool failing = false;
    std::function<void(const std::string&)> onFailure;
};

SaveHealth& Health() {
    static SaveHealth health;
    return health;
}

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Only the first change starts the clock. If each one restarted it, a value that changes every
// frame would put off the automatic save for as long as that went on.
void MarkChanged() {
    PrefsState& s = State();
    if (!s.dirty) {
        s.dirty = true;
        s.unsavedSeconds = 0.0;
    }
}

template <class T>
bool EraseKey(KeyMap<T>& map, std::string_view key) {
    auto it = map.find(key);
    if (it == map.end()) return false;
    map.erase(it);
    return true;
}

template <class T>
bool SameValue(const T& a, const T& b) { return a == b; }
// Bitwise, so that -0 replacing 0 counts as a change and reaches the file.
bool SameValue(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// Stores `value` in `target` and drops the key from the two other maps, so a key has one type.
template <class T, class A, class B>
void Store(KeyMap<T>& target, KeyMap<A>& other1, KeyMap<B>& other2, std::string_view key, T value) {
    bool changed = EraseKey(other1, key) || EraseKey(other2, key);  // a key is in one map at most
    auto it = target.find(key);
    if (it == target.end()) {
        target.emplace(std::string(key), std::move(value));
        changed = true;
    } else if (!SameValue(it->second, value)) {
        it->second = std::move(value);
        changed = true;
    }
    // Storing the value a key already holds marks nothing, so repeated setters cause no write. A
    // change of type counts even for equal numbers, such as int 1 over float 1.
    if (changed) MarkChanged();
}

// The setters refuse text that fails here, because nlohmann's dump throws on invalid UTF-8 and
// would do so in the middle of Save. Example: E2 82 AC has a three-byte lead, so codePoint starts
// at 0x2, becomes 0x82 and then 0x20AC, which is at least 0x800 and passes. Empty text is valid.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by length. C0 80 decodes to 0, below the 0x80 that a two-byte form must reach,
        // so it is refused.
        constexpr uint32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallestOfLength[length]) return false;       // overlong form
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;  // UTF-16 surrogate
        if (codePoint > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

// The double the file stores for `value`: the shortest decimal that reads back as exactly this
// float, so the file shows 0.1 rather than 0.10000000149011612, or the float's own double value
// when that shortest decimal would read back differently through a double.
double StoredNumber(float value) {
    // For 0.1f the text is "0.1"; it parses to the double 0.1, which narrows back to the same
    // float, so 0.1 is stored. The comparison is on bits, so losing the sign of -0 would count as
    // a difference.
    const std::string shortest = fmt::format("{}", value);
    double candidate = 0.0;
    auto [end, error] = std::from_chars(shortest.data(), shortest.data() + shortest.size(), candidate);
    if (error == std::errc() && end == shortest.data() + shortest.size() &&
        std::bit_cast<uint32_t>(static_cast<float>(candidate)) == std::bit_cast<uint32_t>(value)) {
        return candidate;
    }
    return static_cast<double>(value);
}

// The file's member order is fixed (tools read it), so the top level is written by hand; the
// maps come out sorted by key.
std::string Serialize(const Values& values) {
    Json ints = Json::object();
    for (const auto& [key, value] : values.ints) ints.emplace(key, value);
    Json floats = Json::object();
    for (const auto& [key, value] : values.floats) floats.emplace(key, StoredNumber(value));
    Json strings = Json::object();
    for (const auto& [key, value] : values.strings) strings.emplace(key, value);
    // Doubled braces are literal ones for fmt. The dumps go in as arguments, so braces inside a
    // key or string are not taken for placeholders.
    return fmt::format(R"({{"version":{},"ints":{},"floats":{},"strings":{}}})", PlayerPrefs::kFormatVersion,
                       ints.dump(), floats.dump(), strings.dump());
}

std::string Describe(const Json& value) {
    if (value.is_number() || value.is_boolean() || value.is_null()) {
        return fmt::format("{} {}", value.type_name(), value.dump());
    }
    return fmt::format("a{} {}", value.is_object() || value.is_array() ? "n" : "", value.type_name());
}

// Checks one of the three maps and fills `out`; returns what is wrong, if anything.
template <class T, class Convert>
std::optional<std::string> ReadMap(const Json& doc, const char* field, const char* expected, KeyMap<T>& out,
                                   Convert convert) {
    // Stops at the first problem and may leave out partly filled, which is why Parse passes in a
    // local Values.
    auto it = doc.find(field);
    if (it == doc.end()) return fmt::format("field \"{}\" is missing", field);
    if (!it->is_object()) return fmt::format("field \"{}\" is {}, expected an object", field, Describe(*it));
    for (const auto& [key, value] : it->items()) {
        std::optional<T> converted = convert(value);
        if (!converted) {
            return fmt::format("field \"{}\".\"{}\" is {}, expected {}", field, key, Describe(value), expected);
        }
        out.emplace(key, std::move(*converted));
    }
    return std::nullopt;
}

std::optional<int> ToInt(const Json& value) {
    // is_number_integer is true for unsigned values as well, so this case has to come first: read
    // as int64_t, 18446744073709551615 would become -1 and pass. Out of range (2147483648) or
    // written as a fraction (3.0), a number gives nullopt and makes the file damaged.
    if (value.is_number_unsigned()) {
        const auto n = value.get<uint64_t>();
        if (n <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
    }
    return std::nullopt;
}

// The largest float is (2^24 - 1) * 2^104; numbers less than half a step (2^103) above it still
// round to it, and the file does hold it as 3.4028235e+38, just above it.
constexpr double kFloatRoundingLimit = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;

std::optional<float> ToFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto n = value.get<double>();
    // Has to precede the cast, since converting a double outside the float range is undefined. The
    // negated form makes NaN fail too. 3.4028235e+38 passes, 1e39 does not.
    if (!(std::fabs(n) < kFloatRoundingLimit)) return std::nullopt;
    return static_cast<float>(n);
}

std::optional<std::string> ToString(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

// Parses a whole document; returns what is wrong with it, naming the field.
std::optional<std::string> Parse(const std::string& text, Values& out) {
    JsonDocument parsed = ParseJson(text);
    if (!parsed.ok()) return parsed.error;
    const Json doc = std::move(parsed.value);
    if (!doc.is_object()) return fmt::format("the document is {}, expected an object", Describe(doc));
    // An unknown field makes the whole file damaged. Values has no place for it, so accepting the
    // file would mean losing the field at the next save.
    for (const auto& [key, value] : doc.items()) {
        if (key != "version" && key != "ints" && key != "floats" && key != "strings") {
            return fmt::format("unknown field \"{}\"", key);
        }
    }
    auto version = doc.find("version");
    if (version == doc.end()) return std::string("field \"version\" is missing");
    // A version of the wrong type gives nullopt, which is unequal to every int, so it fails here
    // too.
    if (ToInt(*version) != PlayerPrefs::kFormatVersion) {
        return fmt::format("field \"version\" is {}, expected {}", Describe(*version), PlayerPrefs::kFormatVersion);
    }
    // Moved to out only at the very end, so a damaged file leaves the caller's values unchanged.
    Values values;
    if (auto problem = ReadMap(doc, "ints", "an int", values.ints, ToInt)) return problem;
    if (auto problem = ReadMap(doc, "floats", "a float", values.floats, ToFloat)) return problem;
    if (auto problem = ReadMap(doc, "strings", "a string", values.strings, ToString)) return problem;
    // Ints are checked against both other maps here and floats against strings below, which covers
    // all three pairs. Store and DeleteKey stop at the first map that had the key, so a key in two
    // maps would survive them in one.
    for (const auto& [key, value] : values.ints) {
        if (values.floats.contains(key) || values.strings.contains(key)) {
            return fmt::format("key \"{}\" has more than one type", key);
        }
    }
    for (const auto& [key, value] : values.floats) {
        if (values.strings.contains(key)) return fmt::format("key \"{}\" has more than one type", key);
    }
    out = std::move(values);
    return std::nullopt;
}

// One prefs file as found on disk.
struct Inspection {
    enum class Kind { Missing, Good, Damaged } kind = Kind::Missing;
    std::string bytes;
    Values values;
    std::string problem;  // what is wrong with a damaged file
};

Inspection Inspect(const fs::path& file) {
    Inspection result;
    FileReadResult read = DataDirectory::ReadAll(file, DataDirectory::kPrefsReadCap);
    if (read.notFound) return result;
    // Stays Damaged until the text has parsed, so both early returns below report damage. A file
    // that is there but fails to read belongs to this group, with the read error as its problem.
    result.kind = Inspection::Kind::Damaged;
    if (!read.ok) {
        result.problem = read.error;
        return result;
    }
    if (auto problem = Parse(read.data, result.values)) {
        result.problem = std::move(*problem);
        return result;
    }
    result.kind = Inspection::Kind::Good;
    result.bytes = std::move(read.data);
    return result;
}

// A damaged file after the attempt to move it out of the way.
struct SetAside {
    bool moved = false;
    fs::path movedTo;
    std::string report;  // "<path> is damaged (<problem>); moved it aside to <new path>", or why it is not
};

// When the move fails, moved is false and the file is still in place, so a caller has to check it
// before writing to that path.
SetAside MoveDamagedAside(const fs::path& file, const Inspection& found) {
    const fs::path path = DataDirectory::Resolve(file);
    MoveAsideResult aside = DataDirectory::MoveAside(file, PlayerPrefs::kDamagedTag);
    if (!aside.ok) {
        return {false, {},
                fmt::format("{} is damaged ({}) and could not be moved aside ({}); it is left untouched", path,
                            found.problem, aside.error)};
    }
    std::string report = fmt::format("{} is damaged ({}); moved it aside to {}", path, found.problem, aside.movedTo);
    return {true, std::move(aside.movedTo), std::move(report)};
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (!IsValidUtf8(key)) {
        Log::Error("prefs: refused to store an int under a key that is not valid UTF-8");
        return;
    }
    Values& v = State().values;
    Store(v.ints, v.floats, v.strings, key, value);
}

// A key stored under another type also gives the default; nothing is converted.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const Values& v = State().values;
    auto it = v.ints.find(key);
    return it == v.ints.end() ? defaultValue : it->second;
}

int PlayerPrefs::AddToInt(std::string_view key, int amount, int low) {
    // Summed in long long so that it cannot overflow: 2147483647 + 1 gives 2147483648 and is kept
    // at 2147483647. With low 0, 3 - 5 gives -2 and is kept at 0. A key that is absent or of
    // another type counts as 0 and becomes an int.
    const long long wanted = static_cast<long long>(GetInt(key, 0)) + amount;
    const int kept = static_cast<int>(std::clamp<long long>(wanted, low, std::numeric_limits<int>::max()));
    if (kept != wanted) Log::Warningf("prefs: \"{}\" would become {}; kept at {}", key, wanted, kept);
    SetInt(key, kept);
    return kept;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (!IsValidUtf8(key)) {
        Log::Error("prefs: refused to store a float under a key that is not valid UTF-8");
        return;
    }
    // JSON has no infinity or NaN. nlohmann would write null, and ToFloat would then reject the
    // file at the next load.
    if (!std::isfinite(value)) {
        Log::Errorf("prefs: refused to store {} under \"{}\": only finite numbers can be saved", value, key);
        return;
    }
    Values& v = State().values;
    Store(v.floats, v.ints, v.strings, key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const Values& v = State().values;
    auto it = v.floats.find(key);
    return it == v.floats.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(key)) {
        Log::Error("prefs: refused to store a string under a key that is not valid UTF-8");
        return;
    }
    if (!IsValidUtf8(value)) {
        Log::Errorf("prefs: refused to store the string for \"{}\": it is not valid UTF-8", key);
        return;
    }
    Values& v = State().values;
    Store(v.strings, v.ints, v.floats, key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Values& v = State().values;
    auto it = v.strings.find(key);
    return it == v.strings.end() ? std::string(defaultValue) : it->second;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    const Values& v = State().values;
    return v.ints.contains(key) || v.floats.contains(key) || v.strings.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Values& v = State().values;
    // Stopping at the first map that had the key is enough, because no other can hold it. Deleting
    // an unknown key marks nothing.
    if (EraseKey(v.ints, key) || EraseKey(v.floats, key) || EraseKey(v.strings, key)) MarkChanged();
}

void PlayerPrefs::DeleteAll() {
    Values& v = State().values;
    if (v.ints.empty() && v.floats.empty() && v.strings.empty()) return;
    v = Values{};
    MarkChanged();
}

FileResult PlayerPrefs::Save() {
    PrefsState& s = State();
    SaveHealth& health = Health();
    const std::string bytes = Serialize(s.values);
    // Leaves dirty set, which is what makes Tick try again.
    auto fail = [&](std::string line) {
        s.unsavedSeconds = 0.0;  // the next automatic attempt waits a full delay
        // One report per streak of failures: a full disk fails every save the same way.
        if (!health.failing) {
            // Set before the handler runs, so a Save made from the handler that fails as well does
            // not call it again.
            health.failing = true;
            Log::Error(line + "; progress is not being saved (reported once until a save works again)");
            if (health.onFailure) health.onFailure(line);
        }
        return FileResult{false, std::move(line)};
    };

    // Read afresh on each save, as the file may have changed or been damaged since the last one.
    // If it already holds these bytes, nothing is written; without that test, saving the same
    // content twice would push it into the backup too and lose the older copy.
    const Inspection current = Inspect(kFileName);
    if (current.kind == Inspection::Kind::Good && current.bytes == bytes) {
        s.dirty = false;
        s.unsavedSeconds = 0.0;
        return {true, {}};
    }
    if (current.kind == Inspection::Kind::Damaged) {
        const SetAside aside = MoveDamagedAside(kFileName, current);
        // Writing over the damaged file would destroy whatever could still be recovered from it,
        // so the save stops here and the changes stay in memory.
        if (!aside.moved) return fail("prefs: " + aside.report + "; not saving over it");
        Log::Error("prefs: " + aside.report);
    }
    std::string backupWarning;
    // The backup gets the bytes that were just checked. A missing or damaged main file has nothing
    // good to offer, so the backup then stays as it is.
    if (current.kind == Inspection::Kind::Good && !s.keepBackup) {
        // The file about to be replaced is good: it becomes the last good copy, unless the old
        // copy is damaged and cannot be moved out of the way.
        const Inspection backup = Inspect(kBackupFileName);
        bool backupFree = true;
        if (backup.kind == Inspection::Kind::Damaged) {
            const SetAside aside = MoveDamagedAside(kBackupFileName, backup);
            backupFree = aside.moved;
            Log::Error("prefs: " + aside.report);
        }
        if (backupFree) {
            FileResult kept = DataDirectory::WriteAtomic(kBackupFileName, current.bytes);
            // A failed backup does not stop the save. The warning waits until the main file is
            // written, so a save that fails altogether gives one report and not two.
            if (!kept.ok) backupWarning = kept.error;
        }
    }
    FileResult written = DataDirectory::WriteAtomic(kFileName, bytes);
    if (!written.ok) return fail("prefs: could not save: " + written.error);
    if (!backupWarning.empty()) Log::Warningf("prefs: could not keep the last good copy: {}", backupWarning);
    if (health.failing) {
        health.failing = false;
        Log::Infof("prefs: saving works again ({})", DataDirectory::Resolve(kFileName));
    }
    s.dirty = false;
    s.unsavedSeconds = 0.0;
    return {true, {}};
}

void PlayerPrefs::KeepBackupUntilNextLoad() { State().keepBackup = true; }

bool PlayerPrefs::KeepingBackup() { return State().keepBackup; }

void PlayerPrefs::SetSaveFailureHandler(std::function<void(const std::string&)> handler) {
    // Kept in SaveHealth and not in PrefsState, so the handler survives Load. An empty function
    // turns the callback off.
    Health().onFailure = std::move(handler);
}

bool PlayerPrefs::SaveFailing() { return Health().failing; }

PrefsLoadResult PlayerPrefs::Load() {
    PrefsState& s = State();
    // Drops unsaved changes and the keepBackup flag along with the old values; whoever wants to
    // keep changes has to save first.
    s = PrefsState{};
    PrefsLoadResult result;
    // Saves cut short by a crash or a kill leave their temporary files; nothing else removes them.
    if (const int removed = DataDirectory::RemoveTemporaryFiles(); removed > 0) {
        Log::Infof("prefs: removed {} temporary file(s) left by interrupted saves in {}", removed, DataDirectory::Root());
    }
    std::string line;

    const Inspection main = Inspect(kFileName);
    if (main.kind == Inspection::Kind::Good) {
        s.values = main.values;
        result.source = PrefsSource::File;
        return result;
    }
    if (main.kind == Inspection::Kind::Damaged) {
        const SetAside aside = MoveDamagedAside(kFileName, main);
        if (aside.moved) result.movedAside.push_back(aside.movedTo);
        // From here on an empty line means that the main file was missing and a filled one that it
        // was damaged; the branches below tell the two apart by it.
        line = "prefs: " + aside.report;
    }

    const fs::path backupPath = DataDirectory::Resolve(kBackupFileName);
    const Inspection backup = Inspect(kBackupFileName);
    if (backup.kind == Inspection::Kind::Good) {
        s.values = backup.values;
        result.source = PrefsSource::Backup;
        // This case is logged as information and leaves result.error empty. dirty stays false too,
        // so the main file comes back only with a later change or a direct call to Save.
        if (line.empty()) {
            Log::Infof("prefs: {} is missing; loaded the last good copy {}", DataDirectory::Resolve(kFileName),
                       backupPath);
            return result;
        }
        line += fmt::format("; loaded the last good copy {}", backupPath);
    } else if (backup.kind == Inspection::Kind::Damaged) {
        const SetAside aside = MoveDamagedAside(kBackupFileName, backup);
        if (aside.moved) result.movedAside.push_back(aside.movedTo);
        line += line.empty() ? fmt::format("prefs: {} is missing; the last good copy {}",
                                           DataDirectory::Resolve(kFileName), aside.report)
                             : "; the last good copy " + aside.report;
        line += "; starting with empty preferences";
    } else if (!line.empty()) {
        line += "; there is no last good copy, starting with empty preferences";
    }
    // Still empty when neither file exists, as on a first start: no error is logged and the maps
    // are simply empty.
    if (!line.empty()) {
        Log::Error(line);
        result.error = std::move(line);
    }
    return result;
}

FileResult PlayerPrefs::Shutdown() {
    if (!State().dirty) return {true, {}};
    return Save();
}

void PlayerPrefs::Tick(double unscaledDeltaSeconds) {
    PrefsState& s = State();
    if (!s.dirty) return;
    // Negative and NaN deltas add nothing.
    if (unscaledDeltaSeconds > 0.0) s.unsavedSeconds += unscaledDeltaSeconds;
    // The result can be dropped, since Save reports its own failures. It also restarts the clock,
    // so a failing disk is tried once per delay and not on every frame.
    if (s.unsavedSeconds >= kAutoSaveDelaySeconds) Save();
}

bool PlayerPrefs::HasUnsavedChanges() { return State().dirty; }

// Clears memory only, the failure handler included; files on disk stay as they are.
void PlayerPrefs::ResetForTests() {
    State() = PrefsState{};
    Health() = SaveHealth{};
}

}  // namespace engine
