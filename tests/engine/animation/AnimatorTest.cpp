/*
 * Checks how an Animator plays states: firing events, following transitions and triggers, and
 * laying poses over a node. The fixture adds its definitions to the shared library, attaches the
 * test_actor controller and collects event names in one string. Tests choose a state with Play,
 * let frames of a known length pass and compare that string or the node's values. Elapsed time is
 * multiplied by the animator's speed, and a long frame may run through several passes.
 */
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

constexpr const char* ANIMATIONS = R"(
    clip test_rest 1
    clip test_swing 0.5
      event 0=start 0.5=hit 1=end
    clip test_pose 1
      x linear 0 2
      scale 2
      color #ff0000
      alpha linear 1 0
      sprite 0.5=PublicAtlas/loading_jelly
      Trail:active on off
    clip test_burst 1
      y linear 0 1
      active 1=off
    controller test_actor
      state idle test_rest loop
      state attack test_swing speed=AttackSpeed
      state spin test_swing loop
      state combo test_swing next=attack
      state pose test_pose
      on Attack combo from idle
    controller test_effect
      state burst test_burst)";

struct AnimatorTest : EngineTest {
    AnimatorTest() {
        // The definitions have to be in the library before SetController looks for test_actor by
        // name.
        AnimationLibrary::Shared().Add({{"test.anim", ANIMATIONS}});
        animator->SetController("test_actor");
        animator->onEvent.Subscribe([this](const std::string& name) { events += name + " "; });
    }

    std::string TakeEvents() { return std::exchange(events, ""); }

    // The order of these members matters: node is taken from animator, and trail is created under
    // node.
    Ref<Animator> animator = Make<Animator>();
    Ref<Node> node = &animator->GetNode();
    Ref<Node> trail = Node::Create("Trail", node);
    std::string events;
};

TEST_F(AnimatorTest, EachEventFiresOnceAtAnySpeed) {
    // At 0.3 the clip lasts many frames, at 1000 a small part of one. The total time must be right
    // to about a frame either way.
    for (const float attackSpeed : {0.3f, 1.0f, 7.0f, 1000.0f}) {
        animator->SetFloat("AttackSpeed", attackSpeed);
        animator->Play("attack");

        const double start = Time::ScaledTime();
        ASSERT_TRUE(StepUntil([&] { return animator->HasEnded("attack"); }));
        EXPECT_NEAR(Time::ScaledTime() - start, 0.5 / attackSpeed, 1.01 * FRAME_SECONDS);

        // More frames after the end show that a finished state does not fire its events again.
        Step(5);
        EXPECT_EQ(TakeEvents(), "start hit end ") << attackSpeed;
    }
}

TEST_F(AnimatorTest, OneFrameMaySpanSeveralPassesOrStates) {
    animator->SetSpeed(5);
    animator->Play("spin");
    // 0.26 seconds at speed 5 are 1.3 seconds of a 0.5-second clip, or 2.6 passes: two complete
    // ones and a third that has passed "hit".
    StepFrameOf(0.26);
    EXPECT_EQ(TakeEvents(), "start hit end start hit end start hit ");
    EXPECT_NEAR(animator->NormalizedTime(), 2.6f, 1e-4f);

    animator->Play("combo");
    // 0.8 seconds complete combo and leave 0.3 for attack, which gets to 0.6 of its clip. Time
    // left over from one state must carry into the next.
    StepFrameOf(0.16);
    EXPECT_EQ(TakeEvents(), "start hit end start hit ");
    EXPECT_EQ(animator->StateName(), "attack");
    EXPECT_TRUE(animator->IsInTransition());
}

TEST_F(AnimatorTest, PlayLeavesARunningStateAndJumpingSkipsItsEvents) {
    animator->Play("attack");
    StepFrameOf(0.1);
    // Playing the state that already runs does not restart it: 0.1 of 0.5 seconds stays at 0.2.
    animator->Play("attack");
    EXPECT_NEAR(animator->NormalizedTime(), 0.2f, 1e-4f);

    animator->JumpToEnd();
    Step();
    EXPECT_TRUE(animator->HasEnded("attack"));
    EXPECT_EQ(TakeEvents(), "start ");

    animator->Play("dance");
    ExpectError("has no state dance");
}

