#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// A record field that is missing or of the wrong type; the message names the field path.
class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json_detail {
std::string KindName(const nlohmann::json& j);
[[noreturn]] void Fail(std::string_view field, std::string_view what);

template <class T>
bool Matches(const nlohmann::json& j) {
    if constexpr (std::is_same_v<T, bool>) {
        return j.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        return j.is_number_integer();
    } else if constexpr (std::is_floating_point_v<T>) {
        return j.is_number();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return j.is_string();
    } else {
        return true;  // records and containers check themselves in their own from_json
    }
}

template <class T>
const char* Expected() {
    if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_integral_v<T>) {
        return "a whole number";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a string";
    } else {
        return "a value";
    }
}
}  // namespace json_detail

/// Reads a required field strictly: a missing field or a value of another type throws
/// JsonFieldError naming it. Errors from nested records get the field prefixed ("a.b.c").
template <class T>
void ReadField(const nlohmann::json& j, std::string_view key, T& out) {
    if (!j.is_object()) json_detail::Fail(key, "the enclosing value is not an object");
    const auto it = j.find(key);
    if (it == j.end()) json_detail::Fail(key, "missing");
    if (!json_detail::Matches<T>(*it)) {
        json_detail::Fail(key, std::string("expected ") + json_detail::Expected<T>() + ", found " + json_detail::KindName(*it));
    }
    try {
        out = it->template get<T>();
    } catch (const JsonFieldError& e) {
        throw JsonFieldError(std::string(key) + "." + e.what());
    } catch (const nlohmann::json::exception& e) {
        json_detail::Fail(key, e.what());
    }
}

/// Reads an optional field strictly: absent keeps `out`; present but mistyped throws.
template <class T>
void ReadOptionalField(const nlohmann::json& j, std::string_view key, T& out) {
    if (j.is_object() && j.find(key) == j.end()) return;
    ReadField(j, key, out);
}

/// Reads an array of records, naming the index in errors ("records[3].name: missing").
template <class T>
void ReadArray(const nlohmann::json& j, std::string_view key, std::vector<T>& out) {
    if (!j.is_object()) json_detail::Fail(key, "the enclosing value is not an object");
    const auto it = j.find(key);
    if (it == j.end()) json_detail::Fail(key, "missing");
    if (!it->is_array()) json_detail::Fail(key, "expected an array, found " + json_detail::KindName(*it));
    out.clear();
    out.reserve(it->size());
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& item = (*it)[i];
        if (!json_detail::Matches<T>(item)) {
            json_detail::Fail(std::string(key) + "[" + std::to_string(i) + "]",
                              std::string("expected ") + json_detail::Expected<T>() + ", found " + json_detail::KindName(item));
        }
        try {
            out.push_back(item.template get<T>());
        } catch (const JsonFieldError& e) {
            throw JsonFieldError(std::string(key) + "[" + std::to_string(i) + "]." + e.what());
        } catch (const nlohmann::json::exception& e) {
            json_detail::Fail(std::string(key) + "[" + std::to_string(i) + "]", e.what());
        }
    }
}

}  // namespace engine
