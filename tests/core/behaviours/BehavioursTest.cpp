/*
 * Tests small node behaviours by building a scene from markup or code, advancing time with Step or
 * StepSeconds, and reading the resulting state. The time steps are chosen to fall on either side
 * of the moment when a behaviour should act.
 */
#include "core/behaviours/AnimationEventReceiver.h"
#include "core/behaviours/DisableRemove.h"
#include "core/behaviours/MultiOutline.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/async/Time.h"
#include "engine/widgets/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using BehavioursTest = EngineTest;

TEST_F(BehavioursTest, TheReceiverPassesEventsToItsLatestHandler) {
    AnimationLibrary::Shared().Add(
        {{"test.anim", "clip jab 1\n event hit\n controller boxer\n state jab jab"}});
    Node* model = Build(R"(<Node><AnimationEventReceiver/><Animator controller="boxer"/></Node>)");
    auto* receiver = model->GetComponent<AnimationEventReceiver>();

    std::string heard;
    receiver->RegisterDelegate([&](const std::string&) { heard += "replaced"; });
    // A second registration replaces the first. Were both called, the text would also contain
    // "replaced".
    receiver->RegisterDelegate([&](const std::string& name) { heard += name; });
    Step();

    EXPECT_EQ(heard, "hit");
}

TEST_F(BehavioursTest, TheTimersStartAgainEachTimeTheNodeIsShown) {
    Node* effect = Build(R"(
        <Node>
          <AutoEnableTimer EnableTime="1"/>
          <AutoDisableTimer DisableTime="2"/>
          <Node name="TargetObj"/>
        </Node>)");
    const Node* target = effect->Find("TargetObj");

    // The checks fall at 0.9, 1.9 and 2.1 seconds, around the timers' 1 and 2. The second round
    // passes only if the target is hidden again and both timers restart from 0.
    for (int use = 0; use < 2; ++use) {
        effect->SetActive(true);
        StepSeconds(0.9);
        EXPECT_FALSE(target->ActiveSelf());
        StepSeconds(1);
        EXPECT_TRUE(target->ActiveInHierarchy());
        StepSeconds(0.2);
        EXPECT_FALSE(effect->ActiveSelf());
    }
}

TEST_F(BehavioursTest, DisableRemoveGoesWhenItsParentIsHiddenOrDestroyed) {
    Node* parent = Node::Create("parent");
    const Ref first = Make<DisableRemove>(parent);
    const Ref second = Make<DisableRemove>(parent);
    parent->SetActive(false);
    EXPECT_FALSE(first || second);

    parent->SetActive(true);
    Make<DisableRemove>(parent);
    parent->Destroy();
    // Nothing is expected here by value; destroying the parent and running a step must simply get
    // through.
    Step();
}

TEST_F(BehavioursTest, AutoScrollingWrapsAroundEvenWhilePaused) {
    Node* clouds = Build(R"(
        <Node class="UIAutoScrolling" MoveDirection="-100 0" EndPos="-500 0" JumpPosition="1000 0">
          <Node name="RtList"><Node class="RectTransform"/></Node>
        </Node>)");
    Time::SetTimeScale(0);
    StepSeconds(6);

    // At 100 units a second, x reaches -500 after 5 seconds, jumps by 1000 to 500, and ends at 400
    // after the sixth. The tolerance allows for frames that overshoot the end.
    EXPECT_NEAR(clouds->GetComponentInChildren<RectTransform>()->AnchoredPosition().x, 400, 2);
}

TEST_F(BehavioursTest, AMultiOutlineSpreadsItsCopiesAroundACircle) {
    const Outline* outline =
        Build(R"(<Node class="MultiOutline" amount="4" outline="2"/>)")->GetComponent<Outline>();
    const std::vector<Vector2> expected{{2, 0}, {0, 2}, {-2, 0}, {0, -2}};

    // The sizes must match before the loop uses one index for both lists.
    ASSERT_EQ(outline->Offsets().size(), expected.size());
    for (size_t copy = 0; copy < expected.size(); ++copy) {
        // Points on the circle come from rounded arithmetic, so the comparison is by distance.
        EXPECT_LT(Distance(outline->Offsets()[copy], expected[copy]), 1e-5f);
    }
}

}  // namespace
}  // namespace ember
