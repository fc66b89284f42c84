#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Color.h"

namespace engine {

/// A field of an authored or stored JSON file that is missing, of the wrong type, out of range
/// or unknown. what() is "path: problem" ("records[3].atkData[0].endTime: missing"); the loader
/// that knows the file puts its name in front.
class JsonFieldError : public std::runtime_error {
public:
    JsonFieldError(std::string path, std::string problem);

    const std::string& path() const { return path_; }
    const std::string& problem() const { return problem_; }
    /// The same problem seen from the enclosing value: `outer` is the field path of the value
    /// this error was read from ("hitDataList[2]").
    JsonFieldError Within(std::string_view outer) const;

private:
    std::string path_;
    std::string problem_;
};

/// A whole document, or why it could not be parsed.
struct JsonDocument {
    nlohmann::json value;
    std::string path;     // the field being read when parsing failed ("records[3].maxHP"), if any
    std::string problem;  // what went wrong there ("not valid JSON: number overflow parsing '1e999'")
    std::string error;    // "path: problem", or just the problem; empty when parsed
    bool ok() const { return error.empty(); }
};

/// Parses a document. Every failure of the JSON library (bad syntax, a number too large to hold
/// such as 1e999, invalid UTF-8, nesting deeper than the game's files ever go) comes back as a
/// printable one-line message naming the field being read, never as an exception.
JsonDocument ParseJson(std::string_view text);

/// What kind of value this is, for messages ("a string", "a whole number", "null").
std::string JsonKind(const nlohmann::json& value);

/// The one strict reader of JSON records: content tables and fighter definitions, sound
/// definitions, skeletons, stored profiles. It reads one value found at a field path; every
/// failure throws JsonFieldError naming the path. Fields of an object are marked as read, so
/// RejectUnknownFields() reports the first field nothing asked for (a misspelt column is an
/// error, not a silent default). Nested records read with their own from_json get the enclosing
/// path put in front of theirs.
class JsonReader {
public:
    /// `path` is where `value` sits in its document ("" for the document itself).
    explicit JsonReader(const nlohmann::json& value, std::string path = {});
    /// A record that must be a JSON object; `recordName` goes into the unknown-field message.
    static JsonReader Record(const nlohmann::json& value, std::string_view recordName, std::string path = {});

    const nlohmann::json& value() const { return *value_; }
    const std::string& path() const { return path_; }
    /// The path of a field or an element of this value.
    std::string Path(std::string_view key) const;
    std::string PathAt(std::size_t index) const;

    [[noreturn]] void Fail(std::string problem) const;
    [[noreturn]] void FailAt(std::string_view key, std::string problem) const;

    // ---- this value, checked ----
    void ExpectObject() const;
    const nlohmann::json& AsArray() const;
    bool AsBool() const;
    /// A whole number in min..max.
    int AsInt(int min = kIntMin, int max = kIntMax) const;
    /// Any finite number in min..max (by default, the float range).
    float AsFloat(float min = -kFloatMax, float max = kFloatMax) const;
    double AsDouble() const;
    std::string AsString() const;
    glm::vec2 AsVec2() const;  // [x, y]
    glm::vec3 AsVec3() const;  // [x, y, z]
    Color AsColor() const;     // [r, g, b, a]
    /// The elements of this array, each with its own path.
    std::vector<JsonReader> Elements() const;

    // ---- fields of this object (each marks the field as read) ----
    bool Has(std::string_view key) const;
    /// The field, or nullptr when absent.
    const nlohmann::json* Find(std::string_view key);
    const nlohmann::json& Required(std::string_view key);
    JsonReader Field(std::string_view key);
    std::optional<JsonReader> OptionalField(std::string_view key);
    /// Every member of this object, in order, each marked as read.
    std::vector<std::pair<std::string, JsonReader>> Members();

    int Int(std::string_view key) { return Field(key).AsInt(); }
    int IntInRange(std::string_view key, int min, int max) { return Field(key).AsInt(min, max); }
    /// An optional whole number in min..max; `fallback` when absent.
    int Integer(std::string_view key, int fallback, int min, int max);
    float Float(std::string_view key) { return Field(key).AsFloat(); }
    float RequiredNumber(std::string_view key, float min, float max) { return Field(key).AsFloat(min, max); }
    /// An optional number in min..max; `fallback` when absent.
    float Number(std::string_view key, float fallback, float min, float max);
    bool Bool(std::string_view key) { return Field(key).AsBool(); }
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key) { return Field(key).AsString(); }
    std::optional<std::string> OptionalString(std::string_view key);
    glm::vec2 Vec2(std::string_view key) { return Field(key).AsVec2(); }
    glm::vec3 Vec3(std::string_view key) { return Field(key).AsVec3(); }
    Color ColorField(std::string_view key) { return Field(key).AsColor(); }

