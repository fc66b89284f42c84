/*
 * Searches the name and text pairs of a save file and converts them to and from two parallel JSON
 * arrays.
 */
#include "game/save/LoadGameDictionary.h"

#include "engine/resources/JsonReader.h"

namespace AFramework {

std::optional<std::string> LoadGameDictionary::Find(const std::string& name) const {
    // A linear search in stored order; if a name occurs twice, the first entry decides, even when
    // its value is null.
    for (const auto& [key, value] : entries) {
        if (key == name) return value;
    }
    return std::nullopt;
}

void to_json(nlohmann::json& json, const LoadGameDictionary& dictionary) {
    nlohmann::json keys = nlohmann::json::array();
    nlohmann::json values = nlohmann::json::array();
    for (const auto& [key, value] : dictionary.entries) {
        keys.push_back(key);
        // An empty optional is written as null, not left out, because keys and values are matched
        // by position alone.
        values.push_back(value ? nlohmann::json(*value) : nlohmann::json(nullptr));
    }
    json = nlohmann::json{{"_keys", std::move(keys)}, {"_values", std::move(values)}};
}

void from_json(const nlohmann::json& json, LoadGameDictionary& dictionary) {
    engine::JsonReader reader(json);
    std::vector<std::string> keys;
    reader.ReadArray("_keys", keys);
    const std::vector<engine::JsonReader> values = reader.Field("_values").Elements();
    // Checked before the old entries are cleared, and it keeps values[i] within bounds in the loop
    // below.
    if (values.size() != keys.size()) {
        reader.FailAt("_values", "holds " + std::to_string(values.size()) + " entries for " + std::to_string(keys.size()) +
                                     " keys");
    }
    dictionary.entries.clear();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (values[i].value().is_null()) {
            dictionary.entries.emplace_back(keys[i], std::nullopt);
        } else {
            dictionary.entries.emplace_back(keys[i], values[i].AsString());
        }
    }
}

}  // namespace AFramework
