/*
 * Drives the static FishingEvent model through a whole season: its states by time, red dots,
 * casts, lookups, the change to a next season and the purchase of a pass. Most tests put a season
 * record straight into FishingEvent::cacheData, move the wall clock and ask the model again;
 * others prepare a server answer and check both the request and what was kept. Times in the record
 * are server texts, which become Korean time by adding nine hours. The second fixture adds the
 * cost popup and analytics, so that a purchase runs from the click to the paid price.
 */
#include <gtest/gtest.h>

#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/widgets/Button.h"
#include "player/UserInfoManager.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/popups/UICostConfirmOkPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/NotedAnalytics.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember::Player {
namespace {

using State = FishingEvent::EventState;

// Id of the single training row, whose type is COMPLETE. A player standing on this mission has
// finished the training, which the event requires before it shows any state but None.
constexpr int LAST_TRAINING = 1;
constexpr int LURE = FishingEvent::LURE_ITEM_ID;
// The same key as expertPassCostKey and masterPassCostKey in the constants, so this item pays for
// both passes.
constexpr int RED_GEM = 102;

/// The model over its requests, for a player for whom the event is open, in a season of two days that the
/// tests place around now.
class FishingEventModelTest : public SessionTest {
protected:
    // The members user and now are initialised before this body runs, so the user manager already
    // exists when its data is filled in here.
    FishingEventModelTest() {
        MakePopupManagers();
        LoadShippedTables();
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"fishingEventConstData",
             R"({"lureMax": 3, "requireLureCnt": 1, "warningTime": 24, "expertPassCostKey": 102,
                 "expertPassCostAmount": 300, "masterPassCostKey": 102, "masterPassCostAmount": 900})"},
        }));
        PutRows(TableManager::TrainingMissionInfoTable(),
                {{.Id = LAST_TRAINING, .MissionType = TrainingMissionType::COMPLETE}});
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = LURE, .Type = ItemType::COST}, {.Id = RED_GEM, .Type = ItemType::COST}});
        // The flag and the mission id together let the event open. Setting the id to 0 later is
        // enough to turn the state to None.
        user.DatabaseTool_GetUserData().hasTrainingMission = true;
        user.DatabaseTool_GetUserData().curTrainingMission.MissionId = LAST_TRAINING;
        user.Contents().SetContentsLockData(vantel::ContentsLock{});
        Make<OptionManager>();
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    }

    /// Day 1 from a day ago to an hour ago, day 2 from an hour ahead to two, the season to a day ahead; each
    /// day's jackpot at its end.
    vantel::ResponseFishingEventDto Season(DateTime readyKst, DateTime firstStartKst, DateTime now) const {
        vantel::ResponseFishingEventSeasonInfo season{.seasonId = 5,
                                                      .startTime = ServerText(readyKst),
                                                      .endTime = ServerText(now + TimeSpan::FromDays(1))};
        // Only the first start comes from the caller. The other day times hang on the now
        // parameter, so day 1 ends an hour before it and day 2 starts an hour after it, which
        // leaves a two-hour gap between the days.
        const DateTime starts[] = {firstStartKst, now + TimeSpan::FromHours(1)};
        const DateTime ends[] = {now - TimeSpan::FromHours(1), now + TimeSpan::FromHours(2)};
        for (size_t day = 0; day < 2; ++day) {
            season.fishingSeasons.push_back({.startTime = ServerText(starts[day]),
                                             .endTime = ServerText(ends[day]),
                                             .settlementStartTime = ServerText(ends[day])});
        }
        vantel::ResponseFishingEventDto record;
        record.seasonInfo = season;
        record.characterInfo = vantel::ResponseFishingEventCharacterInfo{};
        return record;
    }

    vantel::ResponseFishingEventDto Season(DateTime readyKst, DateTime firstStartKst) const {
        // Here now is the fixture's member, taken at construction, and not the clock's present
        // time after a MoveTo().
        return Season(readyKst, firstStartKst, now);
    }

    /// A season around a time ahead, which the clock can move to.
    vantel::ResponseFishingEventDto Season(DateTime around = {}) const {
        // A default DateTime stands for the fixture's now. The centre falls in the gap between the
        // two days: with the centre at noon, day 1 ended at 11:00 and day 2 runs from 13:00 to
        // 14:00, so the state at the centre is Settling.
        const DateTime centre = around == DateTime{} ? now : around;
        return Season(centre - TimeSpan::FromDays(2), centre - TimeSpan::FromDays(1), centre);
    }

    // Advance() takes a difference, so the target is measured from the current server time. The
    // difference is negative when the target lies behind the clock, as when a test goes from 23
    // hours ahead back to now.
    void MoveTo(DateTime kst) { WallClock().Advance(kst - TimeManager::ServerTimeKstNow()); }

    // The clock stays at the time asked for, so whatever a test checks next also happens at that
    // time.
    State StateAt(DateTime kst) {
        MoveTo(kst);
        return FishingEvent::GetEventState();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    // Fixed once for the whole test. It does not follow the clock, which lets expected times be
    // written as offsets from it even after several moves.
    DateTime now = TimeManager::ServerTimeKstNow();
};

