/*
 * Checks the bond panel's summons, upgrades, card texts and store against a player with the
 * shipped tables. A summon runs in two stages: a call on the panel opens a confirm with a price,
 * and the tap on "buy" pays and draws, so tests can change the player's items between the two.
 * What was spent is then compared with what was drawn. Other tests fill single cards from chosen
 * records, or change the records behind an open panel and expect it to show what a fresh opening
 * would.
 */
#include <algorithm>
#include <functional>

#include "player/UserInfoManager.h"
#include "player/records/CompanionRecords.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/monster_relationships/UIMonsterRelationshipPanel.h"
#include "screens/monster_relationships/UIMonsterRelationshipSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/summon/UISummonPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/MonsterRelationshipRows.h"
#include "tables/rows/SummonRows.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr int64_t BLOOD = GameVariables::GlassOfBloodItemId;
constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int FIXED_PRICE = GameVariables::SummonMonsterRelationshipCost11;
constexpr int64_t FIRST_BOND = 1001;
constexpr int64_t SECOND_BOND = 1002;
// Comes after the first bond in the same tier; the test of upgrading all uses the pair to see
// which is served first.
constexpr int64_t LAST_OF_FIRST_TIER = 1004;

class UIMonsterRelationshipPanelTest : public UITest {
protected:
    UIMonsterRelationshipPanelTest() {
        UseShippedTables(user);
        // The panel is pushed, filled by SetUI and stepped once, so tests start with it open.
        // Those that need an opening of their own pop it first.
        panel = PushPanel<UIMonsterRelationshipPanel>();
        panel->SetUI();
        Step();
    }

    Decimal CountOf(int64_t item) const { return user.Items().GetItemCount(item); }
    int CopiesOf(int64_t bond) const { return user.MonsterRelationships().GetMonsterRelationshipCount(bond); }
    // The first copy makes the bond owned and is not counted as a spare, so Give(bond, 3) on a
    // bond not yet owned leaves CopiesOf at 2.
    void Give(int64_t bond, int copies) {
        for (int copy = 0; copy < copies; ++copy) {
            user.MonsterRelationships().AddMonsterRelationshipValue(bond);
        }
    }
    void BuyFixedSummon() {
        panel->OnGachaBtnClick();
        Tap("buy");
        Step();
    }
    static bool IsSummonShown() {
        // The cast gives null for a panel of another type and for a null pointer alike, so both
        // read as no summon shown.
        return dynamic_cast<UISummonPopup*>(UIPanelStackManager::Instance().GetLastPanel()) != nullptr;
    }

    // Declared before the panel, so the player is made first. A plain reference owns nothing and
    // does not keep the player alive.
    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UIMonsterRelationshipPanel> panel;
};

TEST_F(UIMonsterRelationshipPanelTest, TheElevenCardSummonPaysItsPriceInGlassOfBlood) {
    // One more than the price, so that a balance of exactly 1 proves the charge was neither
    // skipped nor doubled.
    user.Items().SetItem(BLOOD, FIXED_PRICE + 1);
    BuyFixedSummon();

    EXPECT_EQ(CountOf(BLOOD), 1);
    EXPECT_TRUE(IsSummonShown());
    int drawn = 0;
    for (const auto& [id, row] : TableManager::MonsterRelationshipInfoTable()) {
        // The count leaves out the card itself, so an owned bond adds one more: a bond drawn three
        // times gives 2 + 1 = 3, and one never drawn gives 0.
        drawn += CopiesOf(id) + (user.MonsterRelationships().HasMonsterRelationshipData(id) ? 1 : 0);
    }
    EXPECT_GE(drawn, 11);
}

