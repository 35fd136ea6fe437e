/*
 * Builds small trees of red dot types, gives them conditions and steps frames until a shown dot
 * settles. Dots and conditions meet only through their ReddotType, because the manager is reached
 * by static calls. Most conditions end in the fixture's two counters, so a test flips their result
 * to change a dot and reads their call count to see how much work a frame did. The tests near the
 * end also switch dots by hand, beside the manager.
 */
#include "core/options/OptionManager.h"
#include "tests/support/UITest.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/red_dots/UIReddotManager.h"

namespace ember {
namespace {

using enum ReddotType;

/// Enough for any of these trees to be gone through twice.
constexpr int SETTLING_FRAMES = 10;

struct CountedCondition : Object {
    bool Holds() {
        ++calls;
        return holds;
    }

    bool holds = false;
    int calls = 0;
};

class UIReddotManagerTest : public UITest {
protected:
    UIReddot& Dot(ReddotType type) {
        return *Show(Format(R"(<RedDot type="{0}"/>)", EnumName(type)))->GetComponent<UIReddot>();
    }

    void Add(ReddotType type, CountedCondition& condition) {
        UIReddotManager::AddCondition(type, &condition, &CountedCondition::Holds);
    }

    // The manager spreads its work over frames, so a changed condition is read only after enough
    // frames have run.
    bool SettlesOn(const UIReddot& dot) {
        Step(SETTLING_FRAMES);
        return dot.IsRedDotOn();
    }

    CountedCondition first;
    CountedCondition second;
};

TEST_F(UIReddotManagerTest, AParentIsOnWhenAnyDescendantIs) {
    UIReddotManager::AddChild(MAIN_VIEW_QUICK_MENU_NODE, {CAN_RECEIVE_MAIL, QUICK_MENU_MISSION_NODE});
    UIReddotManager::AddChild(QUICK_MENU_MISSION_NODE, {CAN_ACQUIRE_DAY_MISSION_REWARD});
    Add(CAN_RECEIVE_MAIL, first);
    Add(CAN_ACQUIRE_DAY_MISSION_REWARD, second);
    const UIReddot& menu = Dot(MAIN_VIEW_QUICK_MENU_NODE);
    EXPECT_FALSE(SettlesOn(menu));

    second.holds = true;
    EXPECT_TRUE(SettlesOn(menu));

    // The second condition still holds here, so only the option can turn the dot off.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 0);
    EXPECT_FALSE(SettlesOn(menu));
}

TEST_F(UIReddotManagerTest, ConditionsMustAllHoldAndOverruleChildren) {
    UIReddotManager::AddChild(GUILD_BTN, {GUILD_CONTENTS_OPEN});
    UIReddotManager::AddCondition(GUILD_CONTENTS_OPEN, [] { return true; });
    Add(GUILD_BTN, first);
    Add(GUILD_BTN, second);
    const UIReddot& dot = Dot(GUILD_BTN);

    // The child's condition is true all along, yet the dot stays off. The first condition fails,
    // which ends the check before the second is called.
    EXPECT_FALSE(SettlesOn(dot));
    EXPECT_EQ(second.calls, 0);

    first.holds = second.holds = true;
    EXPECT_TRUE(SettlesOn(dot));
}

TEST_F(UIReddotManagerTest, AFrameRunsAtMostThreeConditionsAndNoneForHiddenDots) {
    first.holds = true;
    // All seven count in the same object, so its count is the total of a frame. At three a frame
    // one pass takes three frames, 3 + 3 + 1.
    for (int i = 0; i < 7; ++i) {
        UIReddotManager::AddCondition(NEW_ORB, &first, [this] { return first.Holds(); });
    }
    const UIReddot& dot = Dot(NEW_ORB);
    EXPECT_TRUE(SettlesOn(dot));

    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
        first.calls = 0;
        Step();
        EXPECT_LE(first.calls, 3);
    }

    dot.SetActive(false);
    // Frames run before the count is reset, so that work begun while the dot was visible is not
    // counted.
    Step(SETTLING_FRAMES);
    first.calls = 0;
    Step(SETTLING_FRAMES);
    EXPECT_EQ(first.calls, 0);
}

TEST_F(UIReddotManagerTest, AMethodIsAddedOnlyOnce) {
    first.holds = true;
    Add(NEW_ORB, first);
    Add(NEW_ORB, first);
    EXPECT_TRUE(SettlesOn(Dot(NEW_ORB)));

    first.calls = 0;
    Step();
    // Had the second Add() been kept as well, this frame would count 2.
    EXPECT_EQ(first.calls, 1);
}

// Whoever switches a dot, the manager, its screen or nobody, it follows the player's switch of all red dots
// both ways at once, without waiting for the next time it is switched.
TEST_F(UIReddotManagerTest, EveryDotFollowsTheRedDotSwitchBothWaysAtOnce) {
    first.holds = true;
    Add(NEW_ORB, first);
    const UIReddot& managed = Dot(NEW_ORB);
    UIReddot& byItsScreen = Dot(NONE);
    byItsScreen.Show(true);
    // Nobody calls Show() on this dot, and it still counts as on while the option is on.
    const UIReddot& unswitched = Dot(NONE);
    const std::vector<const UIReddot*> dots = {&managed, &byItsScreen, &unswitched};
    const auto shown = [&] {
        std::vector<bool> on;
        for (const UIReddot* dot : dots) {
            on.push_back(dot->IsRedDotOn());
        }
        return on;
    };
    ASSERT_TRUE(SettlesOn(managed));

    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 0);
    // No frame is stepped after SetOption(), so the dots must follow within the call itself.
    EXPECT_EQ(shown(), std::vector<bool>(dots.size(), false));
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    EXPECT_EQ(shown(), std::vector<bool>(dots.size(), true));

    byItsScreen.Show(false);
    EXPECT_FALSE(byItsScreen.IsRedDotOn());
}

TEST_F(UIReddotManagerTest, ADotFollowsOnlyItsLatestType) {
    // This condition never holds, so a dot still tied to NEW_ORB would be switched off while
    // settling.
    Add(NEW_ORB, first);
    UIReddot& dot = Dot(NEW_ORB);

    dot.Type = CUSTOM;
    dot.Register();
    dot.Show(true);

    EXPECT_TRUE(SettlesOn(dot));
}

}  // namespace
}  // namespace ember
