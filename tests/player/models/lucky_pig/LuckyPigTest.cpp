/*
 * Tests the lucky pig model's one static record, which the read and coin requests replace and from
 * which the remaining time, the red dot and the event's running state are worked out. The first
 * fixture fakes answers around the current time. The second adds what the running check needs: the
 * content unlocked, the training done and a fixed date. With no record the running check falls
 * back to days of the month, and once a record is held its own start and end decide. The clock and
 * the shared tables are global, so a test sets them before it asks the model.
 */
#include <gtest/gtest.h>

#include "core/options/OptionManager.h"
#include "core/options/OptionType.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/lucky_pig/LuckyPig.h"
#include "player/records/PlayerRecords.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

/// The lucky pig model over its requests.
class LuckyPigTest : public SessionTest {
protected:
    LuckyPigTest() {
        LoadShippedTables();
        Make<UserInfoManager>();
        Make<OptionManager>();
        // The red dot switch starts on, so a dot that stays off in these tests is off because of
        // the record.
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    }

    // An event that began a day ago and ends in a day, measured from the now member and not from
    // the clock at the time of the call.
    std::string Record(int code, int obtainable, int left) const {
        return R"({"successCode": )" + std::to_string(code) + R"(, "eventStartTime": ")" +
               ServerText(now - day) + R"(", "eventEndTime": ")" + ServerText(now + day) +
               R"(", "obtainableCoinAmount": )" + std::to_string(obtainable) + R"(, "leftCoinAmount": )" +
               std::to_string(left) + "}";
    }

    // Read once when the fixture is built. A test or derived fixture that moves the clock has to
    // set this as well, or the records it fakes lie around the old time.
    DateTime now = TimeManager::ServerTimeKstNow();
    const TimeSpan day = TimeSpan::FromDays(1);
    int calls = 0;
    LuckyPig::CallBack count = [this] { ++calls; };
};

TEST_F(LuckyPigTest, PicturesAreNamedByIndexAndByAmount) {
    struct Case {
        int amount;
        std::string gem;
        std::string red;
        std::string yellow;
    };
    // The amounts sit on the edges between pictures: 100 is the last for the first and 5000 the
    // last for the fifth, so 101 and 5001 already show the next one.
    const Case cases[] = {{0, "RedGem_01", "capsule_r_01", "capsule_y_01"},
                          {100, "RedGem_01", "capsule_r_01", "capsule_y_01"},
                          {101, "RedGem_02", "capsule_r_02", "capsule_y_02"},
                          {1000, "RedGem_03", "capsule_r_03", "capsule_y_03"},
                          {3000, "RedGem_04", "capsule_r_04", "capsule_y_04"},
                          {5000, "RedGem_05", "capsule_r_05", "capsule_y_05"},
                          {5001, "RedGem_06", "capsule_r_06", "capsule_y_06"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LuckyPig::GetRedGemResName(c.amount), c.gem) << c.amount;
        // The first argument picks the colour, 0 for red and 2 for yellow, while the amount picks
        // the number exactly as for the plain gem.
        EXPECT_EQ(LuckyPig::GetCapsuleRedGemResName(0, c.amount), c.red) << c.amount;
        EXPECT_EQ(LuckyPig::GetCapsuleRedGemResName(2, c.amount), c.yellow) << c.amount;
    }
    EXPECT_EQ(LuckyPig::GetRedGemResNamebyIdx(0), "RedGem_01");
    EXPECT_EQ(LuckyPig::GetRedGemResNamebyIdx(4), "RedGem_05");
    // Indexes 0 to 4 give pictures 1 to 5; one past the end or below zero falls to the sixth and
    // raises no error.
    EXPECT_EQ(LuckyPig::GetRedGemResNamebyIdx(5), "RedGem_06");
    EXPECT_EQ(LuckyPig::GetRedGemResNamebyIdx(-1), "RedGem_06");
}

