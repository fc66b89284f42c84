/*
 * Answers three requests to the desktop: an identifier for the machine, opening the store page,
 * and quitting. The identifier is searched for once, first in the machine id files, then in the
 * kept file, and is generated if neither has one; the member copy serves later calls. Opening the
 * page checks the URL, then the display, and only then starts a child process, whose pid is held
 * until a later open or the destructor collects it. Each way an open can end logs one line and
 * returns the same text to the caller.
 */
#include "engine/services/DesktopDeviceService.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/wait.h>

#include <fmt/format.h>
#include <fmt/std.h>

#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/services/Sha256.h"

extern char** environ;

namespace engine {
namespace {

// The machine id must not be usable as a tracking id across programs, so ours is a keyed hash
// of it under a key of our own (the practice machine-id(5) asks for).
constexpr std::string_view kMachineIdKey = "auraduel device identifier v1";
constexpr std::size_t kMachineIdLength = 32;  // hexadecimal digits in /etc/machine-id
// Each byte gives two hexadecimal digits, so 32 digits need 16 bytes.
constexpr std::size_t kRandomIdBytes = DesktopDeviceService::kIdentifierLength / 2;
constexpr std::size_t kShownUrlCharacters = 200;  // of a rejected URL, in the log

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A string of zeros has the right shape but would be shared by every machine that has it, so it
// does not count as an id.
bool IsHexId(std::string_view text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), IsHex) &&
           text.find_first_not_of('0') != std::string_view::npos;
}

// A machine id as systemd and D-Bus write it, in lower case, or nothing if the file holds none.
std::optional<std::string> ReadMachineId(const std::filesystem::path& file) {
    FileReadResult read = DataDirectory::ReadAll(file, DataDirectory::kSmallFileReadCap);
    if (!read.ok) return std::nullopt;
    std::string_view id = Trim(read.data);
    if (!IsHexId(id, kMachineIdLength)) return std::nullopt;
    // Lower case before hashing, because the same id in upper case would hash to a different
    // identifier.
    return ToLower(id);
}

std::string RandomIdentifier() {
    std::uint8_t bytes[kRandomIdBytes] = {};
    std::size_t filled = 0;
    // getrandom may return fewer bytes than asked for or be interrupted by a signal, so the loop
    // carries on from the bytes already filled; any other error leaves the buffer short.
    while (filled < sizeof bytes) {
        ssize_t n = ::getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    if (filled < sizeof bytes) {
        std::random_device device;  // the kernel's pool by another route
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(device());
    }
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::string id;
    for (std::uint8_t byte : bytes) {
        id.push_back(kHexDigits[byte >> 4]);
        id.push_back(kHexDigits[byte & 0x0f]);
    }
    return id;
}

// Shows untrusted text in a log line without letting it break the line.
std::string Printable(std::string_view text) {
    std::string shown;
    for (char c : text.substr(0, kShownUrlCharacters)) {
        const auto byte = static_cast<unsigned char>(c);
        // Quotes and backslashes are escaped too, so the text cannot close the quotes around it in
        // the log and an escape cannot be mistaken for literal text; a newline comes out as \x0a.
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            shown.push_back(c);
        } else {
            shown += fmt::format("\\x{:02x}", byte);
        }
    }
    if (text.size() > kShownUrlCharacters) shown += "...";
    return shown;
}

// Characters a store URL may hold as they are: letters, digits, the unreserved marks and the
// delimiters a store address needs. Everything else has to be percent-encoded, which keeps
// quotes, spaces, '$', '`' and the like away from the opener.
bool IsAllowedUrlCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("-._~:/?#[]@&=+,%").find(c) != std::string_view::npos;
}

bool IsValidHost(std::string_view host) {
    if (host.empty()) return false;
    if (host.front() == '[') {
        return host.size() > 2 && host.back() == ']' &&
               std::all_of(host.begin() + 1, host.end() - 1, [](char c) { return IsHex(c) || c == ':' || c == '.'; });
    }
    if (!std::isalnum(static_cast<unsigned char>(host.front()))) return false;
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; });
}

// What makes `url` unfit to hand to the desktop's opener, if anything.
std::optional<std::string> UrlProblem(std::string_view url) {
    if (url.empty()) return std::string("no store page URL is set");
    if (url.size() > DesktopDeviceService::kMaxUrlLength) {
        return fmt::format("it is longer than {} characters", DesktopDeviceService::kMaxUrlLength);
    }
    // This runs before the address is taken apart, so the scheme, port and host checks below see
    // only allowed characters.
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (!IsAllowedUrlCharacter(url[i])) {
            return fmt::format("character '{}' at position {} must be percent-encoded", Printable(url.substr(i, 1)), i);
        }
        // The size test comes first so that the two digits are read only when they exist: in "a%4"
        // the percent sign is at 1, 1 + 2 equals the size 3, and the URL is refused.
        if (url[i] == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2]))) {
            return fmt::format("the '%' at position {} is not followed by two hexadecimal digits", i);
        }
    }
    const std::size_t schemeEnd = url.find("://");
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    if (schemeEnd == std::string_view::npos || (scheme != "http" && scheme != "https")) {
        return std::string("only http and https addresses are opened");
    }
    std::string_view authority = url.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (authority.empty()) return std::string("it has no host");
    if (authority.find('@') != std::string_view::npos) return std::string("it carries a user name");
    std::string_view host = authority;
    // A colon separates a port only if no ']' follows it. In "[::1]:8080" the last colon gives
    // port 8080 and host "[::1]"; in "[::1]" it lies inside the brackets, so the whole text is the
    // host.
    if (const std::size_t colon = authority.rfind(':');
        colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            })) {
            return fmt::format("the port '{}' is not a number", Printable(port));
        }
        host = authority.substr(0, colon);
    }
    if (!IsValidHost(host)) return fmt::format("the host '{}' is not a host name", Printable(host));
    return std::nullopt;
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value != nullptr && value[0] != '\0') return true;
    }
    return false;
}

}  // namespace

