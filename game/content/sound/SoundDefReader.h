#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/sound/SoundDef.h"

namespace content::sound {

/// The sounds of one file, and what was wrong with the others.
struct SoundFileRead {
    std::vector<SoundDef> sounds;
    std::vector<std::string> errors;  // "<file>: <field path>: <problem>", one per broken sound
};

/// Reads sound descriptions from content/sound/*.json, strictly: a field of the wrong type, out
/// of range, misspelt or unknown is an error naming the file and the field, and that sound is
/// left out while the others are read. A file holds {"sounds": [...]} and may hold
/// "instruments" that all its sounds can play; each sound is named
/// "<file stem>/<name>". The format is described in content/sound/README.md.
class SoundDefReader {
public:
    static constexpr int kSampleRate = 44100;  // Hz, every synthesized clip

    /// Reads a file; its stem is the group of its sounds' names.
    static SoundFileRead ReadFile(const std::filesystem::path& file);
    /// Reads JSON text; `origin` names it in errors and `group` prefixes the names.
    static SoundFileRead ReadText(std::string_view text, const std::string& origin, const std::string& group);
    /// The frequency of a note name in equal temperament, A4 = 440 Hz: "C4", "F#2", "Bb5",
    /// octaves -1..9; nothing for anything else.
    static std::optional<float> NoteFrequency(std::string_view name);
};

}  // namespace content::sound
