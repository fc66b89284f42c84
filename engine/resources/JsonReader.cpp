/*
 * Parses JSON text into a document and reads its values strictly, naming the field's path in
 * failures. ParseJson drives a TrackingParser, which forwards parser events to the library's
 * document builder and keeps a stack of open containers for the path. JsonReader then walks the
 * finished document: a reader points at one value, and its children are new readers with longer
 * paths. Object lookups mark the key in the reader that made them, so RejectUnknownFields must
 * follow the reads on that same reader. Parse failures are returned in JsonDocument, reader
 * failures thrown as JsonFieldError.
 */
#include "engine/resources/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <vector>

#include <fmt/format.h>

namespace engine {

// The base class is built first, from copies of both strings, so the later moves into the members
// cannot empty the text of what().
JsonFieldError::JsonFieldError(std::string path, std::string problem)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

JsonFieldError JsonFieldError::Within(std::string_view outer) const {
    std::string joined(outer);
    if (!path_.empty()) {
        // An index attaches without a dot: "hitDataList" with "[2].id" gives "hitDataList[2].id",
        // while "records[3]" with "maxHP" gives "records[3].maxHP".
        if (!joined.empty() && path_.front() != '[') joined += ".";
        joined += path_;
    }
    return JsonFieldError(std::move(joined), problem_);
}

namespace {

// Deeper than any file the game reads; a document nested further is refused before it can
// exhaust the stack of whoever walks it.
constexpr std::size_t kMaxDepth = 256;

// The library's message without its "[json.exception.parse_error.101] " tag, printable whatever
// bytes it quotes from the text.
std::string Printable(std::string_view what) {
    if (auto close = what.find("] "); what.starts_with("[json.exception.") && close != std::string_view::npos) {
        what.remove_prefix(close + 2);
    }
    std::string out;
    for (char c : what) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes outside printable ASCII are escaped one by one, so a line break becomes \x0a and
        // the message stays on one line.
        if (byte >= 0x20 && byte < 0x7f) {
            out.push_back(c);
        } else {
            out += fmt::format("\\x{:02x}", byte);
        }
    }
    return out;
}

// Builds the document like the library's own parser and keeps track of where it is, so that a
// failure names the field being read ("records[3].maxHP"), not only a line and column.
class TrackingParser {
public:
    using Json = nlohmann::json;
    explicit TrackingParser(Json& root) : dom_(root, false) {}

    // Value() returns true; the && makes sure the position is noted before the builder takes the
    // value.
    bool null() { return Value() && dom_.null(); }
    bool boolean(bool v) { return Value() && dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return Value() && dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value() && dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return Value() && dom_.number_float(v, s); }
    bool string(Json::string_t& v) { return Value() && dom_.string(v); }
    bool binary(Json::binary_t& v) { return Value() && dom_.binary(v); }
    bool start_object(std::size_t n) { return Open(false) && dom_.start_object(n); }
    bool key(Json::string_t& k) {
        frames_.back().key = k;
        // The new key's value has not begun, so a failure from here until it does is reported
        // under this key.
        frames_.back().started = false;
        return dom_.key(k);
    }
    bool end_object() {
        frames_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return Open(true) && dom_.start_array(n); }
    bool end_array() {
        frames_.pop_back();
        return dom_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        Failed(Printable(e.what()));
        // Returning false stops the parse. The builder is not told, so its half-built value stays
        // until ParseJson replaces it with null.
        return false;
    }

    const std::string& problem() const { return problem_; }
    const std::string& path() const { return path_; }

private:
    struct Frame {
        bool array = false;
        std::size_t count = 0;  // values begun in an array
        std::string key;        // the current key of an object
        bool started = false;   // the value of the current key (or element) has begun
    };

    // A value begins in the innermost container.
    bool Value() {
        if (!frames_.empty()) {
            Frame& f = frames_.back();
            if (f.array) ++f.count;
            f.started = true;
        }
        return true;
    }

    bool Open(bool array) {
        // The new container is itself a value of its parent, so it is counted there before its own
        // frame is pushed; Failed relies on this when it subtracts one.
        Value();
        if (frames_.size() >= kMaxDepth) {
            Failed(fmt::format("nested deeper than {} levels", kMaxDepth));
            path_.clear();  // a path as deep would say nothing
            return false;
        }
        frames_.push_back({array, 0, {}, false});
        return true;
    }