TEST_F(LuckyPigTest, WithoutARecordTheEventHasEndedAndShowsNoRedDot) {
    EXPECT_EQ(LuckyPig::GetRemainTime(), TimeSpan::Zero());
    EXPECT_TRUE(LuckyPig::IsEventEnd());
    EXPECT_FALSE(LuckyPig::GetReddotState());
}

TEST_F(LuckyPigTest, AReadRecordCountsDownAndItsCoinsLightTheRedDot) {
    network->Answer("/lucky-pig/7", Record(0, 0, 0));
    Await(LuckyPig::AsyncData(0, count));
    EXPECT_EQ(calls, 1);
    // The await moves the clock a little, so the 24 hours are checked to within 0.01 hour, which
    // is 36 seconds.
    EXPECT_NEAR(LuckyPig::GetRemainTime().TotalHours(), 24, 0.01);
    EXPECT_FALSE(LuckyPig::IsEventEnd());
    EXPECT_FALSE(LuckyPig::GetReddotState()) << "no coin to take or use";
    // One coin to take is enough for the dot, and so is one coin left to use in the next answer;
    // neither needs the other.
    network->Answer("/lucky-pig/7", Record(0, 1, 0));
    // An empty callback is accepted, for a read that nobody waits on.
    Await(LuckyPig::AsyncData(0, {}));
    EXPECT_TRUE(LuckyPig::GetReddotState());
    network->Answer("/lucky-pig/7", Record(0, 0, 1));
    Await(LuckyPig::AsyncData(0, {}));
    EXPECT_TRUE(LuckyPig::GetReddotState());
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 0);
    EXPECT_TRUE(LuckyPig::GetReddotState()) << "the icon's dot applies the switch as it shows";
}

TEST_F(LuckyPigTest, AFailedReadIsStoredAndARefusedCoinObtainKeepsTheRecordHeld) {
    // No refusal handler is passed here. In that case the read stores even a refused record and
    // runs the ordinary callback.
    network->Answer("/lucky-pig/7", Record(5, 1, 0));
    Await(LuckyPig::AsyncData(0, count));
    EXPECT_EQ(calls, 1) << "the read calls back whatever its code";
    ASSERT_TRUE(LuckyPig::Record());
    EXPECT_EQ(LuckyPig::Record()->successCode, 5);
    network->Answer("/lucky-pig/7/coin/obtain", Record(3, 0, 1));
    // The same counter is given as both handlers, so going from 1 to 2 shows that exactly one of
    // them ran.
    Await(LuckyPig::AsyncCoinObtain(0, count, count));
    EXPECT_EQ(calls, 2) << "a refusal calls its own handler";
    EXPECT_EQ(LuckyPig::Record()->successCode, 5);
    network->Answer("/lucky-pig/7/coin/obtain", Record(0, 0, 2));
    Await(LuckyPig::AsyncCoinObtain(0, count));
    EXPECT_EQ(calls, 3);
    // A successful obtain replaces the held record, refused code and all.
    EXPECT_EQ(LuckyPig::Record()->leftCoinAmount, 2);
}

TEST_F(LuckyPigTest, ARefusedReadKeepsTheRecordReadBeforeAndCallsItsOwnHandler) {
    network->Answer("/lucky-pig/7", Record(0, 1, 2));
    Await(LuckyPig::AsyncData(0, count));
    int refusals = 0;
    network->Answer("/lucky-pig/7", Record(5, 0, 0));
    // The third argument changes what a refusal does: with a handler of its own, the read leaves
    // the held record alone and skips the ordinary callback.
    Await(LuckyPig::AsyncData(0, count, [&refusals] { ++refusals; }));
    EXPECT_EQ(calls, 1) << "a refusal runs only its own handler";
    EXPECT_EQ(refusals, 1);
    ASSERT_TRUE(LuckyPig::Record());
    EXPECT_EQ(LuckyPig::Record()->successCode, 0);
    EXPECT_EQ(LuckyPig::Record()->leftCoinAmount, 2);
    // The kept record still has coins, so the dot stays lit through the refusal.
    EXPECT_TRUE(LuckyPig::GetReddotState());
}

