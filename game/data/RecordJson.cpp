/*
 * Reads fixed-size number arrays and sound names out of JSON fields, and checks objects for
 * members outside a given list. The vector and colour readers share ReadNumbers, which settles the
 * element count before they index the result. Unlike a reader object, these functions remember
 * nothing between calls, so the caller must pass the full list of known names.
 */
#include "game/data/RecordJson.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

template <size_t N>
std::array<float, N> ReadNumbers(const nlohmann::json& json, std::string_view key, const char* shape) {
    std::vector<float> numbers;
    engine::ReadArray(json, key, numbers);
    // The count must match before the copy, because a longer list would overrun the fixed array.
    // For [x, y], an input of [1, 2, 3] fails with "found 3 numbers".
    if (numbers.size() != N) {
        engine::json_detail::Fail(
            key, std::string("expected ") + shape + ", found " + std::to_string(numbers.size()) + " numbers");
    }
    std::array<float, N> out{};
    std::copy(numbers.begin(), numbers.end(), out.begin());
    return out;
}

}  // namespace

glm::vec2 ReadVec2Field(const nlohmann::json& json, std::string_view key) {
    const auto v = ReadNumbers<2>(json, key, "[x, y]");
    return {v[0], v[1]};
}

glm::vec3 ReadVec3Field(const nlohmann::json& json, std::string_view key) {
    const auto v = ReadNumbers<3>(json, key, "[x, y, z]");
    return {v[0], v[1], v[2]};
}

engine::Color ReadColorField(const nlohmann::json& json, std::string_view key) {
    const auto v = ReadNumbers<4>(json, key, "[r, g, b, a]");
    return {v[0], v[1], v[2], v[3]};
}

SoundIndex ReadSoundIndexField(const nlohmann::json& json, std::string_view key) {
    std::string name;
    engine::ReadField(json, key, name);
    const std::optional<SoundIndex> value = SoundIndexFromName(name);
    if (!value) engine::json_detail::Fail(key, "\"" + name + "\" is not a SoundIndex value");
    return *value;
}

void RejectUnknownFields(const nlohmann::json& json, std::initializer_list<std::string_view> known,
                         std::string_view recordName) {
    // Anything but an object has no member names to check, so it passes here without an error.
    if (!json.is_object()) return;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
            engine::json_detail::Fail(it.key(), "is not a field of " + std::string(recordName));
        }
    }
}
