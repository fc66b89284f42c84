#include "engine/resources/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace engine {

JsonFieldError::JsonFieldError(std::string path, std::string problem)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

JsonFieldError JsonFieldError::Within(std::string_view outer) const {
    std::string joined(outer);
    if (!path_.empty()) {
        if (!joined.empty() && path_.front() != '[') joined += ".";
        joined += path_;
    }
    return JsonFieldError(std::move(joined), problem_);
}

JsonDocument ParseJson(std::string_view text) {
    JsonDocument doc;
    try {
        doc.value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest says where and why.
        // It may quote the bytes it last read, which can be anything: keep the line printable.
        std::string_view what = e.what();
        if (auto close = what.find("] "); what.starts_with("[json.exception.") && close != std::string_view::npos) {
            what.remove_prefix(close + 2);
        }
        doc.error = "not valid JSON: ";
        for (char c : what) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte < 0x7f) {
                doc.error.push_back(c);
            } else {
                doc.error += fmt::format("\\x{:02x}", byte);
            }
        }
        doc.value = nullptr;
    }
    return doc;
}

std::string JsonKind(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "true or false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "the whole number " + j.dump();
        case nlohmann::json::value_t::number_float: return "the number " + j.dump();
        default: return "an unsupported value";
    }
}

JsonReader::JsonReader(const nlohmann::json& value, std::string path) : value_(&value), path_(std::move(path)) {}

JsonReader JsonReader::Record(const nlohmann::json& value, std::string_view recordName, std::string path) {
    JsonReader reader(value, std::move(path));
    reader.recordName_ = recordName;
    if (!value.is_object())
        reader.Fail("expected a JSON object for " + reader.recordName_ + ", found " + JsonKind(value));
    return reader;
}

std::string JsonReader::Path(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

std::string JsonReader::PathAt(std::size_t index) const { return fmt::format("{}[{}]", path_, index); }

void JsonReader::Fail(std::string problem) const { throw JsonFieldError(path_, std::move(problem)); }

void JsonReader::FailAt(std::string_view key, std::string problem) const {
    throw JsonFieldError(Path(key), std::move(problem));
}

void JsonReader::ExpectObject() const {
    if (!value_->is_object()) Fail("expected an object, found " + JsonKind(*value_));
}

const nlohmann::json& JsonReader::AsArray() const {
    if (!value_->is_array()) Fail("expected an array, found " + JsonKind(*value_));
    return *value_;
}

bool JsonReader::AsBool() const {
    if (!value_->is_boolean()) Fail("expected true or false, found " + JsonKind(*value_));
    return value_->get<bool>();
}

int JsonReader::AsInt(int min, int max) const {
    if (!value_->is_number_integer()) Fail("expected a whole number, found " + JsonKind(*value_));
    bool inRange = false;
    std::int64_t n = 0;
    if (value_->is_number_unsigned()) {
        const auto u = value_->get<std::uint64_t>();
        inRange = u <= static_cast<std::uint64_t>(max);
        n = inRange ? static_cast<std::int64_t>(u) : 0;
    } else {
        n = value_->get<std::int64_t>();
        inRange = n >= min && n <= max;
    }
    if (!inRange) {
        if (min == kIntMin && max == kIntMax) Fail(value_->dump() + " does not fit in 32 bits");
        Fail(fmt::format("{} is outside {}..{}", value_->dump(), min, max));
    }
    return static_cast<int>(n);
}

float JsonReader::AsFloat(float min, float max) const {
    const double x = AsDouble();
    if (!(x >= min && x <= max)) {
        if (min == -kFloatMax && max == kFloatMax) Fail(value_->dump() + " is out of float range");
        Fail(fmt::format("{} is outside {}..{}", value_->dump(), min, max));
    }
    return static_cast<float>(x);
}

double JsonReader::AsDouble() const {
    if (!value_->is_number()) Fail("expected a number, found " + JsonKind(*value_));
    const double x = value_->get<double>();
    if (!std::isfinite(x)) Fail("expected a finite number");
    return x;
}

std::string JsonReader::AsString() const {
    if (!value_->is_string()) Fail("expected a string, found " + JsonKind(*value_));
    return value_->get<std::string>();
}

template <std::size_t N>
std::array<float, N> JsonReader::Numbers(const char* shape) const {
    if (!value_->is_array() || value_->size() != N) {
        Fail(std::string("expected ") + shape + ", found " +
             (value_->is_array() ? std::to_string(value_->size()) + " numbers" : JsonKind(*value_)));
    }
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = JsonReader((*value_)[i], PathAt(i)).AsFloat();
    return out;
}

glm::vec2 JsonReader::AsVec2() const {
    const auto v = Numbers<2>("[x, y]");
    return {v[0], v[1]};
}

glm::vec3 JsonReader::AsVec3() const {
    const auto v = Numbers<3>("[x, y, z]");
    return {v[0], v[1], v[2]};
}

Color JsonReader::AsColor() const {
    const auto v = Numbers<4>("[r, g, b, a]");
    return {v[0], v[1], v[2], v[3]};
}

std::vector<JsonReader> JsonReader::Elements() const {
    const nlohmann::json& array = AsArray();
    std::vector<JsonReader> items;
    items.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) items.emplace_back(array[i], PathAt(i));
    return items;
}

bool JsonReader::Has(std::string_view key) const { return value_->is_object() && value_->contains(key); }

const nlohmann::json* JsonReader::Find(std::string_view key) {
    ExpectObject();
    const auto it = value_->find(key);
    if (it == value_->end()) return nullptr;
    read_.emplace_back(key);
    return &*it;
}

const nlohmann::json& JsonReader::Required(std::string_view key) {
    const nlohmann::json* v = Find(key);
    if (!v) FailAt(key, "missing");
    return *v;
}

JsonReader JsonReader::Field(std::string_view key) { return JsonReader(Required(key), Path(key)); }

std::optional<JsonReader> JsonReader::OptionalField(std::string_view key) {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    return JsonReader(*v, Path(key));
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() {
    ExpectObject();
    std::vector<std::pair<std::string, JsonReader>> members;
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        read_.push_back(it.key());
        members.emplace_back(it.key(), JsonReader(it.value(), Path(it.key())));
    }
    return members;
}

int JsonReader::Integer(std::string_view key, int fallback, int min, int max) {
    auto field = OptionalField(key);
    return field ? field->AsInt(min, max) : fallback;
}

float JsonReader::Number(std::string_view key, float fallback, float min, float max) {
    auto field = OptionalField(key);
    return field ? field->AsFloat(min, max) : fallback;
}

bool JsonReader::Bool(std::string_view key, bool fallback) {
    auto field = OptionalField(key);
    return field ? field->AsBool() : fallback;
}

std::optional<std::string> JsonReader::OptionalString(std::string_view key) {
    auto field = OptionalField(key);
    if (!field) return std::nullopt;
    return field->AsString();
}

void JsonReader::RejectUnknownFields() const {
    ExpectObject();
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        if (std::find(read_.begin(), read_.end(), it.key()) == read_.end()) {
            FailAt(it.key(), recordName_.empty() ? "unknown field" : "is not a field of " + recordName_);
        }
    }
}

}  // namespace engine