/// A player past the training, with the content open and the clock on the eighth of a month.
class RunningLuckyPigTest : public LuckyPigTest {
protected:
    // The clock is set first, because now is read again from it. The base fixture has already made
    // the user manager, so its records can be written here. Both the lock and the training count:
    // with either one left as it was for a new player, the event would not run and the checks on
    // dates would prove nothing.
    RunningLuckyPigTest() {
        TimeManager::SetServerTickByDateTime(DateTime(2030, 3, EIGHTH, 12, 0, 0));
        now = TimeManager::ServerTimeKstNow();
        Edit(tables->contentsLock, [](auto& lock) { lock.luckyPig = false; });
        vantel::VantelStaticData::Get().SetShared(tables);
        PlayerRecords& records = UserInfoManager::Instance().Records();
        records.hasTrainingMission = true;
        records.curTrainingMission.MissionId = LAST_TRAINING;
    }

    // The event covers days 1 to the given number of each month. Zero leaves no day at all, so a
    // test that passes 0 knows that a running event comes from the record. The edit goes to the
    // tables already handed over, so it takes effect at once.
    void RunFor(int days) {
        Edit(tables->luckyPigConstData, [days](auto& constData) {
            constData.openDay = 1;
            constData.eventDurationDay = days;
        });
    }

    // Both offsets are counted from now and may be negative. The answer has no successCode, so it
    // is a success, and it names no coins.
    void Read(TimeSpan fromStart, TimeSpan toEnd) {
        network->Answer("/lucky-pig/7", R"({"eventStartTime": ")" + ServerText(now + fromStart) +
                                            R"(", "eventEndTime": ")" + ServerText(now + toEnd) + R"("})");
        Await(LuckyPig::AsyncData(0, {}));
        // The read takes a frame: the clock goes back to `now`, so that the bounds are met exactly.
        TimeManager::SetServerTickByDateTime(now);
    }

    static constexpr int EIGHTH = 8;
    static constexpr int64_t LAST_TRAINING = 36000;
    std::shared_ptr<vantel::SharedStaticDataWrapper> tables = SharedTables();
};

TEST_F(RunningLuckyPigTest, WithoutARecordTheEventRunsOnItsDaysOfTheMonth) {
    // It is the eighth: seven days end the day before, and eight days include today.
    RunFor(EIGHTH - 1);
    EXPECT_FALSE(LuckyPig::IsActiveEvent()) << "days 1 to 7";
    RunFor(EIGHTH);
    EXPECT_TRUE(LuckyPig::IsActiveEvent());
}

TEST_F(RunningLuckyPigTest, ARecordRunsFromItsStartToItsEnd) {
    RunFor(0);
    Read(-day, day);
    EXPECT_TRUE(LuckyPig::IsActiveEvent()) << "whatever the days of the month";
    Read(day, day * 2);
    EXPECT_FALSE(LuckyPig::IsActiveEvent()) << "not yet";
    Read(-day * 2, -day);
    EXPECT_FALSE(LuckyPig::IsActiveEvent()) << "over";
    // Now meets both bounds here, yet an event with no length does not run. Otherwise both ends
    // are inclusive, as the last two reads show.
    Read(TimeSpan::Zero(), TimeSpan::Zero());
    EXPECT_FALSE(LuckyPig::IsActiveEvent()) << "its start is its end";
    Read(TimeSpan::Zero(), day);
    EXPECT_TRUE(LuckyPig::IsActiveEvent()) << "at its very start";
    Read(-day, TimeSpan::Zero());
    EXPECT_TRUE(LuckyPig::IsActiveEvent()) << "at its very end";
}

