/*
 * Runs the ranking event popups, and the list of events that leads to them, against a scripted
 * network and small event tables. An opening is PushPanel(), Init() with a run, and a frame in
 * which the answers arrive; the task from Init() is held in a local while the test goes on. A test
 * replaces an answer before the step that asks for it, then reads the words on the screen, the
 * last notice and the requests sent. The list's popup has its own fixture and reads its events
 * when it is pushed, without Init().
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "core/states/StateChanges.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/rules/items/ItemRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/ranking_events/UIBattleFieldRankingListPopup2.h"
#include "screens/ranking_events/UIRankingEventContentPopup.h"
#include "screens/ranking_events/UIRankingEventPopup.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Noon of 10 March in Korea, inside the run that EventRun() describes by default, which lasts from
// 9 to 16 March.
constexpr const char* NOW = "2026-03-10T03:00:00Z";
constexpr int64_t GEM = GameVariables::GemItemId;
constexpr const char* RANK_URL = "/ranking-event/7/rank/mission";
constexpr const char* STATUS_URL = "/ranking-event/7/status/mission";
constexpr const char* SHOP_URL = "/ranking-event/7/purchase/redgem";
constexpr const char* BUY_URL = "/ranking-event/7/purchase/shop/redgem";
constexpr const char* RECEIVE_URL = "/ranking-event/7/reward/mission";
// An empty board with a score of 0: the own row then says that the player is not ranked yet.
constexpr const char* NO_RANKING = R"({"successCode": 0, "rankList": [], "myRank": {"score": 0}})";

/// Event 0 has every tab, event 1 only its ranking. Rotation 0 runs event 0 with two missions, the second of
/// which (by sorting order) has a second bundle of two rewards, and three products: one without a limit, one
/// of five a day, and one whose store entry the store lacks.
vantel::ShippedSharedTables::JsonByKey EventTables() {
    // The server numbers missions by their place in the sorting order, not by id. Row 1 has order
    // 0 and so is mission 0 with a goal of 10; row 0 has order 1 and so is mission 1 with a goal
    // of 20,000,000. Rewards name mail bundles by id: bundle 3 holds one reward.
    return {
        {"rankingEventData", R"([
            {"id": 0, "titleLmk": 964010, "descLmk": 964011, "missionStateFormLmk": 964012, "missionType": 1,
             "hasMissionReward": true, "hasRankingReward": true, "hasRanking": true, "hasRedgemProduct": true},
            {"id": 1, "titleLmk": 964010, "descLmk": 964011, "missionType": 3, "hasRanking": true}])"},
        {"rankingEventRotationData", R"([
            {"id": 0, "rankingEventId": 0, "eventDurationDay": 7, "isService": true},
            {"id": 1, "rankingEventId": 1, "eventDurationDay": 7, "isService": true}])"},
        {"rankingEventMissionData", R"([
            {"id": 0, "rankingEventRotationDataId": 0, "sortingOrder": 1, "missionGoalAmount": 20000000,
             "mailBundleIds": [3, 8]},
            {"id": 1, "rankingEventRotationDataId": 0, "sortingOrder": 0, "missionGoalAmount": 10,
             "mailBundleIds": [3]}])"},
        {"rankingEventRewardData", R"([
            {"id": 0, "rankingEventRotationDataId": 0, "minRank": 0, "maxRank": 0, "mailBundleIds": [3]}])"},
        {"rankingEventRedgemProductData", R"([
            {"id": 0, "rankingEventRotationId": 0, "nameLmk": 964020, "priceCurrencyId": 102,
             "priceCurrencyAmount": 1, "sellType": 0, "sellCount": 500, "rewardCurrencyId": 1010,
             "mailBundleIds": [3]},
            {"id": 1, "rankingEventRotationId": 0, "nameLmk": 964021, "priceCurrencyId": 102,
             "priceCurrencyAmount": 10, "sellType": 1, "sellCount": 5, "rewardCurrencyId": 1010,
             "mailBundleIds": [3]},
            {"id": 2, "rankingEventRotationId": 0, "nameLmk": 964021, "priceCurrencyId": 102,
             "priceCurrencyAmount": 10, "sellType": 1, "sellCount": 5, "rewardCurrencyId": 999999,
             "mailBundleIds": [3]}])"},
    };
}

// The same id and eventUuid come out whatever the arguments, so a test that needs a second run
// changes the eventUuid or writes the run out itself.
std::string EventRun(int eventId, int rotationId, const char* start = "2026-03-09T00:00:00Z") {
    return R"({"id": 5, "eventId": )" + std::to_string(eventId) + R"(, "rotationId": )" +
           std::to_string(rotationId) + R"(, "startedTime": ")" + start +
           R"(", "finishedTime": "2026-03-16T00:00:00Z", "eventUuid": "run"})";
}

// Parsed from the same text that the list's tests put into the server's answer, so both ways of
// opening see the same run.
vantel::RankingEventDto RunOf(int eventId, int rotationId) {
    return Json::Parse<vantel::RankingEventDto>(EventRun(eventId, rotationId));
}

// The fixture of both content popups. Its base depends on the template's argument, which is why
// inherited members are reached through "this->" here.
template <class Popup>
class RankingEventTest : public PanelSessionTest<Popup> {
protected:
    RankingEventTest() : PanelSessionTest<Popup>(EventTables()) {
        TimeManager::SetServerTickByIsoString(NOW);
        // The event tables went to the base's constructor, so the shared bundles are there to be
        // read; without the cache the rewards could not be looked up.
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        // The answers for an opening that succeeds; a test overrides the one it is about.
        this->network->Answer(RANK_URL, NO_RANKING);
        this->network->Answer(SHOP_URL, R"({"successCode": 0, "purchases": []})");
        // Mission 0 is cleared with 15 of 10, and mission 1 is not with 16,777,217 of 20,000,000.
        // That count is 2^24 + 1, the first whole number that a 32-bit float cannot hold, so a
        // loss of precision would show up as 16,777,216.
        this->network->Answer(STATUS_URL, R"({"successCode": 0, "missions": [
            {"missionIndex": 0, "usedAmount": 15}, {"missionIndex": 1, "usedAmount": 16777217}]})");
    }

    /// The missions' indexes in the order that the list shows them, a received one marked with a star.
    static std::vector<std::string> MissionOrder(const RankingEventPopupBase& popup) {
        // For example "1", "0*": mission 1 first, then mission 0 with its reward taken. This reads
        // the popup's stored list, not the rows drawn from it.
        std::vector<std::string> order;
        for (const auto& entry : MissionsOf(popup)) {
            order.push_back(std::to_string(entry.missionIndex) + (entry.hasRewarded ? "*" : ""));
        }
        return order;
    }

    static const std::vector<vantel::RankingEventMissionProcessDto>& MissionsOf(
        const RankingEventPopupBase& popup) {
        return popup.CachedMissionProcess();
    }

    /// The first row of a list with that class, as the list shows it.
    template <class Slot>
    static Slot& FirstRow(std::string_view list) {
        // The list must hold at least one such row, since front() of an empty vector is undefined.
        return *PanelSessionTest<Popup>::Below(list)->template GetComponentsInChildren<Slot>().front();
    }

    // Emits the signal itself, without a pointer or a hit test, so the row need not be scrolled
    // into view.
    static void Click(UIButton& button) { button.TargetButton()->clicked.Emit(); }

    /// Opens the popup on its shop tab, its first product's day's limit spent; the task is the popup's
    /// opening.
    [[nodiscard]] Task<> OpenTheShopWithItsFirstProductSoldOut() {
        // Product 1 allows five a day and five are bought, so its row reads "0/5 left". The answer
        // is set before Init(), which asks for it.
        this->network->Answer(SHOP_URL,
                              R"({"successCode": 0, "purchases": [{"productId": 1, "purchaseCount": 5}]})");
        PushPanel(this->Popup());
        Task<> init = this->Popup().Init(RunOf(0, 0), false);
        this->Step();
        this->Popup().OnClickTab(RankingEventPopupBase::SHOP_TAB);
        this->Step();
        return init;
    }

    /// Opens the popup again on the event's run after the first; the task is the popup's opening.
    [[nodiscard]] Task<> OpenTheNextRun() {
        // The same event and rotation with the same dates: the eventUuid is the one thing that
        // tells this run from the last.
        vantel::RankingEventDto nextRun = RunOf(0, 0);
        nextRun.eventUuid = "next week";
        PushPanel(this->Popup());
        Task<> init = this->Popup().Init(nextRun, false);
        this->Step();
        return init;
    }
};

using UIRankingEventContentPopupTest = RankingEventTest<UIRankingEventContentPopup>;
using UIBattleFieldRankingListPopup2Test = RankingEventTest<UIBattleFieldRankingListPopup2>;

TEST_F(UIRankingEventContentPopupTest, AnEventWithOnlyItsRankingShowsThatTabAloneAndAsksNothingElse) {
    PushPanel(Popup());
    Task<> init = Popup().Init(RunOf(1, 1), false);
    Step();
    EXPECT_FALSE(IsShown("_goLoading"));
    // One digit for each tab in order, 1 when it is shown: "0010" is the ranking's tab alone.
    std::string tabs;
    for (const Node* tab : Below("_uiTabs")->Children()) {
        tabs += tab->ActiveSelf() ? "1" : "0";
    }
    EXPECT_EQ(tabs, "0010");
    EXPECT_TRUE(IsShown("_rankingSlotsScrollView")) << "the only tab is chosen";
    EXPECT_THAT(network->Sent(RANK_URL), SizeIs(2)) << "the podium and list, then the own row";
    // The event's row lacks the flags for missions and products, so neither list may be asked for.
    EXPECT_THAT(network->Sent(SHOP_URL), IsEmpty());
    EXPECT_THAT(network->Sent(STATUS_URL), IsEmpty());
    EXPECT_THAT(WordsBelow("_myRankingSlot"), HasSubstr("You are not ranked yet."));
}

// Without the event's ranking there is nothing to show; a later list's failure leaves what came before.
TEST_F(UIRankingEventContentPopupTest, AnOpeningWhoseCallFailsSaysSoAndClosesOrEndsItsLoading) {
    // The first two fail the ranking and the last two the missions, each once by a lost call and
    // once by a refusal in the answer.
    const std::function<void()> failures[] = {
        [this] { network->Drop(RANK_URL); },
        [this] { network->Answer(RANK_URL, R"({"successCode": 3})"); },
        [this] { network->Drop(STATUS_URL); },
        [this] { network->Answer(STATUS_URL, R"({"successCode": 3})"); },
    };
    for (size_t failure = 0; failure < std::size(failures); ++failure) {
        SCOPED_TRACE(failure);
        // Mended in each round, since the first two failures spoil it and the last two need the
        // ranking to come.
        network->Answer(RANK_URL, NO_RANKING);
        failures[failure]();
        PushPanel(Popup());
        Task<> init = Popup().Init(RunOf(0, 0), false);
        Step();
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        const bool rankingCame = failure >= 2;
        // A failed ranking closes the popup again; failed missions leave it open, with its loading
        // ended and its close button working.
        EXPECT_EQ(UIPanelStackManager::Instance().Contains(Popup()), rankingCame);
        if (rankingCame) {
            EXPECT_FALSE(IsShown("_goLoading"));
            EXPECT_TRUE(IsShown("_goWrap"));
            EXPECT_TRUE(Below("closeButton")->GetComponent<Button>()->Interactable());
            // Only a popup still open needs closing here; after a failed ranking it has left the
            // stack by itself.
            PopPanel();
        }
        Step();
        StepSeconds(3);
    }
}

TEST_F(UIRankingEventContentPopupTest, AMissionNotYetReachedSaysSoAndClaimsNothing) {
    PushPanel(Popup());
    Task<> init = Popup().Init(RunOf(0, 0), false);
    Step();
    for (UIRankingEventMissionSlot* row :
         Below("_missionSlotsScrollView")->GetComponentsInChildren<UIRankingEventMissionSlot>()) {
        // The row is found by its count and not by its place, so the test clicks the uncleared
        // mission wherever the list puts it.
        if (WordsIn(row->GetNode()).find("16,777,217/20,000,000") != std::string::npos) {
            Click(row->ButtonReceive());
        }
    }
    Step();
    EXPECT_EQ(LastNotice(), "The mission is not cleared yet.");
    EXPECT_THAT(network->Sent(RECEIVE_URL), IsEmpty());
}

TEST_F(UIRankingEventContentPopupTest, TheSeasonRewardsShowTheRotationsTiersWithTheirRewards) {
    PushPanel(Popup());
    Task<> init = Popup().Init(RunOf(0, 0), false);
    Step();
    Popup().OnClickTab(RankingEventPopupBase::SEASON_REWARD_TAB);
    Step();
    const auto rows =
        Below("_rankingRewardSlotsScrollView")->GetComponentsInChildren<UIRankingEventSeasonRewardSlot>();
    ASSERT_THAT(rows, SizeIs(testing::Ge(1u)));
    EXPECT_TRUE(rows[0]->GetNode().ActiveSelf());
    // A row may hold more item slots than it uses, so the slots switched on are counted and not
    // the slots there are.
    int shownRewards = 0;
    for (const Ref<UIItemSlot>& slot : rows[0]->UIItemSlots()) {
        shownRewards += slot->GetNode().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shownRewards, 1) << "the tier's one bundle holds one reward";
}

// The server's entry names a mission that the rotation lacks: it is left out, and the row of the mission at
// its place starts from nothing.
TEST_F(UIRankingEventContentPopupTest, AMissionEntryOutsideTheRotationIsLeftOut) {
    // One index far above the rotation's two missions and one far below zero, so a check of one
    // side alone would not do.
    for (const char* index : {"1000000", "-1000000"}) {
        SCOPED_TRACE(index);
        network->Answer(STATUS_URL, std::string(R"({"successCode": 0, "missions": [
            {"missionIndex": 0, "usedAmount": 15}, {"missionIndex": )") +
                                        index + R"(, "usedAmount": 3}]})");
        PushPanel(Popup());
        Task<> init = Popup().Init(RunOf(0, 0), false);
        Step();
        // Mission 1 is still listed though the server sent no usable entry for it: its place is
        // filled with a count of 0.
        EXPECT_THAT(MissionOrder(Popup()), ElementsAre("0", "1"));
        EXPECT_THAT(WordsBelow("_missionSlotsScrollView"), HasSubstr("0/20,000,000"));
        PopPanel();
        Step();
    }
}

// A click on one row claims for the whole list here, while the battle field's popup claims a
// single mission. The refused attempt comes first and must leave the row fit for a second click.
TEST_F(UIRankingEventContentPopupTest, AReceiveClaimsEveryClearedMissionAndMovesTheReceivedToTheEnd) {
    PushPanel(Popup());
    Task<> init = Popup().Init(RunOf(0, 0), false);
    Step();
    EXPECT_THAT(MissionOrder(Popup()), ElementsAre("0", "1"));
    EXPECT_THAT(WordsBelow("_missionSlotsScrollView"), HasSubstr("16,777,217/20,000,000"));
    EXPECT_THAT(WordsBelow("_missionSlotsScrollView"), HasSubstr("Stages cleared: 20,000,000"));

    network->Answer(RECEIVE_URL, R"({"successCode": 3})");
    Click(FirstRow<UIRankingEventMissionSlot>("_missionSlotsScrollView").ButtonReceive());
    Step();
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << "a refused receive says so";
    network->Answer(RECEIVE_URL, R"({"successCode": 0, "receivedMissionIndex": [0]})");
    Click(FirstRow<UIRankingEventMissionSlot>("_missionSlotsScrollView").ButtonReceive());
    Step();
    ASSERT_THAT(network->Sent(RECEIVE_URL), SizeIs(2));
    // The second request is the one that succeeded; -1 in place of an index asks for all the
    // cleared missions.
    EXPECT_THAT(network->Sent(RECEIVE_URL)[1].body, HasSubstr(R"("missionIndex":-1)"));
    // The answer names mission 0 as received, so it gets its star and moves behind mission 1,
    // which is still open.
    EXPECT_THAT(MissionOrder(Popup()), ElementsAre("1", "0*"));
}

TEST_F(UIRankingEventContentPopupTest,
       AProductWithoutALimitOffersAtMost99AndARefusedPurchaseGivesThePriceBack) {
    // At one gem apiece, 150 gems would pay for 150, so the limit of 99 does not come from the
    // player's purse.
    user->Items().AddItemCount(GEM, Decimal(150), LogSourceType::ranking_event);
    PushPanel(Popup());
    Task<> init = Popup().Init(RunOf(0, 0), false);
    Step();
    Popup().OnClickTab(RankingEventPopupBase::SHOP_TAB);
    Step();
    Click(FirstRow<UIRankingEventProductSlot>("_redgemProductSlotsScrollView").ButtonPurchase());
    Step();
    const Ref<UIVantelPackageConfirmPopup> confirm = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
    ASSERT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->MaxQuantity(), 99);

    network->Answer(BUY_URL, R"({"successCode": 5})");
    // Three cost 3 gems: the count drops from 150 to 147 when the purchase is sent and returns to
    // 150 on the refusal.
    confirm->SetQuantityView(3);
    confirm->OnClickBuy();
    Step();
    EXPECT_THAT(network->Sent(BUY_URL), SizeIs(1));
    EXPECT_EQ(user->Items().GetItemCount(GEM), Decimal(150)) << "paid before the answer, and given back";
    EXPECT_EQ(LastNotice(), "The purchase did not go through.");
}

TEST_F(UIRankingEventContentPopupTest, ASoldOutProductAnswersWithTheLimitAndABoughtOneCountsItsPurchase) {
    user->Items().AddItemCount(GEM, Decimal(100), LogSourceType::ranking_event);
    Task<> init = OpenTheShopWithItsFirstProductSoldOut();
    // The five allowed less the five bought.
    EXPECT_THAT(WordsBelow("_redgemProductSlotsScrollView"), HasSubstr("0/5 left"));
    const auto rows =
        Below("_redgemProductSlotsScrollView")->GetComponentsInChildren<UIRankingEventProductSlot>();
    ASSERT_GE(rows.size(), 2u);
    // The second row is the spent product. Its notice is there right after the click, without a
    // frame between.
    Click(rows[1]->ButtonPurchase());
    EXPECT_EQ(LastNotice(), "You have reached the purchase limit.");

    network->Answer(BUY_URL, R"({"successCode": 0})");
    Click(rows[0]->ButtonPurchase());
    Step();
    // The quantity is left as the popup opened it, at one: 100 gems become 99, and the row goes
    // from 500 to 499.
    UIManagedPanel::Get<UIVantelPackageConfirmPopup>()->OnClickBuy();
    Step();
    EXPECT_EQ(user->Items().GetItemCount(GEM), Decimal(99));
    EXPECT_TRUE(UIManagedPanel::Get<UIBulkUpgradeResultPopup>()->ActiveInHierarchy())
        << "the goods are shown";
    EXPECT_THAT(WordsBelow("_redgemProductSlotsScrollView"), HasSubstr("499/500 left"));
}

/// The day's limits start again at the Korean midnight: the open shop shows the new day's counts, as a fresh
/// opening would, where the player left it.
TEST_F(UIRankingEventContentPopupTest, TheOpenShopShowsTheNewDaysCountsAfterMidnight) {
    constexpr double MIDNIGHT_PASSED_SECONDS = 40;
    // Half a minute before the next Korean midnight, so the 40 seconds stepped below end ten
    // seconds into the new day. This replaces the fixture's time and still lies inside the run.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(-30));
    TimeManager::Instance().StartInitTimer();  // as the game's entry starts it
    Task<> init = OpenTheShopWithItsFirstProductSoldOut();
    ASSERT_THAT(WordsBelow("_redgemProductSlotsScrollView"), HasSubstr("0/5 left"));

    // The server's count for the new day. The open shop shows it only if it asks again at
    // midnight.
    network->Answer(SHOP_URL, R"({"successCode": 0, "purchases": []})");
    StepSeconds(MIDNIGHT_PASSED_SECONDS);
    EXPECT_THAT(WordsBelow("_redgemProductSlotsScrollView"),
                AllOf(HasSubstr("5/5 left"), Not(HasSubstr(" 0/5 left"))))
        << "on the shop's tab still";
    EXPECT_THAT(network->Sent(SHOP_URL), SizeIs(2)) << "asked once at the turn, not at each redraw";
}

// The user is given no gems, so even the product that costs one is out of reach. The click must
// lead to a question instead of the purchase popup, with nothing sent and the row's count
// untouched.
TEST_F(UIRankingEventContentPopupTest, AProductThePlayerCannotPayForOffersTheWayToTheGemStore) {
    PushPanel(Popup());
    Task<> init = Popup().Init(RunOf(0, 0), false);
    Step();
    Popup().OnClickTab(RankingEventPopupBase::SHOP_TAB);
    Step();
    Click(FirstRow<UIRankingEventProductSlot>("_redgemProductSlotsScrollView").ButtonPurchase());
    Step();
    EXPECT_FALSE(UIManagedPanel::Get<UIVantelPackageConfirmPopup>()->IsOpen());
    const Ref<UIConfirmPopup> ask = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(ask);
    EXPECT_THAT(WordsBelow("_redgemProductSlotsScrollView"), HasSubstr("500/500 left"));
    // The question's texts are joined with spaces, so the check does not depend on which of them
    // carries the words.
    std::string asked;
    for (const Text* text : ask->GetNode().GetComponentsInChildren<Text>()) {
        asked += text->GetText() + " ";
    }
    EXPECT_THAT(asked, HasSubstr("Go to the store"));
    EXPECT_THAT(network->Sent(BUY_URL), IsEmpty());
}

TEST_F(UIRankingEventContentPopupTest, ItsGemBarIsBackOnceTheGemStoreOpenedOverItCloses) {
    // The bar is built before the popup is pushed, so that the popup finds it when it opens.
    const Node& bar = this->BuildPopupBar();
    PushPanel(Popup());
    Task<> init = Popup().Init(RunOf(0, 0), false);
    Step();
    this->VisitTheGemStore(bar);
}

TEST_F(UIRankingEventContentPopupTest, TheEventsEndClosesThePopupWithinASecondWithWhatIsOpenOverIt) {
    vantel::RankingEventDto run = RunOf(0, 0);
    // Three seconds after the fixture's time.
    run.finishedTime = "2026-03-10T03:00:03Z";
    PushPanel(Popup());
    Task<> init = Popup().Init(run, true);
    Step();
    // Half of those three seconds: the popup must still be open, with its time left written out.
    StepSeconds(1.5);
    EXPECT_TRUE(Popup().ActiveInHierarchy());
    EXPECT_THAT(WordsBelow("_textEventEndTime"), HasSubstr("Ends in"));
    // A second panel on top, which the closing has to take along.
    ASSERT_TRUE(UIHelpPopupManager::CreateHelpPopup("Ranking", "How it ranks"));

    // In all 4.5 seconds have gone by, 1.5 past the end, which leaves room for a check made once a
    // second.
    StepSeconds(3);
    EXPECT_FALSE(Popup().ActiveInHierarchy());
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty()) << "nor is the help left over nothing";
}

// This popup differs from the event's own in two ways: its request names the clicked mission, and
// its rows show one item for a bundle however many rewards the bundle has.
TEST_F(UIBattleFieldRankingListPopup2Test, AReceiveClaimsItsOwnMissionAndARowShowsOneRewardABundle) {
    PushPanel(Popup());
    Task<> init = Popup().Init(RunOf(0, 0));
    Step();
    const auto rows = Below("_missionSlotsScrollView")->GetComponentsInChildren<UIRankingEventMissionSlot>();
    ASSERT_GE(rows.size(), 2u);
    int shownRewards = 0;
    // The second row is mission 1 with the bundles 3 and 8. They hold three rewards together, but
    // two slots are switched on.
    for (const Ref<UIItemSlot>& slot : rows[1]->ItemSlots()) {
        shownRewards += slot->GetNode().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shownRewards, 2) << "the second mission has two bundles, the second of two rewards";
    UIRankingEventMissionSlot& first = *rows[0];

    network->Answer(RECEIVE_URL, R"({"successCode": 3})");
    Click(first.ButtonReceive());
    Step();
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << "a refused receive says so";
    network->Answer(RECEIVE_URL, R"({"successCode": 0, "receivedMissionIndex": [0]})");
    Click(first.ButtonReceive());
    Step();
    ASSERT_THAT(network->Sent(RECEIVE_URL), SizeIs(2));
    // The clicked mission's own index, where the other popup sends -1.
    EXPECT_THAT(network->Sent(RECEIVE_URL)[1].body, HasSubstr(R"("missionIndex":0)"));
    EXPECT_THAT(MissionOrder(Popup()), ElementsAre("1", "0*"));
}

// Here a spent product stays silent, where the other content popup gives a notice. The click on
// the first row at the end shows that a product still for sale does open the confirmation.
TEST_F(UIBattleFieldRankingListPopup2Test, ASoldOutProductIgnoresClicksAndOneWithoutItsStoreEntryIsHidden) {
    network->Answer(SHOP_URL, R"({"successCode": 0, "purchases": [{"productId": 1, "purchaseCount": 5}]})");
    PushPanel(Popup());
    Task<> init = Popup().Init(RunOf(0, 0));
    Step();
    Popup().OnClickTab(RankingEventPopupBase::SHOP_TAB);
    Step();
    const auto rows =
        Below("_redgemProductSlotsScrollView")->GetComponentsInChildren<UIRankingEventProductSlot>();
    ASSERT_GE(rows.size(), 3u);
    // The third product's reward, 999999, has no store entry. The row keeps its place in the list
    // and hides its contents.
    EXPECT_FALSE(rows[2]->GetNode().FindDescendant("_goWrap")->ActiveSelf());
    Click(rows[1]->ButtonPurchase());
    Step();
    EXPECT_EQ(LastNotice(), "");
    EXPECT_FALSE(UIManagedPanel::Get<UIStoreConfirmPopup>()->ActiveInHierarchy());
    Click(rows[0]->ButtonPurchase());
    Step();
    EXPECT_TRUE(UIManagedPanel::Get<UIStoreConfirmPopup>()->ActiveInHierarchy());
}

// The fixture of the list of events. It sets the time and the tables alone, since the list needs
// neither rankings nor missions.
class UIRankingEventPopupTest : public PanelSessionTest<UIRankingEventPopup> {
protected:
    UIRankingEventPopupTest() : PanelSessionTest(EventTables()) {
        TimeManager::SetServerTickByIsoString(NOW);
    }

    // The text goes between the brackets of a JSON list, so several runs are joined with commas.
    // The answer has to be set before the push, which asks for it.
    void Open(const std::string& events) {
        network->Answer("/ranking-event/7/playable/list",
                        R"({"successCode": 0, "eventList": [)" + events + "]}");
        PushPanel(Popup());
        Step();
    }

    // One entry for each child in the list's order. A hidden row still counts, so an index here is
    // the event's place in the server's list; there may be more rows than events.
    static std::vector<bool> Rows() {
        std::vector<bool> shown;
        for (const Node* row : Below("_rankingEventReuseScrollView/scrollContent")->Children()) {
            shown.push_back(row->ActiveSelf());
        }
        return shown;
    }
};

TEST_F(UIRankingEventPopupTest, AnEmptyListShowsTheGuide) {
    Open("");
    EXPECT_TRUE(IsShown("_goNoneGuide"));
}

TEST_F(UIRankingEventPopupTest, AnEventNotYetBegunKeepsItsPlaceHiddenAndTheTimeSwitchChangesTheLabel) {
    // The first run begins on 11 March, a day after the fixture's time; the second is under way.
    Open(EventRun(1, 1, "2026-03-11T00:00:00Z") + "," + EventRun(0, 0));
    EXPECT_FALSE(IsShown("_goNoneGuide"));
    ASSERT_THAT(Rows(), SizeIs(testing::Ge(2u)));
    EXPECT_FALSE(Rows()[0]);
    EXPECT_TRUE(Rows()[1]);
    EXPECT_THAT(WordsBelow("_rankingEventReuseScrollView"), HasSubstr("Stage Rush"));
    EXPECT_THAT(WordsBelow("_buttonChangeTime"), HasSubstr("Server Time"));
    Below("_buttonChangeTime")->GetComponent<Button>()->clicked.Emit();
    EXPECT_TRUE(Popup().IsLocalTime());
    EXPECT_THAT(WordsBelow("_buttonChangeTime"), HasSubstr("Local Time"));
}

// A server that lists an event of a rotation that these tables do not know yet.
TEST_F(UIRankingEventPopupTest, AnEventOfAnUnknownRotationKeepsItsPlaceHidden) {
    // The tables know the rotations 0 and 1, so 99 cannot be looked up. The event after it must
    // still be shown.
    Open(EventRun(0, 99) + "," + EventRun(0, 0));
    EXPECT_FALSE(IsShown("_goLoading"));
    ASSERT_THAT(Rows(), SizeIs(testing::Ge(2u)));
    EXPECT_FALSE(Rows()[0]);
    EXPECT_TRUE(Rows()[1]);
}

// An event that ends while its popup stands over the list, which then closes it, is no longer offered.
TEST_F(UIRankingEventPopupTest, AnEventThatEndedWhileAPopupStoodOverTheListIsHiddenOnceTheListIsBackOnTop) {
    Open(EventRun(0, 0));
    ASSERT_TRUE(Rows()[0]);
    // Pushed without Init(), since it serves only to cover the list.
    PushPanel<UIRankingEventContentPopup>();
    Step();
    // Ten seconds past the run's end, set while the list is covered. The server's answer stays the
    // same, so the row has to be hidden by the clock alone.
    TimeManager::SetServerTickByIsoString("2026-03-16T00:00:10Z");
    PopPanel();
    Step();
    EXPECT_FALSE(Rows()[0]);
    EXPECT_THAT(WordsBelow("_rankingEventReuseScrollView"), Not(HasSubstr("Stage Rush")));
}

// The day's turn shortens the time left of every row, and a list that another caller read since replaces
// the one read at the opening.
TEST_F(UIRankingEventPopupTest, TheListInViewFollowsTheDaysTurnAndTheStoredListAndKeepsTheTimeShownIn) {
    // Two seconds before midnight in Korea, where 15:00 UTC begins the next day; the change below
    // sets the clock to one second past it.
    TimeManager::SetServerTickByIsoString("2026-03-10T14:59:58Z");
    const auto open = [&]() -> UIManagedPanel& {
        Open(EventRun(0, 0));
        return Popup();
    };
    ExpectFollowsTheState(open, [&] {
        TimeManager::SetServerTickByIsoString("2026-03-10T15:00:01Z");
        StepSeconds(1);
    });

    open();
    // Switched to local time before the list is read again, to see that the reading does not
    // switch it back.
    Below("_buttonChangeTime")->GetComponent<Button>()->clicked.Emit();
    const std::string localTime = WordsBelow("_buttonChangeTime");
    network->Answer("/ranking-event/7/playable/list", R"({"successCode": 0, "eventList": []})");
    // The turn of a further day, so the rows are drawn again on that account too before the new
    // list arrives.
    TimeManager::SetServerTickByIsoString("2026-03-11T15:00:01Z");
    StepSeconds(1);
    // Read as another caller would. The popup in view must take over the empty list without being
    // opened again.
    Task<> read = Popup().GetPlayAbleRankingEvent();
    Step();
    EXPECT_EQ(WordsBelow("_buttonChangeTime"), localTime);
    EXPECT_TRUE(IsShown("_goNoneGuide"));
}

// The next run starts as the one in view ends: the list held open across the end shows it, as a fresh opening
// does, once anything changes (a drop while the fight goes on).
TEST_F(UIRankingEventPopupTest, TheRunThatBeginsAsTheOneInViewEndsIsShownInTheListHeldOpen) {
    Open(EventRun(0, 0));
    ASSERT_TRUE(Rows()[0]);
    const std::string nextRun =
        R"({"id": 6, "eventId": 0, "rotationId": 0, "startedTime": )"
        R"("2026-03-16T00:00:00Z", "finishedTime": "2026-03-23T00:00:00Z", "eventUuid": "next"})";
    network->Answer("/ranking-event/7/playable/list",
                    R"({"successCode": 0, "eventList": [)" + nextRun + "]}");
    // Ten seconds past the end of the run in view, and so ten seconds into the next.
    TimeManager::SetServerTickByIsoString("2026-03-16T00:00:10Z");
    StateChanges::Note();
    StepSeconds(1);
    EXPECT_THAT(WordsBelow("_rankingEventReuseScrollView"), HasSubstr("Stage Rush"));
    // Both runs bear the same title, so the end date is what proves that the new one is shown.
    EXPECT_THAT(WordsBelow("_rankingEventReuseScrollView"), HasSubstr("2026-03-23"));
}

// A server that still lists the ended run is asked once for that end, not at every change after it.
TEST_F(UIRankingEventPopupTest, TheListIsAskedForOnceAfterAnEndThatTheServerStillLists) {
    Open(EventRun(0, 0));
    ASSERT_THAT(network->Sent("/ranking-event/7/playable/list"), SizeIs(1));
    TimeManager::SetServerTickByIsoString("2026-03-16T00:00:10Z");
    // Three changes after the end bring one request between them, which with the opening's makes
    // two.
    for (int change = 0; change < 3; ++change) {
        StateChanges::Note();
        StepSeconds(1);
    }
    EXPECT_THAT(network->Sent("/ranking-event/7/playable/list"), SizeIs(2));
    EXPECT_FALSE(IsShown("_goNoneGuide")) << "the ended run is still listed, only hidden";
}

// A list that the server refused tells no one that no event runs: the player hears that it failed.
TEST_F(UIRankingEventPopupTest, ARefusedListSaysSoAndNotThatNoEventRuns) {
    // Pushed by hand, because Open() would set an answer that succeeds.
    network->Answer("/ranking-event/7/playable/list", R"({"successCode": 2})");
    PushPanel(Popup());
    Step();
    EXPECT_FALSE(IsShown("_goLoading"));
    EXPECT_FALSE(IsShown("_goNoneGuide")) << WordsBelow("_goNoneGuide");
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

// The event's next week, whose missions the server refuses: the week before's progress is not shown as this
// week's.
TEST_F(UIRankingEventContentPopupTest, ANewRunWhoseMissionsAreRefusedShowsNoneOfTheRunBefore) {
    // Mission 0 is cleared and its reward taken, so the first run leaves a star behind that the
    // next one must not show.
    network->Answer(STATUS_URL, R"({"successCode": 0, "missions": [
        {"missionIndex": 0, "usedAmount": 15, "hasRewarded": true}, {"missionIndex": 1, "usedAmount": 3}]})");
    PushPanel(Popup());
    Task<> before = Popup().Init(RunOf(0, 0), false);
    Step();
    ASSERT_THAT(MissionOrder(Popup()), ElementsAre("1", "0*"));
    PopPanel();
    Step();

    network->Answer(STATUS_URL, R"({"successCode": 3})");
    Task<> next = OpenTheNextRun();
    ASSERT_TRUE(UIPanelStackManager::Instance().Contains(Popup()));
    // The popup stays open, since its ranking came; what it lists must not come from the stored
    // missions of the first run.
    EXPECT_THAT(MissionOrder(Popup()), Not(testing::Contains("0*")));
    EXPECT_THAT(WordsBelow("_missionSlotsScrollView"), Not(HasSubstr("10/10")))
        << "that week's mission, done";
}

// A refused shop ends the lists there: neither the shop nor the lists after it show the week before's.
TEST_F(UIRankingEventContentPopupTest, ANewRunWhoseShopIsRefusedShowsNoneOfTheRunBefore) {
    Task<> before = OpenTheShopWithItsFirstProductSoldOut();
    ASSERT_THAT(WordsBelow("_redgemProductSlotsScrollView"), HasSubstr("0/5"));
    PopPanel();
    Step();

    network->Answer(SHOP_URL, R"({"successCode": 3})");
    Task<> next = OpenTheNextRun();
    ASSERT_TRUE(UIPanelStackManager::Instance().Contains(Popup()));
    Popup().OnClickTab(RankingEventPopupBase::SHOP_TAB);
    Step();
    // This rules out "/500" as well as "/5", so neither of the two products on sale before may
    // still show its count.
    EXPECT_THAT(WordsBelow("_redgemProductSlotsScrollView"), Not(HasSubstr("/5")));
    // The missions' answer would still succeed, but the lists are asked for in turn and the
    // refused shop ends them. An empty list is therefore right, and the first run's would be
    // wrong.
    EXPECT_THAT(MissionOrder(Popup()), IsEmpty());
}

TEST_F(UIRankingEventContentPopupTest, AnOpeningForAnotherRunShowsNotTheEndTimeOfTheRunBefore) {
    PushPanel(Popup());
    Task<> before = Popup().Init(RunOf(0, 0), false);
    // Long enough for the first run's time left to be written, so that there is an old text to be
    // left over.
    StepSeconds(1.5);
    const std::string endBefore = WordsBelow("_textEventEndTime");
    ASSERT_THAT(endBefore, HasSubstr("Ends in"));
    PopPanel();
    Step();

    vantel::RankingEventDto next = RunOf(1, 1);
    next.finishedTime = "2026-03-10T05:00:00Z";
    PushPanel(Popup());
    Task<> opening = Popup().Init(next, false);
    // A single frame, and not a second: the new end time has to be written at the opening, without
    // waiting for the clock's next turn.
    Step();
    ASSERT_TRUE(IsShown("_goWrap"));
    EXPECT_NE(WordsBelow("_textEventEndTime"), endBefore) << "two hours are left of this run";
}

}  // namespace
}  // namespace ember
