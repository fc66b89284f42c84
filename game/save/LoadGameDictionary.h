#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace AFramework {

// The document of one save file: registration names and, at the same positions, each object's
// JSON text (or nothing when a null was stored). On disk it is {"_keys":[…],"_values":[…]}.
struct LoadGameDictionary {
    std::vector<std::pair<std::string, std::optional<std::string>>> entries;

    // The stored text of a name; nothing when the name is absent or its value is null.
    std::optional<std::string> Find(const std::string& name) const;
};

void to_json(nlohmann::json& json, const LoadGameDictionary& dictionary);
// Strict: "_keys" must be an array of strings and "_values" an array of strings or nulls of the
// same length; anything else throws engine::JsonFieldError naming the field.
void from_json(const nlohmann::json& json, LoadGameDictionary& dictionary);

}  // namespace AFramework