TEST_F(RunningLuckyPigTest, ARecordWhoseTimesCannotBeReadIsNotRunningAndHasEnded) {
    RunFor(0);
    // Takes the raw texts, so that one bound can be unreadable while the other is good and would
    // allow the event to run.
    const auto readTexts = [this](const std::string& start, const std::string& end) {
        network->Answer("/lucky-pig/7",
                        R"({"eventStartTime": ")" + start + R"(", "eventEndTime": ")" + end + R"("})");
        Await(LuckyPig::AsyncData(0, {}));
    };
    readTexts("soon", ServerText(now + day));
    EXPECT_FALSE(LuckyPig::IsActiveEvent());
    readTexts(ServerText(now - day), "soon");
    EXPECT_FALSE(LuckyPig::IsActiveEvent());
    // An unreadable end counts as already past, so no countdown is shown.
    EXPECT_TRUE(LuckyPig::IsEventEnd());
}

TEST_F(RunningLuckyPigTest, TheNextMonthsEventIsOpenedWhenTheOneHeldEndsDuringPlay) {
    RunFor(0);
    // The event held has one minute left, so it is still running when first opened.
    Read(-day, TimeSpan::FromMinutes(1));
    LuckyPig::OpenLuckyPig();
    ASSERT_TRUE(LuckyPig::IsActiveEvent());

    // The month turns while the game runs: the server has begun the next month's pig.
    now = now + TimeSpan::FromMinutes(2);
    // Two minutes on, the held event has been over for one minute, and the new one in the answer
    // below began one minute ago.
    TimeManager::SetServerTickByDateTime(now);
    network->Answer("/lucky-pig/7", R"({"eventStartTime": ")" + ServerText(now - TimeSpan::FromMinutes(1)) +
                                        R"(", "eventEndTime": ")" + ServerText(now + day * 30) + R"("})");
    // What the clock asks of the model each minute and at the day's turn.
    LuckyPig::OpenLuckyPig();
    // Opening an ended event starts a read that is not awaited here; stepping the clock lets its
    // answer arrive.
    StepSeconds(1);
    EXPECT_TRUE(LuckyPig::IsActiveEvent()) << "the icon comes back as at a fresh start";
    // The new event ends 30 days from now less the moment just stepped, so more than 29 days
    // remain.
    EXPECT_GT(LuckyPig::GetRemainTime().TotalDays(), 29);
}

TEST_F(RunningLuckyPigTest, AnEndedEventIsAskedAboutOnceWhateverTheAnswer) {
    RunFor(0);
    Read(-day, TimeSpan::FromMinutes(1));
    LuckyPig::OpenLuckyPig();
    ASSERT_TRUE(LuckyPig::IsActiveEvent());
    // Earlier reads are counted here, so that the check below measures just the ones made after
    // the end.
    const size_t reads = network->Sent("/lucky-pig/7").size();

    now = now + TimeSpan::FromMinutes(2);
    TimeManager::SetServerTickByDateTime(now);
    // A refusal without any times: it brings no new event, which is what could tempt the model to
    // ask again at each minute.
    network->Answer("/lucky-pig/7", R"({"successCode": 1})");
    for (int minute = 0; minute < 3; ++minute) {
        LuckyPig::OpenLuckyPig();
        StepSeconds(1);
    }
    // Three openings make one request, so an ended event does not send a call every minute for the
    // rest of the session.
    EXPECT_EQ(network->Sent("/lucky-pig/7").size(), reads + 1);
    EXPECT_FALSE(LuckyPig::IsActiveEvent());
}

TEST_F(LuckyPigTest, TheEventDoesNotRunWhileItsContentIsLocked) {
    // The record is in its time and has a coin to take, so the lock is the one thing that can keep
    // the event from running.
    network->Answer("/lucky-pig/7", Record(0, 1, 0));
    Await(LuckyPig::AsyncData(0, {}));
    EXPECT_FALSE(LuckyPig::IsActiveEvent()) << "a new player has not finished the training";
}

}  // namespace
}  // namespace ember::Player
