/*
 * Drives the covenant calls against canned server answers and checks the requests sent, the state
 * kept and the local reminder scheduled. A test registers an answer, awaits the call, then looks
 * at the calls object, the player's store and the push manager. Three clocks meet in the dates:
 * the server speaks UTC, the reward and the table row are reckoned in Korean time, nine hours
 * ahead of it, and the reminder fires in device time, two hours ahead. Tables and pass values have
 * to be in place before the read or start that uses them.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "player/UserInfoManager.h"
#include "player/rules/store/StoreRules.h"
#include "player/services/PassBuffServices.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/notifications/LocalPushManager.h"
#include "session/covenant/CovenantCalls.h"
#include "tables/shared/PassRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using namespace testing;
using vantel::BuffType;

/// The reward is full after 600 minutes; the reminder of a full one waits for 25:30, that is 01:30.
constexpr const char* COVENANT_TABLES_PUSH = R"([{"type":7,"isActivated":true,"hour":25,"minute":30,
    "title":"Blood ready","smallIcon":"s","largeIcon":"l"}])";
constexpr const char* COVENANT_CONST = R"({"maxRewardMinutes":600,"maxSlots":5})";

/// Whatever the covenant's pass holds of each buff.
struct ContractPass : PassBuffServices {
    float rewardTimeUp = 0;
    float maxDebuff = 0;

    float GetSeasonPassBuffValue(vantel::SeasonPassType pass, BuffType buff) const override {
        if (pass != vantel::SeasonPassType::ContractofBlood) {
            return 0;
        }
        return buff == BuffType::COVENANT_MAX_REWARD_TIME_UP ? rewardTimeUp
               : buff == BuffType::COVENANT_MAX_DEBUFF       ? maxDebuff
                                                             : 0;
    }
};

// The two covenants sit at positions 0 and 2, and CovenantCount is expected to report them as 2.
// The arguments go into the JSON as they are, so a test can pass a text that is no time, while
// products has to be a complete JSON array; without it the key is missing altogether.
std::string CovenantAnswer(int accumulatedMinutes, const std::string& rewardedTime,
                           const std::string& products = "") {
    std::string json = R"({"successCode":0,"accumulatedMinutes":)" + std::to_string(accumulatedMinutes) +
                       R"(,"rewardedTime":")" + rewardedTime + R"(","covenants":[
        {"characterId":21,"position":0},{"characterId":22,"position":2}],"host":{"characterId":-1})";
    if (!products.empty()) {
        json += R"(,"purchasedProducts":)" + products;
    }
    return json + "}";
}

// GoogleTest builds a new fixture for each test, and member initializers run before the
// constructor's body. The calls and managers therefore exist before the tables are published, and
// tables that one test replaced are published afresh for the next.
class CovenantCallsTest : public SessionTest {
protected:
    CovenantCallsTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables(
            {{"localPush", COVENANT_TABLES_PUSH}, {"covenantofBloodConstData", COVENANT_CONST}}));
    }

    /// The fire time of the covenant's reminder, in local time.
    DateTime ReminderTime() const {
        return pushes.CustomPushes().At(CovenantCalls::LOCAL_PUSH_NAME).fireTime;
    }

    void ReadCovenant(const std::string& answer) {
        network->Answer("/covenant/7/", answer);
        Await(covenant.AsyncGetCovenant());
    }

    /// The counts that weaken each side.
    struct Counts {
        int mine;
        int opponent;
        bool operator==(const Counts&) const = default;
    };

    // Returns the counts as the calls object holds them after the start, not as the answer gave
    // them, so a cap shows in the result. The opponent's pass travels in the answer's profile,
    // while the player's own comes from the installed ContractPass.
    Counts Start(int myCount, int opponentCount, bool opponentHasPass) {
        network->Answer("/covenant/7/battle/start/",
                        R"({"successCode":0,"battleId":40,"myCovenantCount":)" + std::to_string(myCount) +
                            R"(,"opponentCovenantCount":)" + std::to_string(opponentCount) +
                            R"(,"opponentProfile":{"characterId":9,"isActiveSeasonPass":)" +
                            (opponentHasPass ? "true" : "false") + "}}");
        Await(covenant.AsyncCovenantofBloodBattleStart(9, 9, 2, -1));
        return {covenant.MyCovenantCount(), covenant.OpponentCovenantCount()};
    }

    // 2026-03-02 03:00 UTC is 12:00 in Korea; the device runs two hours ahead of UTC.
    VirtualClock clock{DateTime(2026, 3, 2, 3, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(2)};
    CovenantCalls& covenant = session.Of<CovenantCalls>();
    UserInfoManager& user = *Make<UserInfoManager>();
    LocalPushManager& pushes = *Make<LocalPushManager>();
    ContractPass& pass = user.Services().Install<PassBuffServices, ContractPass>();
};

TEST_F(CovenantCallsTest, EachCallSendsItsRequest) {
    ExpectSent(covenant.AsyncGetCovenant(), "GET /covenant/7/");
    ExpectSent(covenant.AsyncSearchCovenantList("", 0, 5, 0),
               "GET /covenant/7/search?keyword=&page=0&count=5&isFreeCovenant=0");
    // The keyword is form-encoded, since a raw & or = would split the query and # would cut it
    // off. A space becomes +, a real + becomes %2b, the hex digits are lower case, and the Korean
    // syllable goes out as its three UTF-8 bytes.
    ExpectSent(covenant.AsyncSearchCovenantList("a&b=c #+ 가", 1, 5, 1),
               "GET /covenant/7/search?keyword=a%26b%3dc+%23%2b+%ea%b0%80&page=1&count=5&isFreeCovenant=1");
    ExpectSent(covenant.AsyncTryContract(21, 3), "POST /covenant/7/contract/",
               R"({"targetCharacterId":21,"targetPosition":3})");
    ExpectSent(covenant.AsyncCovenantofBloodBattleStart(21, 30, 1, 11), "POST /covenant/7/battle/start/",
               R"({"targetCharacterId":21,"opponentCharacterId":30,"battleType":1,"chatType":11})");
    ExpectSent(covenant.AsyncCovenantofBloodBattleFinish(40, true), "POST /covenant/7/battle/finish/",
               R"({"battleId":40,"isWin":true})");
    ExpectSent(covenant.AsyncCovenantFire(21), "POST /covenant/7/fire/", R"({"targetCharacterId":21})");
    ExpectSent(covenant.AsyncCovenantofBloodReceiveReward(), "POST /covenant/7/receive/reward/", "{}");
    ExpectSent(covenant.AsyncGetCovenantDetail(30, -1, -1),
               "GET /covenant/7/detail/battle-opponent?targetCharacterId=30&helpCharacterId=-1&chatType=-1");
    ExpectSent(covenant.AsyncGetCovenantofBloodBattleRecord(), "GET /covenant/7/battle/records/");
    // This product id is above 4294967295, the largest unsigned 32-bit value, so narrowing it to
    // 32 bits on the way would change it.
    ExpectSent(covenant.AsyncBloodShopPurchase(12, 8000000001, 2), "POST /covenant/7/purchase/shop",
               R"({"guildId":12,"productId":8000000001,"count":2})");
    ExpectSent(covenant.AsyncCovenantofBloodHelp(30, 12), "POST /covenant/7/battle/request-help",
               R"({"opponentCharacterId":30,"chatType":12})");
    ExpectSent(covenant.AsyncCovenantofBloodHelpCheck(30),
               "GET /covenant/7/battle/request-help/check?opponentCharacterId=30");
}

TEST_F(CovenantCallsTest, TheCovenantReadKeepsTheRecordTheRewardTimeAndTheShopCounts) {
    ReadCovenant(CovenantAnswer(100, "2026-03-02T01:00:00Z", R"([{"productId":601,"purchaseCount":2}])"));
    EXPECT_EQ(covenant.CovenantCount(), 2);
    EXPECT_EQ(covenant.MyCovenant()->host.characterId, -1);
    // 01:00 UTC is held as 10:00, the Korean wall time, although the kind still says Utc. Code
    // that took this value for real UTC would be nine hours off.
    EXPECT_EQ(covenant.RewardedTimeTime, DateTime(2026, 3, 2, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(user.Store().GetBuyStoreItemCount(601), 2);
    // 600 minutes from 10:00 Korean time is 20:00 there, 13:00 on the device.
    EXPECT_EQ(ReminderTime(), DateTime(2026, 3, 2, 13, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(pushes.CustomPushes().At(CovenantCalls::LOCAL_PUSH_NAME).title, "Blood ready");
}

TEST_F(CovenantCallsTest, TheReminderComesWhenTheRewardIsFull) {
    // Collected at 10:00 in Korea and read at 12:00 with the 120 minutes since: full at 20:00 there, 13:00 on
    // the device.
    ReadCovenant(CovenantAnswer(120, "2026-03-02T01:00:00Z"));
    // The minutes already earned must not shift the result: it is the receipt plus 600 minutes,
    // not the receipt plus the remaining 480 (18:00 in Korea) nor now plus 600 (22:00).
    EXPECT_EQ(ReminderTime(), DateTime(2026, 3, 2, 13, 0, 0, DateTimeKind::Local));
}

TEST_F(CovenantCallsTest, ARefusedCovenantReadKeepsTheCovenantLastHeard) {
    network->Answer("/covenant/7/",
                    R"({"successCode":0,"leftBattleCount":5,"rewardedTime":"2026-03-02T01:00:00Z",
        "covenants":[{"characterId":21,"position":0},{"characterId":22,"position":2}],"host":{"characterId":-1}})");
    Await(covenant.AsyncGetCovenant());

    // The refusal carries nothing but its code. Storing it over the record would lose the covenant
    // list and the 5 battles left, yet the caller still has to see code 3.
    network->Answer("/covenant/7/", R"({"successCode":3})");
    EXPECT_EQ(Await(covenant.AsyncGetCovenant()).successCode, 3);
    ASSERT_TRUE(covenant.MyCovenant());
    EXPECT_EQ(covenant.MyCovenant()->leftBattleCount, 5);
    EXPECT_EQ(covenant.MyCovenant()->host.characterId, -1);
    EXPECT_EQ(covenant.CovenantCount(), 2);
}

TEST_F(CovenantCallsTest, AnEmptyRewardTimeOrNoShopListKeepsWhatWasHeld) {
    ReadCovenant(CovenantAnswer(100, "2026-03-02T01:00:00Z", R"([{"productId":601,"purchaseCount":2}])"));
    // Moving the count from 2 to 5 by hand tells the two outcomes apart: a second read that
    // applied the old list again would bring back 2.
    user.Store().SetStoreItemCount(601, 5);

    ReadCovenant(CovenantAnswer(599, ""));
    EXPECT_EQ(covenant.RewardedTimeTime, DateTime(2026, 3, 2, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(covenant.MyCovenant()->accumulatedMinutes, 599);
    EXPECT_EQ(user.Store().GetBuyStoreItemCount(601), 5);
    // One minute left is not full yet: the reminder waits for the full time after the last receipt.
    EXPECT_EQ(ReminderTime(), DateTime(2026, 3, 2, 13, 0, 0, DateTimeKind::Local));
}

TEST_F(CovenantCallsTest, TheRewardTimePassAddsWholeMinutes) {
    // The fraction is dropped, not rounded: 30.9 adds 30, which makes 630. The 600 minutes read
    // next would be full without the pass but are 30 short with it, so the reminder counts from
    // the receipt and not from the row's 01:30.
    pass.rewardTimeUp = 30.9F;
    ReadCovenant(CovenantAnswer(600, "2026-03-02T01:00:00Z"));
    // 630 minutes from 10:00 Korean time is 20:30 there, 13:30 on the device.
    EXPECT_EQ(ReminderTime(), DateTime(2026, 3, 2, 13, 30, 0, DateTimeKind::Local));
}

TEST_F(CovenantCallsTest, MinutesBelowNoneRemindAFullTimeAfterTheReceipt) {
    // 600 minutes from 10:00 Korean time is 20:00 there, 13:00 on the device.
    for (const int accumulated : {-1, std::numeric_limits<int>::min()}) {
        // 600 minus the smallest int does not fit in an int, so the minutes left cannot come from
        // plain int arithmetic. Both values are expected to act like a reward with no minutes yet.
        ReadCovenant(CovenantAnswer(accumulated, "2026-03-02T01:00:00Z"));
        EXPECT_EQ(ReminderTime(), DateTime(2026, 3, 2, 13, 0, 0, DateTimeKind::Local)) << accumulated;
    }
}

TEST_F(CovenantCallsTest, APassBuffTooLargeForACountStillLengthensTheWait) {
    // Converting infinity to an integer type is undefined in C++, so the value has to be bounded
    // before it becomes a count of minutes. The exact date is left open here.
    pass.rewardTimeUp = std::numeric_limits<float>::infinity();
    ReadCovenant(CovenantAnswer(600, "2026-03-02T01:00:00Z"));
    // Without the pass the reward was full; with it the wait runs on past the row's time of day.
    EXPECT_GT(ReminderTime(), DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Local));
}

TEST_F(CovenantCallsTest, AReminderPastTheLastDateIsLeftOutAndTheReadStillSucceeds) {
    // On the last evening the row's 20:00 in Korea has passed, and the next one lies past the end; a
    // reward not yet full is full past the end too.
    vantel::VantelStaticData::Get().SetShared(
        SharedTables({{"localPush", R"([{"type":7,"isActivated":true,"hour":20,"minute":0}])"},
                      {"covenantofBloodConstData", COVENANT_CONST}}));
    clock.SetUtcNow(DateTime(9999, 12, 31, 20, 0, 0, DateTimeKind::Utc));
    // 600 is full and takes the row's time of day; 0 is not full and takes the receipt plus 600
    // minutes. The receipt at 14:00 UTC is 23:00 in Korea on the last date, so ten hours more
    // leave the range of dates. In both cases the reminder is dropped without an exception.
    for (const int accumulated : {600, 0}) {
        EXPECT_NO_THROW(ReadCovenant(CovenantAnswer(accumulated, "9999-12-31T14:00:00Z"))) << accumulated;
        EXPECT_TRUE(pushes.CustomPushes().empty()) << accumulated;
    }
}

TEST_F(CovenantCallsTest, AFullRewardRemindsAtTheRowsKoreanTimeOfDayTodayOrTomorrow) {
    // 01:30 in Korea has passed at 12:00 there, so tomorrow's: 16:30 UTC, 18:30 on the device.
    ReadCovenant(CovenantAnswer(600, "2026-03-02T01:00:00Z"));
    EXPECT_EQ(ReminderTime(), DateTime(2026, 3, 2, 18, 30, 0, DateTimeKind::Local));

    // At exactly the row's time it stays today's.
    clock.SetUtcNow(DateTime(2026, 3, 2, 16, 30, 0, DateTimeKind::Utc));
    // 16:30 UTC is 01:30 on 3 March in Korea, equal to the row. Treating equal as passed would
    // move the reminder a whole day on. The 700 minutes, more than the 600 needed, count as full
    // too.
    ReadCovenant(CovenantAnswer(700, "2026-03-02T01:00:00Z"));
    EXPECT_EQ(ReminderTime(), DateTime(2026, 3, 2, 18, 30, 0, DateTimeKind::Local));
}

TEST_F(CovenantCallsTest, MinutesPastTheHourInTheRowRunOnRoundTheClock) {
    // 01:00 and 90 minutes is 02:30 in Korea, passed at 12:00 there: tomorrow's, 19:30 on the device.
    vantel::VantelStaticData::Get().SetShared(
        SharedTables({{"localPush", R"([{"type":7,"isActivated":true,"hour":25,"minute":90}])"},
                      {"covenantofBloodConstData", COVENANT_CONST}}));
    ReadCovenant(CovenantAnswer(600, "2026-03-02T01:00:00Z"));
    EXPECT_EQ(ReminderTime(), DateTime(2026, 3, 2, 19, 30, 0, DateTimeKind::Local));

    // Both fields hold the largest unsigned 32-bit value. Added as they stand, the minutes alone
    // would run for over 8000 years, so a reminder before the next evening shows that they are
    // reduced to a time of day.
    vantel::VantelStaticData::Get().SetShared(SharedTables(
        {{"localPush", R"([{"type":7,"isActivated":true,"hour":4294967295,"minute":4294967295}])"},
         {"covenantofBloodConstData", COVENANT_CONST}}));
    ReadCovenant(CovenantAnswer(600, "2026-03-02T01:00:00Z"));
    EXPECT_LT(ReminderTime(), DateTime(2026, 3, 3, 19, 0, 0, DateTimeKind::Local));
}

TEST_F(CovenantCallsTest, NoReminderWithoutAnActiveRowOrARead) {
    covenant.UpdateLocalPush();
    EXPECT_TRUE(pushes.CustomPushes().empty());

    vantel::VantelStaticData::Get().SetShared(
        SharedTables({{"localPush", R"([{"type":7,"isActivated":false}])"},
                      {"covenantofBloodConstData", COVENANT_CONST}}));
    // With 0 minutes read the reminder would be due at 13:00 on the device, so it is the inactive
    // row that keeps it away.
    ReadCovenant(CovenantAnswer(0, "2026-03-02T01:00:00Z"));
    EXPECT_TRUE(pushes.CustomPushes().empty());
}

TEST_F(CovenantCallsTest, AnInvalidRewardTimeFailsTheReadAfterKeepingTheRecord) {
    network->Answer("/covenant/7/", CovenantAnswer(0, "not a time"));
    EXPECT_ANY_THROW(Await(covenant.AsyncGetCovenant()));
    // The count of 2 shows that the record is stored before the time is parsed. Parsing first
    // would lose the covenant list whenever the time is bad.
    EXPECT_EQ(covenant.CovenantCount(), 2);
    EXPECT_TRUE(pushes.CustomPushes().empty());
}

TEST_F(CovenantCallsTest, TheFightsCountsAreCappedByThePasses) {
    struct Case {
        float maxDebuff;
        int mine;
        int opponent;
        bool opponentHasPass;
        Counts expected;
    };
    // My cap is 5 less my buff, but not below 0: 7 becomes 4 at a buff of 1 and 5 at 0, and 2
    // becomes 0 at 1e20. The opponent's 6 stays 6 without the pass and becomes 4 with it. In the
    // third case 2 and 3 are under their caps and stay.
    const std::vector<Case> cases = {
        {1, 7, 6, false, {4, 6}},
        {0, 7, 6, true, {5, 4}},
        {1.5F, 2, 3, true, {2, 3}},
        {1e20F, 2, 3, false, {0, 3}},
        {std::numeric_limits<float>::infinity(), 2, 3, false, {0, 3}},
    };
    for (const Case& c : cases) {
        pass.maxDebuff = c.maxDebuff;
        EXPECT_EQ(Start(c.mine, c.opponent, c.opponentHasPass), c.expected) << c.mine << " " << c.opponent;
    }
    EXPECT_EQ(covenant.CovenantBattleDto()->battleId, 40);
}

TEST_F(CovenantCallsTest, ARefusedStartIsKeptAsItCame) {
    // Unlike a refused covenant read, a refused start replaces what is held: its code and its
    // count are both taken over.
    network->Answer("/covenant/7/battle/start/", R"({"successCode":3,"myCovenantCount":1})");
    const vantel::CovenantBattleDto answer = Await(covenant.AsyncCovenantofBloodBattleStart(9, 9, 0, -1));
    EXPECT_EQ(answer.successCode, 3);
    EXPECT_EQ(covenant.CovenantBattleDto()->successCode, 3);
    EXPECT_EQ(covenant.MyCovenantCount(), 1);
}

TEST_F(CovenantCallsTest, TheRewardIsFullFromItsMostMinutesAndNotBeforeARead) {
    EXPECT_FALSE(covenant.IsMaxReward());
    const struct {
        int minutes;
        bool isFull;
    } cases[] = {{599, false}, {600, true}, {601, true}};

    for (const auto& c : cases) {
        ReadCovenant(CovenantAnswer(c.minutes, "2026-03-02T01:00:00Z"));
        EXPECT_EQ(covenant.IsMaxReward(), c.isFull) << c.minutes;
    }

    // A reward of no minutes at most is never full: nothing would wait behind its dot.
    vantel::VantelStaticData::Get().SetShared(SharedTables(
        {{"localPush", COVENANT_TABLES_PUSH}, {"covenantofBloodConstData", R"({"maxRewardMinutes":0})"}}));
    // 0 minutes out of 0 would pass a bare at-least comparison, so a maximum of 0 has to be ruled
    // out separately.
    ReadCovenant(CovenantAnswer(0, "2026-03-02T01:00:00Z"));
    EXPECT_FALSE(covenant.IsMaxReward());
}

/// A record of the fight's side and opponent.
std::string Fight(bool isAttack, int opponent, bool isWin) {
    // Doubled braces stand for single ones in the format text. The placeholders follow the JSON,
    // so isWin comes before opponent, the reverse of the parameters.
    return Format(R"({{"isAttack":{0},"isWin":{1},"opponentProfile":{{"characterId":{2}}}}})",
                  isAttack ? "true" : "false", isWin ? "true" : "false", opponent);
}

TEST_F(CovenantCallsTest, TheFightJustFinishedIsTheNewestAttackOnThatOpponent) {
    constexpr int OPPONENT = 9;
    constexpr int OTHER = 8;
    // This start makes 9 the opponent whose records are searched below.
    Start(0, 0, false);
    const struct {
        std::vector<std::string> records;
        bool isWin;
    } cases[] = {
        {{Fight(true, OPPONENT, true)}, true},
        {{Fight(true, OPPONENT, false), Fight(true, OPPONENT, true)}, false},
        {{Fight(false, OPPONENT, true), Fight(true, OPPONENT, false)}, false},
        {{Fight(true, OTHER, true), Fight(true, OPPONENT, false)}, false},
        {{Fight(false, OPPONENT, true), Fight(true, OTHER, true)}, false},
        {{}, false},
    };

    // The list runs from newest to oldest. A lost attack ahead of a won one gives false, so the
    // first match decides; a won defence, or a won attack on 8, is passed over. With no match or
    // an empty list the fight does not count as won.
    for (const auto& c : cases) {
        std::string records;
        for (const std::string& record : c.records) {
            records += (records.empty() ? "" : ",") + record;
        }
        network->Answer("/covenant/7/battle/records/", R"({"successCode":0,"records":[)" + records + "]}");
        EXPECT_EQ(Await(covenant.AsyncIsBattleCountedAsWin()), c.isWin) << records;
    }
}

}  // namespace
}  // namespace ember
