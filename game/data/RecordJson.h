#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Color.h"
#include "engine/resources/JsonRead.h"
#include "game/data/SoundIndex.h"

// Strict readers for the parts of authored records that engine::ReadField does not cover:
// vectors and colours written as arrays of numbers, enumerations written by name, and fields
// the record does not have. Every failure throws engine::JsonFieldError naming the field.

// [x, y]
glm::vec2 ReadVec2Field(const nlohmann::json& json, std::string_view key);
// [x, y, z]
glm::vec3 ReadVec3Field(const nlohmann::json& json, std::string_view key);
// [r, g, b, a], channels 0..1
engine::Color ReadColorField(const nlohmann::json& json, std::string_view key);
// The name of a SoundIndex value ("HIT_1").
SoundIndex ReadSoundIndexField(const nlohmann::json& json, std::string_view key);
// Fails on the first member of the object that is not one of `known`.
void RejectUnknownFields(const nlohmann::json& json, std::initializer_list<std::string_view> known,
                         std::string_view recordName);

// Reads an enumeration spelled exactly like one of its values' names; `typeName` goes into the
// message. Used by the enumerations' own from_json.
template <class Enum, size_t N>
void ReadEnumByName(const nlohmann::json& json, Enum& out,
                    const std::array<std::pair<Enum, std::string_view>, N>& names, std::string_view typeName) {
    if (!json.is_string()) {
        throw engine::JsonFieldError("expected the name of a " + std::string(typeName) + " value, found " +
                                     engine::json_detail::KindName(json));
    }
    const std::string text = json.get<std::string>();
    for (const auto& [value, name] : names) {
        if (name == text) {
            out = value;
            return;
        }
    }
    throw engine::JsonFieldError("\"" + text + "\" is not a " + std::string(typeName) + " value");
}
