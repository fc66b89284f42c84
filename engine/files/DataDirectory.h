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

    /// Reads the whole file.
    static FileReadResult ReadAll(const std::filesystem::path& path);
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
    /// Renames a damaged file to `<name>.<tag>-<n>` with the first free n, in the same
    /// directory. Never deletes or overwrites anything.
    static MoveAsideResult MoveAside(const std::filesystem::path& path, std::string_view tag);
};

}  // namespace engine
