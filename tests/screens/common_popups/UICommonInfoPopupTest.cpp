/*
 * Checks the popup that lists chances, stat breakdowns and prize names. One popup serves for many
 * lists: each fill method replaces the rows and title, and the tests read the rows directly or
 * step and look at the drawn nodes. Stats and draw levels come from the user manager that the
 * fixture makes, so they are set before the fill that should show them. Some tests change the
 * state under an open popup and check that it follows without losing its place.
 */
#include "core/states/StateChanges.h"
#include "engine/base/Format.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/stats/StatSource.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UICommonInfoPopupTest : public UITest {
protected:
    // Member initialisers run before this body, so the user manager already exists when the tables
    // are loaded.
    UICommonInfoPopupTest() { LoadShippedTables(); }

    UserInfoManager& user = *Make<UserInfoManager>();

    // Finds an active text anywhere on the canvas by its exact words, markup aside. It throws
    // instead of returning null, so a row that is not drawn fails the test at once.
    static Node& ShownText(const std::string& words) {
        for (Text* text : UICanvas::Instance().GetNode().GetComponentsInChildren<Text>()) {
            if (text->GetNode().ActiveInHierarchy() && text->PlainText() == words) {
                return text->GetNode();
            }
        }
        throw InvalidOperationError(Format("No text reads {0}.", words));
    }
};

// Flooring shows where rounding would differ: 2400 / 8650 is 27.7456...%, which stays 27.745 and
// does not become 27.746. The five weights add up to the sum, yet their floored shares make
// 99.998%.
TEST(UICommonInfoPopupChanceTest, AShareIsFlooredToThreeDecimals) {
    constexpr int SUM = 8650;
    EXPECT_EQ(UICommonInfoPopup::ChanceText(4800, SUM), "55.491%");
    EXPECT_EQ(UICommonInfoPopup::ChanceText(2400, SUM), "27.745%");
    EXPECT_EQ(UICommonInfoPopup::ChanceText(1200, SUM), "13.872%");
    EXPECT_EQ(UICommonInfoPopup::ChanceText(200, SUM), "2.312%");
    EXPECT_EQ(UICommonInfoPopup::ChanceText(50, SUM), "0.578%");
}

TEST_F(UICommonInfoPopupTest, TheDollChancesBeginWithTheStepsAndOtherDrawsWithTheFirstLevel) {
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    popup->SetGachaLevelUI(GachaType::DOLL);
    const auto& rows = popup->Rows();
    // Stops the test before the fixed indices below could run past the end.
    ASSERT_GT(rows.size(), 5);
    EXPECT_FALSE(rows[0].DescText.empty());
    // Row 0 is a description, rows 1 to 4 are the steps from D to A, and the draw levels follow
    // from row 5.
    EXPECT_EQ(rows[1].TitleText, "D");
    EXPECT_EQ(rows[1].CenterText, "40%");
    EXPECT_EQ(rows[4].TitleText, "A");
    EXPECT_EQ(rows[5].DescText, "Draw level 0");

    popup->SetGachaLevelUI(GachaType::RUNE);
    EXPECT_EQ(popup->Rows().front().DescText, "Draw level 0");
}

TEST_F(UICommonInfoPopupTest, TheChancesOpenOnThePlayersOwnDrawLevel) {
    const Rect list =
        RectTransform::Of(Shown("SlotListView", &PushPanel<UICommonInfoPopup>()->GetNode())).WorldRect();
    // The first, an inner and the last level, since a list cannot scroll past its ends and may
    // place those differently.
    for (const int level : {0, 5, GameVariables::MaxGachaLevel}) {
        user.DatabaseTool_GetUserData().userSubDataInfo.RuneGachaLevel = level;
        UIManagedPanel::Get<UICommonInfoPopup>()->SetGachaLevelUI(GachaType::RUNE);
        Step();
        const Rect header = RectTransform::Of(ShownText(Format("Draw level {0}", level))).WorldRect();
        // Both edges are compared, so the header has to be in view as a whole.
        EXPECT_GE(header.y, list.y) << level;
        EXPECT_LE(header.y + header.height, list.y + list.height) << level;
    }
}

