/*
 * Exercises the ability popup of one promotion class against the shipped tables: what a reroll
 * costs, when it is refused, and what ends the automatic and the held rerolls. Tests usually set
 * the dark stones to a multiple of Cost(), reroll through the popup or its button, and compare
 * Stones() with what should be left. Popup and test share one user, so a change made through the
 * rules reaches the open popup. Timed behaviour moves only as a test steps the frames, and
 * settings or wishes saved after the popup was opened are followed by another SetUI.
 */
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/SecuredPrefs.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/abilities/AbilitySlots.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/character/UIAbilityInfoPopup.h"
#include "screens/character/UIAbilityOptionPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/types/LogSourceType.h"
#include "tests/screens/CoveringWindow.h"
#include "tests/support/AnsweringSaveServer.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {
namespace {

constexpr int64_t DARK_STONE = GameVariables::DarkStoneId;
constexpr PromotionType FIRST_CLASS = PromotionType::RED1;

class UIAbilityInfoPopupTest : public UITest {
protected:
    // The members below are initialised before this body runs, so user already exists here. The
    // tables, the prefs and the promotion are set up before the popup is pushed and filled.
    UIAbilityInfoPopupTest() {
        UseShippedTables(user);
        SecuredPrefs::Init();
        user.Character().SetPromotionWithNo(1);
        popup = PushPanel<UIAbilityInfoPopup>();
        popup->SetUI(FIRST_CLASS);
    }

    // Looks the list up at each call, so a test sees the slots as the last reroll left them.
    const AbilitySlotList& Slots() const { return *user.Abilities().GetAbilityStatList(FIRST_CLASS); }
    int Cost() const { return user.Abilities().GetResetAbilityCost(FIRST_CLASS); }
    Decimal Stones() const { return user.Items().GetItemCount(DARK_STONE); }

    // Reads the last notice found in the scene. The empty case is handled first, because back() on
    // an empty vector is undefined.
    static std::string LastNotice() {
        std::vector<UINoticeDefault*> notices = Node::FindComponents<UINoticeDefault>();
        return notices.empty() ? ""
                               : Ref(notices.back()->GetNode().GetComponentInChildren<Text>())->PlainText();
    }

    /// A wish that no roll meets, so that no roll asks before the next.
    static void WishForWhatNoRollMeets() {
        constexpr int UNREACHABLE_GRADE = 99;
        CommonGame::SaveAbilityOptionDataList(GameVariables::AbilityOptionKey,
                                              {{.Type = StatType::MOD_POWER, .Grade = UNREACHABLE_GRADE}});
    }

    // Worked out at each touch, so press and release both aim at where the button is at that
    // moment.
    static Vector2 ResetBtnCentre() { return RectTransform::Of(Shown("ResetBtn")).WorldRect().Center(); }
    // Puts the finger down without stepping. The caller decides how long the hold lasts by
    // stepping before ReleaseResetBtn.
    static void PressResetBtn() {
        Input::InjectTouch({.phase = TouchPhase::Began, .position = ResetBtnCentre()});
    }
    void ReleaseResetBtn() {
        Input::InjectTouch({.phase = TouchPhase::Ended, .position = ResetBtnCentre()});
        Step();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UIAbilityInfoPopup> popup;
};

TEST_F(UIAbilityInfoPopupTest, ARerollIsPaidForAndRefusedWithoutTheStones) {
    ASSERT_FALSE(Slots().empty());
    ASSERT_GT(Cost(), 0);
    // The fixture hands out no stones, so this roll is refused and the front slot keeps the StatId
    // 0 of a slot not yet rolled.
    EXPECT_FALSE(popup->ResetAbility());
    EXPECT_EQ(Slots().front().StatId, 0);

    // The price is kept from before the roll, and exactly that many stones are given, so a paid
    // roll must leave 0.
    const int cost = Cost();
    user.Items().SetItem(DARK_STONE, cost);
    EXPECT_TRUE(popup->ResetAbility());
    EXPECT_NE(Slots().front().StatId, 0);
    EXPECT_EQ(Stones(), 0);
}

TEST_F(UIAbilityInfoPopupTest, RerollsFlashTheSlotsForAMomentAndLeaveNoFrameBehind) {
    const auto flashes = [&] { return popup->GetNode().GetComponentsInChildren<UIFxRectangle>().size(); };
    user.Items().SetItem(DARK_STONE, 3 * Cost());
    // The three rolls come without a step between them, so later flashes start while earlier ones
    // could still be showing.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(popup->ResetAbility());
    }
    EXPECT_GT(flashes(), 0U);
    EXPECT_LE(flashes(), Slots().size()) << "one flash a slot, however many rerolls came";

