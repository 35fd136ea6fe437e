/*
 * Checks composing, upgrading and equipping dolls through the doll view and its info popup, on a
 * few doll rows of its own. Dolls 101, 102 and 103 form a chain in which five copies of one and
 * the gold price make one copy of the next. A test puts copies and gold straight into the user's
 * state, redraws the view or steps a frame, taps buttons by node name and reads back copies, gold,
 * prices or battle power. Several tests hold an open screen against one freshly opened, so that it
 * has to follow changes that come while it is up.
 */
#include <functional>

#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/dolls/UIDollInfoPopup.h"
#include "screens/dolls/UIDollSlot.h"
#include "screens/dolls/UIDollView.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tests/support/ButtonLooks.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/panels/UIStateFollower.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr int64_t GOLD = GameVariables::GoldItemId;
// The price of one composition of a grade 1 doll, charged again at each link of the chain.
constexpr int64_t GRADE_ONE_COST = 15'000;

class UIDollViewTest : public UITest {
protected:
    UIDollViewTest() {
        UseShippedTables(user, {.clientTables = false});
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = GOLD, .ResName = "gallery_coin", .Type = ItemType::COST}});
        // One grade with steps 1 to 3, so composing leads from 101 to 102 to 103. Tests put
        // further rows, or rewrite these, where they need stats.
        PutRows(TableManager::DollInfoTable(),
                {{.Id = 101, .IconResName = "gallery_gem", .Grade = 1, .Step = 1},
                 {.Id = 102, .IconResName = "gallery_gem", .Grade = 1, .Step = 2},
                 {.Id = 103, .IconResName = "gallery_gem", .Grade = 1, .Step = 3}});
        view = Ref(Show("<UIDollView/>")->GetComponent<UIDollView>());
        view->Show();
    }

    // A doll with no record counts as 0 copies, so tests can ask about one that was never made.
    int CopiesOf(int64_t dollId) const {
        const UserDollInfo* doll = user.Dolls().GetDollInfo(dollId);
        return doll ? doll->Count : 0;
    }
    Decimal Gold() const { return user.Items().GetItemCount(GOLD); }

    static bool LooksOn(std::string_view name, const Node* below = nullptr) {
        // The qualifier is needed: inside the class the bare name finds this member and not the
        // free function.
        return ember::LooksOn(*Shown(name, below).GetComponent<UIButton>());
    }

    void ComposeAll() {
        Tap("ComposeAllBtn");
        // Confirms only if the press asked for it, so the helper also serves presses that open no
        // confirmation.
        if (UIConfirmPopupManager::GetNowConfirmPopup()) {
            Tap("first");
        }
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UIDollView> view;
};