// Each way of filling the popup is run against the same change of stats. An open popup must end up
// showing what a newly opened one shows.
TEST_F(UICommonInfoPopupTest, AnOpenBreakdownShowsWhatAFreshOpeningWouldAfterTheStatsChange) {
    const struct {
        const char* name;
        void (*fill)(UICommonInfoPopup&);
    } cases[] = {
        {"detailed", [](UICommonInfoPopup& popup) { popup.SetDetailStatUI(false); }},
        {"souls", [](UICommonInfoPopup& popup) { popup.SetDetailSoulStatUI(); }},
        {"beast demons", [](UICommonInfoPopup& popup) { popup.SetDetailBeastDemonStatUI(); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Undoes the change of the previous round. Otherwise the stats would already stand at 12.5
        // and the next case would have no change to follow.
        user.StatsOf(StatSource::BASE).Set(StatType::ADD_STR, 0);
        user.StatsOf(StatSource::SOUL).Clear();
        user.StatsOf(StatSource::BEAST_DEMON).Clear();
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
                each.fill(*popup);
                return *popup;
            },
            [&] {
                // Touches one stat in each source, so a single change serves all three breakdowns.
                user.StatsOf(StatSource::BASE).Set(StatType::ADD_STR, 12.5);
                user.StatsOf(StatSource::SOUL).Set(StatType::MOD_EXP_UP, 12.5);
                user.StatsOf(StatSource::BEAST_DEMON).Set(StatType::MOD_HP, 12.5);
                StateChanges::Note();
            });
    }
}

TEST_F(UICommonInfoPopupTest, AChangeLeavesTheChancesWhereThePlayerScrolledThem) {
    // Away from the top, so a list that jumps back to the player's own level can be told from one
    // that stays where it was scrolled.
    constexpr int OWN_LEVEL = 5;
    user.DatabaseTool_GetUserData().userSubDataInfo.RuneGachaLevel = OWN_LEVEL;
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    popup->SetGachaLevelUI(GachaType::RUNE);
    Step();
    UIReuseScrollView& list = *popup->GetNode().GetComponentInChildren<UIReuseScrollView>();
    const Rect shown = RectTransform::Of(list.GetNode()).WorldRect();
    list.MoveTo(0);
    Step();

    // Announces a change although no value differs. The redraw it causes must not move the list,
    // so level 0 is still in view.
    StateChanges::Note();
    Step();
    const Rect header = RectTransform::Of(ShownText("Draw level 0")).WorldRect();
    EXPECT_GE(header.y, shown.y);
    EXPECT_LE(header.y + header.height, shown.y + shown.height);
}

// Fills the popup with another list first, because leftovers can only be noticed if there was
// something to leave: the old title and rows must go even when the new list turns out empty.
TEST_F(UICommonInfoPopupTest, AListWithoutTableRowsShowsNothingUnderItsOwnTitle) {
    constexpr int64_t NO_SUCH_ID = 999999;
    const struct {
        void (*fill)(UICommonInfoPopup&);
        const char* title;
    } cases[] = {
        {[](UICommonInfoPopup& popup) { popup.SetSoulStoneGachaChanceUI(NO_SUCH_ID); }, "Soul Stone Chances"},
        {[](UICommonInfoPopup& popup) { popup.SetCraftingStatUI(NO_SUCH_ID, ItemType::WEAPON, 1); },
         "Stat Ranges"},
    };
    for (const auto& [fill, title] : cases) {
        Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
        popup->SetBlackMarketItemUI();
        Step();
        ASSERT_TRUE(IsTextShown("Black Market Wares"));

        fill(*popup);
        Step();
        EXPECT_TRUE(IsTextShown(title));
        EXPECT_FALSE(IsTextShown("Black Market Wares")) << title;
        for (const UICommonInfoPopupSlot* row : Node::FindComponents<UICommonInfoPopupSlot>()) {
            EXPECT_FALSE(row->GetNode().ActiveInHierarchy()) << title;
        }
        // Closes the popup so that the next case starts with a new push.
        PressBack();
    }
}

// No stat is set here, so the count also proves that zeros are not skipped.
TEST_F(UICommonInfoPopupTest, TheDetailedStatsListEveryStatZerosIncluded) {
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    popup->SetDetailStatUI(false);
    EXPECT_EQ(popup->Rows().size(), 42);
}

