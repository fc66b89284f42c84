/*
 * Checks and converts text given on the command line before a run starts. Each function returns
 * false with a message quoting the offending text, so the caller can print it and stop. Screenshot
 * specs and audio words are parsed into the values the engine takes, while the file checks only
 * look at the disk and create nothing.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <filesystem>
#include <string_view>

#include "engine/audio/AudioDevice.h"

bool ParseScreenshotSpecs(const std::vector<std::string>& specs, std::vector<engine::ScreenshotRequest>& out,
                          std::string& error) {
    for (const std::string& spec : specs) {
        const size_t eq = spec.find('=');
        std::int64_t frame = 0;
        const char* end = spec.data() + (eq == std::string::npos ? spec.size() : eq);
        const auto [p, ec] = std::from_chars(spec.data(), end, frame);
        // For "30=shot.png" the number must fill everything before the first '=', giving frame 30
        // and file "shot.png". "30x=a.png" stops short of the '=', "0=a.png" is below 1 and "30="
        // names no file, so all three are refused. Requests from earlier specs stay in `out`.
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

bool ParseAudioParts(const std::string& list, unsigned& parts, std::string& error) {
    struct Word {
        std::string_view word;
        engine::AudioPart part;
    };
    static constexpr Word kWords[] = {{"music", engine::AudioPart::Music},
                                      {"announcer", engine::AudioPart::Voice},
                                      {"effects", engine::AudioPart::Effects},
                                      {"hits", engine::AudioPart::Impacts}};
    parts = 0;
    std::string_view rest = list;
    while (true) {
        const size_t comma = rest.find(',');
        const std::string_view word = rest.substr(0, comma);
        const Word* known = nullptr;
        for (const Word& w : kWords) {
            if (w.word == word) known = &w;
        }
        // An empty word matches nothing, so an empty list, "music," and "music,,hits" are errors.
        // Repeating a word only sets its bit again.
        if (!known) {
            error = "--audio-only \"" + list + "\": \"" + std::string(word) +
                    "\" is not one of music, announcer, effects, hits";
            return false;
        }
        parts |= 1u << static_cast<unsigned>(known->part);
        if (comma == std::string_view::npos) return true;
        rest = rest.substr(comma + 1);
    }
}

bool CheckRecordFile(const std::string& file, std::string& error) { return CheckOutputFile("--record", file, error); }

bool CheckOutputFile(const std::string& option, const std::string& file, std::string& error) {
    std::error_code ec;
    // Made absolute so that a bare name such as "fight.rep" gets the current directory as its
    // parent for the folder check below.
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
