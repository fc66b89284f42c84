#include "app/AppOptions.h"

#include <charconv>
#include <filesystem>

bool ParseScreenshotSpecs(const std::vector<std::string>& specs, std::vector<engine::ScreenshotRequest>& out,
                          std::string& error) {
    for (const std::string& spec : specs) {
        const size_t eq = spec.find('=');
        std::int64_t frame = 0;
        const char* end = spec.data() + (eq == std::string::npos ? spec.size() : eq);
        const auto [p, ec] = std::from_chars(spec.data(), end, frame);
        if (eq == std::string::npos || ec != std::errc() || p != end || frame < 1 || eq + 1 >= spec.size()) {
            error = "--screenshot \"" + spec + "\" is not FRAME=FILE.png with a frame number from 1";
            return false;
        }
        out.push_back({frame, spec.substr(eq + 1)});
    }
    return true;
}

bool ParseScreenshotSpecs(AppOptions& options, std::string& error) {
    return ParseScreenshotSpecs(options.screenshotSpecs, options.screenshots, error);
}

bool CheckRecordFile(const std::string& file, std::string& error) { return CheckOutputFile("--record", file, error); }

bool CheckOutputFile(const std::string& option, const std::string& file, std::string& error) {
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(file, ec);
    if (ec || file.empty()) {
        error = option + " \"" + file + "\" is not a file path";
        return false;
    }
    if (std::filesystem::is_directory(path, ec)) {
        error = option + " \"" + file + "\" is a folder, not a file";
        return false;
    }
    if (!std::filesystem::is_directory(path.parent_path(), ec)) {
        error = option + " \"" + file + "\": the folder " + path.parent_path().string() + " does not exist";
        return false;
    }
    return true;
}