TEST_F(UICommonInfoPopupTest, AbilityRangesLeaveOutTheBossDollStats) {
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    popup->SetAbilityStatUI(PromotionType::RED1);
    // Copied before the next fill, which replaces the rows this size was taken from.
    const size_t forCharacter = popup->Rows().size();
    popup->SetBossDollAbilityStatUI();
    EXPECT_GE(popup->Rows().size(), forCharacter);
    for (const auto& row : popup->Rows()) {
        EXPECT_FALSE(row.LeftText.empty());
    }
}

// Takes the first item whose type can roll crafting stats and the lowest grade in the stat table,
// so the test does not depend on fixed ids. That grade must list ranges with numbers at both ends,
// and one grade lower must list nothing.
TEST_F(UICommonInfoPopupTest, ACraftingRangeListsOnlyTheStatsThatTheGradeCanRoll) {
    const ItemInfoData* piece = nullptr;
    for (const ItemInfoData& item : TableManager::ItemInfoTable().Values()) {
        if (!user.Crafting().GetAvailableCraftingStatTypeByItemType(item.Type).empty()) {
            piece = &item;
            break;
        }
    }
    // A null pointer here means no craftable item was found; stopping now keeps the lines below
    // from following it.
    ASSERT_TRUE(piece);
    int lowestGrade = std::numeric_limits<int>::max();
    for (const CraftingStatInfoData& row : TableManager::CraftingStatInfoTable().Values()) {
        lowestGrade = std::min(lowestGrade, row.Grade);
    }
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();

    popup->SetCraftingStatUI(piece->Id, piece->Type, lowestGrade);
    ASSERT_FALSE(popup->Rows().empty());
    for (const auto& row : popup->Rows()) {
        EXPECT_TRUE(Decimal::TryParse(row.LeftText)) << row.TitleText << ": " << row.LeftText;
        EXPECT_TRUE(Decimal::TryParse(row.RightText)) << row.TitleText << ": " << row.RightText;
    }

    popup->SetCraftingStatUI(piece->Id, piece->Type, lowestGrade - 1);
    EXPECT_TRUE(popup->Rows().empty());
}

TEST_F(UICommonInfoPopupTest, APrizeIsNamedWithItsUpgradeAndItsCount) {
    using Key = UICommonInfoPopup::MailBundleKey;
    // The bare name is taken from the function itself, so the test holds whatever the table calls
    // the item. A count of 1 adds nothing to it, 500 adds a suffix and an upgrade of 3 a prefix.
    const std::string gold =
        UICommonInfoPopup::GetTargetName({.ItemId = GameVariables::GoldItemId, .ItemCount = 1});
    ASSERT_FALSE(gold.empty());
    EXPECT_EQ(UICommonInfoPopup::GetTargetName({.ItemId = GameVariables::GoldItemId, .ItemCount = 500}),
              gold + " x 500");
    EXPECT_EQ(UICommonInfoPopup::GetTargetName(
                  {.ItemId = GameVariables::GoldItemId, .ItemCount = 1, .ItemUpgrade = 3}),
              "+3 " + gold);
    // An unknown item gives an empty name, even with a count that would otherwise be appended.
    EXPECT_EQ(UICommonInfoPopup::GetTargetName(Key{.ItemId = 987654, .ItemCount = 2}), "");
}

// Emptiness takes two forms: the aide breakdown has a single row that says so, the special
// equipment one has no rows at all.
TEST_F(UICommonInfoPopupTest, BreakdownsWithoutStatsSayThatThereAreNone) {
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    popup->SetAideStatInfoUI();
    ASSERT_EQ(popup->Rows().size(), 1);
    EXPECT_EQ(popup->Rows().front().DescText, "Nothing gives stats here yet.");

    popup->SetSpecialEquipmentStatInfo();
    EXPECT_TRUE(popup->Rows().empty());
}

