/*
 * Parses curves from short texts and checks the values they evaluate to, then that malformed texts
 * throw.
 */
#include "engine/animation/Curve.h"
#include "engine/base/Errors.h"

namespace ember {
namespace {

TEST(CurveTest, EvaluatesEachWayOfWritingIt) {
    // Smooth follows 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625. Bare values are spread
    // evenly over 0 to 1: in "linear 0 4 0", 0.875 lies three quarters of the way from 4 down to
    // 0, hence 1.
    const std::tuple<const char*, float, float> cases[] = {
        {"smooth", 0.25f, 0.15625f},   {"linear", 0.25f, 0.25f},
        {"ease-in", 0.5f, 0.25f},      {"ease-out", 0.5f, 0.75f},
        {"0 4 0", 0.75f, 2},           {"linear 0 4 0", 0.875f, 1},
        {"1=0/0/3 3=0/-3/0", 2, 1.5f}, {"0.5=3 1=5", -1, 3},
        {"0.5=3 1=5", 9, 5},           {"7", 0.5f, 7},
    };
    for (const auto& [text, time, expected] : cases) {
        EXPECT_FLOAT_EQ(Curve::Parse(text).Evaluate(time), expected) << text;
    }
    EXPECT_EQ(Curve(), Curve::Parse("smooth"));
}

TEST(CurveTest, RefusesMalformedKeys) {
    for (const char* text : {"", "bouncy", "1=0 0=1", "0=0 0=1", "0/1/2/3", "=1", "NaN=1"}) {
        EXPECT_THROW(Curve::Parse(text), ParseError) << text;
    }
}

}  // namespace
}  // namespace ember
