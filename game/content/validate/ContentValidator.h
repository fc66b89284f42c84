#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

/// One thing wrong with the authored content: the file (relative to the content folder), the
/// field path inside it ("records[3].prefab"; empty for the whole file) and what is wrong.
struct ContentFinding {
    std::string file;
    std::string field;
    std::string problem;
    /// "DataTable/ConfigFighter.json: records[3].level_data: ..." as `auraduel validate` prints it.
    std::string ToString() const;
};

/// Checks a content folder the way the game would use it, without starting the game: every
/// table, fighter form, the skeleton, the sound definitions and the key bindings read strictly;
/// every name one file gives another resolves (forms, skins, animations, prefabs, sounds, maps),
/// each form has a hit record for every attack it deals, and the numbers make sense (times in
/// order, costs within the form's KI, HP and AI delays positive, ids unique). Registers the
/// game's prefabs with the engine's resources and points them at `contentDir`.
class ContentValidator {
public:
    static std::vector<ContentFinding> Validate(const std::filesystem::path& contentDir);
};

}  // namespace content
