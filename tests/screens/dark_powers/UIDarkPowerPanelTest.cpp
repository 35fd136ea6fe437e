/*
 * Plays the dark power panel and its acquire popup against the shipped tables: taking a step, the
 * strike that follows, the paid reset, and staying current while the player's state changes. Most
 * tests raise the level, refresh the panel, tap a choice and then the acquire button, and wait for
 * input to unlock. The power is held as soon as the button is tapped, but the panel moves to the
 * next step only later in the strike. A check on CurDarkPowerId therefore depends on being made
 * before or after that wait.
 */
#include <functional>

#include "core/input/InputManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/dark_powers/UIDarkPowerAcquirePopup.h"
#include "screens/dark_powers/UIDarkPowerPanel.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tests/screens/CoveringWindow.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIModeling.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr int64_t BLUE_GEM = GameVariables::BlueGemItemId;
// Enough for the first step of the ladder, which the level a new player starts with is not.
constexpr int HIGH_LEVEL = 500;

class UIDarkPowerPanelTest : public UITest {
protected:
    UIDarkPowerPanelTest() {
        UseShippedTables(user);
        // The stage has to exist before the panel opens, because the open panel has its character
        // standing on it.
        Templates::Instantiate("UIModeling");
        panel = PushPanel<UIDarkPowerPanel>();
    }

    // Takes the current step with its first passive. A failed assertion in here ends only this
    // helper, not the calling test. When the step is refused and nothing locks input, the wait is
    // simply over at once.
    void Acquire() {
        Tap("choice1");
        Tap("AcquireBtn");
        ASSERT_TRUE(StepUntil([&] { return !InputManager::IsLocked(); }));
    }

    // Member initialisers run before the constructor body, so the player already exists when the
    // body passes it to UseShippedTables.
    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UIDarkPowerPanel> panel;
};

TEST_F(UIDarkPowerPanelTest, TheDemonLordPosesOverTheLadderAndStrikesAsAPowerIsTaken) {
    const UIModeling& stage = UIModeling::Instance();
    ASSERT_EQ(stage.GetCharacterList().size(), 1u);
    const Animator& animator = *stage.GetCharacterList()[0]->GetComponentInChildren<Animator>();
    EXPECT_EQ(animator.StateName(), "idle");
    // The panel shows the character through the stage camera, so the image must hold that camera's
    // own picture.
    EXPECT_EQ(Shown("DevilImage").GetComponent<Image>()->GetSprite(),
              stage.GetNode().GetComponentInChildren<Camera>()->Picture());

    user.Character().SetUserLevel(HIGH_LEVEL);
    panel->RefreshUI();
    Tap("choice1");
    Tap("AcquireBtn");
    // The attack plays while input is locked, and the character is back at idle by the time the
    // lock lifts.
    EXPECT_EQ(animator.StateName(), "attack_1");
    ASSERT_TRUE(StepUntil([&] { return !InputManager::IsLocked(); }));
    EXPECT_EQ(animator.StateName(), "idle");

    panel->OnBackBtnClick();
    EXPECT_TRUE(stage.GetCharacterList().empty());
}

TEST_F(UIDarkPowerPanelTest, AStepBelowItsLevelIsNotAcquired) {
    const int64_t first = panel->CurDarkPowerId();
    // The level has not been raised, so the tap must be refused and the popup must stay open.
    Acquire();
    EXPECT_FALSE(user.DarkPowers().HasDarkPower(first));
    EXPECT_TRUE(UIManagedPanel::Get<UIDarkPowerAcquirePopup>()->GetNode().ActiveInHierarchy());
}

TEST_F(UIDarkPowerPanelTest, AcquiringMovesOnAndTheResetIsPaidPerStep) {
    user.Character().SetUserLevel(HIGH_LEVEL);
    panel->RefreshUI();
    const int64_t first = panel->CurDarkPowerId();
    Acquire();
    EXPECT_TRUE(user.DarkPowers().HasDarkPower(first));
    EXPECT_NE(panel->CurDarkPowerId(), first);

    const int cost = user.DarkPowers().GetResetDarkPowerCost();
    // One step is held, so the reset costs the per-level price exactly once. The player is given
    // just that amount, which is why the gem count must end at 0.
    EXPECT_EQ(cost, GameVariables::ResetDarkPowerCostPerLevel);
    user.Items().SetItem(BLUE_GEM, cost);
    Tap("resetBtn");
    Tap("buy");
    ASSERT_TRUE(StepUntil([&] { return !InputManager::IsLocked(); }));
    EXPECT_FALSE(user.DarkPowers().HasDarkPower(first));
    EXPECT_EQ(user.Items().GetItemCount(BLUE_GEM), 0);
    EXPECT_EQ(panel->CurDarkPowerId(), first);
}

TEST_F(UIDarkPowerPanelTest, TheTappedPassiveIsTheOneAcquiredAndTheFlashGoes) {
    // Passive indexes start at 0, so the node named choice2 stands for index 1.
    constexpr int SECOND_CHOICE = 1;
    user.Character().SetUserLevel(HIGH_LEVEL);
    panel->RefreshUI();
    const int64_t first = panel->CurDarkPowerId();
    Tap("choice2");
    Tap("AcquireBtn");
    ASSERT_TRUE(StepUntil([&] { return !InputManager::IsLocked(); }));

    ASSERT_TRUE(user.DarkPowers().GetDarkPowerData(first));
    EXPECT_EQ(user.DarkPowers().GetDarkPowerData(first)->SelectedPassiveIndex, SECOND_CHOICE);
    EXPECT_FALSE(panel->GetNode().FindDescendant("WhiteEffectObj")->ActiveInHierarchy());
}