    StepSeconds(2);
    EXPECT_EQ(flashes(), 0U) << "the slots look as when the popup is opened afresh";
}

TEST_F(UIAbilityInfoPopupTest, EveryLockedSlotStopsTheReroll) {
    user.Items().SetItem(DARK_STONE, 10 * Cost());
    // One roll comes first, so the slots hold stats by the time they are locked.
    ASSERT_TRUE(popup->ResetAbility());
    for (const UserAbilityStatInfo& slot : Slots()) {
        // Slots() gives const access, but the list behind it is not const, so the cast is valid.
        // Each slot is toggled once, which turns an unlocked one into a locked one.
        user.Abilities().ToggleLockAbilityStat(const_cast<UserAbilityStatInfo*>(&slot));
    }
    // Counted after the locking, so the comparison covers the refused reroll alone.
    const Decimal before = Stones();

    EXPECT_FALSE(popup->ResetAbility());
    EXPECT_EQ(LastNotice(), "Every slot is locked.");
    EXPECT_EQ(Stones(), before);
}

TEST_F(UIAbilityInfoPopupTest, TheAutomaticRerollsStopWhenTheStonesRunOutAndFreeTheButtons) {
    SecuredPrefs::SetBool(UIAbilityInfoPopup::AUTO_RESET_MODE_KEY, true);
    // The popup was filled before the mode was saved, so it is filled again to take up the
    // automatic mode.
    popup->SetUI(FIRST_CLASS);
    user.Items().SetItem(DARK_STONE, 3 * Cost());
    Tap("ResetBtn");
    EXPECT_TRUE(popup->IsAutoResetting(false));

    // While the loop runs the back key must not close the popup. The same key closes it further
    // down, once the loop has ended.
    PressBack();
    EXPECT_TRUE(popup->GetNode().ActiveInHierarchy());

    ASSERT_TRUE(StepUntil([&] { return !popup->IsAutoResetting(false); }));
    // The loop stops when what is left no longer pays for a roll, so the check is for less than
    // one price.
    EXPECT_LT(Stones(), Cost());
    PressBack();
    EXPECT_FALSE(popup->GetNode().ActiveInHierarchy());
}

TEST_F(UIAbilityInfoPopupTest, AWindowOverTheAutomaticRerollsEndsThemAndTheButtonsAreFreeAfter) {
    SecuredPrefs::SetBool(UIAbilityInfoPopup::AUTO_RESET_MODE_KEY, true);
    popup->SetUI(FIRST_CLASS);
    // Enough for a thousand rolls at this price, so the loop ends because of the window and not
    // for want of stones.
    user.Items().SetItem(DARK_STONE, 1000 * Cost());
    Tap("ResetBtn");
    ASSERT_TRUE(popup->IsAutoResetting(false));

    CoverWithAWindowAndCloseIt(*this);
    // Taken once the window has closed. A loop still alive would spend during the next second and
    // change the count.
    const Decimal covered = Stones();
    StepSeconds(1);

    ASSERT_TRUE(popup->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(popup->IsAutoResetting(false));
    EXPECT_EQ(Stones(), covered);
    // Nothing runs, so the back key is taken again.
    PressBack();
    EXPECT_FALSE(popup->GetNode().ActiveInHierarchy());
}

// The wished options button always opens its picker, so without wishes it looks at rest rather than refused,
// and lights once a wish is chosen.
TEST_F(UIAbilityInfoPopupTest, TheWishedOptionsButtonLooksPressableAndLightsWithAWish) {
    const auto spriteOf = [](std::string_view button) {
        return Ref(Shown(button).GetComponent<Image>())->GetSprite().Name();
    };
    // The reroll button's off sprite serves as the sample of a refused look, to compare the
    // options button with.
    const std::string refusedLook = Ref(Shown("ResetBtn").GetComponent<UIButton>())->TabOffSpriteName;
    const std::string atRest = spriteOf("OptionBtn");
    EXPECT_NE(atRest, refusedLook);

    Tap("OptionBtn");
    const Node& options = UIManagedPanel::Get<UIAbilityOptionPopup>()->GetNode();
    // Both taps use the same slot name, so the parent tells them apart: first a row of wishes,
    // then an entry of the list that opens for it.
    Tap("UICraftingEquipmentOptionPopupSlot", &Shown("rows", &options));
    Tap("UICraftingEquipmentOptionPopupSlot", &Shown("SlotListView", &options));
    PressBack();
    ASSERT_FALSE(options.ActiveInHierarchy());
    EXPECT_NE(spriteOf("OptionBtn"), atRest);
    EXPECT_NE(spriteOf("OptionBtn"), refusedLook);
}

// Every panel closed over an open picker: the wished options come back on their rows.
TEST_F(UIAbilityInfoPopupTest, TheWishedOptionsOpenOnTheirRowsAfterEveryPanelClosedOverThePicker) {
    Tap("OptionBtn");
    const Node& options = UIManagedPanel::Get<UIAbilityOptionPopup>()->GetNode();
    Tap("UICraftingEquipmentOptionPopupSlot", &Shown("rows", &options));
    // Makes sure the picker had left its rows before everything is closed. Without this the last
    // check could pass with nothing tested.
    ASSERT_NE(FindShown("SelectView", &options), nullptr);
    UIPanelStackManager::Instance().PopPanelAll();

    PushPanel<UIAbilityInfoPopup>()->SetUI(FIRST_CLASS);
    Tap("OptionBtn");
    EXPECT_EQ(FindShown("SelectView", &options), nullptr);
}

// A roll that meets a wish is stored on the server before the player is asked whether to reroll it away: a
// refused upload says so and asks nothing, and the next tap tries again.
TEST_F(UIAbilityInfoPopupTest, AWishedRollIsAskedAboutOnlyOnceTheServerHasStoredIt) {
    SaveLoadManager& saves = *Make<SaveLoadManager>();
    saves.SetSaveFailedDelayCount(3);
    saves.SetSaveFailedDelay(60);
    // The server is kept by reference to count uploads and to switch it from refusing to storing
    // halfway through the test.
    AnsweringSaveServer& server = user.Services().Install<SaveServices, AnsweringSaveServer>();
    int64_t legend = 0;
    for (const auto& [id, row] : TableManager::AbilityStatInfoTable()) {
        // Keeps the first id whose grade is high enough: once legend is no longer 0, the condition
        // fails and the value stays. If ids 7 and 9 both qualify and 7 comes first, the result is
        // 7.
        legend = legend == 0 && row.Grade >= AbilitySlots::LEGEND_GRADE ? id : legend;
    }
    ASSERT_NE(legend, 0);
    // Written straight into the slot, so the popup has a roll worth asking about without waiting
    // for chance.
    user.Abilities().GetAbilityStatList(FIRST_CLASS)->front().StatId = legend;
    user.Items().SetItem(DARK_STONE, Cost());
    const auto isAsked = [] {
        const UIManagedPanel* front = UIPanelStackManager::Instance().GetLastPanel();
        // The cast gives null both for another kind of panel and for no panel at all, so either
        // counts as not asked.
        return dynamic_cast<const UIConfirmPopup*>(front) != nullptr;
    };

    Tap("ResetBtn");
    Step();
    EXPECT_GT(server.uploads, 0);
    EXPECT_FALSE(isAsked());
    EXPECT_THAT(LastNotice(), testing::HasSubstr("could not be saved"));
    // The refused upload leaves the price of one roll untouched, so the second tap starts from the
    // same state.
    EXPECT_EQ(Stones(), Cost());

    server.isStoring = true;
    Tap("ResetBtn");
    Step();
    EXPECT_TRUE(isAsked());
    EXPECT_EQ(Stones(), Cost()) << "asked, not yet rerolled";
}

/// Holding the reroll button rerolls again and again, each roll paid, as the boss doll's does; in the
/// automatic mode a long press starts the loop, which the release leaves running.
TEST_F(UIAbilityInfoPopupTest, HoldingTheRerollButtonRerollsUntilItIsReleased) {
    constexpr int STONES_FOR = 20;
    WishForWhatNoRollMeets();
    user.Items().SetItem(DARK_STONE, STONES_FOR * Cost());
    // Filled again after the wish and the stones are set, so the hold does not start from the
    // state the constructor left.
    popup->SetUI(FIRST_CLASS);
    Step();
    PressResetBtn();
    StepSeconds(1);
    ReleaseResetBtn();

    // What was given less what is left: if 14 prices remain of 20, the hold paid for 6 rolls.
    const Decimal spent = STONES_FOR * Cost() - Stones();
    EXPECT_GE(spent, 3 * Cost()) << "a held button rolls more than once";
    EXPECT_EQ(spent % Cost(), 0) << "every roll is paid at the price shown";

    Tap("autoResetBtn");
    PressResetBtn();
    StepSeconds(1);
    ReleaseResetBtn();
    EXPECT_TRUE(popup->IsAutoResetting(false)) << "in the automatic mode a long press starts the loop";
    // A tap on the same button while the loop runs stops it.
    Tap("ResetBtn");
    EXPECT_FALSE(popup->IsAutoResetting(false));
}

/// The stones running out end the hold: stones that come while the finger stays down buy nothing.
TEST_F(UIAbilityInfoPopupTest, ARefusalEndsTheHoldOfTheRerollButton) {
    constexpr int STONES_FOR = 2;
    WishForWhatNoRollMeets();
    user.Items().SetItem(DARK_STONE, STONES_FOR * Cost());
    popup->SetUI(FIRST_CLASS);
    Step();
    PressResetBtn();
    ASSERT_TRUE(StepUntil([&] { return Stones() < Cost(); }));
    // The finger stays down with too few stones for this second, which gives the hold time to be
    // refused.
    StepSeconds(1);

    // Now two more rolls could be paid for, yet the count must stay whole until the finger is
    // lifted.
    user.Items().SetItem(DARK_STONE, STONES_FOR * Cost());
    StepSeconds(1);
    EXPECT_EQ(Stones(), STONES_FOR * Cost()) << "the refused hold rolled on";
    ReleaseResetBtn();
}

TEST_F(UIAbilityInfoPopupTest, TheOpenPopupFollowsTheStonesAndTheSlots) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"stones drop in the fight behind it",
         [&] { user.Items().AddItemCount(DARK_STONE, Cost(), LogSourceType::item_use); }},
        {"the slots are rerolled elsewhere", [&] { user.Abilities().ResetAbility(FIRST_CLASS); }},
    };
    // Closes the popup that the fixture opened, since each pass below opens its own.
    PopPanel();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                Ref<UIAbilityInfoPopup> opened = PushPanel<UIAbilityInfoPopup>();
                opened->SetUI(FIRST_CLASS);
                return *opened;
            },
            change.make);
    }
}

}  // namespace
}  // namespace ember
