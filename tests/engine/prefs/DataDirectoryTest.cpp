/*
 * Checks DataDirectory, which reads, writes, moves and deletes files under one root folder. Nearly
 * all tests start with a TempDataDirectory that serves as the root, then compare what the calls
 * report with what is really on disk. The recurring rules are that a failed call names the path
 * and the reason, that existing files survive it, and that no temporary file stays behind. Some
 * tests change state of the whole process, such as resource limits, a signal handler and
 * environment variables, and put it back before they end.
 */
#include "engine/files/DataDirectory.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/prefs/support/TempDataDirectory.h"

namespace engine {
namespace {

using test::TempDataDirectory;
using Strings = std::vector<std::string>;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The name is kept as a pointer and must outlive this object, as a literal does. The old value
    // is copied before the change, because setenv may invalidate what getenv returned. A null
    // value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // An empty optional means the variable did not exist, which is restored by unsetting it rather
    // than by giving it a blank value.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectoryTest, WriteAtomicReplacesTheFileAndReadAllReturnsEveryByte) {
    TempDataDirectory dir;
    // The length must be given, since the text holds a zero byte that would end a plain C string:
    // 5 + 1 + 6 + 2 makes 14 bytes.
    const std::string bytes("first\0second\xff\n", 14);
    // Puts a shorter file in place first, so that the next write has something to replace.
    ASSERT_TRUE(DataDirectory::WriteAtomic("save/slot.bin", "old").ok);
    FileResult written = DataDirectory::WriteAtomic("save/slot.bin", bytes);
    ASSERT_TRUE(written.ok) << written.error;

    FileReadResult read = DataDirectory::ReadAll("save/slot.bin");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.data, bytes);
    EXPECT_EQ(DataDirectory::ReadAll(dir / "save/slot.bin").data, bytes) << "absolute paths are used as they are";
    // The temporary file was renamed into place, not left beside it.
    EXPECT_EQ(TempDataDirectory::ReadFile(dir / "save/slot.bin"), bytes);
    // Exactly one entry in the folder means that two writes left no extra file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "save"), {}), 1);
}

