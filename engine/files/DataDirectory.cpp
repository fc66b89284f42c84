/*
 * Reads, replaces, moves and deletes whole files below one process-wide root folder, and turns
 * system errors into results that carry a message. Relative names go through Resolve, which asks
 * for the root set earlier or derives one from the environment. A write fills a temporary file,
 * syncs it and renames it over the target, so the target name shows either the old or the new
 * contents. Move falls back on reading, writing and deleting when a rename cannot cross file
 * systems. The root is the only state kept between calls, and a mutex guards it.
 */
#include "engine/files/DataDirectory.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <fmt/std.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "auraduel";
// Scratch space for getpwuid_r. An entry that does not fit makes the call fail, and HomeDirectory
// then falls back to the working directory.
constexpr size_t kPasswdBufferBytes = 16384;

struct RootState {
    std::mutex mutex;  // Root() may be asked from any thread
    fs::path root;
};

// A function-local static is built on first use and its construction is thread-safe, so the root
// can be asked for during static initialisation too.
RootState& State() {
    static RootState state;
    return state;
}

std::string Reason(int error) { return std::system_category().message(error); }

// Builds "cannot <verb> <path>: <system message>", with the step in brackets when one is given, as
// in "(syncing)". The error is passed by value, so later system calls that change errno cannot
// alter the message.
std::string Failure(std::string_view verb, const fs::path& path, int error, std::string_view step = {}) {
    if (step.empty()) return fmt::format("cannot {} {}: {}", verb, path, Reason(error));
    return fmt::format("cannot {} {}: {} ({})", verb, path, Reason(error), step);
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor number twice, and by the second time that number
    // could belong to another open file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now so that a failing close (a late write error on some file systems) is seen.
    int Close() {
        int result = ::close(fd_);
        // Cleared even when close fails, so the destructor does not close the number again.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Loops because write may take fewer bytes than offered: of 10 bytes, a first call that takes 4
// leaves done at 4, and the next call offers the remaining 6. Empty input succeeds without a
// write. On failure `error` holds the errno, and part of the bytes may already be in the file.
bool WriteFully(int fd, std::string_view bytes, int& error) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal arrived before anything was written, so the same range is tried again.
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes a rename inside `dir` durable. File systems that cannot sync a directory say EINVAL;
// there is nothing more to do on those.
int SyncDirectory(const fs::path& dir) {
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return errno;
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return errno;
    return 0;
}

// A bare name such as "a.txt" has an empty parent, which open would reject, so it becomes "."
// here.
fs::path DirectoryOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// Tries HOME, then the user's passwd entry, then the working directory. An empty HOME counts as
// unset.
fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
    std::vector<char> buffer(kPasswdBufferBytes);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        // The string lives in `buffer`; the conversion to a path copies it before the buffer goes
        // away.
        return found->pw_dir;
    }
    std::error_code ec;
    return fs::current_path(ec);
}

// Renames without replacing: the kernel's no-replace rename, or a hard link plus unlink where
// the file system lacks it. Returns 0, EEXIST when the target is taken, or another errno.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    int error = errno;
    // Only these errors mean that the no-replace rename is unsupported. Others, EEXIST among them,
    // are real answers and go back to the caller.
    if (error != EINVAL && error != ENOSYS && error != ENOTSUP) return error;
    // link fails with EEXIST when the target name is taken, which keeps the no-replace promise. If
    // the old name then cannot be removed, the new link is taken away again so that the file keeps
    // its single original name.
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) == 0) return 0;
        error = errno;
        ::unlink(to.c_str());
        return error;
    }
    return errno;
}

