#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Int preferences that tell when they were edited outside the game. Next to the value under K
// it keeps K + "_encryption_check", an HMAC-SHA-256 over the key and the value, and K +
// "_used_key", which names the secret the check was made with. The secret is random, made once
// per installation and kept in the data directory (never in the program). It only tells hand
// edits of the preferences apart from the game's own writes; it is not meant to stop someone
// who also reads the secret file.
class EncryptedPreferences {
public:
    static constexpr const char* kCheckSuffix = "_encryption_check";
    static constexpr const char* kUsedKeySuffix = "_used_key";
    static constexpr const char* kSecretFileName = "prefs_integrity.key";
    static constexpr size_t kSecretBytes = 32;

    // Stores the value with a fresh check.
    static void SetInt(std::string_view key, int value);
    // The stored value when its check holds; `defaultValue` when the value is absent, the check
    // is missing or does not match.
    static int GetInt(std::string_view key, int defaultValue = 0);
    // True when the value is present and its check holds.
    static bool IsIntact(std::string_view key);

    // Forgets the secret kept in memory, so the next use reads it from the data directory again
    // (a new data directory in tests).
    static void ForgetSecret();

private:
    struct Secret {
        std::filesystem::path root;  // the data directory it belongs to
        std::string bytes;
        std::string id;  // names the secret in "_used_key" without revealing it
    };
    static Secret& Cached();
    static const Secret& CurrentSecret();
    static std::string CheckOf(const Secret& secret, std::string_view key, int value);
};
