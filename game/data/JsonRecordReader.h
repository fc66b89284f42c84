#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// Reads the fields of one table record from a JSON object, strictly: every field must be present
// with its own type, and a field the record does not have is an error too, so a misspelt column in
// the content is reported instead of falling back to a default. Errors are std::runtime_error whose
// message starts with the record type and names the field; the table loader adds the file.
class JsonRecordReader {
public:
    // Fails at once when `object` is not a JSON object.
    JsonRecordReader(const nlohmann::json& object, std::string_view recordName);

    // A JSON integer that fits in 32 bits.
    int Int(std::string_view field);
    // A JSON integer in min..max inclusive.
    int IntInRange(std::string_view field, int min, int max);
    // Any JSON number within float range.
    float Float(std::string_view field);
    std::string String(std::string_view field);
    // A string field a record may leave out: empty when absent, an error when not a string.
    std::optional<std::string> OptionalString(std::string_view field);
    // A string spelled exactly like one of the enumeration's values; `typeName` appears in the error.
    template <class Enum>
    Enum EnumByName(std::string_view field, std::string_view typeName,
                    std::optional<Enum> (*fromName)(std::string_view)) {
        const std::string text = String(field);
        const std::optional<Enum> value = fromName(text);
        if (!value) Fail(field, "\"" + text + "\" is not a " + std::string(typeName) + " value");
        return *value;
    }
    // Fails on the first field of the object that no read asked for.
    void RejectUnknownFields() const;

private:
    const nlohmann::json& Field(std::string_view field);
    [[noreturn]] void Fail(std::string_view field, const std::string& problem) const;

    const nlohmann::json& object_;
    std::string recordName_;
    std::vector<std::string> read_;
};
