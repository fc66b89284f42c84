/*
 * Supplies the wording and the throwing of field errors for the reading templates in the header,
 * which prefix the path as an error passes outwards.
 */
#include "engine/resources/JsonRead.h"

namespace engine::json_detail {

std::string KindName(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "a boolean";
        // The library keeps signed and unsigned integers as separate types; messages treat them
        // alike.
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "a whole number";
        case nlohmann::json::value_t::number_float: return "a fractional number";
        default: return "an unsupported value";
    }
}

// Always throws, so callers may use the checked value straight after.
void Fail(std::string_view field, std::string_view what) {
    throw JsonFieldError(std::string(field) + ": " + std::string(what));
}

}  // namespace engine::json_detail