// Nothing fills cacheData here, so each getter has to answer without a record: -1 for the id and
// the day, 0 for amounts, MinValue for times and false for flags.
TEST_F(FishingEventModelTest, WithoutARecordEveryValueHasItsDefaultAndTheEventIsOff) {
    EXPECT_EQ(FishingEvent::EventId(), -1);
    EXPECT_EQ(FishingEvent::Gauge(), 0);
    EXPECT_EQ(FishingEvent::FishPoint(), 0);
    EXPECT_FALSE(FishingEvent::PurchasedExpertPass());
    EXPECT_FALSE(FishingEvent::PurchasedMasterPass());
    EXPECT_EQ(FishingEvent::ReadyTime(), DateTime::MinValue());
    EXPECT_EQ(FishingEvent::FinishTime(), DateTime::MinValue());
    EXPECT_EQ(FishingEvent::GetNowDay(), -1);
    EXPECT_EQ(FishingEvent::GetEventState(), State::None);
    EXPECT_FALSE(FishingEvent::IsClearPass(1));
    EXPECT_EQ(FishingEvent::GetProductPurchaseCount(1), 0);
}

TEST_F(FishingEventModelTest, TheStateFollowsTheDaysEndsIncludedAndTheLastDayIsFollowedByClosing) {
    // The centre lies four days ahead, so even the earliest time tried, just before the ready time
    // two days from now, is still ahead of the clock.
    FishingEvent::cacheData = Season(now + TimeSpan::FromDays(4));
    const vantel::ResponseFishingEventSeasonInfo& season = *FishingEvent::cacheData->value().seasonInfo;
    // Parses a server text and adds the nine hours to Korean time, the scale in which the model
    // answers and MoveTo() works.
    const auto kst = [](const std::string& text) { return DateTime::Parse(text) + TimeSpan::FromHours(9); };
    const DateTime ready = kst(season.startTime);
    const DateTime start1 = kst(season.fishingSeasons[0].startTime);
    const DateTime end1 = kst(season.fishingSeasons[0].endTime);
    const DateTime start2 = kst(season.fishingSeasons[1].startTime);
    const DateTime end2 = kst(season.fishingSeasons[1].endTime);
    const DateTime finish = kst(season.endTime);
    constexpr TimeSpan TICK = TimeSpan(1);
    // The times rise, so the clock moves forward through the season. The two starts differ: the
    // first instant of day 1 is already InProgress, while the exact start of day 2 still belongs
    // to the settling before it and play resumes one tick later. Ends are included, so end1 and
    // end2 count as play and finish as Closing.
    const std::pair<DateTime, State> cases[] = {
        {ready - TICK, State::None},        {ready, State::Preparing},      {start1, State::InProgress},
        {end1, State::InProgress},          {end1 + TICK, State::Settling}, {start2, State::Settling},
        {start2 + TICK, State::InProgress}, {end2 + TICK, State::Closing},  {finish, State::Closing},
        {finish + TICK, State::None},
    };
    for (const auto& [at, expected] : cases) {
        EXPECT_EQ(StateAt(at), expected) << at.ToString("o");
    }
    // The first season finished five days from now and the clock stands one tick past that, so the
    // next one is centred on day eight to lie wholly ahead.
    FishingEvent::cacheData = Season(now + TimeSpan::FromDays(8));
    // Day 2 runs from 60 to 120 minutes after the centre, so minute 61 is inside it and the end
    // expected is two hours after the centre.
    MoveTo(now + TimeSpan::FromDays(8) + TimeSpan::FromMinutes(61));
    EXPECT_EQ(FishingEvent::GetNowDay(), 2);
    EXPECT_EQ(FishingEvent::NowEndTime(), now + TimeSpan::FromDays(8) + TimeSpan::FromHours(2));
}

