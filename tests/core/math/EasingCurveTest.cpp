/*
 * Checks the easing equations for continuity and against values worked out by hand, then the angle
 * and colour blends built beside them.
 */
#include "core/math/EasingCurve.h"

namespace ember {
namespace {

using enum EaseType;

TEST(EasingCurveTest, EveryEquationRunsFromStartToEndWithoutAJump) {
    constexpr int STEPS = 2000;
    for (const EaseType type : EnumValues<EaseType>()) {
        // Starting from 10 makes step 0 check the start value too. With 2000 steps even the
        // steepest curve must move less than 0.04 at a time.
        float previous = 10;
        for (int step = 0; step <= STEPS; ++step) {
            const float value = EasingCurve::GetValue(type, 10, 11, static_cast<float>(step) / STEPS);
            ASSERT_NEAR(value, previous, 0.04f) << EnumName(type) << " at step " << step;
            previous = value;
        }
        EXPECT_NEAR(previous, 11, 0.001f) << EnumName(type);
    }
}

TEST(EasingCurveTest, GivesKnownValues) {
    // EaseInQuad runs on past the end, 2 squared being 4, whereas Linear at 1.5 stops at 1 and
    // Spring at -0.5 stops at 0. EaseInExpo starts at 1/1024, not at 0.
    const std::tuple<EaseType, float, float> cases[] = {
        {EaseInQuad, 2, 4},
        {EaseOutCubic, 0.5f, 0.875f},
        {EaseInOutQuart, 0.75f, 0.96875f},
        {EaseOutQuint, 0.5f, 0.96875f},
        {EaseInOutSine, 0.25f, 0.146447f},
        {EaseInExpo, 0, 1 / 1024.f},
        {EaseOutCirc, 0.5f, 0.866025f},
        {EaseOutBounce, 0.5f, 0.765625f},
        {EaseInBack, 0.42f, -0.100004f},
        {EaseInOutBack, 0.25f, -0.099682f},
        {EaseOutElastic, 0.15f, 1.353553f},
        {EaseInOutElastic, 0.575f, 1.176777f},
        {Linear, 1.5f, 1},
        {Spring, -0.5f, 0},
        {Punch, 0.3f, 0.3f},
        {static_cast<EaseType>(40), 2, 1},
    };
    for (const auto& [type, progress, expected] : cases) {
        EXPECT_NEAR(EasingCurve::GetValue(type, 0, 1, progress), expected, 1e-5f) << EnumName(type);
    }

    // Angles take the short way: 350 to 10 is +20, so halfway is 360, which is not wrapped to 0.
    EXPECT_EQ(EasingCurve::CLerp(350, 10, 0.5f), 360);
    EXPECT_EQ(EasingCurve::CLerp(10, 350, 0.5f), 0);
    EXPECT_EQ(Common::GetValue(EaseInQuad, Color::Clear(), Color::White(), 0.5f),
              (Color{0.25f, 0.25f, 0.25f, 0.25f}));
}

}  // namespace
}  // namespace ember
