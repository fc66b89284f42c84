#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// One line as it was logged.
struct LogLine {
    LogLevel level;
    std::string text;
};

/// The engine log: info, warning and error lines to stderr and, once a data directory is known,
/// to a log file there. Tests capture lines with LogCapture.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    template <class... Args>
    static void Infof(fmt::format_string<Args...> f, Args&&... args) { Info(fmt::format(f, std::forward<Args>(args)...)); }
    template <class... Args>
    static void Warningf(fmt::format_string<Args...> f, Args&&... args) { Warning(fmt::format(f, std::forward<Args>(args)...)); }
    template <class... Args>
    static void Errorf(fmt::format_string<Args...> f, Args&&... args) { Error(fmt::format(f, std::forward<Args>(args)...)); }

    /// Also appends every line to this file (created if needed); an empty path stops it.
    static void SetFile(const std::filesystem::path& path);
    /// Lines below this level are not echoed to stderr (they still reach captures and the file).
    static void SetStderrLevel(LogLevel level);

    static void Write(LogLevel level, std::string_view text);
};

/// Records every line logged while it lives; used by tests to read what the game reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    /// Number of captured lines of this level whose text contains the fragment.
    int Count(LogLevel level, std::string_view fragment) const;
    /// True when any captured line, of any level, contains the fragment.
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