TEST_F(FishingEventModelTest, ASeasonWithoutAFirstStartStaysInPreparationAndAClosedContentIsOff) {
    vantel::ResponseFishingEventDto record = Season();
    // An empty start text means that the first day has no known start. The state then stays
    // Preparing even 23 hours ahead, long after day 2's end at two hours but still before the
    // season's end at 24.
    record.seasonInfo->fishingSeasons[0].startTime.clear();
    FishingEvent::cacheData = record;
    EXPECT_EQ(StateAt(now), State::Preparing);
    EXPECT_EQ(StateAt(now + TimeSpan::FromHours(23)), State::Preparing);

    // The season is unchanged and would still give Preparing, so None can only come from the
    // unfinished training.
    user.DatabaseTool_GetUserData().curTrainingMission.MissionId = 0;
    EXPECT_EQ(StateAt(now), State::None) << "the training comes first";
}

TEST_F(FishingEventModelTest, TheJackpotWindowRunsFromADaysSettlementToTheNextDaysStart) {
    FishingEvent::cacheData = Season();
    // Now lies between day 1's settlement an hour ago and day 2's start an hour ahead.
    EXPECT_TRUE(FishingEvent::NowJackpotTime()) << "after day 1's end";
    const vantel::ResponseFishingEventFishingSeasons& day2 =
        FishingEvent::cacheData->value().seasonInfo->fishingSeasons[1];
    // While one jackpot window is open, the start time given is that of the coming one, day 2's
    // settlement two hours from now.
    EXPECT_EQ(FishingEvent::GetJackpotStartTime(),
              DateTime::Parse(day2.settlementStartTime) + TimeSpan::FromHours(9));
    // Day 1's settlement is already past, so without day 2's text no start remains and the answer
    // is MinValue, not the old time.
    FishingEvent::cacheData->value().seasonInfo->fishingSeasons[1].settlementStartTime.clear();
    EXPECT_EQ(FishingEvent::GetJackpotStartTime(), DateTime::MinValue()) << "an empty settlement is skipped";
}

TEST_F(FishingEventModelTest, ThePageRedDotsShowAFullLureStoreAndRewardsThePlayerMayTake) {
    FishingEvent::cacheData = Season(now - TimeSpan::FromDays(2), now - TimeSpan::FromDays(1));
    // Ninety minutes on is the middle of day 2, which runs from 60 to 120 minutes, so the event is
    // InProgress.
    MoveTo(now + TimeSpan::FromMinutes(90));
    // Three lures are exactly lureMax, so a store at its limit already counts as full.
    user.Items().SetItem(LURE, Decimal(3));
    EXPECT_TRUE(FishingEvent::GetFishPageReddotState());

    vantel::ResponseFishingEventPassInfo pass;
    // The step is cleared and its free reward taken, so what is left belongs to the paid tracks.
    // It raises a dot only once the player holds a pass.
    pass.fishingPass.push_back({.id = 1, .isCleared = true, .isFreePassRewarded = true});
    FishingEvent::cacheData->value().fishingPassInfo = pass;
    EXPECT_FALSE(FishingEvent::GetPassPageReddotState()) << "the expert track is not held";
    FishingEvent::cacheData->value().characterInfo->isActivateExportPass = true;
    EXPECT_TRUE(FishingEvent::GetPassPageReddotState());
    // The quest is cleared and its reward not yet taken, which is what raises the quest dot.
    FishingEvent::cacheData->value().quest =
        std::vector<vantel::ResponseFishingEventQuest>{{.id = 4, .isCleared = true}};
    EXPECT_TRUE(FishingEvent::GetQuestPageReddotState());

    // What waits does not change with the switch of all red dots, which the dots apply as they show.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 0);
    EXPECT_TRUE(FishingEvent::GetReddotState());
    EXPECT_TRUE(FishingEvent::GetQuestPageReddotState());
}

