/*
 * Reads values out of loosely typed JSON and compares version texts. Flags and numbers are first
 * turned into text by `GetStringFromDictionary` and then parsed, so 5 and "5" read alike, and a
 * missing key becomes an empty text that fails to parse and yields the fallback. Objects and lists
 * must have the right type already. `CompareVersions` parses both texts into `Version`;
 * `CompareMediationVersions` cuts out each platform's part and relies on the same comparison.
 */
#include "sdk/util/VantelSdkUtils.h"

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"

namespace ember::vantel {
namespace {

using enum VersionComparisonResult;

constexpr std::string_view CURRENCY_SIGN = "¤";
constexpr std::string_view BETA_MARK = "-beta";
constexpr float CHANNEL_MAX = 255;

std::string NumberText(const JsonValue& dictionary, const std::string& key) {
    return BareNumber(Replace(VantelSdkUtils::GetStringFromDictionary(dictionary, key), CURRENCY_SIGN, ""));
}

std::string ChannelHex(float channel) {
    // Clamping keeps each channel at two digits: 1.2 gives FF, just as 1 does.
    return ToString(ToInt(Clamp01(channel) * CHANNEL_MAX), "X2");
}

template <class T>
VersionComparisonResult Compare(const T& a, const T& b) {
    if (a == b) {
        return Equal;
    }
    return a < b ? Lesser : Greater;
}

// Splits "1.2.0-beta3" into the release "1.2.0", beta 3 and the numbers 1, 2, 0. A part that is
// not a number counts as 0.
struct Version {
    explicit Version(std::string_view text) {
        const std::vector<std::string> pieces = Split(text, BETA_MARK);
        release = pieces[0];
        if (pieces.size() > 1) {
            beta = TryParseInt(pieces[1]).value_or(0);
        }
        for (const std::string& part : Split(release, '.')) {
            numbers.push_back(TryParseInt(part).value_or(0));
        }
    }

    /// Betas in their order, and then the release.
    std::pair<bool, int> Maturity() const { return {!beta, beta.value_or(0)}; }

    std::string release;
    // Empty for a release, which keeps it distinct from a bare "-beta", read as beta 0.
    std::optional<int> beta;
    std::vector<int> numbers;
};

/// The version that follows the platform's name; absent when the text does not name the platform.
std::optional<std::string> PlatformVersion(std::string_view text, std::string_view platform) {
    const std::vector<std::string> parts = Split(text, '_');
    // Stops one short of the end, because a platform's name in the last part has no version after
    // it.
    for (size_t i = 0; i + 1 < parts.size(); i++) {
        if (Contains(parts[i], platform)) {
            return parts[i + 1];
        }
    }
    return std::nullopt;
}

bool IsAheadOn(std::string_view platform, std::string_view a, std::string_view b) {
    const std::optional<std::string> ours = PlatformVersion(a, platform);
    const std::optional<std::string> theirs = PlatformVersion(b, platform);
    // A platform that only `a` names puts `a` ahead; one that `a` lacks never does.
    return ours && (!theirs || VantelSdkUtils::CompareVersions(*ours, *theirs) == Greater);
}

}  // namespace

JsonObject VantelSdkUtils::GetDictionaryFromDictionary(const JsonValue& dictionary, const std::string& key,
                                                       JsonObject fallback) {
    const JsonValue* value = dictionary.Find(key);
    return value && value->IsObject() ? value->AsObject() : fallback;
}

JsonArray VantelSdkUtils::GetListFromDictionary(const JsonValue& dictionary, const std::string& key,
                                                JsonArray fallback) {
    const JsonValue* value = dictionary.Find(key);
    return value && value->IsArray() ? value->AsArray() : fallback;
}

std::string VantelSdkUtils::GetStringFromDictionary(const JsonValue& dictionary, const std::string& key,
                                                    std::string fallback) {
    const JsonValue* value = dictionary.Find(key);
    return value && !value->IsNull() ? InvariantCultureToString(*value) : fallback;
}

bool VantelSdkUtils::GetBoolFromDictionary(const JsonValue& dictionary, const std::string& key,
                                           bool fallback) {
    return TryParseBool(GetStringFromDictionary(dictionary, key)).value_or(fallback);
}

int VantelSdkUtils::GetIntFromDictionary(const JsonValue& dictionary, const std::string& key, int fallback) {
    return TryParseInt(NumberText(dictionary, key), NumberStyle::Float).value_or(fallback);
}

int64_t VantelSdkUtils::GetLongFromDictionary(const JsonValue& dictionary, const std::string& key,
                                              int64_t fallback) {
    return TryParseInt64(NumberText(dictionary, key), NumberStyle::Float).value_or(fallback);
}

float VantelSdkUtils::GetFloatFromDictionary(const JsonValue& dictionary, const std::string& key,
                                             float fallback) {
    return TryParseFloat(NumberText(dictionary, key)).value_or(fallback);
}

double VantelSdkUtils::GetDoubleFromDictionary(const JsonValue& dictionary, const std::string& key,
                                               int fallback) {
    return TryParseDouble(NumberText(dictionary, key)).value_or(fallback);
}

std::string VantelSdkUtils::InvariantCultureToString(const JsonValue& value) {
    // Strings are returned directly, since `ToJson` would put them in quotes.
    if (value.IsString()) {
        return value.AsString();
    }
    if (value.IsBool()) {
        return ToString(value.AsBool());
    }
    return value.IsNull() ? "" : value.ToJson();
}

bool VantelSdkUtils::IsValidString(std::string_view text) {
    return !text.empty();
}

std::string VantelSdkUtils::ParseColor(Color color) {
    // Alpha comes first: opaque red is #FFFF0000.
    return "#" + ChannelHex(color.a) + ChannelHex(color.r) + ChannelHex(color.g) + ChannelHex(color.b);
}

VersionComparisonResult VantelSdkUtils::CompareVersions(std::string_view a, std::string_view b) {
    Version first(a);
    Version second(b);
    if (first.release == second.release) {
        // False sorts before true, so beta 3 as {false, 3} comes before the release as {true, 0},
        // and betas sort by number.
        return Compare(first.Maturity(), second.Maturity());
    }

    // The shorter list is filled with zeros, so "1.2" equals "1.2.0"; otherwise a list that is the
    // start of another would count as lesser. Parts compare as numbers, which puts "1.10" after
    // "1.9".
    const size_t length = std::max(first.numbers.size(), second.numbers.size());
    first.numbers.resize(length);
    second.numbers.resize(length);
    return Compare(first.numbers, second.numbers);
}

VersionComparisonResult VantelSdkUtils::CompareMediationVersions(std::string_view a, std::string_view b) {
    if (a == b) {
        return Equal;
    }
    // One platform ahead is enough, even if the other is behind. "android_2_ios_1" and
    // "android_1_ios_2" are therefore each Greater than the other, so the result is no order to
    // sort by. Differing texts with no platform ahead give Lesser, even when their versions match.
    return IsAheadOn("android", a, b) || IsAheadOn("ios", a, b) ? Greater : Lesser;
}

}  // namespace ember::vantel
