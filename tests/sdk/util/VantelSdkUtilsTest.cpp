/*
 * Checks version ordering, tolerant reading of JSON values and the writing of colours as text. The
 * readers share one contract: a value that can't be converted yields the caller's default or an
 * empty container instead of an exception. The version functions return how the first argument
 * stands to the second.
 */
#include <gtest/gtest.h>

#include "sdk/util/VantelSdkUtils.h"

namespace ember::vantel {
namespace {

using namespace VantelSdkUtils;
using enum VersionComparisonResult;

TEST(VantelSdkUtilsTest, OrdersVersions) {
    // Parts compare as numbers, so 10 beats 9, and a missing part counts as 0. A beta ranks below
    // its own release but above any lower version.
    const std::tuple<const char*, const char*, VersionComparisonResult> cases[] = {
        {"1.2", "1.2.0", Equal},          {"1.10", "1.9", Greater},
        {"1.2.0-beta3", "1.2.0", Lesser}, {"1.2.0-beta3", "1.2.0-beta2", Greater},
        {"1.3-beta1", "1.2", Greater},    {"1.x", "1.1", Lesser},
    };
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(CompareVersions(a, b), order) << a << " " << b;
    }

    // The ios numbers outweigh the android ones: 2.1 against 2.0 decides, although android 1.0 is
    // below 1.1.
    EXPECT_EQ(CompareMediationVersions("android_1.0_ios_2.1", "android_1.1_ios_2.0"), Greater);
    EXPECT_EQ(CompareMediationVersions("ios_1.0", "android_1.0"), Greater);
    EXPECT_EQ(CompareMediationVersions("android_1.0", "android_1.0_ios_1.0"), Lesser);
    EXPECT_EQ(CompareMediationVersions("android_1.0", "android_1"), Lesser);
}

TEST(VantelSdkUtilsTest, ReadsWhatItCanAndFallsBackOtherwise) {
    // 9007199254740993 is 2^53 + 1, which a double can't hold, so reading it exactly shows that it
    // doesn't pass through one.
    const JsonValue values = JsonValue::Parse(
        R"({"text":" 1,200 ","big":9007199254740993,"real":1.5,"flag":true,"word":"FALSE","none":null,"list":[1]})");
    EXPECT_EQ(GetIntFromDictionary(values, "text"), 1200);
    EXPECT_EQ(GetLongFromDictionary(values, "big"), 9007199254740993);
    EXPECT_EQ(GetFloatFromDictionary(values, "real"), 1.5f);
    EXPECT_EQ(GetStringFromDictionary(values, "flag"), "True");
    EXPECT_FALSE(GetBoolFromDictionary(values, "word", true));
    EXPECT_EQ(GetListFromDictionary(values, "list").size(), 1);

    // Too large for an int, fractional, boolean, null and absent: each gives the default, with no
    // rounding or truncation.
    for (const char* key : {"big", "real", "flag", "none", "missing"}) {
        EXPECT_EQ(GetIntFromDictionary(values, key, -1), -1) << key;
    }
    EXPECT_TRUE(GetDictionaryFromDictionary(values, "list").empty());
    EXPECT_EQ(GetDoubleFromDictionary(nullptr, "real", 3), 3);
    // Elements that aren't objects are dropped: the 2 goes, the empty object stays.
    EXPECT_EQ(PropsStringsToList<JsonObject>(R"([{"a":1},2,{}])").size(), 2);
}

TEST(VantelSdkUtilsTest, WritesAlphaFirstAndCutsChannels) {
    // Channels are clamped to 0..1 and cut, not rounded: 2 becomes FF, 0.5 * 255 = 127.5 becomes
    // 7F, -1 becomes 00. The alpha, given last, is written first.
    EXPECT_EQ(ParseColor({2, 0.5f, -1, 1}), "#FFFF7F00");
}

}  // namespace
}  // namespace ember::vantel
