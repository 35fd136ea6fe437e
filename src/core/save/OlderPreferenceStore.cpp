/*
 * Keeps sealed values under hashed names in the ordinary preferences. SecretOf feeds both the hash
 * and the seal, so a changed preferencesKey setting hides existing entries: their names no longer
 * match.
 */
#include "core/save/OlderPreferenceStore.h"

#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"

namespace ember::OlderPreferenceStore {
namespace {

// The key is part of the secret, so a value sealed under one key does not open under another.
std::string SecretOf(std::string_view key) {
    return Settings::Current().preferencesKey + std::string(key);
}

}  // namespace

bool HasKey(std::string_view key) {
    return Preferences::HasKey(EncodeKey(key));
}

void DeleteKey(std::string_view key) {
    Preferences::DeleteKey(EncodeKey(key));
}

std::string GetString(std::string_view key, std::string_view fallback) {
    if (!HasKey(key)) {
        return std::string(fallback);
    }

    try {
        // Undoes EncodeValue from the outside in: Base64 first, then the seal. A
        // std::runtime_error on the way costs a warning and gives the fallback.
        return Crypto::Unseal(Encoding::FromBase64(Preferences::GetString(EncodeKey(key))), SecretOf(key));
    } catch (const std::runtime_error& error) {
        Log::Warning("The older preference " + std::string(key) + " is unreadable: " + error.what());
        return std::string(fallback);
    }
}

int GetInt(std::string_view key, int fallback) {
    // An entry that opens but holds no integer gives the fallback too.
    return TryParseInt(GetString(key)).value_or(fallback);
}

std::string EncodeKey(std::string_view key) {
    // The prefix keeps the name, which anyone can read, apart from the key that seals the value.
    return Encoding::ToHex(Crypto::Sha256("name:" + SecretOf(key)));
}

std::string EncodeValue(std::string_view key, std::string_view value) {
    return Encoding::ToBase64(Crypto::Seal(value, SecretOf(key)));
}

}  // namespace ember::OlderPreferenceStore