// One popup is filled six times over. The exact row counts therefore also show that each fill
// clears the rows of the one before.
TEST_F(UICommonInfoPopupTest, EachCompanionBreakdownListsItsStatsZerosIncluded) {
    const struct {
        void (UICommonInfoPopup::*fill)();
        size_t rows;
    } cases[] = {
        {&UICommonInfoPopup::SetDetailSoulStatUI, 26},
        {&UICommonInfoPopup::SetDetailWINGStatUI, 18},
        {&UICommonInfoPopup::SetDetailEgoStatUI, 12},
        {&UICommonInfoPopup::SetDetailHiddenTempleStatUI, 13},
        {&UICommonInfoPopup::SetDetailCarriageStatUI, 11},
        {&UICommonInfoPopup::SetDetailSpecialApeearanceStatUI, 3},
    };
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    for (const auto& each : cases) {
        UICommonInfoPopup& shown = *popup;
        (shown.*each.fill)();
        ASSERT_EQ(popup->Rows().size(), each.rows);
        for (const auto& row : popup->Rows()) {
            EXPECT_EQ(row.CenterText, "0");
            EXPECT_FALSE(row.TitleText.empty());
        }
        EXPECT_EQ(WordsOf("titleText", &popup->GetNode()), "Detailed Stats");
    }
}

// 0.125 and 0.375 have exact binary forms, so they are true ties at two decimals: the first goes
// down to 0.12 and the second up to 0.38, the even digit both times.
TEST_F(UICommonInfoPopupTest, SoulStatsRoundHalfwayValuesToTheEvenNeighbour) {
    StatMap& souls = user.StatsOf(StatSource::SOUL);
    souls.Set(StatType::MOD_EXP_UP, 0.125);
    souls.Set(StatType::ADD_POWER, 0.375);
    souls.Set(StatType::MOD_POWER, 1234.5);
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    popup->SetDetailSoulStatUI();
    const auto& rows = popup->Rows();
    EXPECT_EQ(rows[0].CenterText, "0.12");
    EXPECT_EQ(rows[1].CenterText, "0.38");
    EXPECT_EQ(rows[2].CenterText, "1,235");
}

// The marker has to follow the rows in both directions, and it belongs to this breakdown alone.
TEST_F(UICommonInfoPopupTest, TheBeastDemonBreakdownShowsTheEmptyMarkerOnlyWithoutStats) {
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    popup->SetDetailBeastDemonStatUI();
    EXPECT_TRUE(popup->Rows().empty());
    EXPECT_EQ(WordsOf("_goEmpty", &popup->GetNode()), "Nothing to show yet.");

    user.StatsOf(StatSource::BEAST_DEMON).Set(StatType::MOD_HP, 12.5);
    popup->SetDetailBeastDemonStatUI();
    ASSERT_EQ(popup->Rows().size(), 1);
    EXPECT_EQ(popup->Rows().front().CenterText, "12.5");
    // Shown throws for a node that is not visible, so the exception is the proof that the marker
    // is hidden.
    EXPECT_THROW(Shown("_goEmpty", &popup->GetNode()), std::exception);

    user.StatsOf(StatSource::BEAST_DEMON).Clear();
    // Without stats this brings the marker back, so that the carriage breakdown after it has one
    // to hide.
    popup->SetDetailBeastDemonStatUI();
    popup->SetDetailCarriageStatUI();
    EXPECT_THROW(Shown("_goEmpty", &popup->GetNode()), std::exception);
}

// The backend draws a summon event's prizes by their weights, which need not sum to one: each prize reads as
// its share of them all, so that the chances add up to a whole.
TEST_F(UICommonInfoPopupTest, ASummonPrizeReadsAsItsShareOfAllThePrizesOfItsEvent) {
    // The weights 1 and 3 sum to 4, so the prizes read as 1/4 and 3/4, here with four decimals.
    const auto shared = UseShippedTables({.shared = {{"summonEventSummonData", R"([
        {"id": 1, "summonEventId": 7, "mailBundleIds": [114], "summonChance": 1.0},
        {"id": 2, "summonEventId": 7, "mailBundleIds": [144], "summonChance": 3.0}])"}}});
    // The prizes refer to mail bundles by id, so the cache is filled from the same tables before
    // the popup looks them up. The rows are passed by address, and shared stays in scope until the
    // test ends.
    MailbundleManager::InitMailBundleCache(&shared->mailBundleData.Rows());
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    popup->SetSummonEventDrawChance(7);
    ASSERT_EQ(popup->Rows().size(), 2);
    EXPECT_EQ(popup->Rows()[0].CenterText, "25.0000%");
    EXPECT_EQ(popup->Rows()[1].CenterText, "75.0000%");
}

}  // namespace
}  // namespace ember