// A write that fails half-way (here the file-size limit stops it) must leave the old file as it
// was and no temporary file behind.
TEST(DataDirectoryTest, FailedWriteKeepsTheOldFile) {
    TempDataDirectory dir;
    ASSERT_TRUE(DataDirectory::WriteAtomic("profile.json", "{\"zeni\":120}").ok);
    // At 64 KiB this is sixteen times the limit, so the write fails partway and not at its first
    // byte.
    const std::string large(64 * 1024, 'x');
    constexpr rlim_t kLimitBytes = 4096;

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
    // write fail with an error that the code can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. Keeping the hard limit lets an unprivileged process raise
    // the soft one again afterwards.
    rlimit small{kLimitBytes, old.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    FileResult written = DataDirectory::WriteAtomic("profile.json", large);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and handler are both back before the first check, so output from a failing check is
    // not cut by the small limit.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.error.find((dir / "profile.json").string()), std::string::npos) << written.error;
    EXPECT_NE(written.error.find("File too large"), std::string::npos) << written.error;
    EXPECT_EQ(dir.ReadRaw("profile.json"), "{\"zeni\":120}");
    // The partly written temporary file would show up as a second entry.
    EXPECT_EQ(dir.Entries(), Strings{"profile.json"});
}

TEST(DataDirectoryTest, OperationsReportThePathAndTheReason) {
    TempDataDirectory dir;
    std::filesystem::create_directory(dir / "folder");
    dir.WriteRaw("plain", "x");

    FileReadResult missing = DataDirectory::ReadAll("absent.json");
    EXPECT_FALSE(missing.ok);
    // Lets a caller tell a file that does not exist yet from one that can't be read; the folder
    // case below fails with this flag false.
    EXPECT_TRUE(missing.notFound);
    EXPECT_NE(missing.error.find((dir / "absent.json").string()), std::string::npos) << missing.error;
    EXPECT_NE(missing.error.find("No such file"), std::string::npos) << missing.error;

    FileReadResult folder = DataDirectory::ReadAll("folder");
    EXPECT_FALSE(folder.ok);
    EXPECT_FALSE(folder.notFound);
    EXPECT_NE(folder.error.find("Is a directory"), std::string::npos) << folder.error;

    // The target name is taken by a directory, so the new content can't be put in its place and
    // must be cleaned up.
    FileResult intoFolder = DataDirectory::WriteAtomic("folder", "x");
    EXPECT_FALSE(intoFolder.ok);
    EXPECT_NE(intoFolder.error.find((dir / "folder").string()), std::string::npos) << intoFolder.error;

    // A regular file stands where the parent folder would have to be, so the folder can't be
    // created.
    FileResult underFile = DataDirectory::WriteAtomic("plain/inner.json", "x");
    EXPECT_FALSE(underFile.ok);
    EXPECT_NE(underFile.error.find("plain/inner.json"), std::string::npos) << underFile.error;

    FileResult moveMissing = DataDirectory::Move("absent.json", "other.json");
    EXPECT_FALSE(moveMissing.ok);
    EXPECT_NE(moveMissing.error.find("absent.json"), std::string::npos) << moveMissing.error;

    // The folder is empty, so it could have been removed; Delete refuses it because it is not a
    // file.
    FileResult deleteFolder = DataDirectory::Delete("folder");
    EXPECT_FALSE(deleteFolder.ok);
    EXPECT_NE(deleteFolder.error.find((dir / "folder").string()), std::string::npos) << deleteFolder.error;

    // Failed writes left no temporary files behind.
    EXPECT_EQ(dir.Entries(), (Strings{"folder", "plain"}));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
}

TEST(DataDirectoryTest, MoveDeleteAndExists) {
    TempDataDirectory dir;
    dir.WriteRaw("a", "new");
    dir.WriteRaw("b", "old");

    EXPECT_TRUE(DataDirectory::Exists("a"));
    // Move overwrites an existing target, unlike MoveAside, which looks for a free name.
    ASSERT_TRUE(DataDirectory::Move("a", "b").ok);
    EXPECT_FALSE(DataDirectory::Exists("a"));
    EXPECT_EQ(dir.ReadRaw("b"), "new");

    ASSERT_TRUE(DataDirectory::Delete("b").ok);
    EXPECT_FALSE(DataDirectory::Exists("b"));
    EXPECT_TRUE(DataDirectory::Delete("b").ok) << "a file already gone is not an error";
}

TEST(DataDirectoryTest, MoveAsideTakesTheFirstFreeNumberAndOverwritesNothing) {
    TempDataDirectory dir;
    dir.WriteRaw("prefs.json.damaged-1", "earlier damage");
    dir.WriteRaw("prefs.json.damaged-3", "later damage");
    // Damaged content may hold zero bytes, so the length of 20 is explicit and the comparison
    // below covers the part after the zero.
    const std::string damaged("{\"version\":1,\"in\0ts\"", 20);
    dir.WriteRaw("prefs.json", damaged);

    // Numbers 1 and 3 are taken, so the gap at 2 is used instead of counting on from the highest.
    MoveAsideResult aside = DataDirectory::MoveAside("prefs.json", "damaged");
    ASSERT_TRUE(aside.ok) << aside.error;
    EXPECT_EQ(aside.movedTo, dir / "prefs.json.damaged-2");
    EXPECT_EQ(dir.ReadRaw("prefs.json.damaged-2"), damaged);
    EXPECT_EQ(dir.ReadRaw("prefs.json.damaged-1"), "earlier damage");
    EXPECT_EQ(dir.ReadRaw("prefs.json.damaged-3"), "later damage");
    EXPECT_FALSE(DataDirectory::Exists("prefs.json"));

    // The file has just been moved away, so there is nothing left to move and the error names the
    // missing source.
    MoveAsideResult again = DataDirectory::MoveAside("prefs.json", "damaged");
    EXPECT_FALSE(again.ok);
    EXPECT_NE(again.error.find((dir / "prefs.json").string()), std::string::npos) << again.error;

    dir.WriteRaw("x", "x");
    // The label becomes part of a file name, so one that holds a path separator is refused before
    // it can lead out of the folder.
    EXPECT_FALSE(DataDirectory::MoveAside("x", "../escape").ok);
    EXPECT_FALSE(DataDirectory::MoveAside("x", "").ok);
    EXPECT_EQ(dir.ReadRaw("x"), "x");
}

TEST(DataDirectoryTest, SetRootCreatesTheDirectoryAndKeepsTheOldRootOnFailure) {
    TempDataDirectory dir;
    const std::filesystem::path nested = dir / "a/b/data";
    // None of the three levels exists yet, so SetRoot has to create the parents as well.
    ASSERT_TRUE(DataDirectory::SetRoot(nested).ok);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(DataDirectory::Root(), nested);
    EXPECT_EQ(DataDirectory::Resolve("prefs.json"), nested / "prefs.json");

    dir.WriteRaw("file", "x");
    // A regular file can't serve as the root. The call fails and the earlier root stays in force,
    // so later relative paths still resolve.
    FileResult onFile = DataDirectory::SetRoot(dir / "file");
    EXPECT_FALSE(onFile.ok);
    EXPECT_NE(onFile.error.find((dir / "file").string()), std::string::npos) << onFile.error;
    EXPECT_EQ(DataDirectory::Root(), nested);
    EXPECT_FALSE(DataDirectory::SetRoot("").ok);
}

TEST(DataDirectoryTest, DefaultRootFollowsXdgDataHomeWhenItIsAbsolute) {
    // Fixes the home folder so that the fallback path doesn't depend on who runs the test.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(DataDirectory::DefaultRoot(), std::filesystem::path("/srv/data/auraduel"));
    }
    // The cast gives all list elements the same type; a bare nullptr among the strings would not
    // compile. The null entry unsets the variable, and the relative path is ignored because only
    // an absolute one counts.
    for (const char* ignored : {"relative/data", "", static_cast<const char*>(nullptr)}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(DataDirectory::DefaultRoot(), std::filesystem::path("/home/player/.local/share/auraduel"))
            << (ignored ? ignored : "(unset)");
    }
}

