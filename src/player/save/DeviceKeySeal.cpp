/*
 * Seals the guest key inside the sub data's JSON, and opens it again on reading. Only that one
 * field is changed; a prefix marks a sealed value, and both directions use the same tokenKey from
 * the settings. Text with no key to work on comes back as it was.
 */
#include "player/save/DeviceKeySeal.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Settings.h"

namespace ember::DeviceKeySeal {
namespace {

constexpr const char* KEY_FIELD = "AuthKey";
/// A guest key never starts so, which tells a sealed one from a clear one.
constexpr std::string_view SEALED_PREFIX = "sealed:";

/// The key's field, when the text is an object that holds one.
JsonValue* KeyFieldOf(JsonValue& subData) {
    if (!subData.IsObject()) {
        return nullptr;
    }
    JsonValue* field = subData.AsObject().Find(KEY_FIELD);
    return field && field->IsString() && !field->AsString().empty() ? field : nullptr;
}

std::string OpenKey(std::string_view sealed) {
    // Bad Base64 and a failed unsealing both end here, so an unreadable key costs that field and
    // not the rest of the data.
    try {
        return Crypto::Unseal(Encoding::FromBase64(sealed), Settings::Current().tokenKey);
    } catch (const Error& error) {
        Log::Warning(fmt::format("The stored guest key cannot be read: {}", error.what()));
        return "";
    }
}

}  // namespace

std::string Seal(std::string_view subDataJson) {
    // Text that does not parse throws here, while Unseal hands it back.
    JsonValue subData = JsonValue::Parse(subDataJson);
    JsonValue* key = KeyFieldOf(subData);
    // A key that is already sealed is left alone, since Unseal takes off one layer only.
    if (!key || key->AsString().starts_with(SEALED_PREFIX)) {
        return std::string(subDataJson);
    }
    const std::string sealed = Crypto::Seal(key->AsString(), Settings::Current().tokenKey);
    *key = std::string(SEALED_PREFIX) + Encoding::ToBase64(sealed);
    return subData.ToJson();
}

Unsealed Unseal(std::string_view storedJson) {
    JsonValue subData;
    try {
        subData = JsonValue::Parse(storedJson);
    } catch (const Error&) {
        return {.json = std::string(storedJson)};
    }
    JsonValue* key = KeyFieldOf(subData);
    if (!key) {
        return {.json = std::string(storedJson)};
    }
    // This refers into the field that is overwritten below, so it must not be read as the stored
    // key after that.
    const std::string& stored = key->AsString();
    if (!stored.starts_with(SEALED_PREFIX)) {
        return {.json = std::string(storedJson), .wasClear = true};
    }
    *key = OpenKey(std::string_view(stored).substr(SEALED_PREFIX.size()));
    return {.json = subData.ToJson()};
}

}  // namespace ember::DeviceKeySeal