TEST_F(UIDarkPowerPanelTest, AWindowOverTheStrikeLeavesThePanelMovedOnAndThePowerCounted) {
    user.Character().SetUserLevel(HIGH_LEVEL);
    panel->RefreshUI();
    const int64_t first = panel->CurDarkPowerId();
    Tap("choice1");
    Tap("AcquireBtn");
    // The window must come while the strike is still running; without the lock the test would
    // cover an ordinary idle panel.
    ASSERT_TRUE(InputManager::IsLocked());

    CoverWithAWindowAndCloseIt(*this);

    // Even with the strike cut short, everything it does at its end must have happened: input is
    // free, the next step is shown, the flash is hidden and the two power totals agree.
    ASSERT_TRUE(panel->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_NE(panel->CurDarkPowerId(), first);
    EXPECT_FALSE(panel->GetNode().FindDescendant("WhiteEffectObj")->ActiveInHierarchy());
    EXPECT_EQ(user.TotalStats().GetUserBattlePower(), user.TotalStats().GetUserFinalPower());
}

TEST_F(UIDarkPowerPanelTest, AResetWithoutTheBlueGemsKeepsEveryStep) {
    user.Character().SetUserLevel(HIGH_LEVEL);
    panel->RefreshUI();
    const int64_t first = panel->CurDarkPowerId();
    Acquire();
    // No blue gems were granted in this test, so the confirmed reset cannot be paid and must
    // change nothing.
    Tap("resetBtn");
    Tap("buy");
    EXPECT_TRUE(user.DarkPowers().HasDarkPower(first));
}

TEST_F(UIDarkPowerPanelTest, OpeningThePanelTakesTheNewContentsRedDotAway) {
    // The constructor has already opened the panel once. The flag is set only after that panel is
    // closed, so it is the second opening that has to clear it.
    PressBack();
    user.Flags().SetContentsOpenRedDotState(ContentsOpenType::DARK_POEWR, true);
    PushPanel<UIDarkPowerPanel>();
    EXPECT_FALSE(user.Flags().GetContentsOpenRedDotState(ContentsOpenType::DARK_POEWR));
}

TEST_F(UIDarkPowerPanelTest, TheOpenPanelShowsWhatAFreshOpeningWouldAfterAnyChange) {
    const int64_t first = panel->CurDarkPowerId();
    PopPanel();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"the player reaches the step's level in the fight behind it",
         [&] { user.Character().SetUserLevel(HIGH_LEVEL); }},
        {"the step is taken elsewhere",
         [&] {
             user.Character().SetUserLevel(HIGH_LEVEL);
             user.DarkPowers().AddDarkPower(first, 0);
         }},
        {"another tab is equipped elsewhere", [&] { user.DarkPowers().SetEquippedPassiveIndex(1); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Puts the player back to level 1, tab 0 and no powers, because each change leaves its
        // mark. Without this, the third case would start at level 500 with the first step already
        // taken.
        user.Character().SetUserLevel(1);
        user.DarkPowers().SetEquippedPassiveIndex(0);
        user.DarkPowers().ResetDarkPower();
        ExpectFollowsTheState([]() -> UIManagedPanel& { return *PushPanel<UIDarkPowerPanel>(); },
                              change.make);
    }
}

TEST_F(UIDarkPowerPanelTest, TheOpenPassivePopupFollowsTheLevelAndTheBlueGems) {
    const int64_t first = panel->CurDarkPowerId();
    const DarkPowerInfoData& row = *TableManager::DarkPowerInfoTable().TryGetValue(first);
    PopPanel();
    {
        SCOPED_TRACE("the player reaches the step's level in the fight behind it");
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                Ref<UIDarkPowerAcquirePopup> popup = PushPanel<UIDarkPowerAcquirePopup>();
                popup->SetUI(row.PassiveType1, row.PassiveLevel1, {});
                return *popup;
            },
            [&] { user.Character().SetUserLevel(HIGH_LEVEL); });
    }
    SCOPED_TRACE("the blue gems for a change drop in the fight behind it");
    // The player is still at the high level from the block above. The step is taken with passive
    // index 0, so the popup below can offer the row's second passive as a change.
    ASSERT_TRUE(user.DarkPowers().AddDarkPower(first, 0));
    user.Items().SetItem(BLUE_GEM, 0);
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            Ref<UIDarkPowerAcquirePopup> popup = PushPanel<UIDarkPowerAcquirePopup>();
            popup->SetChangeDarkPowerUI(first, row.PassiveType2, row.PassiveLevel2, {});
            // The gems go from 0 to exactly the cost of a change, so the open popup has to turn
            // from unaffordable to affordable.
            return *popup;
        },
        [&] { user.Items().SetItem(BLUE_GEM, GameVariables::ChangeDarkPowerCost); });
}

TEST_F(UIDarkPowerPanelTest, TheStrikeMovesThePageOnAtItsFlashAndNotBefore) {
    user.Character().SetUserLevel(HIGH_LEVEL);
    panel->RefreshUI();
    const int64_t first = panel->CurDarkPowerId();
    Tap("choice1");
    Tap("AcquireBtn");
    // The power is held straight after the tap, with no frame stepped in between.
    ASSERT_TRUE(user.DarkPowers().HasDarkPower(first));
    Step();
    // One frame into the strike the panel must still show the old step; it may differ only once
    // the lock has lifted.
    EXPECT_EQ(panel->CurDarkPowerId(), first);

    ASSERT_TRUE(StepUntil([&] { return !InputManager::IsLocked(); }));
    EXPECT_NE(panel->CurDarkPowerId(), first);
}

}  // namespace
}  // namespace ember
