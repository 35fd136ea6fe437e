#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/json/JsonValue.h"

namespace ember::vantel {

enum class VersionComparisonResult {
    Lesser = -1,
    Equal = 0,
    Greater = 1,
};

/// Forgiving reads from untyped JSON, and the order of versions.
namespace VantelSdkUtils {

// Each read gives its fallback when there is no dictionary, no such key, or no value that it can use.
// A flag or number may come as text.

JsonObject GetDictionaryFromDictionary(const JsonValue& dictionary, const std::string& key,
                                       JsonObject fallback = {});
JsonArray GetListFromDictionary(const JsonValue& dictionary, const std::string& key, JsonArray fallback = {});
std::string GetStringFromDictionary(const JsonValue& dictionary, const std::string& key,
                                    std::string fallback = {});
bool GetBoolFromDictionary(const JsonValue& dictionary, const std::string& key, bool fallback = false);
int GetIntFromDictionary(const JsonValue& dictionary, const std::string& key, int fallback = 0);
int64_t GetLongFromDictionary(const JsonValue& dictionary, const std::string& key, int64_t fallback = 0);
float GetFloatFromDictionary(const JsonValue& dictionary, const std::string& key, float fallback = 0);
double GetDoubleFromDictionary(const JsonValue& dictionary, const std::string& key, int fallback = 0);

/// A text as it is, a flag as "True" or "False", null as nothing, and all else as JSON.
std::string InvariantCultureToString(const JsonValue& value);

bool IsValidString(std::string_view text);

/// Builds a T from each object in a JSON list, and skips its other elements.
template <class T>
std::vector<T> PropsStringsToList(std::string_view text) {
    std::vector<T> list;
    if (IsValidString(text)) {
        for (const JsonValue& element : Json::Parse<JsonArray>(text)) {
            if (element.IsObject()) {
                list.emplace_back(element.AsObject());
            }
        }
    }
    return list;
}

/// #AARRGGBB
std::string ParseColor(Color color);

/// For versions such as "1.10" and "1.2.0-beta3". A beta comes before its release.
VersionComparisonResult CompareVersions(std::string_view a, std::string_view b);

/// For versions such as "android_1.2.3_ios_4.5.6": Greater when either platform's is, and Equal only for the
/// same text.
VersionComparisonResult CompareMediationVersions(std::string_view a, std::string_view b);

}  // namespace VantelSdkUtils

}  // namespace ember::vantel