TEST_F(UIMonsterRelationshipPanelTest, SummonsWhoseDrawsFailSpendNothingAndDrawNothing) {
    // Without chances for the summon's level, every draw fails.
    ReplaceRows(TableManager::GachaLevelInfoTable(), {});
    // Enough for both summons below, so an unchanged balance comes from the failed draws and not
    // from a lack of blood.
    user.Items().SetItem(BLOOD, 100'000);

    BuyFixedSummon();
    EXPECT_EQ(CountOf(BLOOD), 100'000);

    // The second way in takes its item, price and number of draws from the caller, and has to keep
    // to the same rule.
    panel->OnSummon(static_cast<int>(BLOOD), 15'750, 35);
    Tap("buy");
    Step();
    EXPECT_EQ(CountOf(BLOOD), 100'000);
    EXPECT_TRUE(IsTextShown("A summon failed; only the bonds that came up were paid for."));
    EXPECT_FALSE(user.MonsterRelationships().HasMonsterRelationshipData(FIRST_BOND));
}

TEST_F(UIMonsterRelationshipPanelTest, ASummonChargesThePriceItsConfirmShowedOrNothing) {
    constexpr int64_t TICKET = 133;
    user.Items().SetItem(TICKET, 35);
    // More than enough blood to pay with. If the tap chose its currency again, the summon would
    // succeed on blood and the balance would give it away.
    user.Items().SetItem(BLOOD, 100'000);
    panel->OnSummon(static_cast<int>(TICKET), 35, 35);
    // The tickets go while the confirm is open: the glass of blood must not pay in their place.
    user.Items().SetItem(TICKET, 0);
    Tap("buy");
    Step();

    EXPECT_EQ(CountOf(BLOOD), 100'000);
    EXPECT_FALSE(IsSummonShown());
    EXPECT_FALSE(user.MonsterRelationships().HasMonsterRelationshipData(FIRST_BOND));
}

TEST_F(UIMonsterRelationshipPanelTest, ALockedContentSummonsNothing) {
    // A copy of the shared lock data, so turning one lock on leaves the tables as they are for
    // others.
    vantel::ContentsLock locks = *SharedTables()->contentsLock;
    locks.monsterRelationship = true;
    user.Contents().SetContentsLockData(locks);
    user.Items().SetItem(BLOOD, 100'000);

    BuyFixedSummon();
    panel->OnSummon(static_cast<int>(BLOOD), 15'750, 35);
    // Checked after both ways of summoning have been tried: the lock has to act before a price is
    // even asked.
    EXPECT_FALSE(UIConfirmPopupManager::GetNowCostConfirmPopup());
    EXPECT_EQ(CountOf(BLOOD), 100'000);
    EXPECT_FALSE(IsSummonShown());
}

TEST_F(UIMonsterRelationshipPanelTest, UpgradeAllServesTheLastCardsFirstAndListsEachOnce) {
    Give(FIRST_BOND, 30);
    Give(LAST_OF_FIRST_TIER, 30);
    // Gold for a single upgrade of the later card, while 30 copies of each leave both with spares.
    // Gold is thus the limit, and the card served first is the one that reaches grade 2.
    const Decimal oneUpgrade =
        user.MonsterRelationships().GetMonsterRelationshipUpgradeCost(LAST_OF_FIRST_TIER);
    user.Items().SetItem(GOLD, oneUpgrade);

    panel->OnUpgradeAllBtnClick();
    Tap("first");
    StepSeconds(1);

    EXPECT_EQ(user.MonsterRelationships().GetMonsterRelationshipGrade(LAST_OF_FIRST_TIER), 2);
    EXPECT_EQ(user.MonsterRelationships().GetMonsterRelationshipGrade(FIRST_BOND), 1);
    const Node& grid = Node::FindComponents<UIBulkUpgradeResultPopup>().front()->GetNode();
    // One slot in the result, since one card was upgraded; the card left at grade 1 must not be
    // listed.
    EXPECT_EQ(grid.GetComponentsInChildren<UIMonsterRelationshipSlot>().size(), 1U);
}

TEST_F(UIMonsterRelationshipPanelTest, ACardNotOwnedShowsItsFirstGradeAndItsUpgradeTheSecond) {
    Show(R"(<Row><UIMonsterRelationshipSlot name="now"/><UIMonsterRelationshipSlot name="later"/></Row>)");
    // The null data stands for a card that is not owned. It is drawn at its first grade, which
    // needs 10 copies, while the expected result below shows the need of grade 2.
    Shown("now").GetComponent<UIMonsterRelationshipSlot>()->SetUI(SECOND_BOND, nullptr);
    Shown("later").GetComponent<UIMonsterRelationshipSlot>()->SetExpectedUpgradeResultUI(SECOND_BOND,
                                                                                         nullptr);
    // The second argument keeps the search within one card, as both of them hold a CountText.
    EXPECT_EQ(WordsOf("CountText", &Shown("now")), "0/10");
    EXPECT_TRUE(Shown("LockObj", &Shown("now")).ActiveSelf());
    EXPECT_EQ(WordsOf("CountText", &Shown("later")),
              "0/" + std::to_string(
                         MonsterRelationshipRules::GetNeedMaterialCountForMonsterRelationshipUpgrade(2)));
}

TEST_F(UIMonsterRelationshipPanelTest, ACardSavedBelowTheBottomGradeShowsAsTheBottom) {
    Give(SECOND_BOND, 3);
    // Written straight into the record to get a grade below the bottom. The need must then be that
    // of grade 0, with the 2 spares left from three copies.
    user.MonsterRelationships().GetMonsterRelationshipData(SECOND_BOND)->Grade = -1;
    Show(R"(<UIMonsterRelationshipSlot name="card"/>)");
    Shown("card").GetComponent<UIMonsterRelationshipSlot>()->SetUI(SECOND_BOND, nullptr);
    EXPECT_EQ(WordsOf("CountText", &Shown("card")),
              "2/" + std::to_string(
                         MonsterRelationshipRules::GetNeedMaterialCountForMonsterRelationshipUpgrade(0)));
}

TEST_F(UIMonsterRelationshipPanelTest, TheCopiesAndTheSummonsDrawsAreGrouped) {
    // The first of the 1501 copies is the card itself, so 1,500 are shown: a number long enough to
    // need its separator.
    Give(SECOND_BOND, 1501);
    Show(R"(<UIMonsterRelationshipSlot name="card"/>)");
    Shown("card").GetComponent<UIMonsterRelationshipSlot>()->SetUI(SECOND_BOND, nullptr);
    EXPECT_EQ(WordsOf("CountText", &Shown("card")), "1,500/10");

    user.Records().userSubDataInfo.MonsterRelationshipGachaExp = 1200;
    panel->SetUI();
    Step();
    EXPECT_EQ(WordsOf("GachaExpText"), "1,200/3,000");
}

// Draws at the last summon level count towards nothing, so the bar shows no count that they never move.
TEST_F(UIMonsterRelationshipPanelTest, TheLastSummonLevelShowsNoProgressThatDrawsNeverMake) {
    // The last level is the largest key, found by comparing them all, so the order in which the
    // table lists them does not matter.
    int lastLevel = 0;
    for (const int level : TableManager::CachedGachaMonsterRelationshipTable().Keys()) {
        lastLevel = std::max(lastLevel, level);
    }
    user.Records().userSubDataInfo.MonsterRelationshipGachaLevel = lastLevel;
    user.Records().userSubDataInfo.MonsterRelationshipGachaExp = 1491;
    panel->SetUI();
    Step();
    user.Items().SetItem(BLOOD, FIXED_PRICE);
    // Draws are made at the last level on purpose: the text must stay free of a count after them
    // too.
    BuyFixedSummon();
    panel->SetUI();
    Step();

    const std::string words = WordsOf("GachaExpText");
    // Progress is written as a pair such as 1,200/3,000, so the absence of a slash is enough and
    // the exact words stay free to change.
    EXPECT_EQ(words.find('/'), std::string::npos) << words;
}

TEST_F(UIMonsterRelationshipPanelTest, TheOpenPanelShowsWhatAFreshOpeningWouldAfterAnyChange) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"copies of the chosen card are drawn elsewhere", [&] { Give(FIRST_BOND, 3); }},
        {"the summon's price drops in the fight behind it",
         [&] { user.Items().AddItemCount(BLOOD, FIXED_PRICE, LogSourceType::item_use); }},
    };
    // The fixture's panel is closed, so that the callback below makes the opening that is
    // compared.
    PopPanel();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Blood goes back to zero before each case, so the drop of one price in the second case
        // turns an unaffordable summon into an affordable one. The gold is plentiful, so it does
        // not hide what new copies change.
        user.Items().SetItem(BLOOD, 0);
        user.Items().SetItem(GOLD, 1'000'000'000);
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                panel = PushPanel<UIMonsterRelationshipPanel>();
                panel->SetUI();
                return *panel;
            },
            change.make);
    }
}

TEST_F(UIMonsterRelationshipPanelTest, TheChosenCardOutlastsADrop) {
    const auto cards = panel->GetNode().GetComponentsInChildren<UIMonsterRelationshipSlot>();
    const auto card = std::ranges::find(cards, SECOND_BOND, &UIMonsterRelationshipSlot::Id);
    // Asserted before the iterator is used, as dereferencing the end is undefined.
    ASSERT_NE(card, cards.end());
    (*card)->OnSlotClick();
    ASSERT_EQ(panel->SelectedId, SECOND_BOND);

    // The copy goes to another bond than the chosen one. A refresh that went back to a default
    // card would change SelectedId.
    Give(FIRST_BOND, 1);
    Step();
    EXPECT_EQ(panel->SelectedId, SECOND_BOND);
}

TEST_F(UIMonsterRelationshipPanelTest, TheOpenStoreShowsWhatAFreshOpeningWouldAfterAPurchaseElsewhere) {
    constexpr int64_t DAILY_BLOOD_ROW = 11000;
    // The purchase goes through the store rules and not through the popup, so the open store has
    // to notice it without a tap of its own.
    ExpectFollowsTheState(
        []() -> UIManagedPanel& {
            Ref<UIMonsterRelationshipStorePopup> store = PushPanel<UIMonsterRelationshipStorePopup>();
            store->SetUI();
            return *store;
        },
        [&] { user.Store().BuyStoreItem(DAILY_BLOOD_ROW, 1); });
}

}  // namespace
}  // namespace ember