TEST_F(FishingEventModelTest, LuresHeldPastTheIntRangeStillFillTheStoreAndPayForACast) {
    FishingEvent::cacheData = Season(now - TimeSpan::FromDays(2), now - TimeSpan::FromDays(1));
    MoveTo(now + TimeSpan::FromMinutes(90));
    // Three billion is above 2,147,483,647, the largest 32-bit int. A count narrowed to int could
    // turn negative and look like an empty store.
    user.Items().SetItem(LURE, Decimal(3'000'000'000));
    EXPECT_TRUE(FishingEvent::GetFishPageReddotState());

    // The answer refuses the cast, which does not matter here: the one request sent shows that the
    // check of lures held let the cast through.
    network->Answer("/fishing-event/7/fishing/", R"({"successCode": 4})");
    Await(FishingEvent::RunFishing(false));
    EXPECT_EQ(network->Sent("/fishing").size(), 1U);
}

TEST_F(FishingEventModelTest, TheStatusIsKeptAsItComesAndItsLuresGoIntoTheItems) {
    // The charge time comes as midnight UTC and is kept as 09:00, the same moment in Korean time.
    // The lure amount is not only cached but written to the player's items.
    network->Answer("/fishing-event/7/event-status/",
                    R"({"seasonInfo": {"seasonId": 9}, "lureInfo": {"currencyKey": 20245, "amount": 2,
                        "lastChargedTime": "2026-01-01T00:00:00Z"}})");
    Await(FishingEvent::UpdateFishingData());
    EXPECT_EQ(FishingEvent::EventId(), 9);
    EXPECT_EQ(user.Items().GetItemCount(LURE), Decimal(2));
    EXPECT_EQ(*FishingEvent::ChargeTime, DateTime::Parse("2026-01-01T09:00:00Z"));

    // The answer carries a cleared quest together with a refusal code, so a model that stored the
    // list without looking at the code would report mission 1 as cleared.
    network->Answer("/fishing-event/7/quest/",
                    R"({"successCode": 3, "quest": [{"id": 1, "isCleared": true}]})");
    Await(FishingEvent::UpdateFishingQuestData());
    EXPECT_FALSE(FishingEvent::IsClearMission(1)) << "a refused read changes nothing";
}

TEST_F(FishingEventModelTest, ACastWithoutLuresSendsNothingAndARefusedCastStillTellsTheLuresLeft) {
    FishingEvent::cacheData = Season();
    // No lure has been given yet, so the cast must fail on the client before any request is made.
    EXPECT_FALSE(Await(FishingEvent::RunFishing(false)));
    EXPECT_TRUE(network->Sent("/fishing").empty());

    // One lure is just what requireLureCnt asks for. The refusal reports 0 left, and that amount
    // replaces the 1 held although the cast itself failed.
    user.Items().SetItem(LURE, Decimal(1));
    network->Answer("/fishing-event/7/fishing/",
                    R"({"successCode": 4, "lureInfo": {"currencyKey": 20245, "amount": 0}})");
    EXPECT_FALSE(Await(FishingEvent::RunFishing(true)));
    EXPECT_EQ(user.Items().GetItemCount(LURE), Decimal(0));
    ASSERT_EQ(network->Sent("/fishing").size(), 1U);
    // The argument true travels as fishingType 1 in the request body.
    EXPECT_NE(network->Sent("/fishing").front().body.find(R"("fishingType":1)"), std::string::npos);
}

TEST_F(FishingEventModelTest, APassHeldAlreadyOrOutsideItsDaysIsNotOffered) {
    // At this season's centre the days are settling, a state in which a pass can be bought, so the
    // silence comes from the pass already held.
    FishingEvent::cacheData = Season();
    FishingEvent::cacheData->value().characterInfo->isActivateExportPass = true;
    FishingEvent::PurchasePass(FishingEvent::PassType::Expert);
    EXPECT_TRUE(LastNotice().empty()) << "held already: nothing at all";

    // The new record has a fresh characterInfo, so no pass is held any more. The season is ready
    // now but its first day starts in an hour, which makes the state Preparing and brings the
    // notice.
    FishingEvent::cacheData = Season(now, now + TimeSpan::FromHours(1));
    FishingEvent::PurchasePass(FishingEvent::PassType::Expert);
    EXPECT_EQ(LastNotice(), "The fishing event is not selling this right now.") << "preparing";
}