// Whether a directory entry is one of WriteAtomic's temporary files: "." + name + ".tmp-" and the
// six characters mkostemp picks.
bool IsTemporaryName(const std::string& name) {
    constexpr std::string_view kMark = ".tmp-";
    constexpr size_t kRandomChars = 6;
    // The shortest match has 13 characters: the dot, a one-character name, the mark and six random
    // characters. This check also keeps the subtraction below from wrapping around.
    if (name.size() < 1 + 1 + kMark.size() + kRandomChars || name[0] != '.') return false;
    // The mark is located from the end, since the name itself may contain dots or even ".tmp-".
    // For ".prefs.json.tmp-a1B2c3", 22 characters long, it starts at 22 - 6 - 5 = 11.
    const size_t mark = name.size() - kRandomChars - kMark.size();
    if (name.compare(mark, kMark.size(), kMark) != 0) return false;
    for (size_t i = name.size() - kRandomChars; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

}  // namespace

// The stored root changes only in the last step, after the folder is known to exist, so an earlier
// return leaves the previous one in force. Making the path absolute here keeps a later change of
// working directory from moving it.
FileResult DataDirectory::SetRoot(const fs::path& root) {
    if (root.empty()) return {false, "cannot use an empty path as the data directory"};
    std::error_code ec;
    fs::path absolute = fs::absolute(root, ec);
    if (ec) return {false, fmt::format("cannot use {} as the data directory: {}", root, ec.message())};
    fs::create_directories(absolute, ec);
    if (ec) return {false, fmt::format("cannot create the data directory {}: {}", absolute, ec.message())};
    if (!fs::is_directory(absolute, ec)) {
        return {false, fmt::format("cannot use {} as the data directory: it is not a directory", absolute)};
    }
    RootState& s = State();
    std::lock_guard lock(s.mutex);
    // Removes "." and ".." by text alone: "/a/./b/../c" is stored as "/a/c".
    s.root = absolute.lexically_normal();
    return {true, {}};
}

// Returns a copy made under the lock, so a SetRoot on another thread cannot change it in the
// caller's hands. The default is worked out afresh on each call until a root is set.
fs::path DataDirectory::Root() {
    {
        RootState& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.root.empty()) return s.root;
    }
    return DefaultRoot();
}

fs::path DataDirectory::DefaultRoot() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return fs::path(xdg) / kAppFolder;
    }
    return HomeDirectory() / ".local" / "share" / kAppFolder;
}

// An absolute path comes back unchanged, so resolving it a second time, as Move does through
// ReadAll and WriteAtomic, has no effect.
fs::path DataDirectory::Resolve(const fs::path& path) {
    if (path.is_absolute()) return path;
    return Root() / path;
}

// Uses the larger unit only when it divides evenly, so no message rounds: 65536 gives "64 KiB",
// 1572864 gives "1536 KiB" and 1500 gives "1500 bytes".
std::string DataDirectory::DescribeBytes(size_t bytes) {
    if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0) return fmt::format("{} MiB", bytes >> 20);
    if (bytes >= (size_t{1} << 10) && bytes % (size_t{1} << 10) == 0) return fmt::format("{} KiB", bytes >> 10);
    return fmt::format("{} bytes", bytes);
}

FileReadResult DataDirectory::ReadAll(const fs::path& path, size_t maxBytes) {
    const fs::path target = Resolve(path);
    FileReadResult result;
    FileDescriptor fd(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        result.notFound = errno == ENOENT;
        result.error = Failure("read", target, errno);
        return result;
    }
    // Gives the memory back as well as emptying the string, so a refused file leaves no large
    // buffer in the result.
    auto tooLarge = [&] {
        result.data.clear();
        result.data.shrink_to_fit();
        result.error = fmt::format("cannot read {}: it is larger than the {} cap for this kind of file", target,
                                   DescribeBytes(maxBytes));
        return result;
    };
    struct stat info {};
    if (::fstat(fd.get(), &info) == 0 && info.st_size > 0) {
        // A regular file says its size up front: one over the cap is refused before any read.
        if (static_cast<uintmax_t>(info.st_size) > maxBytes) return tooLarge();
        // Only saves reallocations; the loop below reads until the end of the file whatever size
        // was reported.
        result.data.reserve(static_cast<size_t>(info.st_size));
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.data.clear();
            result.error = Failure("read", target, errno);
            return result;
        }
        // Devices and files that grow while read have no size to check up front.
        if (static_cast<size_t>(n) > maxBytes - result.data.size()) return tooLarge();
        result.data.append(buffer, static_cast<size_t>(n));
    }
    result.ok = true;
    return result;
}