    /// A required field of any type: scalars are checked here, records and enumerations by
    /// their own from_json (their errors get this field's path in front).
    template <class T>
    void Read(std::string_view key, T& out);
    /// Like Read, but an absent field keeps `out`.
    template <class T>
    void ReadOptional(std::string_view key, T& out);
    /// An array field, each element read like Read (errors name the index).
    template <class T>
    void ReadArray(std::string_view key, std::vector<T>& out);
    /// A string spelled exactly like one of the enumeration's values; `typeName` goes into the message.
    template <class Enum>
    Enum EnumByName(std::string_view key, std::string_view typeName, std::optional<Enum> (*fromName)(std::string_view));

    /// Fails on the first field of this object that no read asked for.
    void RejectUnknownFields() const;
    void Done() const { RejectUnknownFields(); }

    /// Reads this value as T (see Read).
    template <class T>
    T Get() const;

private:
    static constexpr int kIntMin = std::numeric_limits<int>::min();
    static constexpr int kIntMax = std::numeric_limits<int>::max();
    static constexpr float kFloatMax = std::numeric_limits<float>::max();

    template <std::size_t N>
    std::array<float, N> Numbers(const char* shape) const;

    const nlohmann::json* value_;
    std::string path_;
    std::string recordName_;
    std::vector<std::string> read_;
};

/// Reads an enumeration spelled exactly like one of its values' names; for the enumerations'
/// own from_json. Fails with an empty path (the reader of the field adds it).
template <class Enum, std::size_t N>
void ReadEnumByName(const nlohmann::json& json, Enum& out,
                    const std::array<std::pair<Enum, std::string_view>, N>& names, std::string_view typeName) {
    if (!json.is_string()) {
        throw JsonFieldError("", "expected the name of a " + std::string(typeName) + " value, found " + JsonKind(json));
    }
    const std::string text = json.get<std::string>();
    for (const auto& [value, name] : names) {
        if (name == text) {
            out = value;
            return;
        }
    }
    throw JsonFieldError("", "\"" + text + "\" is not a " + std::string(typeName) + " value");
}

template <class T>
T JsonReader::Get() const {
    if constexpr (std::is_same_v<T, bool>) {
        return AsBool();
    } else if constexpr (std::is_same_v<T, int>) {
        return AsInt();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(AsFloat());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return AsString();
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) == 0, "read other whole numbers with AsInt and a range");
    } else {
        // The JSON library would read an enumeration without its own from_json as a bare number:
        // the enumeration's header (with its from_json) must be included where it is read.
        if constexpr (std::is_enum_v<T>) {
            static_assert(requires(const nlohmann::json& j, T& v) { from_json(j, v); },
                          "include the header declaring this enumeration's from_json");
        }
        try {
            return value_->template get<T>();
        } catch (const JsonFieldError& e) {
            throw e.Within(path_);
        } catch (const nlohmann::json::exception& e) {
            Fail(e.what());
        }
    }
}

template <class T>
void JsonReader::Read(std::string_view key, T& out) {
    out = Field(key).template Get<T>();
}

template <class T>
void JsonReader::ReadOptional(std::string_view key, T& out) {
    if (auto field = OptionalField(key)) out = field->template Get<T>();
}

template <class T>
void JsonReader::ReadArray(std::string_view key, std::vector<T>& out) {
    const JsonReader field = Field(key);
    const std::vector<JsonReader> items = field.Elements();
    out.clear();
    out.reserve(items.size());
    for (const JsonReader& item : items) out.push_back(item.template Get<T>());
}

template <class Enum>
Enum JsonReader::EnumByName(std::string_view key, std::string_view typeName,
                            std::optional<Enum> (*fromName)(std::string_view)) {
    const JsonReader field = Field(key);
    const std::string text = field.AsString();
    const std::optional<Enum> value = fromName(text);
    if (!value) field.Fail("\"" + text + "\" is not a " + std::string(typeName) + " value");
    return *value;
}

}  // namespace engine
