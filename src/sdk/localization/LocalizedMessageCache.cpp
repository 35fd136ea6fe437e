/*
 * Keeps one map from message key to text, shared by all callers in the process, and names the
 * device's language as the message data does. Texts go in through TryAdd and must be there before
 * the first lookup, since a lookup in an empty map throws. TryAdd does not replace a text, so a
 * change of language needs Clear first.
 */
#include "sdk/localization/LocalizedMessageCache.h"

#include "engine/base/Errors.h"
#include "engine/base/Resettable.h"
#include "engine/platform/Device.h"

namespace ember::vantel {
namespace {

// Chinese and ChineseSimplified share one name, so both are served by the same texts.
const std::map<SystemLanguage, std::string_view> POSSIBLE_LANGUAGES = {
    {SystemLanguage::Korean, "korean"},
    {SystemLanguage::English, "english"},
    {SystemLanguage::Chinese, "chineseSimplified"},
    {SystemLanguage::ChineseSimplified, "chineseSimplified"},
    {SystemLanguage::ChineseTraditional, "chineseTraditional"},
    {SystemLanguage::Japanese, "japanese"},
};

Resettable<std::unordered_map<LocalizedMessageKey, std::string>> localizedMessageMap;

// Tells two kinds of miss apart: an empty map means the lookup came too early and throws, while a
// filled map that lacks the key gives an empty text.
std::string NotFound() {
    if (localizedMessageMap->empty()) {
        throw InvalidOperationError("[LocalizedMessageCache] 캐싱되지 않은 상태에서 호출됨");
    }
    return "";
}

}  // namespace

bool LocalizedMessageCache::TryAdd(LocalizedMessageKey key, std::string text) {
    return localizedMessageMap->try_emplace(key, std::move(text)).second;
}

void LocalizedMessageCache::Clear() {
    localizedMessageMap->clear();
}

std::string LocalizedMessageCache::ToLocalizedString(LocalizedMessageKey key,
                                                     std::span<const FormatArgument> arguments) {
    const auto entry = localizedMessageMap->find(key);
    if (entry == localizedMessageMap->end()) {
        return NotFound();
    }
    return arguments.empty() ? entry->second : FormatList(entry->second, arguments);
}

SystemLanguage LocalizedMessageCache::GetLanguageCode() {
    const SystemLanguage language = Device::Current().Language();
    return POSSIBLE_LANGUAGES.contains(language) ? language : SystemLanguage::English;
}

std::string LocalizedMessageCache::GetLanguageFullString() {
    // at() finds its key because GetLanguageCode returns either a key of this map or English, so
    // English has to stay in the map.
    return std::string(POSSIBLE_LANGUAGES.at(GetLanguageCode()));
}

}  // namespace ember::vantel
