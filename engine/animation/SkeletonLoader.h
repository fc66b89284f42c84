#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/SkeletonData.h"

namespace engine {

/// The outcome of loading a skeleton: the data, or an error of the form
/// "<file>: <key path>: <what is wrong>", e.g.
/// "content/skeletons/humanoid.json: animations.Atk_Combo_0.bones.arm_r.rotate[2].time: expected number".
struct SkeletonLoadResult {
    std::shared_ptr<const SkeletonData> data;  ///< null when loading failed
    std::string error;                         ///< empty on success
};

/// Reads the JSON skeleton format (content/skeletons/README.md describes it). Strict: unknown
/// keys, missing or mistyped values, dangling names and out-of-order keys are errors, and shapes
/// are tessellated while loading so that bad geometry is reported here, not when drawing.
class SkeletonLoader {
public:
    /// Loads a skeleton file; errors name the path as given.
    static SkeletonLoadResult LoadFile(const std::filesystem::path& path);
    /// Loads skeleton JSON text; `source` names it in errors.
    static SkeletonLoadResult LoadString(std::string_view json, const std::string& source);
};

}  // namespace engine
