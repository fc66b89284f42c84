#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// SHA-256 and HMAC-SHA-256 (FIPS 180-4, RFC 2104), for identifiers that must not reveal what
/// they were derived from.
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    /// The SHA-256 digest of `data`.
    static Digest Hash(std::string_view data);
    /// The HMAC-SHA-256 of `message` under `key`.
    static Digest Hmac(std::string_view key, std::string_view message);
    /// Lower-case hexadecimal text of a digest (64 characters).
    static std::string ToHex(const Digest& digest);
};

}  // namespace engine
