#include "game/save/LoadGameDictionary.h"

#include "engine/resources/JsonRead.h"

namespace AFramework {

std::optional<std::string> LoadGameDictionary::Find(const std::string& name) const {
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
        values.push_back(value ? nlohmann::json(*value) : nlohmann::json(nullptr));
    }
    json = nlohmann::json{{"_keys", std::move(keys)}, {"_values", std::move(values)}};
}

void from_json(const nlohmann::json& json, LoadGameDictionary& dictionary) {
    std::vector<std::string> keys;
    engine::ReadArray(json, "_keys", keys);
    const auto values = json.find("_values");
    if (values == json.end()) engine::json_detail::Fail("_values", "missing");
    if (!values->is_array())
        engine::json_detail::Fail("_values", "expected an array, found " + engine::json_detail::KindName(*values));
    if (values->size() != keys.size()) {
        engine::json_detail::Fail("_values", "holds " + std::to_string(values->size()) + " entries for " +
                                                 std::to_string(keys.size()) + " keys");
    }
    dictionary.entries.clear();
    for (size_t i = 0; i < keys.size(); ++i) {
        const nlohmann::json& value = (*values)[i];
        if (value.is_null()) {
            dictionary.entries.emplace_back(keys[i], std::nullopt);
        } else if (value.is_string()) {
            dictionary.entries.emplace_back(keys[i], value.get<std::string>());
        } else {
            engine::json_detail::Fail("_values[" + std::to_string(i) + "]",
                                      "expected a string, found " + engine::json_detail::KindName(value));
        }
    }
}

}  // namespace AFramework
