/*
 * Runs two opposite chains over a string preference: Set seals and then encodes as Base64, Get
 * decodes and then unseals, both with the current settings' tokenKey.
 */
#include "engine/platform/SealedPreferences.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"

namespace ember::SealedPreferences {

std::string Get(std::string_view key) {
    const std::string stored = Preferences::GetString(key);
    if (IsBlank(stored)) {
        return "";
    }
    try {
        return Crypto::Unseal(Encoding::FromBase64(stored), Settings::Current().tokenKey);
    } catch (const Error& error) {
        // The unreadable text stays stored; just the caller sees it as empty.
        Log::Warning(fmt::format("The stored {} cannot be read: {}", key, error.what()));
        return "";
    }
}

void Set(std::string_view key, const std::string& secret) {
    const std::string sealed = secret.empty() ? "" : Crypto::Seal(secret, Settings::Current().tokenKey);
    Preferences::SetString(key, Encoding::ToBase64(sealed));
    // This may throw FileError; by then the open preferences already hold the new value.
    Preferences::Flush();
}

}  // namespace ember::SealedPreferences
