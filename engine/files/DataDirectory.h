#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// What a whole-file read found. `notFound` tells a missing file apart from one that exists but
/// cannot be read.
struct FileReadResult {
    bool ok = false;
    bool notFound = false;
    std::string data;
    std::string error;  // names the path and the reason; empty when ok
};

/// Outcome of a file operation that produces nothing but success or a reason.
struct FileResult {
    bool ok = false;
    std::string error;  // names the path and the reason; empty when ok
};

/// Where MoveAside put the file.
struct MoveAsideResult {
    bool ok = false;
    std::filesystem::path movedTo;
    std::string error;  // names the path and the reason; empty when ok
};

/// The persistent data directory: everything the player keeps between runs lives here. Names
/// are relative to the root; absolute paths are used as they are. Every operation reports
/// errors in its result and never throws.
class DataDirectory {
public:
    /// Highest number MoveAside tries before it gives up (`name.tag-1` … `name.tag-N`).
    static constexpr int kMaxAsideNumber = 9999;

    /// Uses `root` (made absolute) from now on, creating it if needed; on failure the previous
    /// root stays.
    static FileResult SetRoot(const std::filesystem::path& root);
    /// The root set by SetRoot, else DefaultRoot().
    static std::filesystem::path Root();
    /// $XDG_DATA_HOME/auraduel when that variable holds an absolute path, else
    /// ~/.local/share/auraduel.
    static std::filesystem::path DefaultRoot();
    /// `path` when absolute, else Root() / path.
    static std::filesystem::path Resolve(const std::filesystem::path& path);

    /// The most any read takes unless its caller names a smaller cap: far above every file the
    /// game writes or ships, far below what would exhaust memory.
    static constexpr size_t kDefaultReadCap = size_t{64} << 20;
    /// Caps for the kinds of file the game reads, each well above the largest real one.
    static constexpr size_t kPrefsReadCap = size_t{16} << 20;    // prefs.json and its backup
    static constexpr size_t kSmallFileReadCap = size_t{64} << 10;  // keys, ids, key bindings
    static constexpr size_t kScriptReadCap = size_t{16} << 20;   // --script input scripts
    static constexpr size_t kReplayReadCap = size_t{32} << 20;   // replays

    /// Reads the whole file, refusing one larger than `maxBytes` (a sparse file, a link to
    /// /dev/zero, anything endless) with an error that names the cap; nothing over the cap is
    /// ever held in memory.
    static FileReadResult ReadAll(const std::filesystem::path& path, size_t maxBytes = kDefaultReadCap);
    /// Words for a cap in messages: "64 MiB", "64 KiB", "100 bytes".
    static std::string DescribeBytes(size_t bytes);
    /// Replaces the file with `bytes` so that a crash at any instant leaves either the old or the
    /// new contents: temporary file in the same directory, write, fsync, rename, fsync of the
    /// directory. Creates missing parent directories. On failure the old file is untouched and
    /// no temporary file is left behind.
    static FileResult WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    /// Renames `from` to `to`, replacing `to` if it exists; copies across file systems.
    static FileResult Move(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Deletes a file; a file that is already gone is not an error.
    static FileResult Delete(const std::filesystem::path& path);
    /// True when something exists at the path.
    static bool Exists(const std::filesystem::path& path);
    /// Deletes the temporary files that interrupted WriteAtomic calls left directly in `dir`
    /// (`.<name>.tmp-XXXXXX`); call at start-up, before anything writes. Returns how many went.
    static int RemoveTemporaryFiles(const std::filesystem::path& dir = {});
    /// Renames a damaged file to `<name>.<tag>-<n>` with the first free n, in the same
    /// directory. Never deletes or overwrites anything.
    static MoveAsideResult MoveAside(const std::filesystem::path& path, std::string_view tag);
};

}  // namespace engine
