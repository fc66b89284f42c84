/*
 * Turns one JSON object into typed values, checking presence, type and range on the way. Each
 * typed getter goes through Field, which finds the member and notes its name in read_.
 * RejectUnknownFields later compares the object's keys with that list, so it belongs after the
 * last read. The object is held by reference and must outlive the reader.
 */
#include "game/data/JsonRecordReader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

// Floats are tested first because is_number is true for them as well.
std::string Describe(const nlohmann::json& value) {
    if (value.is_number_float()) return "the number " + value.dump();
    if (value.is_number()) return "the integer " + value.dump();
    if (value.is_string()) return "the string " + value.dump();
    return value.type_name();
}

}  // namespace

JsonRecordReader::JsonRecordReader(const nlohmann::json& object, std::string_view recordName)
    : object_(object), recordName_(recordName) {
    if (!object_.is_object()) {
        throw std::runtime_error(recordName_ + ": expected a JSON object, found " + Describe(object_));
    }
}

const nlohmann::json& JsonRecordReader::Field(std::string_view field) {
    const auto it = object_.find(field);
    if (it == object_.end()) Fail(field, "is missing");
    // Noted before the caller checks the type; a name read twice is just listed twice, which does
    // no harm.
    read_.emplace_back(field);
    return *it;
}

int JsonRecordReader::Int(std::string_view field) {
    const nlohmann::json& value = Field(field);
    if (!value.is_number_integer()) Fail(field, "must be an integer, found " + Describe(value));
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    constexpr auto kMin = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
    // Unsigned values are compared as unsigned: 18446744073709551615 taken as a signed 64-bit
    // number would become -1 and pass the range test below.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > kMax) Fail(field, value.dump() + " does not fit in 32 bits");
        return static_cast<int>(value.get<std::uint64_t>());
    }
    const auto number = value.get<std::int64_t>();
    if (number < kMin || number > static_cast<std::int64_t>(kMax)) {
        Fail(field, value.dump() + " does not fit in 32 bits");
    }
    return static_cast<int>(number);
}

int JsonRecordReader::IntInRange(std::string_view field, int min, int max) {
    const int value = Int(field);
    if (value < min || value > max) {
        Fail(field, std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    }
    return value;
}

float JsonRecordReader::Float(std::string_view field) {
    const nlohmann::json& value = Field(field);
    if (!value.is_number()) Fail(field, "must be a number, found " + Describe(value));
    const double number = value.get<double>();
    // Checked while still a double, since narrowing an out-of-range value is undefined; 1e39 fails
    // here, while 1e-50 passes and becomes 0.
    if (number > std::numeric_limits<float>::max() || number < -std::numeric_limits<float>::max()) {
        Fail(field, value.dump() + " is out of float range");
    }
    return static_cast<float>(number);
}

std::string JsonRecordReader::String(std::string_view field) {
    const nlohmann::json& value = Field(field);
    if (!value.is_string()) Fail(field, "must be a string, found " + Describe(value));
    return value.get<std::string>();
}

std::optional<std::string> JsonRecordReader::OptionalString(std::string_view field) {
    // Only absence gives an empty result. A field present as null goes on to String and fails
    // there.
    if (object_.find(field) == object_.end()) return std::nullopt;
    return String(field);
}

void JsonRecordReader::RejectUnknownFields() const {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        // Keys are matched exactly, so a field differing only in case is rejected.
        if (std::find(read_.begin(), read_.end(), it.key()) == read_.end()) {
            Fail(it.key(), "is not a field of " + recordName_);
        }
    }
}

void JsonRecordReader::Fail(std::string_view field, const std::string& problem) const {
    throw std::runtime_error(recordName_ + ": field \"" + std::string(field) + "\" " + problem);
}
