/*
 * Sends each line to stderr, to an optional file and to every registered LogCapture. Info, Warning
 * and Error all go through Write, which holds the same mutex that guards changes to the file, the
 * stderr level and the list of captures.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;  // the analytics start-up check may log from its continuation thread
    std::vector<LogCapture*> captures;
    std::ofstream file;
    LogLevel stderrLevel = LogLevel::Info;
};

LogState& State() {
    // Built on first use, so logging also works during static initialisation.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // Held across all the outputs, so lines from two threads keep one order everywhere. The mutex
    // is not recursive: nothing below may log.
    std::lock_guard lock(s.mutex);
    // Relies on the enum running from Info up to Error.
    if (level >= s.stderrLevel) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (s.file.is_open()) {
        s.file << '[' << Prefix(level) << "] " << text << '\n';
        // Flushed per line so that the last lines survive a crash.
        s.file.flush();
    }
    for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

void Log::SetFile(const std::filesystem::path& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return;
    std::error_code ec;
    // The error code keeps a failure from throwing; if the file then cannot be opened, Write skips
    // it.
    std::filesystem::create_directories(path.parent_path(), ec);
    s.file.open(path, std::ios::app);
}

void Log::SetStderrLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

LogCapture::LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Unregistered under the lock, before lines_ is destroyed, so Write cannot append to a dead
    // capture.
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    }));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