TEST_F(UIDollViewTest, ComposingAllGoesUpTheChainAndPaysForEveryComposition) {
    user.Dolls().AddDoll(101, 5);
    user.Dolls().AddDoll(102, 4);
    user.Items().SetItem(GOLD, 100'000);
    // Five of 101 make one 102, which joins the four held to make one 103: two compositions,
    // 30,000 gold.
    ComposeAll();

    EXPECT_EQ(CopiesOf(103), 1);
    EXPECT_EQ(Gold(), 100'000 - 2 * GRADE_ONE_COST);
    // The grid shows each doll that the pass made, once they have all appeared.
    StepSeconds(1);
    EXPECT_EQ(WordsOf("titleText"), "Dolls composed");
    const Node& grid = Node::FindComponents<UIBulkUpgradeResultPopup>().front()->GetNode();
    // The slots are 102 and 103: the 102 made on the way counts although the next link used it up.
    EXPECT_EQ(grid.GetComponentsInChildren<UIDollSlot>().size(), 2U);
}

TEST_F(UIDollViewTest, TheButtonShowsThePriceThatComposingAllCharges) {
    // Composing the set held makes a second set further up, which the same press composes.
    user.Dolls().AddDoll(101, 5);
    user.Dolls().AddDoll(102, 4);
    // Exactly the whole price, so the gold ends at 0 if the charge matches what the button said.
    user.Items().SetItem(GOLD, 2 * GRADE_ONE_COST);
    view->UpdateDefaultDollUI(false);
    EXPECT_EQ(WordsOf("cost", &Shown("ComposeAllBtn")), CommonUI::GetCostText(2 * GRADE_ONE_COST));

    ComposeAll();
    EXPECT_EQ(CopiesOf(103), 1);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(UIDollViewTest, AfterComposingInTheInfoPopupTheButtonShowsThePriceLeft) {
    user.Dolls().AddDoll(101, 5);
    user.Items().SetItem(GOLD, 2 * GRADE_ONE_COST);
    view->UpdateDefaultDollUI(false);
    ASSERT_EQ(WordsOf("cost", &Shown("ComposeAllBtn")), CommonUI::GetCostText(GRADE_ONE_COST));

    Tap("UIDollSlot");
    Tap("UpgradeBtn");
    ASSERT_EQ(CopiesOf(102), 1);
    // No redraw is asked for here: coming back has to bring the view up to date. 15,000 gold is
    // left, so the 0 comes from the missing copies.
    PressBack();
    EXPECT_EQ(WordsOf("cost", &Shown("ComposeAllBtn")), CommonUI::GetCostText(0));
}

TEST_F(UIDollViewTest, ComposingAllForLessThanTheWholeChainChangesNothing) {
    user.Dolls().AddDoll(101, 5);
    user.Dolls().AddDoll(102, 4);
    // 29,999 pays for the first composition but not the second, so a stepwise pass would stop
    // halfway; the press must do all or nothing.
    user.Items().SetItem(GOLD, 2 * GRADE_ONE_COST - 1);
    ComposeAll();

    EXPECT_EQ(CopiesOf(101), 5);
    EXPECT_EQ(CopiesOf(102), 4);
    EXPECT_EQ(Gold(), 2 * GRADE_ONE_COST - 1);
}

TEST_F(UIDollViewTest, ComposingAllWithTooLittleGoldChangesNothing) {
    user.Dolls().AddDoll(101, 5);
    user.Items().SetItem(GOLD, GRADE_ONE_COST - 1);
    ComposeAll();

    EXPECT_EQ(CopiesOf(101), 5);
    EXPECT_EQ(Gold(), GRADE_ONE_COST - 1);
}

// With no full set the button is dimmed however much gold comes, and a set brings its own face back.
TEST_F(UIDollViewTest, TheComposeAllButtonIsDimmedWithNothingToCompose) {
    // Plenty of gold, so the dimming can come only from the lack of a full set.
    user.Items().SetItem(GOLD, 100'000);
    view->UpdateDefaultDollUI(false);
    EXPECT_TRUE(Shown("EmptyComposeBtnObj").ActiveSelf());
    EXPECT_EQ(FindShown("DefaultComposeBtnObj"), nullptr);
    Step();
    EXPECT_FALSE(LooksOn("ComposeAllBtn"));

    user.Dolls().AddDoll(101, 5);
    view->UpdateDefaultDollUI(false);
    EXPECT_EQ(FindShown("EmptyComposeBtnObj"), nullptr);
    EXPECT_TRUE(LooksOn("ComposeAllBtn"));
}

// The fight behind the view drops the gold that was missing: the button looks as the view opened afresh does.
TEST_F(UIDollViewTest, TheComposeAllButtonFollowsTheGoldThatTheFightDrops) {
    user.Dolls().AddDoll(101, 5);
    user.Items().SetItem(GOLD, GRADE_ONE_COST - 1);
    view->UpdateDefaultDollUI(false);
    ASSERT_FALSE(LooksOn("ComposeAllBtn"));

    user.Items().SetItem(GOLD, GRADE_ONE_COST);
    // Only a step passes, with no redraw call: the view has to notice the gold by itself.
    Step();
    EXPECT_TRUE(LooksOn("ComposeAllBtn"));
    view->Show();
    EXPECT_TRUE(LooksOn("ComposeAllBtn")) << "as opened afresh";
}

TEST_F(UIDollViewTest, TheInfoPopupComposesOnlyWithFiveCopiesAndTheGold) {
    user.Dolls().AddDoll(101, 4);
    // Enough gold with four copies: the first tap must fail on the copies alone. The fifth then
    // arrives with the popup still open, and the same button has to work and take exactly the
    // price.
    user.Items().SetItem(GOLD, GRADE_ONE_COST);
    Tap("UIDollSlot");
    Ref<UIDollInfoPopup> popup = UIManagedPanel::Get<UIDollInfoPopup>();
    ASSERT_EQ(popup->DollId, 101);

    Tap("UpgradeBtn");
    EXPECT_EQ(CopiesOf(102), 0);
    EXPECT_EQ(Gold(), GRADE_ONE_COST);

    user.Dolls().AddDoll(101, 1);
    Tap("UpgradeBtn");
    EXPECT_EQ(CopiesOf(102), 1);
    EXPECT_EQ(Gold(), 0);

    Tap("EquipBtn");
    EXPECT_TRUE(user.Dolls().IsEquippedDoll(101));
    EXPECT_FALSE(popup->GetNode().ActiveInHierarchy());
}

TEST_F(UIDollViewTest, UpgradingTheSummonedLastDollRaisesTheBattlePowerShown) {
    // There is nothing above this doll to compose into, so the same button raises its level; the
    // per-level value gives the power something to grow by.
    constexpr int64_t LAST_DOLL = 604;
    PutRows(TableManager::DollInfoTable(), {{.Id = LAST_DOLL,
                                             .IconResName = "gallery_gem",
                                             .Grade = 6,
                                             .Step = 4,
                                             .StatType1 = StatType::ADD_POWER,
                                             .StatValue1 = 100,
                                             .StatValueUp1 = 50}});
    user.Dolls().AddDoll(LAST_DOLL, GameVariables::NeedDollCountForUpgrade);
    // Summoned before the baseline is taken, so the rise measured is from the upgrade and not from
    // equipping.
    user.Dolls().EquipDoll(LAST_DOLL);
    const double before = user.TotalStats().UpdateUserBattlePower(/*showNotice=*/false);
    user.Items().SetItem(GOLD, 10'000'000);
    Ref<UIDollInfoPopup> popup = PushPanel<UIDollInfoPopup>();
    popup->SetUI(LAST_DOLL, 0, {&TableManager::DollInfoTable()[LAST_DOLL]});
    Step();

    Tap("UpgradeBtn");
    ASSERT_EQ(user.Dolls().GetDollLevel(LAST_DOLL), 2);
    EXPECT_GT(user.TotalStats().GetUserFinalPower(), before);
    // Nothing here updates the battle power after the tap, so equality shows that the upgrade did
    // it.
    EXPECT_EQ(user.TotalStats().GetUserBattlePower(), user.TotalStats().GetUserFinalPower());
}

// A doll made for the first time by composing brings its holding bonus, which the power shown takes in,
// whether composed in the info popup or by composing all.
TEST_F(UIDollViewTest, ComposingANewDollRaisesTheBattlePowerShown) {
    struct Case {
        int64_t from;
        int64_t made;
        std::function<void()> compose;
    };
    const std::vector<Case> cases = {
        {.from = 101,
         .made = 102,
         .compose =
             [&] {
                 Ref<UIDollInfoPopup> popup = PushPanel<UIDollInfoPopup>();
                 popup->SetUI(101, 0, {&TableManager::DollInfoTable()[101]});
                 Step();
                 Tap("UpgradeBtn");
                 // Closed so that the next case can tap the view below.
                 UIPanelStackManager::Instance().ClosePanel(*popup);
             }},
        {.from = 102, .made = 103, .compose = [&] { ComposeAll(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.made);
        // The doll to be made gets a holding bonus just before its case. The step comes from the
        // id, 102 % 100 = 2, so the chain stays as the fixture laid it.
        PutRows(TableManager::DollInfoTable(), {{.Id = each.made,
                                                 .IconResName = "gallery_gem",
                                                 .Grade = 1,
                                                 .Step = static_cast<int>(each.made % 100),
                                                 .BonusStatType1 = StatType::ADD_POWER,
                                                 .BonusStatValue1 = 100}});
        user.Dolls().AddDoll(each.from, GameVariables::NeedDollCountForUpgrade);
        // Taken after the source copies are added, so what they bring is not mistaken for the new
        // doll's bonus.
        const double before = user.TotalStats().UpdateUserBattlePower(/*showNotice=*/false);
        user.Items().SetItem(GOLD, 100'000);

        each.compose();
        ASSERT_TRUE(user.Dolls().HasDoll(each.made));
        EXPECT_GT(user.TotalStats().GetUserFinalPower(), before);
        EXPECT_EQ(user.TotalStats().GetUserBattlePower(), user.TotalStats().GetUserFinalPower());
    }
}

/// The arrows look off where the browsed list ends, and on where there is a doll further.
TEST_F(UIDollViewTest, TheArrowsOfTheDollPopupLookOffAtTheEndsOfTheList) {
    const std::vector<const DollInfoData*> dolls = {&TableManager::DollInfoTable()[101],
                                                    &TableManager::DollInfoTable()[102]};
    Ref<UIDollInfoPopup> popup = PushPanel<UIDollInfoPopup>();
    popup->SetUI(101, 0, dolls);
    Step();
    // The search is kept to the popup's tree, since the doll view is shown as well.
    const auto looksOn = [&](std::string_view arrow) { return LooksOn(arrow, &popup->GetNode()); };
    EXPECT_FALSE(looksOn("leftBtn"));
    EXPECT_TRUE(looksOn("rightBtn"));

    Tap("rightBtn");
    EXPECT_TRUE(looksOn("leftBtn"));
    EXPECT_FALSE(looksOn("rightBtn"));
}

TEST_F(UIDollViewTest, TheDollPopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    const std::vector<const DollInfoData*> dolls = {&TableManager::DollInfoTable()[101],
                                                    &TableManager::DollInfoTable()[102]};
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"copies drop from a summon behind it",
         [&] { user.Dolls().AddDoll(101, GameVariables::NeedDollCountForUpgrade); }},
        {"the doll is summoned elsewhere", [&] { user.Dolls().EquipDoll(101); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        user.Dolls().AddDoll(101, 1);
        user.Items().SetItem(GOLD, 10'000'000);
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                Ref<UIDollInfoPopup> popup = PushPanel<UIDollInfoPopup>();
                popup->SetUI(101, 0, dolls);
                return *popup;
            },
            change.make);
        // Undoes the summoning, so no case begins with the doll equipped; the copies do pile up
        // from case to case.
        user.Dolls().UnEquipDoll();
    }
}

TEST_F(UIDollViewTest, TheDollBrowsedToOutlastsADrop) {
    const std::vector<const DollInfoData*> dolls = {&TableManager::DollInfoTable()[101],
                                                    &TableManager::DollInfoTable()[102]};
    Ref<UIDollInfoPopup> popup = PushPanel<UIDollInfoPopup>();
    popup->SetUI(101, 0, dolls);
    Step();
    Tap("rightBtn");
    ASSERT_EQ(popup->DollId, 102);

    // The drop is of 101, the doll the popup was opened on, so a refresh that went back to the
    // opening arguments would show here.
    user.Dolls().AddDoll(101, 1);
    Step();
    EXPECT_EQ(popup->DollId, 102);
}

TEST_F(UIDollViewTest, TheViewEqualsItselfShownAfreshAfterADropASpendAndADoll) {
    user.Dolls().AddDoll(101, 5);
    user.Items().SetItem(GOLD, GRADE_ONE_COST - 1);
    const auto show = [&]() -> UIStateFollower& {
        view->Show();
        return *view;
    };
    // The changes build on one another and cross the price both ways: 14,999 + 1 reaches 15,000,
    // spending 1 falls below it again, then a 102 arrives.
    const std::function<void()> changes[] = {
        [&] { user.Items().AddItemCount(GOLD, 1, LogSourceType::none); },
        [&] { user.Items().UseItem(GOLD, 1, LogSourceType::none); },
        [&] { user.Dolls().AddDoll(102, 1); },
    };
    for (const std::function<void()>& change : changes) {
        ExpectViewFollowsTheState(show, change);
    }
}

TEST_F(UIDollViewTest, TheBossTabOutlastsADrop) {
    view->OnTabBtnClick(1);
    // A gold drop redraws the view, which must not put it back on the other tab.
    user.Items().AddItemCount(GOLD, 1, LogSourceType::none);
    Step();
    EXPECT_TRUE(Shown("BossDollListView").ActiveInHierarchy());
    EXPECT_FALSE(view->GetNode().FindDescendant("DollListView")->ActiveInHierarchy());
}

}  // namespace
}  // namespace ember
