/*
 * Runs the desktop device service against real files in a temporary data directory and checks the
 * results, files and log lines it leaves. The identifier tests follow its sources in order: the
 * listed machine id files, then a kept device_id, then a generated value that is written back. The
 * store page tests cover which addresses pass, what is logged without a display, and how the
 * opener process receives the address.
 */
#include "engine/services/DesktopDeviceService.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/core/Log.h"
#include "engine/prefs/support/TempDataDirectory.h"

namespace engine {
namespace {

using test::TempDataDirectory;

constexpr const char* kMachineId = "4c4c4544005a3510804bb4c04f585132";

bool IsIdentifier(const std::string& id) {
    return id.size() == DesktopDeviceService::kIdentifierLength &&
           id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class DesktopDeviceServiceTest : public ::testing::Test {
protected:
    // A device that reads only the given machine id files and has no display.
    DesktopDeviceDef Def(std::vector<std::filesystem::path> machineIdFiles) const {
        DesktopDeviceDef def;
        def.machineIdFiles = std::move(machineIdFiles);
        // Without a display an accepted address is logged instead of being handed to an opener, so
        // tests using this default start no process.
        def.displayAvailable = false;
        return def;
    }

    TempDataDirectory dir;
    LogCapture log;
};

TEST_F(DesktopDeviceServiceTest, TheIdentifierIsAStableHashOfTheMachineId) {
    dir.WriteRaw("machine-id", std::string(kMachineId) + "\n");
    // The upper-case copy also lacks the final newline, so equal identifiers show that neither
    // letter case nor the newline enters the hash.
    dir.WriteRaw("machine-id-upper", "4C4C4544005A3510804BB4C04F585132");
    dir.WriteRaw("other-machine-id", "0123456789abcdef0123456789abcdef\n");

    const std::string id = DesktopDeviceService(Def({dir / "machine-id"})).UniqueIdentifier();
    EXPECT_TRUE(IsIdentifier(id)) << id;
    EXPECT_EQ(id.find(std::string(kMachineId).substr(0, 8)), std::string::npos) << "the machine id shows through";
    EXPECT_EQ(DesktopDeviceService(Def({dir / "machine-id"})).UniqueIdentifier(), id);
    EXPECT_EQ(DesktopDeviceService(Def({dir / "machine-id-upper"})).UniqueIdentifier(), id);
    EXPECT_NE(DesktopDeviceService(Def({dir / "other-machine-id"})).UniqueIdentifier(), id);
    EXPECT_FALSE(DataDirectory::Exists("device_id")) << "nothing needs keeping when the machine has an id";
}

TEST_F(DesktopDeviceServiceTest, UnusableMachineIdFilesAreSkipped) {
    dir.WriteRaw("empty", "");
    dir.WriteRaw("uninitialized", "uninitialized\n");
    dir.WriteRaw("zeros", "00000000000000000000000000000000\n");
    dir.WriteRaw("short", "4c4c4544\n");
    dir.WriteRaw("dbus-machine-id", kMachineId);

    const std::string fromDbus = DesktopDeviceService(Def({dir / "dbus-machine-id"})).UniqueIdentifier();
    // Five unusable candidates come before the good file. Accepting one of them would give another
    // hash, and giving up early a generated value, so equality with fromDbus rules out both.
    DesktopDeviceService device(Def({dir / "absent", dir / "empty", dir / "uninitialized", dir / "zeros",
                                     dir / "short", dir / "dbus-machine-id"}));
    EXPECT_EQ(device.UniqueIdentifier(), fromDbus);
}

TEST_F(DesktopDeviceServiceTest, WithoutAMachineIdAGeneratedIdentifierIsKept) {
    const std::string id = DesktopDeviceService(Def({dir / "absent"})).UniqueIdentifier();
    EXPECT_TRUE(IsIdentifier(id)) << id;
    EXPECT_EQ(dir.ReadRaw("device_id"), id + "\n");
    // This service has no machine id files at all, so the same value can only come from device_id,
    // read back without its newline.
    EXPECT_EQ(DesktopDeviceService(Def({})).UniqueIdentifier(), id);

    // A second temporary directory takes over as the data directory while the first still exists.
    // No device_id is found there, so a different value must be generated.
    TempDataDirectory otherDevice;
    const std::string otherId = DesktopDeviceService(Def({})).UniqueIdentifier();
    EXPECT_TRUE(IsIdentifier(otherId));
    EXPECT_NE(otherId, id);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

TEST_F(DesktopDeviceServiceTest, ADamagedKeptIdentifierIsMovedAsideAndReplaced) {
    dir.WriteRaw("device_id", "not an id\n");
    DesktopDeviceService device(Def({}));
    const std::string id = device.UniqueIdentifier();
    EXPECT_TRUE(IsIdentifier(id)) << id;
    EXPECT_EQ(dir.ReadRaw("device_id.damaged-1"), "not an id\n");
    EXPECT_EQ(dir.ReadRaw("device_id"), id + "\n");
    EXPECT_EQ(log.Count(LogLevel::Error, (dir / "device_id").string()), 1);
    EXPECT_EQ(device.UniqueIdentifier(), id);
}

TEST_F(DesktopDeviceServiceTest, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        const char* url;
        StorePageOutcome outcome;
    };
    // Accepted rows show a scheme in either letter case, a numeric port, a bracketed IPv6 host and
    // a well-formed percent escape. Rejected rows include other schemes, a leading dash, an empty
    // host, spaces, quotes, line breaks, a bad escape, user information and a port that is not a
    // number.
    const Case cases[] = {
        {"https://store.example.com/apps/aura-duel?id=com.example.auraduel&hl=en_GB#reviews", StorePageOutcome::Logged},
        {"HTTP://store.example.com:8080/app", StorePageOutcome::Logged},
        {"https://[2001:db8::1]/app", StorePageOutcome::Logged},
        {"https://store.example.com/a%20b", StorePageOutcome::Logged},
        {"", StorePageOutcome::Rejected},
        {"file:///etc/passwd", StorePageOutcome::Rejected},
        {"javascript:alert(1)", StorePageOutcome::Rejected},
        {"market://details?id=com.example", StorePageOutcome::Rejected},
        {"-https://store.example.com", StorePageOutcome::Rejected},
        {"https://", StorePageOutcome::Rejected},
        {"https://store.example.com/app; rm -rf ~", StorePageOutcome::Rejected},
        {"https://store.example.com/$(reboot)", StorePageOutcome::Rejected},
        {"https://store.example.com/`id`", StorePageOutcome::Rejected},
        {"https://store.example.com/\"quoted\"", StorePageOutcome::Rejected},
        {"https://store.example.com/app\nsecond line", StorePageOutcome::Rejected},
        {"https://store.example.com/%zz", StorePageOutcome::Rejected},
        {"https://user@store.example.com/", StorePageOutcome::Rejected},
        {"https://store.example.com:port/", StorePageOutcome::Rejected},
        {"https://-store.example.com/", StorePageOutcome::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        DesktopDeviceDef def = Def({});
        def.storeUrl = c.url;
        log.Clear();
        StorePageResult result = DesktopDeviceService(def).OpenStorePage();
        EXPECT_EQ(result.outcome, c.outcome) << result.message;
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, result.message);
        EXPECT_EQ(log.lines()[0].level, c.outcome == StorePageOutcome::Logged ? LogLevel::Info : LogLevel::Error);
        // Holds even for the address with a line break in it: the message must stay a single log
        // line.
        EXPECT_EQ(result.message.find('\n'), std::string::npos);
    }
    DesktopDeviceDef def = Def({});
    // The prefix is 26 characters long, so this address is 26 over the limit and otherwise well
    // formed.
    def.storeUrl = std::string("https://store.example.com/") + std::string(DesktopDeviceService::kMaxUrlLength, 'a');
    EXPECT_EQ(DesktopDeviceService(def).OpenStorePage().outcome, StorePageOutcome::Rejected);
}

// The URL reaches the opener as exactly one argument, with nothing in between to interpret it.
TEST_F(DesktopDeviceServiceTest, TheOpenerIsStartedDirectlyWithTheUrlAsItsOnlyArgument) {
    const std::filesystem::path opener = dir / "opener";
    // Writes its argument count, a newline and its first argument to a file named opened beside
    // itself. Splitting the address would change the count, and altering it would change the text.
    dir.WriteRaw("opener", "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/opened\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    DesktopDeviceDef def = Def({});
    def.storeUrl = "https://store.example.com/app?id=aura&ref=menu+rate,x#top";
    def.urlOpener = opener.string();
    def.displayAvailable = true;
    DesktopDeviceService device(def);
    StorePageResult result = device.OpenStorePage();
    ASSERT_EQ(result.outcome, StorePageOutcome::Launched) << result.message;
    int status = 0;
    // Launched says only that the opener was started, so its exit is awaited before the file it
    // writes is read.
    ASSERT_GT(::waitpid(-1, &status, 0), 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(dir.ReadRaw("opened"), "1\n" + def.storeUrl);

    def.urlOpener = (dir / "no-such-opener").string();
    StorePageResult failed = DesktopDeviceService(def).OpenStorePage();
    // A missing program is reported by the call itself as Failed, with the path and the system's
    // error text, rather than as Launched with a child that dies later.
    EXPECT_EQ(failed.outcome, StorePageOutcome::Failed);
    EXPECT_NE(failed.message.find("no-such-opener"), std::string::npos) << failed.message;
    EXPECT_NE(failed.message.find("No such file"), std::string::npos) << failed.message;
}

TEST_F(DesktopDeviceServiceTest, QuitRaisesTheFlagTheFrameLoopReads) {
    DesktopDeviceService device(Def({}));
    EXPECT_FALSE(device.QuitRequested());
    device.Quit();
    EXPECT_TRUE(device.QuitRequested());
}

}  // namespace
}  // namespace engine