TEST(DataDirectoryTest, ReadsRefuseFilesOverTheirCapBeforeHoldingThem) {
    TempDataDirectory dir;
    dir.WriteRaw("small", std::string(100, 'x'));
    // The cap is inclusive: 100 bytes pass with a cap of 100.
    EXPECT_TRUE(DataDirectory::ReadAll("small", 100).ok);
    // One byte over: refused, the message names the cap.
    const FileReadResult over = DataDirectory::ReadAll("small", 99);
    EXPECT_FALSE(over.ok);
    // A refused read hands back no partial data that a caller could take for the whole file.
    EXPECT_TRUE(over.data.empty());
    EXPECT_NE(over.error.find("larger than the 99 bytes cap"), std::string::npos) << over.error;

    // An 8 GB sparse file: its size says so up front, nothing is read.
    {
        // The inner block closes the stream at once, leaving an empty file to be resized.
        std::ofstream sparse(dir / "sparse", std::ios::binary);
    }
    // Growing the file this way writes no data. The wide type is needed because 8 << 30 does not
    // fit in a 32-bit int.
    std::filesystem::resize_file(dir / "sparse", std::uintmax_t{8} << 30);
    const FileReadResult huge = DataDirectory::ReadAll("sparse");
    EXPECT_FALSE(huge.ok);
    EXPECT_NE(huge.error.find("larger than the 64 MiB cap"), std::string::npos) << huge.error;

    // A link to an endless device has no size up front: the read stops at the cap.
    std::filesystem::create_symlink("/dev/zero", dir / "endless");
    // The small cap, 64 KiB by the message below, keeps this read short, as the device would go on
    // delivering zeros.
    const FileReadResult endless = DataDirectory::ReadAll("endless", DataDirectory::kSmallFileReadCap);
    EXPECT_FALSE(endless.ok);
    EXPECT_NE(endless.error.find("larger than the 64 KiB cap"), std::string::npos) << endless.error;
}

TEST(DataDirectoryTest, TemporaryFilesOfInterruptedWritesAreRemovedAndNothingElse) {
    TempDataDirectory dir;
    // The names to remove share one pattern: a leading dot, then the target's name, then ".tmp-"
    // and exactly six letters or digits.
    for (const char* name : {".prefs.json.tmp-a1B2c3", ".prefs.json.bak.tmp-ZZZZZZ", ".mwovjt.tmp-000000"}) dir.WriteRaw(name, "half");
    // Near misses that must stay: two names lack the marker, "notes.tmp-abcdef" has no leading
    // dot, one ends in only three characters, and one has an underscore among its six.
    for (const char* name : {"prefs.json", ".hidden", "notes.tmp-abcdef", ".prefs.json.tmp-abc", ".x.tmp-abc_ef"}) dir.WriteRaw(name, "mine");
    // The name fits the pattern fully, but it is a directory, and only files are removed; hence
    // the count of 3.
    std::filesystem::create_directory(dir / ".folder.tmp-abcdef");
    EXPECT_EQ(DataDirectory::RemoveTemporaryFiles(), 3);
    EXPECT_EQ(dir.Entries(), (Strings{".folder.tmp-abcdef", ".hidden", ".prefs.json.tmp-abc", ".x.tmp-abc_ef", "notes.tmp-abcdef",
                                      "prefs.json"}));
}

}  // namespace
}  // namespace engine
