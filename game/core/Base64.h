#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard Base64 (RFC 4648 alphabet, "=" padding) of byte strings.
class Base64 {
public:
    // The Base64 text of the bytes.
    static std::string Encode(std::string_view bytes);
    // The bytes of padded Base64 text; nothing when the text is not valid Base64.
    static std::optional<std::string> Decode(std::string_view text);
};