TEST_F(FishingEventModelTest, LookupsAnswerFromTheFirstEntryOfTheirIdAndNothingForAnUnknownOne) {
    vantel::ResponseFishingEventDto record = Season();
    record.fishingPassInfo = vantel::ResponseFishingEventPassInfo{};
    // Id 1 appears twice, and the later entry has no flags set. The true answers for id 1
    // therefore show that the first entry wins. The reward flags are spread over ids 1 and 2 so
    // that a lookup reading the wrong track would fail.
    record.fishingPassInfo->fishingPass = {
        {.id = 1, .isCleared = true, .isFreePassRewarded = true, .isMasterPassRewarded = true},
        {.id = 2, .isExportPassRewarded = true},
        {.id = 1}};
    record.quest = std::vector<vantel::ResponseFishingEventQuest>{
        {.id = 3, .isCleared = true, .isRewarded = true, .progressAmount = 40}};
    record.product = std::vector<vantel::ResponseFishingEventProduct>{{.id = 6, .purchaseCount = 2}};
    FishingEvent::cacheData = record;

    EXPECT_TRUE(FishingEvent::IsClearPass(1));
    EXPECT_TRUE(FishingEvent::IsRewardFreePass(1));
    EXPECT_TRUE(FishingEvent::IsRewardMasterPass(1));
    EXPECT_FALSE(FishingEvent::IsRewardExpertPass(1));
    EXPECT_TRUE(FishingEvent::IsRewardExpertPass(2));
    EXPECT_FALSE(FishingEvent::IsRewardFreePass(2));
    EXPECT_FALSE(FishingEvent::IsRewardMasterPass(9));
    EXPECT_EQ(FishingEvent::GetMissionProgressAmount(3), 40);
    EXPECT_TRUE(FishingEvent::IsClearMission(3));
    EXPECT_TRUE(FishingEvent::IsRewardMission(3));
    EXPECT_FALSE(FishingEvent::IsRewardMission(4));
    EXPECT_EQ(FishingEvent::GetProductPurchaseCount(6), 2);
    EXPECT_EQ(FishingEvent::GetProductPurchaseCount(7), 0);
}

TEST_F(FishingEventModelTest, TheEventOpensOnceAndOnlyWhileItsSeasonIsOn) {
    // Centred four days ahead, this season becomes ready only two days from now, so the call must
    // leave the flag down.
    FishingEvent::cacheData = Season(now + TimeSpan::FromDays(4));
    FishingEvent::OpenEvent();
    EXPECT_FALSE(*FishingEvent::iconFlag) << "before its ready time";
    // The same call now meets a season that has been ready for two days, so the earlier call must
    // not have used up the opening.
    FishingEvent::cacheData = Season();
    FishingEvent::OpenEvent();
    EXPECT_TRUE(*FishingEvent::iconFlag);
}

TEST_F(FishingEventModelTest, TheNextSeasonIsOpenedWhenTheOneHeldFinishesDuringPlay) {
    FishingEvent::cacheData = Season();
    FishingEvent::OpenEvent();
    ASSERT_TRUE(*FishingEvent::iconFlag);

    // The season finishes while the game runs, and the server has begun the next one at once.
    const DateTime next = FishingEvent::FinishTime() + TimeSpan::FromMinutes(1);
    // One minute past the finish the season held gives None, the condition under which the model
    // asks the server for another.
    MoveTo(next);
    ASSERT_EQ(FishingEvent::GetEventState(), State::None);
    // The new season and its only day start exactly at the old finish, one minute ago, and the day
    // lasts 20 more hours, so the state after the read is InProgress.
    const std::string ready = ServerText(next - TimeSpan::FromMinutes(1));
    network->Answer("/fishing-event/7/event-status/",
                    R"({"seasonInfo": {"seasonId": 6, "startTime": ")" + ready + R"(", "endTime": ")" +
                        ServerText(next + TimeSpan::FromDays(7)) +
                        R"(", "fishingSeasons": [{"startTime": ")" + ready + R"(", "endTime": ")" +
                        ServerText(next + TimeSpan::FromHours(20)) + R"("}]}})");
    // What the clock asks of the model each second.
    FishingEvent::OpenEvent();
    // OpenEvent() only starts the read. The answer reaches cacheData while the engine steps, so
    // the checks must come after this.
    StepSeconds(1);
    EXPECT_EQ(FishingEvent::EventId(), 6) << "the new season is there as at a fresh start";
    EXPECT_EQ(FishingEvent::GetEventState(), State::InProgress);
}

