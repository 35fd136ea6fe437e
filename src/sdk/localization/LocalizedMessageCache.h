#pragma once

#include <span>
#include <string>

#include "engine/base/Format.h"
#include "engine/platform/SystemLanguage.h"
#include "sdk/localization/LocalizedMessageRecords.h"

/// The backend's messages by key, in one language. It starts empty, and is filled only by its callers.
namespace ember::vantel::LocalizedMessageCache {

/// False, keeping the first text, when the key is there already.
bool TryAdd(LocalizedMessageKey key, std::string text);
void Clear();

/// The text with the arguments put in, or untouched without any. Empty for an unknown key, but throws while
/// the cache is empty.
std::string ToLocalizedString(LocalizedMessageKey key, std::span<const FormatArgument> arguments = {});

template <std::convertible_to<FormatArgument>... Arguments>
    requires(sizeof...(Arguments) > 0)
std::string ToLocalizedString(LocalizedMessageKey key, const Arguments&... arguments) {
    return ToLocalizedString(key, std::array{FormatArgument(arguments)...});
}

/// The device's language if there are messages in it, and otherwise English.
SystemLanguage GetLanguageCode();

/// The name of that language in the message data, such as "chineseTraditional".
std::string GetLanguageFullString();

}  // namespace ember::vantel::LocalizedMessageCache
