/*
 * Checks the tweens by stepping frames of a chosen length and comparing the values they reach. It
 * covers the timing that tweens share, their callback, a group that starts tweens on many targets,
 * and the counting, shaking and spinning effects. Most expected numbers are the halfway point of a
 * tween that lasts one second.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Text.h"
#include "tests/support/WidgetTest.h"
#include "ui/tweens/TweenValue.h"
#include "ui/tweens/UITweenGroup.h"
#include "ui/tweens/UITweenNumber.h"
#include "ui/tweens/UITweenShake.h"

namespace ember {
namespace {

using TweensTest = WidgetTest;

TEST_F(TweensTest, LegsFollowTheStyleDirectionAndDelays) {
    // A leg lasts one second by default. With a TweenTime of 2, the first half second is a quarter
    // of the way, and the eased value is 3 * 0.25^2 - 2 * 0.25^3 = 0.15625. A delay of 0.6 ends
    // during the second frame, but the leg starts on the next, without the 0.4 left over.
    // LoopDelayTime counts only with IsLoop, and then before the first leg too. A curve may pass
    // 1, as 1.25 shows.
    const struct {
        std::string settings;
        /// At the start, and after each half second.
        std::vector<float> poses;
    } cases[] = {
        {"", {0, 0.5, 1, 1}},
        {R"(TweenDirection="REVERSED")", {1, 0.5, 0, 0}},
        {R"(TweenStyle="PINGPONG")", {0, 0.5, 1, 0.5, 0, 0}},
        {R"(TweenStyle="PINGPONG" TweenDirection="REVERSED")", {1, 0.5, 0, 0.5, 1, 1}},
        {R"(TweenStyle="PINGPONG" IsLoop="true")", {0, 0.5, 1, 0.5, 0, 0.5}},
        {R"(IsLoop="true" LoopDelayTime="0.5")", {0, 0, 0.5, 0, 0, 0.5}},
        {R"(LoopDelayTime="0.5")", {0, 0.5, 1}},
        {R"(DelayTime="0.6")", {0, 0, 0, 0.5, 1}},
        {R"(TweenTime="2")", {0, 0.15625, 0.5}},
        {R"(TweenTime="0")", {0, 0}},
        {R"(TweenCurve="0 1.25 1")", {0, 1.25, 1}},
    };

    // The poses must come out the same with scaled time stopped.
    Time::SetTimeScale(0);
    for (const auto& [settings, poses] : cases) {
        auto* tween =
            Build(R"(<Node class="TweenValue" EndValue="1" StartWhenEnable="true" )" + settings + "/>")
                ->GetComponent<TweenValue>();
        std::vector<float> seen;
        while (seen.size() < poses.size()) {
            // Read before the frame is stepped, so the first pose is the one at the start.
            seen.push_back(tween->TargetValue);
            StepFrameOf(0.5);
        }
        EXPECT_EQ(seen, poses) << settings;
    }
}

TEST_F(TweensTest, ACallbackHearsOnlyChangesAndMayStopTheTween) {
    auto* tween = Make<TweenValue>();
    int calls = 0;
    tween->EndValue = 1;
    tween->IsLoop = true;
    tween->SetValueChangeAction([&](float) {
        ++calls;
        tween->Init(TweenBase::State::STOP);
    });
    tween->StartTween();
    EXPECT_EQ(calls, 0);

    // The long frame completes a leg and calls back once. The tween loops, so without the STOP set
    // inside the callback the next step would bring a second call.
    StepFrameOf(2);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tween->TargetValue, 1);

    tween->TweenDirection = TweenBase::Direction::REVERSED;
    // Ready sets the starting pose without running: reversed, that is the EndValue of 1.
    tween->Ready();
    EXPECT_EQ(tween->TweenState(), TweenBase::State::STOP);
    EXPECT_EQ(tween->TargetValue, 1);
}

TEST_F(TweensTest, AGroupMovesEveryKindOfTargetAndSkipsThoseThatAreGone) {
    Show(R"(
        <Rect name="group" class="UITweenGroup">
          <Text name="gone"/>
          <Text name="text" color="#ff0000" anchor="center">
            <UITweenPosition EndPos="100 40"/>
            <UITweenRotation StartAngle="350" EndAngle="10"/>
            <UITweenScale TargetRt="gone" EndScale="3"/>
            <UITweenAlpha TargetList="gone, ." StartAlpha="1"/>
          </Text>
          <Text name="tinted"><UITweenColor TargetGraphic="." EndColor="#00000000"/></Text>
          <Sprite name="sprite">
            <TweenPosition EndPos="2 4 6"/>
            <TweenRotation EndEuler="90"/>
            <TweenScale EndScale="3"/>
            <TweenAlpha TargetList="." EndAlpha="1"/>
          </Sprite>
        </Rect>)");
    // Destroyed before the start, so the scale tween has no target left and the alpha tween must
    // skip one and still reach the other.
    Named("gone").GetNode().Destroy();
    Named<UITweenGroup>("group").StartTween();
    StepFrameOf(0.5);

    const Node& text = Named("text").GetNode();
    EXPECT_EQ(Named("text").AnchoredPosition(), (Vector2{50, 20}));
    // Angles are mixed as plain numbers, so halfway from 350 to 10 is 180, not 0 by the shorter
    // way.
    EXPECT_EQ(text.LocalRotation(), 180);
    EXPECT_EQ(text.LocalScale(), Vector3::One());
    EXPECT_EQ(Named<Text>("text").GetColor(), (Color{1, 0, 0, 0.5}));
    EXPECT_EQ(Named<Text>("tinted").GetColor(), (Color{0.5, 0.5, 0.5, 0.5}));

    const auto& sprite = Named<SpriteRenderer>("sprite");
    EXPECT_EQ(sprite.GetNode().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(sprite.GetNode().LocalRotation(), 45);
    EXPECT_EQ(sprite.GetNode().LocalScale().x, 2);
    EXPECT_EQ(sprite.GetColor().a, 0.5);
}

TEST_F(TweensTest, ANumberCountsToEveryDigitOfItsTarget) {
    Show(R"(<Text name="gold"><UITweenNumber UseMoneyNumber="true"/></Text>)");
    int64_t gold = 1000;
    Named<UITweenNumber>("gold").Register([&] { return gold; });
    StepFrameOf(0.25);
    EXPECT_EQ(Named<Text>("gold").GetText(), "866");
    EXPECT_GT(Named("gold").GetNode().LocalScale().x, 1);

    // This is 2^53 + 1, which a double cannot hold, so the last text must come from the integer
    // itself. The changed value is picked up through the registered callback, and the scale
    // returns to 1 when the count ends.
    gold = 9'007'199'254'740'993;
    StepSeconds(0.6);
    EXPECT_EQ(Named<Text>("gold").GetText(), "9,007,199,254,740,993");
    EXPECT_FLOAT_EQ(Named("gold").GetNode().LocalScale().x, 1);
}

TEST_F(TweensTest, AShakeStaysOnItsCircleAndASpinKeepsItsPace) {
    Show(
        R"(<Rect name="bell"><UITweenShake run="true" shakeValue="8"/><UITweenRotateLoop speed="90"/></Rect>)");
    const Node& bell = Named("bell").GetNode();
    const float angle = bell.LocalRotation();
    // In five seconds at 90 degrees a second the spin makes 450 degrees, a full turn and 90 more.
    // The shake may point anywhere, but its distance stays at shakeValue.
    StepFrameOf(5);
    EXPECT_NEAR(bell.LocalPosition().Magnitude(), 8, 0.01);
    EXPECT_NEAR(bell.LocalRotation() - angle, 90, 0.01);

    // Stopping the shake must put the node back where it was, not leave it at its last offset.
    Named<UITweenShake>("bell").run = false;
    Step();
    EXPECT_EQ(bell.LocalPosition(), Vector3::Zero());
}

}  // namespace
}  // namespace ember
