/*
 * Drives the fishing event's popups (jackpot roulette, ranking list, reward bands and shop) as a
 * player would, and reads back what they show. Tests set tables, the player's bag and the
 * network's scripted answers first, then push the panel, because the ranking list and the shop
 * load while they open. Time moves only when a test steps it, so an answer or an animation shows
 * after a step and not right after a tap. Checks go through node paths, the last notice, the panel
 * stack and the requests the fake network noted. A test that changes an answer with the popup
 * already open must make the popup load again before it looks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ranges>
#include <string>

#include "engine/base/Clock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/fishing_event/UIFishingEventJackpotRewardPopup.h"
#include "screens/fishing_event/UIFishingEventRankingListPopup.h"
#include "screens/fishing_event/UIFishingEventRewardInfoPopup.h"
#include "screens/fishing_event/UIFishingEventShopPopup.h"
#include "screens/fishing_event/ViewFishingEventShopProductSlot.h"
#include "screens/items/UIItemSlot.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "services/analytics/FirebaseLogger.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/screens/fishing_event/FishingEventScreenTest.h"
#include "tests/support/NotedAnalytics.h"
#include "tests/support/Notices.h"
#include "tests/support/OwnTroop.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/ShownUpgrades.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using Player::FishingEvent;

// The network matches these as parts of a request's address: the members' request is found by
// MEMBER_RANK_URL although it goes on to end in "shockTroopId=6".
constexpr const char* CHARACTER_RANK_URL = "/fishing-event/7/rank/character/";
// The closing "?" keeps this apart from MEMBER_RANK_URL, which has the same path up to
// "shock-troop/".
constexpr const char* TROOP_RANK_URL = "/fishing-event/7/rank/shock-troop/?";
constexpr const char* MEMBER_RANK_URL = "/fishing-event/7/rank/shock-troop/member/";
constexpr const char* PRODUCT_URL = "/fishing-event/7/product/";
// Begins with the whole of PRODUCT_URL, so tests about buying look for this longer one; the
// shorter fits a purchase as well as a product load.
constexpr const char* PURCHASE_URL = "/fishing-event/7/product/purchase/";
constexpr const char* SAVE_URL = "/data/common/string";

// Asks the panel stack, not the node's active flag. It takes a reference, so a caller holding a
// Ref that may be empty tests that first, as in "grid && IsOpen(*grid)".
bool IsOpen(const UIManagedPanel& panel) {
    return UIPanelStackManager::Instance().Contains(panel);
}

// Emits the button's own signal, with no hit test by position. The assertion returns from this
// helper only: on a missing or hidden node the test is marked failed and no tap happens, but the
// calling test runs on to its next line.
void Click(const Node* node) {
    ASSERT_TRUE(node && node->ActiveInHierarchy());
    // A UIButton keeps its signal on the Button it targets, so it is looked for first. A node
    // without one must carry a plain Button.
    if (const UIButton* button = node->GetComponent<UIButton>()) {
        button->TargetButton()->clicked.Emit();
    } else {
        node->GetComponent<Button>()->clicked.Emit();
    }
}

using UIFishingEventJackpotRewardPopupTest = PanelSessionTest<UIFishingEventJackpotRewardPopup>;

// The draw is a losing one with no rewards, so the popup must close by itself without opening the
// result grid.
TEST_F(UIFishingEventJackpotRewardPopupTest, OnlyTheFirstPressStopsAndTheRouletteCannotBeSkipped) {
    PushPanel<UIFishingEventJackpotRewardPopup>();
    Popup().SetUI(false, {});
    Step();
    Popup().StopRoulette();
    // The second press comes while the roulette is already stopping and must change nothing.
    Popup().StopRoulette();
    EXPECT_TRUE(Popup().IsStopping());
    Popup().OnBackBtnClick();
    Step();
    EXPECT_TRUE(IsOpen(Popup())) << "the back key waits for the result";
    // Four seconds are enough for the roulette to run out and the popup to close; the result is
    // checked after that, on the closed popup.
    StepSeconds(4);
    EXPECT_TRUE(Popup().ShowsResult());
    EXPECT_FALSE(IsOpen(Popup()));
    const Ref<UIBulkUpgradeResultPopup> grid = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    // Get may give an empty Ref when the grid was never made, and that counts as not open.
    EXPECT_FALSE(grid && IsOpen(*grid)) << "nothing to show for a losing draw without rewards";
}

// The winning counterpart: the reward's upgrade level has to travel from SetUI through the
// roulette into the grid that opens after it.
TEST_F(UIFishingEventJackpotRewardPopupTest, AnUpgradedRewardShowsItsUpgrade) {
    constexpr int64_t SWORD = 10101;
    PushPanel<UIFishingEventJackpotRewardPopup>();
    Popup().SetUI(true, {{.itemId = SWORD, .itemCount = 1, .itemUpgrade = 3}});
    Step();
    Popup().StopRoulette();
    StepSeconds(4);
    const Ref<UIBulkUpgradeResultPopup> grid = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    ASSERT_TRUE(grid && IsOpen(*grid));
    EXPECT_EQ(ShownUpgradeOf(grid->GetNode(), SWORD), 3);
}

/// The ranking popup over a scripted server: two players, and two troops with one member.
class UIFishingEventRankingListPopupTest : public PanelSessionTest<UIFishingEventRankingListPopup> {
protected:
    // Ranks from the server count from zero, so 0 is the first place. The own entry has a score of
    // 0 and no character, which the own row shows as "Not ranked yet".
    static constexpr const char* CHARACTERS = R"({"myRanking": {"score": 0}, "ranking": [
        {"characterId": 11, "languageDivisionServerId": 2, "nickname": "Ann", "score": 900, "rank": 0},
        {"characterId": 12, "languageDivisionServerId": 3, "nickname": "Bob", "score": 800, "rank": 1}]})";
    // These rows carry no rank, yet the first troop's podium place still has to read "1".
    static constexpr const char* TROOPS = R"({"ranking": [
        {"shockTroopId": 5, "languageDivisionServerId": 1, "shockTroopName": "Ashguard", "score": 1700},
        {"shockTroopId": 6, "languageDivisionServerId": 4, "shockTroopName": "Runeclaw", "score": 100}]})";
    // The same single member is answered whichever troop is asked for, so tests tell the troops
    // apart by the id in the request, not by the rows shown.
    static constexpr const char* MEMBERS = R"({"ranking": [
        {"characterId": 11, "languageDivisionServerId": 2, "nickname": "Ann", "score": 900}]})";

    // The answers must stand before the push, since opening the popup loads the players' ranking.
    // The half second then lets that answer arrive, so each test starts with the players' tab
    // filled.
    UIFishingEventRankingListPopupTest() {
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        network->Answer(CHARACTER_RANK_URL, CHARACTERS);
        network->Answer(TROOP_RANK_URL, TROOPS);
        network->Answer(MEMBER_RANK_URL, MEMBERS);
        PushPanel<UIFishingEventRankingListPopup>();
        StepSeconds(0.5);
    }
};

TEST_F(UIFishingEventRankingListPopupTest, TwoPlayersFillTwoPlacesAndLeaveTheThirdEmpty) {
    // The prefix is the player's server number padded to four digits: 2 becomes "[S0002]".
    EXPECT_EQ(TextOf("podium/first/_textName"), "[S0002] Ann");
    EXPECT_EQ(TextOf("podium/second/_textName"), "[S0003] Bob");
    EXPECT_EQ(TextOf("podium/third/_textName"), "");
    EXPECT_EQ(TextOf("podium/third/_textScore"), "");
    EXPECT_EQ(TextOf("own/_textEmpty"), "Not ranked yet");
    // The count takes in the players on the podium too: two rows answered, two counted.
    EXPECT_EQ(Popup().OnGetRankingCount(), 2);
    EXPECT_TRUE(IsShown("_buttonClose"));
}

TEST_F(UIFishingEventRankingListPopupTest, ATroopOpensItsMembersAndBackLeadsToTheTroops) {
    Click(Below("tabs/troopTab"));
    StepSeconds(0.5);
    EXPECT_EQ(Popup().CurTabType(), FishingEventRankingType::ShockTroop);
    EXPECT_TRUE(IsShown("troopPodium"));
    EXPECT_FALSE(IsShown("podium"));
    EXPECT_EQ(TextOf("troopPodium/first/_textShockTropname"), "[S0001] Ashguard");

    // The second place holds troop 6, not the first one in the answer, so a popup that opened the
    // first troop regardless would be caught by the id below.
    Click(Below("troopPodium/second"));
    StepSeconds(0.5);
    EXPECT_TRUE(Popup().IsDetail());
    EXPECT_EQ(Popup().SelectShockTroopId(), 6);
    ASSERT_EQ(network->Sent(MEMBER_RANK_URL).size(), 1U);
    EXPECT_TRUE(network->Sent(MEMBER_RANK_URL).back().url.ends_with("shockTroopId=6"));
    EXPECT_TRUE(IsShown("_buttonBack"));
    EXPECT_EQ(TextOf("titleText"), "Shock Troop Ranking");
    // A troop's members are players, so their view goes back to the players' podium although the
    // troop tab stays chosen.
    EXPECT_TRUE(IsShown("podium"));

    Click(Below("_buttonBack"));
    StepSeconds(0.5);
    EXPECT_FALSE(Popup().IsDetail());
    EXPECT_FALSE(IsShown("_buttonBack"));
    EXPECT_TRUE(IsShown("troopPodium"));
}

TEST_F(UIFishingEventRankingListPopupTest, TheRewardsAreThoseOfTheTabShownAndATabAlwaysLeavesAMembersView) {
    // Opens the reward popup from the ranking, counts its bands and closes it again, so that the
    // ranking is on top for the next tap. The count becomes a size_t to compare with the tables'
    // sizes without mixing signs.
    const auto bandsShown = [this] {
        Click(Below("_buttonRewardItem"));
        Step();
        const Ref<UIFishingEventRewardInfoPopup> bands = UIManagedPanel::Get<UIFishingEventRewardInfoPopup>();
        const int count = bands->OnItemCount();
        PopPanel();
        Step();
        return static_cast<size_t>(count);
    };
    // The expected number is read from the table itself, so adding a band to the data does not
    // break this test.
    EXPECT_EQ(bandsShown(), SharedData().fishingEventSoloRankRewardData.size());
    Click(Below("tabs/troopTab"));
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("troopPodium/first/_textRank"), "1");
    EXPECT_EQ(bandsShown(), SharedData().fishingEventShookTroopRankRewardData.size());

    // Goes into a troop's members, away to the players and back to the troop tab: the last tap
    // must show the troops again, not the members left open before.
    Click(Below("troopPodium/second"));
    StepSeconds(0.5);
    Click(Below("tabs/characterTab"));
    StepSeconds(0.5);
    Click(Below("tabs/troopTab"));
    StepSeconds(0.5);
    EXPECT_FALSE(Popup().IsDetail());
    Click(Below("_rankingSlotsScrollView/_buttonDetail"));
    StepSeconds(0.5);
    EXPECT_EQ(Popup().SelectShockTroopId(), 5) << "a troop's row still opens its members";
}

// The own row names the player among the players and the player's troop among the troops, whose members it
// opens.
TEST_F(UIFishingEventRankingListPopupTest, TheOwnRowIsThePlayersOrTheTroopsAndTheTroopsOpensItsMembers) {
    // Differs from both troop ids in the scripted ranking, so a request ending in 9 can only come
    // from the player's own troop.
    constexpr int OWN_TROOP = 9;
    vantel::ResponseMyShockTroopDto troop = OwnTroop(OWN_TROOP, CHARACTER_ID, 0);
    troop.info->name = "Red Fangs";
    session.Of<ShockTroopCalls>().UpdateShockTroopData(troop);
    session.SetCharacterServer(1);
    user->Account().SetUserName("Ember");
    // The own entry holds no name and no server, so the row has to take them from the account and
    // the session. The new answers do not touch what the popup loaded when it opened.
    network->Answer(CHARACTER_RANK_URL, R"({"myRanking": {"characterId": 7, "score": 50, "rank": 4}})");
    network->Answer(TROOP_RANK_URL, R"({"myRanking": {"characterId": 7, "score": 70, "rank": 1}})");

    // The players' tab is already shown; choosing it again loads it anew, which brings in the
    // answer set above.
    Popup().SetTabType(FishingEventRankingType::Character);
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("own/_textName"), "[S0001] Ember");
    // The server's rank 4 counts from zero, so the row shows "#5".
    EXPECT_EQ(TextOf("own/_textRank"), "#5");

    Click(Below("tabs/troopTab"));
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("own/_textName"), "[S0001] Red Fangs");
    EXPECT_TRUE(IsShown("_goRewardItem"));
    Click(Below("own/_buttonDetail"));
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent(MEMBER_RANK_URL).size(), 1U);
    // The answer's own entry names only character 7; the 9 in the request comes from the session's
    // troop data.
    EXPECT_TRUE(network->Sent(MEMBER_RANK_URL).back().url.ends_with("shockTroopId=9"));
}

// The players' answer that comes after the troop tab was chosen is not shown under it while the troops' is
// slow (last, as the calls go one at a time); refused, the troops' gives way to the view shown before.
TEST_F(UIFishingEventRankingListPopupTest, AnAnswerForATabThePlayerHasLeftIsNotShown) {
    network->Answer(TROOP_RANK_URL, R"({"successCode": 3})");
    // Both tabs are chosen with no step between them, so the players' load is still under way when
    // the troops' is asked for.
    Popup().SetTabType(FishingEventRankingType::Character);
    Popup().SetTabType(FishingEventRankingType::ShockTroop);
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(Popup().CurTabType(), FishingEventRankingType::Character);
    // After the troops' refusal the popup is back on the players' tab, and its rows must be there
    // too, not just the tab's mark.
    EXPECT_NE(WordsBelow("_rankingSlotsScrollView").find("Ann"), std::string::npos);

    // Now the troops' answer stays out, which leaves the popup between the two: the title is
    // already the troops', the loading sign is up, and the players' rows must not fill the list.
    network->Stall(TROOP_RANK_URL);
    Popup().SetTabType(FishingEventRankingType::Character);
    Popup().SetTabType(FishingEventRankingType::ShockTroop);
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("_goLoading"));
    EXPECT_EQ(TextOf("titleText"), "Shock Troop Fishing Ranking");
    EXPECT_EQ(WordsBelow("_rankingSlotsScrollView").find("Ann"), std::string::npos);
}

/// A ranking is a board like any other: a refused or lost load says so, and the view shown before comes back,
/// members and all; with none shown yet, the popup closes.
TEST_F(UIFishingEventRankingListPopupTest, ARefusedOrLostLoadSaysSoAndLeavesTheViewShownBefore) {
    Click(Below("tabs/troopTab"));
    StepSeconds(0.5);
    Click(Below("troopPodium/second"));
    StepSeconds(0.5);
    ASSERT_TRUE(Popup().IsDetail());
    // Taken from the members' view before any failure, to compare the whole list's words after
    // each one.
    const std::string before = WordsBelow("_rankingSlotsScrollView");
    // Two ways to fail: the server answers with a refusal code, or the request is lost and no
    // answer comes. Both must end in the same notice and the same view.
    const std::function<void()> failures[] = {
        [this] { network->Answer(CHARACTER_RANK_URL, R"({"successCode": 3})"); },
        [this] { network->Drop(CHARACTER_RANK_URL); },
    };
    // Each round starts from the view the round before restored, so the second also shows that the
    // members' view outlasts a failure more than once.
    for (size_t failure = 0; failure < std::size(failures); ++failure) {
        SCOPED_TRACE(failure);
        failures[failure]();
        Click(Below("tabs/characterTab"));
        StepSeconds(0.5);
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        EXPECT_EQ(Popup().CurTabType(), FishingEventRankingType::ShockTroop);
        EXPECT_TRUE(Popup().IsDetail());
        EXPECT_EQ(Popup().SelectShockTroopId(), 6);
        EXPECT_TRUE(IsShown("_goWrap"));
        EXPECT_FALSE(IsShown("_goLoading"));
        EXPECT_TRUE(IsShown("_buttonBack"));
        EXPECT_EQ(WordsBelow("_rankingSlotsScrollView"), before);
        StepSeconds(3);
    }

    // The popup is closed and pushed afresh, so this time there is no earlier view to go back to
    // and the refused first load must take it off the stack.
    PopPanel();
    network->Answer(CHARACTER_RANK_URL, R"({"successCode": 3})");
    PushPanel<UIFishingEventRankingListPopup>();
    StepSeconds(0.5);
    EXPECT_FALSE(Popup().ActiveInHierarchy());
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
}

using UIFishingEventRewardInfoPopupTest = PanelSessionTest<UIFishingEventRewardInfoPopup>;

// The bands come from the shared tables. Their places count from one, as in "Rank 2~10", and the
// last band, which has no fixed end, reads "Others".
TEST_F(UIFishingEventRewardInfoPopupTest, BandsReadAsPlacesFromOneAndTheOpenOneAsTheOthers) {
    MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
    PushPanel<UIFishingEventRewardInfoPopup>();
    Popup().SetType(FishingEventRankingType::Character);
    Step();
    const std::vector<std::string> expected = {"Rank 1", "Rank 2~10", "Rank 11~100", "Others"};
    ASSERT_EQ(Popup().OnItemCount(), static_cast<int>(expected.size()));
    const UIReuseScrollView& list = *Below("reuseScrollView")->GetComponent<UIReuseScrollView>();
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto* row = list.GetItem<ViewFishingEventRewardInfoSlot>(static_cast<int>(i));
        // GetItem gives a row only if the list has built one for that place, so this stops the
        // test before the row is used.
        ASSERT_TRUE(row) << i;
        EXPECT_EQ(row->GetNode().FindDescendant("RankingText")->GetComponent<Text>()->GetText(), expected[i]);
    }
}

/// The shop over a scripted server, with a product bought with fish coins, one bought by an ad, one for a
/// later version and one sold out.
constexpr const char* SHOP_ROWS = R"([
    {"id": 1, "isService": true, "mailBundleId": 3, "nameLmk": 955070, "priceCurrencyAmount": 5,
     "priceCurrencyId": 20244, "sellCount": 5, "sellType": 1, "sortingOrder": 3},
    {"id": 2, "isService": true, "mailBundleId": 3, "nameLmk": 955071, "priceCurrencyAmount": 1,
     "priceCurrencyId": 473, "sellCount": 1, "sellType": 1, "sortingOrder": 4},
    {"id": 3, "isService": true, "mailBundleId": 3, "nameLmk": 955072, "priceCurrencyAmount": 5,
     "priceCurrencyId": 20244, "sellCount": 1, "sellType": 4, "sortingOrder": 1},
    {"id": 4, "isService": true, "mailBundleId": 3, "nameLmk": 955072, "minVersion": "99.0",
     "priceCurrencyAmount": 5, "priceCurrencyId": 20244, "sellCount": 1, "sellType": 0, "sortingOrder": 2}])";

class UIFishingEventShopPopupTest : public PanelSessionTest<UIFishingEventShopPopup> {
protected:
    // The rows are a parameter so that a derived fixture can put in other products; the tables
    // must be in place before the popup reads them. With a warningTime of 1, a tap half an hour
    // before the end asks first.
    explicit UIFishingEventShopPopupTest(const std::string& rows = SHOP_ROWS)
        : PanelSessionTest(
              {{"fishingEventConstData", R"({"warningTime": 1})"}, {"fishingEventStoreData", rows}}) {
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        OpenTheEvent(*user);
        // Both this answer and the later product one say that product 3 was bought once. Its
        // sellCount is 1, so it is sold out from the event's first load and stays so after the one
        // the shop makes.
        network->Answer("/fishing-event/7/event-status/",
                        SeasonStatus(R"("product": [{"id": 3, "purchaseCount": 1}])"));
        // The event's data has to be loaded before the shop is pushed, so the call is awaited
        // here.
        Await(FishingEvent::UpdateFishingData());
        network->Answer(PRODUCT_URL, R"({"product": [{"id": 3, "purchaseCount": 1}]})");
        PushPanel<UIFishingEventShopPopup>();
        StepSeconds(0.5);
    }

    // Keeps the shop's own order, so one comparison checks both which products are listed and how
    // they are sorted.
    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        for (const vantel::FishingEventStoreData& row : Popup().StoreDatas()) {
            ids.push_back(row.id);
        }
        return ids;
    }

    // Looks the list up anew on each call. A reference kept from before the shop was closed should
    // not be used for the one opened after it.
    static const UIReuseScrollView& List() {
        return *Below("reuseScrollView")->GetComponent<UIReuseScrollView>();
    }

    // The index is the place in the list, not the product's id: with the default rows, place 0 is
    // product 1. The row must have been built, as the result is used without a check.
    static ViewFishingEventShopProductSlot& Row(int index) {
        return *List().GetItem<ViewFishingEventShopProductSlot>(index);
    }

    // Moves the clock by the gap between the wanted Korean time and the server time now. No frame
    // is stepped, so the popups notice it only on the next step.
    void MoveTo(DateTime kst) { WallClock().Advance(kst - TimeManager::ServerTimeKstNow()); }

    /// Taps the first product in the sale's last hours, which asks first.
    Ref<UIConfirmPopup> AskEndsSoon(TimeSpan beforeTheEnd) {
        // Thirty coins pay for several of the first product, so nothing but the sale's end can
        // hold the tap back.
        user->Items().SetItem(GameVariables::FishCoinItemId, Decimal(30));
        MoveTo(FishingEvent::LastEndTime() - beforeTheEnd);
        Click(&Row(0).Button().GetNode());
        StepSeconds(0.5);
        return UIManagedPanel::Get<UIConfirmPopup>();
    }

    // Judges by the sprite alone: the button looks on when its image is not the one named for the
    // off state. It says nothing about whether a tap would be taken.
    static bool BuyLooksOn(int index) {
        const UIButton& button = Row(index).Button();
        return button.TargetImage->GetSprite().Name() != button.TabOffSpriteName;
    }
};

/// A shop of many coin products, longer than its view.
std::string ManyRows() {
    std::string rows = "[";
    for (int id = 1; id <= 12; ++id) {
        const std::string number = std::to_string(id);
        // A comma goes before each product but the first, as in ",{"id": 2". The line breaks
        // inside the raw string fall between JSON members, where they do no harm.
        rows += (id > 1 ? R"(,{"id": )" : R"({"id": )") + number + R"(, "isService": true, "mailBundleId": 3,
            "nameLmk": 955070, "priceCurrencyAmount": 5, "priceCurrencyId": 20244, "sellCount": 5,
            "sellType": 1, "sortingOrder": )" +
                number + "}";
    }
    return rows + "]";
}

class UIFishingEventLongShopTest : public UIFishingEventShopPopupTest {
protected:
    UIFishingEventLongShopTest() : UIFishingEventShopPopupTest(ManyRows()) {}
};

TEST_F(UIFishingEventShopPopupTest, ALaterVersionsProductIsLeftOutAndTheSoldOutComeLast) {
    // Product 4 asks for version 99.0 and is left out. Product 3 has the lowest sortingOrder, 1,
    // but is sold out and so goes behind 1 and 2, whose orders are 3 and 4.
    EXPECT_EQ(ListedIds(), (std::vector<int>{1, 2, 3}));
}

/// The downloaded tables are outside input: one product's version cannot be read.
class UIFishingEventUnreadableVersionShopTest : public UIFishingEventShopPopupTest {
protected:
    UIFishingEventUnreadableVersionShopTest()
        : UIFishingEventShopPopupTest(R"([
            {"id": 1, "isService": true, "mailBundleId": 3, "nameLmk": 955070, "minVersion": "1.x",
             "priceCurrencyAmount": 5, "priceCurrencyId": 20244, "sellCount": 5, "sellType": 1, "sortingOrder": 1},
            {"id": 2, "isService": true, "mailBundleId": 3, "nameLmk": 955071, "minVersion": "0.1",
             "priceCurrencyAmount": 5, "priceCurrencyId": 20244, "sellCount": 5, "sellType": 1, "sortingOrder": 2}])") {
    }
};

TEST_F(UIFishingEventUnreadableVersionShopTest, AProductWhoseVersionCannotBeReadIsLeftOutAndTheRestShow) {
    // Product 1 has the unreadable "1.x" and drops out alone; product 2, with a readable "0.1",
    // must still be listed.
    EXPECT_EQ(ListedIds(), (std::vector<int>{2}));
}

/// The day's limits start again at the Korean midnight, as the shop opened afresh, which reloads them, shows.
TEST_F(UIFishingEventShopPopupTest, TheOpenShopOffersTheNewDaysLimitsAfterMidnight) {
    // The clock is set to 30 seconds before midnight, so 40 stepped seconds pass it with ten to
    // spare.
    constexpr double MIDNIGHT_PASSED_SECONDS = 40;
    PopPanel();
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(-30));
    TimeManager::Instance().StartInitTimer();  // as the game's entry starts it
    network->Answer(PRODUCT_URL,
                    R"({"product": [{"id": 1, "purchaseCount": 5}, {"id": 3, "purchaseCount": 1}]})");
    Await(FishingEvent::UpdateFishingProductData());
    PushPanel<UIFishingEventShopPopup>();
    Step();
    // Product 1 has now reached its sellCount of 5 and joins the sold out, where sortingOrder
    // still decides: 3 has order 1 and 1 has order 3.
    ASSERT_EQ(ListedIds(), (std::vector<int>{2, 3, 1})) << "the day's five are bought";

    // The new answer no longer counts product 1. The open shop can learn of it only by loading
    // again, so the list changes only if midnight sets off that load.
    network->Answer(PRODUCT_URL, R"({"product": [{"id": 3, "purchaseCount": 1}]})");
    StepSeconds(MIDNIGHT_PASSED_SECONDS);
    EXPECT_EQ(ListedIds(), (std::vector<int>{1, 2, 3}));
}

TEST_F(UIFishingEventShopPopupTest, EachRowShowsOnlyItsRewardsAndAnAdProductLooksBuyableWithoutCoins) {
    // With no coins, a product priced in coins has to look off while the ad product, which costs
    // none, stays on.
    user->Items().SetItem(GameVariables::FishCoinItemId, Decimal(0));
    Popup().RefreshUI(true);
    Step();
    for (int index = 0; index < 3; ++index) {
        const auto shown = std::ranges::count_if(Row(index).UIItemSlots(), [](const Ref<UIItemSlot>& item) {
            return item->GetNode().ActiveSelf();
        });
        EXPECT_EQ(shown, 1) << "bundle 3 holds one reward, row " << index;
    }
    // Row 1 is the ad product, row 0 costs five coins.
    EXPECT_TRUE(BuyLooksOn(1));
    EXPECT_FALSE(BuyLooksOn(0));
    EXPECT_TRUE(Row(1).GetNode().FindDescendant("_goAdIcon")->ActiveSelf());
    EXPECT_FALSE(Row(0).GetNode().FindDescendant("_goAdIcon")->ActiveSelf());

    // Exactly the price is enough: five coins for a price of five.
    user->Items().SetItem(GameVariables::FishCoinItemId, Decimal(5));
    Popup().RefreshUI(true);
    Step();
    EXPECT_TRUE(BuyLooksOn(0));
}

TEST_F(UIFishingEventLongShopTest, APurchaseKeepsTheListWhereThePlayerScrolledIt) {
    ScrollView& scroll = List().ScrollRect();
    // Halfway down, so that a list thrown back to the top or the end would show a different
    // position.
    scroll.SetVerticalNormalizedPosition(0.5F);
    Step();
    const Vector2 scrolled = scroll.ContentPosition();
    ASSERT_NE(scrolled, Vector2{}) << "the list is long enough to scroll";

    user->Items().SetItem(GameVariables::FishCoinItemId, Decimal(12));
    network->Answer(PURCHASE_URL, R"({"successCode": 0})");
    // One piece of product 1 for 5 fish coins out of 12; 20244 is the currency the shop's coin
    // rows are priced in.
    ASSERT_TRUE(Await(Popup().AsyncProductPurchase(1, TextId{955070}, 20244, 5, false, 1)).has_value());
    Step();
    EXPECT_EQ(scroll.ContentPosition(), scrolled);

    // Keeping the place belongs to one opening only. The list is fetched again here because the
    // earlier reference belongs to the shop just closed.
    PopPanel();
    StepSeconds(0.5);
    PushPanel<UIFishingEventShopPopup>();
    StepSeconds(0.5);
    EXPECT_NE(List().ScrollRect().ContentPosition(), scrolled) << "opened again, the list starts at the top";
}

TEST_F(UIFishingEventShopPopupTest, TheOpenShopShowsWhatAFreshOpeningWouldAfterAnyChange) {
    constexpr int64_t COINS = GameVariables::FishCoinItemId;
    struct Change {
        const char* what;
        int heldBefore;
        std::function<void()> make;
    };
    // Both changes cross the first product's price of 5, from 0 to 5 and from 5 to 0, so the row's
    // look has to change each time.
    const std::vector<Change> changes = {
        {"coins drop in the fight behind it", 0,
         [&] { user->Items().AddItemCount(COINS, 5, LogSourceType::item_use); }},
        {"coins are spent elsewhere", 5, [&] { user->Items().UseItem(COINS, 5, LogSourceType::item_use); }},
    };
    // The shop from the fixture is closed first, since the check below is handed its own way to
    // open one.
    PopPanel();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        user->Items().SetItem(COINS, Decimal(change.heldBefore));
        ExpectFollowsTheState([]() -> UIManagedPanel& { return *PushPanel<UIFishingEventShopPopup>(); },
                              change.make);
    }
}

// Coins arriving from outside redraw the open shop too, and that must not move the list any more
// than a purchase does.
TEST_F(UIFishingEventLongShopTest, TheListsPlaceOutlastsADrop) {
    ScrollView& scroll = List().ScrollRect();
    scroll.SetVerticalNormalizedPosition(0.5F);
    Step();
    const Vector2 scrolled = scroll.ContentPosition();
    ASSERT_NE(scrolled, Vector2{});

    user->Items().AddItemCount(GameVariables::FishCoinItemId, 5, LogSourceType::item_use);
    Step();
    EXPECT_EQ(scroll.ContentPosition(), scrolled);
}

TEST_F(UIFishingEventShopPopupTest, ATapOffersAsManyAsTheCoinsAndTheLimitAllowAndRefusesTheSoldOut) {
    const UIReuseScrollView& list = *Below("reuseScrollView")->GetComponent<UIReuseScrollView>();
    const auto tap = [&list](int row) {
        Click(&list.GetItem<ViewFishingEventShopProductSlot>(row)->Button().GetNode());
    };
    // At 5 coins apiece, 5 coins buy 1 and 12 buy 2 with 2 left over. Thirty would buy 6, but the
    // product's sellCount of 5 caps it.
    for (const auto& [coins, most] : {std::pair{5, 1}, {12, 2}, {30, 5}}) {
        user->Items().SetItem(GameVariables::FishCoinItemId, Decimal(coins));
        tap(0);
        StepSeconds(0.5);
        const Ref<UIVantelPackageConfirmPopup> quantity = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
        ASSERT_TRUE(quantity && IsOpen(*quantity)) << coins << " coins: " << LastNotice();
        EXPECT_EQ(quantity->MaxQuantity(), most) << coins << " coins";
        // The quantity popup is closed before the next round, so that each round reads the one its
        // own tap opened.
        PopPanel();
        StepSeconds(0.5);
    }
    // Place 2 holds the sold-out product 3; the coins left from the last round would pay for it,
    // so the refusal is about the limit.
    tap(2);
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), "Sold Out");
}

TEST_F(UIFishingEventShopPopupTest, AFishCoinPriceIsGivenBackWhenTheServerRefuses) {
    user->Items().SetItem(GameVariables::FishCoinItemId, Decimal(12));
    network->Answer(PURCHASE_URL, R"({"successCode": 3})");
    const auto refused = Await(Popup().AsyncProductPurchase(1, TextId{955070}, 20244, 5, false, 2));
    // A refusal is still an answer: the result has a value, and its successCode is not 0. An empty
    // result means that no purchase reached the server.
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->successCode, 0);
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::FishCoinItemId), Decimal(12));
    EXPECT_EQ(LastNotice(), "The purchase did not go through.");
    const UIReddot& mailDot = *Below("top/mail/mailDot")->GetComponent<UIReddot>();
    EXPECT_FALSE(mailDot.ActiveInHierarchy()) << "nothing was mailed";

    network->Answer(PURCHASE_URL, R"({"successCode": 0})");
    const auto bought = Await(Popup().AsyncProductPurchase(1, TextId{955070}, 20244, 5, false, 2));
    ASSERT_TRUE(bought.has_value());
    EXPECT_EQ(bought->successCode, 0);
    EXPECT_TRUE(mailDot.ActiveInHierarchy()) << "the goods wait in the mailbox";
    // Two pieces at 5 take 10 of the 12 coins. Had the refused try kept its price, there would
    // have been too few for this one.
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::FishCoinItemId), Decimal(2));
    EXPECT_EQ(network->Sent(PURCHASE_URL).back().body, R"({"productId":1,"count":2})");

    Click(Below("top/mail"));
    Step();
    ASSERT_TRUE(IsOpen(*UIManagedPanel::Get<UIMailInfoPopup>()));
    PopPanel();
    Step();
    EXPECT_TRUE(Popup().ActiveInHierarchy());
    EXPECT_FALSE(mailDot.ActiveInHierarchy()) << "the mailbox was opened";
    // Only 2 coins are left from before, less than the price, so the bag is filled again for one
    // more purchase.
    user->Items().SetItem(GameVariables::FishCoinItemId, Decimal(5));
    Await(Popup().AsyncProductPurchase(1, TextId{955070}, 20244, 5, false, 1));
    EXPECT_TRUE(mailDot.ActiveInHierarchy()) << "each purchase mails its goods";
}

TEST_F(UIFishingEventShopPopupTest, ARedGemPriceThatTheServerDoesNotKeepIsCountedOnlyOnceTheServerSells) {
    // Red gems paid in the bag, as where the server keeps no balance of them.
    Edit(vantel::VantelStaticData::Get().Shared().currencyData, [](std::vector<vantel::CurrencyData>& rows) {
        std::erase_if(rows,
                      [](const vantel::CurrencyData& row) { return row.key == GameVariables::GemItemId; });
    });
    // The logger takes ownership, so the reference for counting is taken before the pointer is
    // moved away. It stays good as long as the logger keeps the object.
    auto owned = std::make_unique<NotedAnalytics>();
    const NotedAnalytics& analytics = *owned;
    FirebaseLogger::Install(std::move(owned));
    FirebaseLogger::SetIsFirebaseInitDone(true);
    // Ten gems cover both tries at 5 each, so the second cannot fail for lack of gems.
    user->Items().SetItem(GameVariables::GemItemId, Decimal(10));
    const auto buy = [&](const char* answer) {
        network->Answer(PURCHASE_URL, answer);
        Await(Popup().AsyncProductPurchase(1, TextId{955070}, GameVariables::GemItemId, 5, false, 1));
        Step(2);
    };
    buy(R"({"successCode": 3})");
    EXPECT_EQ(analytics.CountOf("in_app_purchase_redgem"), 0U);
    buy(R"({"successCode": 0})");
    EXPECT_EQ(analytics.CountOf("in_app_purchase_redgem"), 1U);
}

TEST_F(UIFishingEventShopPopupTest, AFailedUploadOfThePaymentSendsNothingAndGivesThePriceBack) {
    user->Items().SetItem(GameVariables::FishCoinItemId, Decimal(12));
    // The payment is uploaded before the purchase request goes out. With the upload lost, the
    // request must never be sent and the 10 coins taken must come back.
    network->Drop(SAVE_URL);
    EXPECT_FALSE(Await(Popup().AsyncProductPurchase(1, TextId{955070}, 20244, 5, false, 2)).has_value());
    EXPECT_TRUE(network->Sent(PURCHASE_URL).empty());
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::FishCoinItemId), Decimal(12));
}

TEST_F(UIFishingEventShopPopupTest, WithoutThePriceNothingIsSentOrSpent) {
    // One coin short of the price: the purchase has to stop before anything is uploaded, sent or
    // taken.
    user->Items().SetItem(GameVariables::FishCoinItemId, Decimal(4));
    EXPECT_FALSE(Await(Popup().AsyncProductPurchase(1, TextId{955070}, 20244, 5, false, 1)).has_value());
    EXPECT_TRUE(network->Sent(PURCHASE_URL).empty());
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::FishCoinItemId), Decimal(4));
}

// The sale may end while the question of its last hours waits: an answer after that buys nothing.
TEST_F(UIFishingEventShopPopupTest, AnEndsSoonQuestionAnsweredOnceTheSaleHasEndedBuysNothing) {
    const Ref<UIConfirmPopup> endsSoon = AskEndsSoon(TimeSpan::FromMinutes(30));
    ASSERT_TRUE(endsSoon && IsOpen(*endsSoon));

    // The question is still open while the clock passes the end, and the event moves on to
    // Closing. The sale must therefore be checked again at the answer, not only at the tap.
    MoveTo(FishingEvent::LastEndTime() + TimeSpan::FromMinutes(5));
    ASSERT_EQ(FishingEvent::GetEventState(), FishingEvent::EventState::Closing);
    Click(endsSoon->GetNode().FindDescendant("first"));
    StepSeconds(0.5);
    const Ref<UIVantelPackageConfirmPopup> quantity = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
    EXPECT_FALSE(quantity && IsOpen(*quantity)) << "the ended sale still offers its quantity";
    EXPECT_EQ(LastNotice(), "The fishing event is not selling this right now.");
}

// The question's time runs on while it waits for the answer.
TEST_F(UIFishingEventShopPopupTest, TheEndsSoonQuestionCountsDownWhileItWaits) {
    // The spare 30 seconds keep the stepped time from tipping the text: half a second later 30
    // whole minutes are still left, where an even 30 would already have gone under.
    const Ref<UIConfirmPopup> endsSoon = AskEndsSoon(TimeSpan::FromMinutes(30) + TimeSpan::FromSeconds(30));
    ASSERT_TRUE(endsSoon && IsOpen(*endsSoon));
    EXPECT_THAT(WordsIn(*endsSoon->GetNode().FindDescendant("MessageText")),
                testing::HasSubstr("ends in 30m"));

    WallClock().Advance(TimeSpan::FromMinutes(10));
    // The clock's jump alone redraws nothing; the stepped time lets the question refresh. Ten
    // minutes and about two seconds have gone, which leaves a little over 20 minutes, shown as
    // "20m".
    StepSeconds(1.5);
    EXPECT_THAT(WordsIn(*endsSoon->GetNode().FindDescendant("MessageText")),
                testing::HasSubstr("ends in 20m"));
}

}  // namespace
}  // namespace ember