    // The path of what was being read: in an enclosing container, the value that holds the
    // innermost one; in the innermost, the element or key's value under way, or the container
    // itself when the failure came between its values.
    void Failed(std::string problem) {
        problem_ = std::move(problem);
        path_.clear();
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame& f = frames_[i];
            const bool innermost = i + 1 == frames_.size();
            if (f.array) {
                // An outer array has already counted the element being read, so its index is count
                // - 1; in the innermost array, count is the index of the next element. In
                // {"records":[{},{},{},{"maxHP":1e999}]} the array has counted 4 and gives [3];
                // maxHP has not started, so its key is added and the path is "records[3].maxHP".
                path_ += fmt::format("[{}]", innermost || f.count == 0 ? f.count : f.count - 1);
            } else if (!f.key.empty() && !(innermost && f.started)) {
                if (!path_.empty()) path_ += ".";
                path_ += f.key;
            }
        }
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::vector<Frame> frames_;
    std::string problem_;
    std::string path_;
};

}  // namespace

JsonDocument ParseJson(std::string_view text) {
    JsonDocument doc;
    // The parser fills doc.value by reference, so doc must stay in place while it runs.
    TrackingParser parser(doc.value);
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text, &parser);
    } catch (const std::exception& e) {
        // The parser reports its own failures through parse_error; anything else (out of memory)
        // is still a file that could not be read.
        if (parser.problem().empty()) {
            doc.problem = "not valid JSON: " + Printable(e.what());
            doc.error = doc.problem;
            doc.value = nullptr;
            return doc;
        }
    }
    if (parsed && parser.problem().empty()) return doc;
    doc.path = parser.path();
    // A parse that stops without a message still counts as a failure and gets a general one.
    doc.problem = "not valid JSON: " + (parser.problem().empty() ? std::string("cannot be read") : parser.problem());
    doc.error = doc.path.empty() ? doc.problem : doc.path + ": " + doc.problem;
    doc.value = nullptr;
    return doc;
}

// Numbers carry their value, as in "the whole number 12"; strings and containers are named by kind
// alone, which keeps long content out of messages.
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

// Only a pointer to the value is kept, so the document must outlive this reader and the readers
// made from it.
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
    // The stored kind decides, not the value: 3.0 is held as a floating-point number and is
    // refused although it has no fraction.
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
    // The range is checked in double, before narrowing, since 1e39 fits a double but is beyond the
    // largest float.
    if (!(x >= min && x <= max)) {
        if (min == -kFloatMax && max == kFloatMax) Fail(value_->dump() + " is out of float range");
        Fail(fmt::format("{} is outside {}..{}", value_->dump(), min, max));
    }
    return static_cast<float>(x);
}

double JsonReader::AsDouble() const {
    if (!value_->is_number()) Fail("expected a number, found " + JsonKind(*value_));
    const double x = value_->get<double>();
    // ParseJson already refuses 1e999, so this matters for values built in code, which can hold
    // infinity or NaN.
    if (!std::isfinite(x)) Fail("expected a finite number");
    return x;
}

std::string JsonReader::AsString() const {
    if (!value_->is_string()) Fail("expected a string, found " + JsonKind(*value_));
    return value_->get<std::string>();
}

// Checks the length, then reads each element through its own reader, so a bad one is named by
// index: "pos" holding [1, "x"] fails as "pos[1]: expected a number, found a string".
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

// Alpha is required like the other three, and only the float range limits the components, so
// values above 1 pass.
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

// Does not mark the field as read, so one only tested here is still reported by
// RejectUnknownFields. A value that is not an object gives false instead of failing.
bool JsonReader::Has(std::string_view key) const { return value_->is_object() && value_->contains(key); }

// A field holding null counts as present: it is marked and returned, so Number or Bool then fail
// on its type instead of using the fallback.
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

// The child starts with no marks and no record name, so a nested object needs its own
// RejectUnknownFields call on the reader returned here.
JsonReader JsonReader::Field(std::string_view key) { return JsonReader(Required(key), Path(key)); }

std::optional<JsonReader> JsonReader::OptionalField(std::string_view key) {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    return JsonReader(*v, Path(key));
}

// nlohmann::json keeps object keys sorted, so members come in key order, not file order.
std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() {
    ExpectObject();
    std::vector<std::pair<std::string, JsonReader>> members;
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        read_.push_back(it.key());
        members.emplace_back(it.key(), JsonReader(it.value(), Path(it.key())));
    }
    return members;
}

// The fallback is returned as given, without a check against min and max.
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

// Checks this object's own keys, not those of nested objects, and throws at the first unmarked one
// in key order. With only "id" read, {"id":1,"nmae":2} fails on "nmae".
void JsonReader::RejectUnknownFields() const {
    ExpectObject();
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        if (std::find(read_.begin(), read_.end(), it.key()) == read_.end()) {
            FailAt(it.key(), recordName_.empty() ? "unknown field" : "is not a field of " + recordName_);
        }
    }
}

}  // namespace engine