// The clock asks each second: a finish that brings no next season is asked about once.
TEST_F(FishingEventModelTest, AFinishedSeasonIsAskedAboutOnceWhateverTheAnswer) {
    FishingEvent::cacheData = Season();
    FishingEvent::OpenEvent();
    ASSERT_TRUE(*FishingEvent::iconFlag);
    MoveTo(FishingEvent::FinishTime() + TimeSpan::FromMinutes(1));
    // The answer is a refusal without a season, so cacheData keeps the finished one and the
    // condition for asking stays true on each later call.
    network->Answer("/fishing-event/7/event-status/", R"({"successCode": 1})");
    // Three calls a second apart stand for the clock's. Without a memory of having asked, the
    // model would send three requests instead of one.
    for (int second = 0; second < 3; ++second) {
        FishingEvent::OpenEvent();
        StepSeconds(1);
    }
    EXPECT_EQ(network->Sent("/fishing-event/7/event-status/").size(), 1U);
    EXPECT_EQ(FishingEvent::EventId(), 5) << "the season held stays";
    EXPECT_EQ(FishingEvent::GetEventState(), State::None);
}

// After a month away the server may answer the read of the next season with a want of login: the game plays
// on.
TEST_F(FishingEventModelTest, AFinishedSeasonsReadThatTheServerAnswersWithoutALoginEndsNothing) {
    FishingEvent::cacheData = Season();
    FishingEvent::OpenEvent();
    ASSERT_TRUE(*FishingEvent::iconFlag);
    MoveTo(FishingEvent::FinishTime() + TimeSpan::FromDays(30));
    // The refusal comes as HTTP status 401 with an empty object, not as a successCode in a normal
    // answer, so it takes the failure path of the request.
    network->Answer("/fishing-event/7/event-status/", "{}", 401);
    FishingEvent::OpenEvent();
    StepSeconds(1);
    EXPECT_EQ(FishingEvent::EventId(), 5) << "the season held stays";
}

TEST_F(FishingEventModelTest, TheDayTimesAreThoseOfTheDayThatHoldsNowAndTheJackpotStartsAtItsSettlement) {
    FishingEvent::cacheData = Season(now + TimeSpan::FromDays(4));
    const vantel::ResponseFishingEventFishingSeasons& day1 =
        FishingEvent::cacheData->value().seasonInfo->fishingSeasons[0];
    const DateTime start1 = DateTime::Parse(day1.startTime) + TimeSpan::FromHours(9);
    const DateTime settle1 = DateTime::Parse(day1.settlementStartTime) + TimeSpan::FromHours(9);
    // The exact start already belongs to day 1. No settlement has begun yet, so the jackpot window
    // is closed.
    MoveTo(start1);
    EXPECT_EQ(FishingEvent::NowStartTime(), start1);
    EXPECT_EQ(FishingEvent::GetNowDay(), 1);
    EXPECT_FALSE(FishingEvent::NowJackpotTime());
    // The settlement equals day 1's end, an instant that still counts as play for the event state,
    // so the jackpot window opens while the day is in its last moment.
    MoveTo(settle1);
    EXPECT_TRUE(FishingEvent::NowJackpotTime()) << "from the settlement on";
}