DesktopDeviceService::DesktopDeviceService(DesktopDeviceDef def) : def_(std::move(def)) {}

DesktopDeviceService::~DesktopDeviceService() { ReapOpeners(); }

std::string DesktopDeviceService::UniqueIdentifier() {
    // Empty means not looked up yet. Keeping the result also holds a generated id steady for the
    // run when it could not be written to disk.
    if (identifier_.empty()) identifier_ = FindIdentifier();
    return identifier_;
}

std::string DesktopDeviceService::FindIdentifier() {
    for (const std::filesystem::path& file : def_.machineIdFiles) {
        if (std::optional<std::string> machineId = ReadMachineId(file)) {
            return Sha256::ToHex(Sha256::Hmac(kMachineIdKey, *machineId)).substr(0, kIdentifierLength);
        }
    }
    return KeptIdentifier();
}

std::string DesktopDeviceService::KeptIdentifier() {
    const std::filesystem::path path = DataDirectory::Resolve(def_.idFile);
    FileReadResult read = DataDirectory::ReadAll(def_.idFile, DataDirectory::kSmallFileReadCap);
    if (read.ok && IsHexId(Trim(read.data), kIdentifierLength)) return ToLower(Trim(read.data));

    std::string id = RandomIdentifier();
    // A missing file needs no rescue and goes straight to the write. One that exists but cannot be
    // read, or holds something else, is moved away first.
    if (!read.notFound) {
        // Whatever is there is not ours to overwrite: keep it for inspection.
        const std::string problem = read.ok ? std::string("it does not hold a device id") : read.error;
        MoveAsideResult aside = DataDirectory::MoveAside(def_.idFile, "damaged");
        if (!aside.ok) {
            Log::Errorf("device: {} is damaged ({}) and could not be moved aside ({}); using a new device id "
                        "for this run only",
                        path, problem, aside.error);
            // Returning before the write leaves the file that could not be moved untouched.
            return id;
        }
        Log::Errorf("device: {} is damaged ({}); moved it aside to {} and generated a new device id", path, problem,
                    aside.movedTo);
    }
    if (FileResult kept = DataDirectory::WriteAtomic(def_.idFile, id + "\n"); !kept.ok) {
        Log::Errorf("device: could not keep the new device id, so it will change next run: {}", kept.error);
    }
    return id;
}

StorePageResult DesktopDeviceService::OpenStorePage() {
    const std::string& url = def_.storeUrl;
    // The URL is checked before the display, so a bad one is reported as rejected even on a
    // machine without a screen. Past this point it holds only printable characters and is logged
    // as it is.
    if (std::optional<std::string> problem = UrlProblem(url)) {
        std::string line = fmt::format("device: not opening the store page \"{}\": {}", Printable(url), *problem);
        Log::Error(line);
        return {StorePageOutcome::Rejected, std::move(line)};
    }
    if (!def_.displayAvailable.value_or(HasDisplay())) {
        std::string line = fmt::format("device: the store page is {} (no display to open it on)", url);
        Log::Info(line);
        return {StorePageOutcome::Logged, std::move(line)};
    }

    // Openers from earlier calls that have finished are collected here, so they do not pile up as
    // zombies while the game runs.
    ReapOpeners();
    // The URL goes to the opener as one argument of a program started directly: no shell ever
    // reads it.
    std::string program = def_.urlOpener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    int error = ::posix_spawn_file_actions_init(&actions);
    if (error == 0) {
        // The opener sees end of file on its standard input instead of competing for the game's.
        error = ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        pid_t pid = 0;
        // posix_spawnp returns the error number itself rather than setting errno, so one variable
        // carries the first failure of these calls to the message below.
        if (error == 0) error = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
        ::posix_spawn_file_actions_destroy(&actions);
        if (error == 0) openers_.push_back(pid);
    }
    if (error != 0) {
        std::string line = fmt::format("device: cannot open the store page {}: cannot start {}: {}", url, program,
                                       std::system_category().message(error));
        Log::Error(line);
        return {StorePageOutcome::Failed, std::move(line)};
    }
    std::string line = fmt::format("device: opening the store page {}", url);
    Log::Info(line);
    return {StorePageOutcome::Launched, std::move(line)};
}

// Only sets a flag, which the end-of-frame system polls to end the run; it is atomic because
// QuitRequested may be called from any thread.
void DesktopDeviceService::Quit() { quitRequested_.store(true); }

bool DesktopDeviceService::QuitRequested() const { return quitRequested_.load(); }

void DesktopDeviceService::ReapOpeners() {
    std::erase_if(openers_, [](pid_t pid) {
        int status = 0;
        // WNOHANG makes waitpid return 0 at once for a child still running, which stays in the
        // list; the pid of a finished child, or -1, drops the entry.
        return ::waitpid(pid, &status, WNOHANG) != 0;  // finished, or already collected elsewhere
    });
}

}  // namespace engine