TEST_F(AnimatorTest, StandsStillWhenFrozenDisabledOrPausedUnlessUnscaled) {
    animator->Play("attack");
    // Speed zero, a disabled animator and a time scale of zero are tried in turn. Not even the
    // event at time 0 may fire.
    animator->SetSpeed(0);
    Step();
    animator->SetSpeed(1);
    animator->SetEnabled(false);
    Step();
    animator->SetEnabled(true);
    Time::SetTimeScale(0);
    Step();
    EXPECT_EQ(TakeEvents(), "");

    // The time scale is still zero here, so these events can come only from unscaled time.
    animator->SetUnscaled(true);
    StepFrameOf(0.25);
    EXPECT_EQ(TakeEvents(), "start hit ");
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatTakesIt) {
    animator->Play("spin");
    // The transition for Attack starts from idle, so the trigger stays pending during spin. It is
    // used up when idle takes it, which is why the second visit to idle stays there.
    animator->SetTrigger("Attack");
    Step();
    EXPECT_EQ(animator->StateName(), "spin");

    animator->Play("idle");
    Step();
    EXPECT_EQ(animator->StateName(), "combo");

    animator->Play("idle");
    Step();
    EXPECT_EQ(animator->StateName(), "idle");
}

TEST_F(AnimatorTest, AHandlerMayChangeTheStateOrHideOrDestroyTheNode) {
    // Destroying comes last, because the other rounds still need the node.
    const std::function<void()> interruptions[] = {
        [&] { animator->Play("idle"); },
        [&] { node->SetActive(false); },
        [&] { node->Destroy(); },
    };
    std::function<void()> interrupt;
    animator->onEvent.Subscribe([&](const std::string&) { interrupt(); });
    // At this speed one frame spans many passes of spin. A single "start" shows that the animator
    // stops as soon as a handler has interrupted it.
    animator->SetSpeed(1000);

    for (const auto& each : interruptions) {
        interrupt = each;
        // Undoes the hiding by the round before.
        node->SetActive(true);
        animator->Play("spin");
        Step(2);
        EXPECT_EQ(TakeEvents(), "start ");
    }
}

TEST_F(AnimatorTest, APoseLiesOverTheNodesOwnValuesAndThoseThatCodeSets) {
    auto* renderer = node->AddComponent<SpriteRenderer>();
    renderer->SetColor({0.5f, 0.5f, 0.5f});
    node->SetLocalPosition({10, 5});
    node->SetLocalScale({-1, 1, 1});

    animator->SetSpeed(2);
    animator->Play("pose");
    // 0.25 seconds at speed 2 reach the middle of the clip. Position is added, 10 + 1, while scale
    // and colour are multiplied, so the mirrored -1 becomes -2 and the grey 0.5 keeps only its
    // red.
    StepFrameOf(0.25);
    EXPECT_EQ(node->LocalPosition(), Vector3(11, 5));
    EXPECT_EQ(node->LocalScale(), Vector3(-2, 2, 1));
    EXPECT_EQ(renderer->GetColor(), (Color{0.5f, 0, 0, 0.5f}));
    EXPECT_TRUE(renderer->GetSprite());
    EXPECT_FALSE(trail->ActiveSelf());

    // A position set during play becomes the new base: at the clip's end its offset of 2 gives 22,
    // not 12.
    node->SetLocalPosition({20, 5});
    StepFrameOf(0.25);
    EXPECT_EQ(node->LocalPosition(), Vector3(22, 5));

    // Leaving the pose restores the node at once, without a frame, and to the 20 set meanwhile
    // instead of the first 10.
    animator->Play("idle");
    EXPECT_EQ(node->LocalPosition(), Vector3(20, 5));
    EXPECT_EQ(node->LocalScale(), Vector3(-1, 1, 1));
    EXPECT_EQ(renderer->GetColor(), (Color{0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(renderer->GetSprite());
    EXPECT_TRUE(trail->ActiveSelf());
}

TEST_F(AnimatorTest, TheSameClipMovesAnImageOfTheUi) {
    auto* image = node->AddComponent<Image>();
    // On a UI node the clip's x moves the anchored position instead of the local one.
    image->Rt().SetAnchoredPosition({100, 0});

    animator->Play("pose");
    animator->JumpToEnd();

    EXPECT_EQ(image->Rt().AnchoredPosition(), (Vector2{102, 0}));
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0}));
    EXPECT_TRUE(image->GetSprite());
}

TEST_F(AnimatorTest, AnEffectHidesItselfAndPlaysAgainWhenShown) {
    Node* effect = Build(R"(<Node position="0 3"><Animator controller="test_effect"/></Node>)");

    // The second round shows that hiding put the position back to 3 and that showing the node
    // starts the clip from its beginning.
    for (int use = 0; use < 2; ++use) {
        effect->SetActive(true);
        StepFrameOf(0.25);
        EXPECT_EQ(effect->LocalPosition().y, 3.25f);

        StepSeconds(1);
        EXPECT_FALSE(effect->ActiveSelf());
        EXPECT_EQ(effect->LocalPosition().y, 3);
    }
}

TEST_F(AnimatorTest, AMissingPathIsReportedOnce) {
    // The pose addresses Trail by path, so after this it finds no node there. Three frames must
    // still give a single error.
    trail->Destroy();
    animator->Play("pose");
    Step(3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Trail")));
}

}  // namespace
}  // namespace ember
