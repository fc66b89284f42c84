/*
 * Keeps integers in the preferences together with a keyed check, so that a value changed by other
 * means is noticed and read as the default. SetInt writes the number as it is, its check and the
 * id of the secret used; GetInt returns the number only if IsIntact finds all three in agreement.
 * The secret comes from a file in the data directory, is loaded or created at first use and stays
 * cached until the directory changes or ForgetSecret is called.
 */
#include "game/save/EncryptedPreferences.h"

#include <filesystem>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Sha256.h"

namespace {

constexpr size_t kSecretIdHexDigits = 16;

// Accepts only what ToHex writes: pairs of digits in lower case. An upper-case letter, a line
// break or an odd length gives no result.
std::optional<std::string> FromHex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < text.size(); i += 2) {
        int byte = 0;
        for (size_t k = 0; k < 2; ++k) {
            const char c = text[i + k];
            int v = 0;
            if (c >= '0' && c <= '9') {
                v = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                v = c - 'a' + 10;
            } else {
                return std::nullopt;
            }
            // Two digits build one byte: "a7" gives 10 first, then 10 * 16 + 7 = 167.
            byte = byte * 16 + v;
        }
        out += static_cast<char>(byte);
    }
    return out;
}

std::string ToHex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char b : bytes) {
        // The cast matters where char is signed: a byte above 127 would otherwise be negative and
        // index outside the digits.
        out += kDigits[static_cast<unsigned char>(b) >> 4];
        out += kDigits[static_cast<unsigned char>(b) & 15];
    }
    return out;
}

std::string NewSecret() {
    // The operating system's entropy, not the game's seeded generator: the secret must not be
    // reproducible from a seed.
    std::random_device device;
    std::string bytes;
    while (bytes.size() < EncryptedPreferences::kSecretBytes) {
        const unsigned int word = device();
        // Takes each random word apart byte by byte; the second condition stops inside a word once
        // the secret is long enough.
        for (size_t k = 0; k < sizeof(word) && bytes.size() < EncryptedPreferences::kSecretBytes; ++k) {
            bytes += static_cast<char>(word >> (8 * k) & 0xFF);
        }
    }
    return bytes;
}

// The kept secret, or a new one written in its place; a damaged file is moved aside first.
std::string LoadOrCreateSecret() {
    const std::filesystem::path path = engine::DataDirectory::Resolve(EncryptedPreferences::kSecretFileName);
    if (engine::DataDirectory::Exists(path)) {
        const engine::FileReadResult read = engine::DataDirectory::ReadAll(path, engine::DataDirectory::kSmallFileReadCap);
        // A failed read and text that is not hexadecimal both end up empty here, so the damage
        // handling below covers them together.
        const std::optional<std::string> bytes = read.ok ? FromHex(read.data) : std::nullopt;
        if (bytes && bytes->size() == EncryptedPreferences::kSecretBytes) return *bytes;
        const engine::MoveAsideResult aside = engine::DataDirectory::MoveAside(path, "damaged");
        engine::Log::Errorf(
            "the currency check secret {} is unreadable ({}); {}; balances read 0 until the "
            "profile writes them again",
            path.string(), read.ok ? "not 64 hexadecimal digits" : read.error,
            aside.ok ? "it was kept as " + aside.movedTo.string() + " and a new one is made"
                     : "it could not be moved aside (" + aside.error + ")");
        // The unreadable file stays where it is; this run checks with a secret of its own.
        if (!aside.ok) return NewSecret();
    }
    const std::string secret = NewSecret();
    // When the write fails, the secret still serves this run. The next run makes another one, and
    // values stored with this one then read as their defaults.
    if (const engine::FileResult written = engine::DataDirectory::WriteAtomic(path, ToHex(secret)); !written.ok) {
        engine::Log::Errorf("the currency check secret could not be kept: {}", written.error);
    }
    return secret;
}

}  // namespace

// The three entries belong together: writing the plain preference alone leaves an old check
// behind, and the value then reads as the default.
void EncryptedPreferences::SetInt(std::string_view key, int value) {
    const Secret& secret = CurrentSecret();
    const std::string name(key);
    engine::PlayerPrefs::SetInt(name, value);
    engine::PlayerPrefs::SetString(name + kCheckSuffix, CheckOf(secret, key, value));
    engine::PlayerPrefs::SetString(name + kUsedKeySuffix, secret.id);
}

int EncryptedPreferences::GetInt(std::string_view key, int defaultValue) {
    return IsIntact(key) ? engine::PlayerPrefs::GetInt(key, defaultValue) : defaultValue;
}

bool EncryptedPreferences::IsIntact(std::string_view key) {
    const std::string name(key);
    if (!engine::PlayerPrefs::HasKey(name)) return false;
    const Secret& secret = CurrentSecret();
    // Values checked with another secret, for example before the file was replaced, are rejected
    // by the id alone.
    if (engine::PlayerPrefs::GetString(name + kUsedKeySuffix) != secret.id) return false;
    const std::string stored = engine::PlayerPrefs::GetString(name + kCheckSuffix);
    // The last condition below reads the value with defaults 0 and 1: a stored 7 gives 7 twice,
    // another type gives 0 and 1. Without it, such an entry could pass as a stored 0.
    const std::string expected = CheckOf(secret, key, engine::PlayerPrefs::GetInt(name));
    // A value stored as another type reads as the int default and fails here too.
    return stored.size() == expected.size() && stored == expected &&
           engine::PlayerPrefs::GetInt(name, 0) == engine::PlayerPrefs::GetInt(name, 1);
}

EncryptedPreferences::Secret& EncryptedPreferences::Cached() {
    static Secret secret;
    return secret;
}

// Empties the cache, so the next use loads the secret from its file again.
void EncryptedPreferences::ForgetSecret() { Cached() = {}; }

const EncryptedPreferences::Secret& EncryptedPreferences::CurrentSecret() {
    Secret& secret = Cached();
    const std::filesystem::path root = engine::DataDirectory::Root();
    // A changed data directory has its own secret file, so the cached secret is replaced. The
    // reference returned earlier then shows the new values, as there is one shared object.
    if (secret.bytes.empty() || secret.root != root) {
        secret.root = root;
        secret.bytes = LoadOrCreateSecret();
        // The id is taken from a hash of the secret, so the same file gives the same id in each
        // run without the secret itself entering the preferences.
        secret.id = engine::Sha256::ToHex(engine::Sha256::Hash(secret.bytes)).substr(0, kSecretIdHexDigits);
    }
    return secret;
}

std::string EncryptedPreferences::CheckOf(const Secret& secret, std::string_view key, int value) {
    // The key's length goes first so that no other key and value give the same message.
    const std::string message = std::to_string(key.size()) + ":" + std::string(key) + "=" + std::to_string(value);
    return engine::Sha256::ToHex(engine::Sha256::Hmac(secret.bytes, message));
}