/// A pass bought through its cost popup, while the days settle and more than the warning's hours are left.
class FishingPassPurchaseTest : public PanelSessionTest<UICostConfirmOkPopup> {
protected:
    // The season finishes in 24 hours and warningTime is 1, so the purchase goes straight to the
    // cost popup. The training and lock data are set as in the other fixture, because the event
    // must be open before a pass can be bought.
    FishingPassPurchaseTest()
        : PanelSessionTest({{"fishingEventConstData",
                             R"({"warningTime": 1, "expertPassCostKey": 102, "expertPassCostAmount": 300,
                                 "masterPassCostKey": 102, "masterPassCostAmount": 900})"}}) {
        user->Contents().SetContentsLockData(vantel::ContentsLock{});
        user->DatabaseTool_GetUserData().hasTrainingMission = true;
        user->DatabaseTool_GetUserData().curTrainingMission.MissionId = LAST_TRAINING;
        PutRows(TableManager::TrainingMissionInfoTable(),
                {{.Id = LAST_TRAINING, .MissionType = TrainingMissionType::COMPLETE}});
        const DateTime now = TimeManager::ServerTimeKstNow();
        vantel::ResponseFishingEventSeasonInfo season{.startTime = ServerText(now - TimeSpan::FromDays(2)),
                                                      .endTime = ServerText(now + TimeSpan::FromDays(1))};
        season.fishingSeasons.push_back({.startTime = ServerText(now - TimeSpan::FromDays(1)),
                                         .endTime = ServerText(now - TimeSpan::FromHours(1))});
        season.fishingSeasons.push_back({.startTime = ServerText(now + TimeSpan::FromHours(1)),
                                         .endTime = ServerText(now + TimeSpan::FromHours(2))});
        vantel::ResponseFishingEventDto record;
        record.seasonInfo = season;
        record.characterInfo = vantel::ResponseFishingEventCharacterInfo{};
        // The record needs this part even though it is empty, since a bought pass is marked in it
        // as well and the test reads the mark through it.
        record.fishingPassInfo = vantel::ResponseFishingEventPassInfo{};
        FishingEvent::cacheData = record;
        // The player holds exactly the price, so a paid pass leaves 0 and a refused one must show
        // the full 300 again.
        user->Items().SetItem(RED_GEM, Decimal(PRICE));
        // The plain pointer is taken before ownership moves to FirebaseLogger. The tests count
        // events through it and must not delete it.
        auto owned = std::make_unique<NotedAnalytics>();
        analytics = owned.get();
        FirebaseLogger::Install(std::move(owned));
        FirebaseLogger::SetIsFirebaseInitDone(true);
    }

    // Runs a purchase from the offer to the answer. The test must prepare the network answer
    // first, because the click sends the request and the last step delivers the result.
    void Confirm() {
        ASSERT_EQ(FishingEvent::GetEventState(), FishingEvent::EventState::Settling);
        FishingEvent::PurchasePass(FishingEvent::PassType::Expert);
        // The popup needs a step to be shown before its button can be found. If it is missing, the
        // last notice is printed, which tells why the model refused.
        Step();
        ASSERT_TRUE(IsShown("confirmBtn")) << LastNotice();
        Below("confirmBtn")->GetComponent<Button>()->clicked.Emit();
        Step();
    }

    // Must equal expertPassCostAmount in the fixture's table, as the balance checks rest on the
    // two being the same.
    static constexpr int PRICE = 300;
    static constexpr const char* RED_GEM_PURCHASE = "in_app_purchase_redgem";
    NotedAnalytics* analytics = nullptr;
};

TEST_F(FishingPassPurchaseTest, ARefusedPurchaseGivesThePriceBack) {
    network->Answer("/fishing-pass/purchase/", R"({"successCode": 1})");
    Confirm();
    EXPECT_EQ(network->Sent("/fishing-pass/purchase/").size(), 1U);
    // The whole 300 is back after the refusal, and the pass is not marked as held.
    EXPECT_EQ(user->Items().GetItemCount(RED_GEM), Decimal(PRICE));
    EXPECT_FALSE(FishingEvent::PurchasedExpertPass());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    // The same two steps after a successful purchase are enough for its event to arrive, so a
    // count of 0 here is not merely a check made too early.
    Step(2);
    EXPECT_EQ(analytics->CountOf(RED_GEM_PURCHASE), 0U);
}

TEST_F(FishingPassPurchaseTest, ABoughtPassIsPaidAndMarkedInBothParts) {
    network->Answer("/fishing-pass/purchase/", R"({"successCode": 0})");
    Confirm();
    EXPECT_EQ(user->Items().GetItemCount(RED_GEM), Decimal(0));
    // The purchase answer holds nothing but its success code, so the model has to set both marks
    // itself: the one behind PurchasedExpertPass() and the one in fishingPassInfo.
    EXPECT_TRUE(FishingEvent::PurchasedExpertPass());
    EXPECT_TRUE(FishingEvent::cacheData->value().fishingPassInfo->isExportPassActivate);
    Step(2);
    EXPECT_EQ(analytics->CountOf(RED_GEM_PURCHASE), 1U);
}

}  // namespace
}  // namespace ember::Player