FileResult DataDirectory::WriteAtomic(const fs::path& path, std::string_view bytes) {
    const fs::path target = Resolve(path);
    if (target.filename().empty()) return {false, fmt::format("cannot write {}: not a file name", target)};
    const fs::path dir = DirectoryOf(target);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return {false, fmt::format("cannot write {}: {} (creating {})", target, ec.message(), dir)};

    // The temporary file sits beside the target because rename works only within one file system.
    // The name must match what IsTemporaryName looks for, or leftovers would not be cleared.
    // mkostemp writes its six characters over the X's in this string.
    std::string tempName = (dir / fmt::format(".{}.tmp-XXXXXX", target.filename().string())).string();
    FileDescriptor fd(::mkostemp(tempName.data(), O_CLOEXEC));
    if (fd.get() < 0) return {false, Failure("write", target, errno, "creating the temporary file")};

    // Removes the temporary file for a failure before the rename has succeeded. After that its
    // name no longer exists, so the last step does not use this.
    auto abandon = [&](int error, std::string_view step) {
        ::unlink(tempName.c_str());
        return FileResult{false, Failure("write", target, error, step)};
    };
    int error = 0;
    if (!WriteFully(fd.get(), bytes, error)) return abandon(error, "writing");
    // The contents must reach the disk before the rename; otherwise a power cut could leave the
    // target name on a file that is empty or incomplete.
    if (::fsync(fd.get()) != 0) return abandon(errno, "syncing");
    if (fd.Close() != 0) return abandon(errno, "closing");
    if (::rename(tempName.c_str(), target.c_str()) != 0) return abandon(errno, "renaming the temporary file");
    if (int syncError = SyncDirectory(dir); syncError != 0) {
        // The new contents are in place but may not survive a power cut.
        return {false, Failure("write", target, syncError, "syncing the directory after the rename")};
    }
    return {true, {}};
}

FileResult DataDirectory::Move(const fs::path& from, const fs::path& to) {
    const fs::path source = Resolve(from);
    const fs::path target = Resolve(to);
    if (::rename(source.c_str(), target.c_str()) == 0) {
        // The move has happened; a failed directory sync can only undo it after a power cut,
        // which leaves the file under its old name, so it is not reported as a failure.
        SyncDirectory(DirectoryOf(target));
        return {true, {}};
    }
    if (errno != EXDEV) {
        return {false, fmt::format("cannot move {} to {}: {}", source, target, Reason(errno))};
    }
    // Another file system: copy safely, then remove the original.
    FileReadResult read = ReadAll(source);
    if (!read.ok) return {false, read.error};
    FileResult written = WriteAtomic(target, read.data);
    if (!written.ok) return written;
    return Delete(source);
}

FileResult DataDirectory::Delete(const fs::path& path) {
    const fs::path target = Resolve(path);
    if (::unlink(target.c_str()) != 0 && errno != ENOENT) return {false, Failure("delete", target, errno)};
    return {true, {}};
}

// Looks at the link itself, so a symbolic link whose target is gone still counts as existing.
bool DataDirectory::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(Resolve(path), ec));
}

// Does not descend into subfolders, and a folder that cannot be opened gives 0.
int DataDirectory::RemoveTemporaryFiles(const fs::path& dir) {
    const fs::path folder = dir.empty() ? Root() : Resolve(dir);
    int removed = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code statError;
        // is_regular_file follows links, so links need their own test to be left alone.
        if (!IsTemporaryName(name) || !it->is_regular_file(statError) || it->is_symlink(statError)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

MoveAsideResult DataDirectory::MoveAside(const fs::path& path, std::string_view tag) {
    const fs::path source = Resolve(path);
    if (tag.empty() || tag.find('/') != std::string_view::npos) {
        return {false, {}, fmt::format("cannot move {} aside: the tag '{}' is not a plain name", source, tag)};
    }
    struct stat info {};
    // lstat does not follow links, so a dangling link can be moved aside too.
    if (::lstat(source.c_str(), &info) != 0) return {false, {}, Failure("move aside", source, errno)};

    const std::string stem = source.filename().string();
    for (int n = 1; n <= kMaxAsideNumber; ++n) {
        fs::path candidate = source.parent_path() / fmt::format("{}.{}-{}", stem, tag, n);
        int error = RenameNoReplace(source, candidate);
        // The rename itself finds out whether a number is free, leaving no gap between a check and
        // the move. With "prefs.json.bad-1" taken, tag "bad" goes on to "prefs.json.bad-2".
        if (error == EEXIST) continue;
        if (error != 0) {
            return {false, {}, fmt::format("cannot move {} aside to {}: {}", source, candidate, Reason(error))};
        }
        SyncDirectory(DirectoryOf(candidate));  // best effort, as in Move
        return {true, candidate, {}};
    }
    return {false, {}, fmt::format("cannot move {} aside: {}.{}-1 to -{} are all taken", source, stem, tag,
                                   kMaxAsideNumber)};
}

}  // namespace engine
