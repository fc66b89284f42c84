#include "app/AppOptions.h"

#include <charconv>

bool ParseScreenshotSpecs(AppOptions& options, std::string& error) {
    for (const std::string& spec : options.screenshotSpecs) {
        const size_t eq = spec.find('=');
        std::int64_t frame = 0;
        const char* end = spec.data() + (eq == std::string::npos ? spec.size() : eq);
        const auto [p, ec] = std::from_chars(spec.data(), end, frame);
        if (eq == std::string::npos || ec != std::errc() || p != end || frame < 1 || eq + 1 >= spec.size()) {
            error = "--screenshot \"" + spec + "\" is not FRAME=FILE.png with a frame number from 1";
            return false;
        }
        options.screenshots.push_back({frame, spec.substr(eq + 1)});
    }
    return true;
}
