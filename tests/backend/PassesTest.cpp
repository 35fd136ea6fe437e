/*
 * Drives the pass, mission, mail, currency, guild and chat requests as a signed-up player would,
 * against tables the tests publish themselves, and checks what the backend answers afterwards. A
 * fixture publishes a small set of rows, then each test gives currency, buys, reports actions or
 * moves the wall clock, and reads the state back through fresh requests. The clock is the shared
 * lever: days end passes, reset missions and renew daily rewards, and the gap between two reports
 * decides whether the later one counts. A second fixture builds on the first with a fishing event,
 * a blessing and a guild, for missions that are counted from served actions. Most expected numbers
 * come from the published rows, so rows and constants must change together.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "backend/common/Contenders.h"
#include "backend/common/Mails.h"
#include "backend/common/ReportedActions.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/chat/ChatRequests.h"
#include "sdk/cloud/currency/CurrencyRequests.h"
#include "sdk/cloud/fishing_event/FishingEventRequests.h"
#include "sdk/cloud/guild/GuildRaidRequests.h"
#include "sdk/cloud/guild/GuildRequests.h"
#include "sdk/cloud/hot_time/HotTimeRequests.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/mission_pass/MissionPassRequests.h"
#include "sdk/cloud/season_pass/SeasonPassRequests.h"
#include "tables/shared/PassRows.h"
#include "tables/types/MailType.h"
#include "tests/support/BackendTest.h"
#include "tests/support/ServedMissions.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

// The key of the published currency row and the price currency of each pass sold here, so one
// balance shows whether a purchase was charged.
constexpr int PAID_GEM = 20300;
constexpr int RAID_PASS = 1;
// Repeats priceCurrencyAmount of the season pass row; the balance checks are wrong if only one of
// the two changes.
constexpr int RAID_PASS_PRICE = 300;
constexpr int GROWTH_PASS = 1;
constexpr int GROWTH_PASS_PRICE = 500;
// These ids and the goal and experience below repeat the mission rows that the fixture publishes,
// where mission 11 wants 10 and gives 100.
constexpr int SUMMON_MISSION = 11;
constexpr int BUYERS_MISSION = 12;
constexpr int MISSION_GOAL = 10;
constexpr int MISSION_EXP = 100;
constexpr TimeSpan DAY = TimeSpan::FromDays(1);
// The rows name mission types by number, 2 for mission 11 and 1 for mission 12, and reports name
// them by these values, so the two must agree or a report moves another mission.
constexpr auto SUMMON = MissionPassMissionType::SummonDoll;
constexpr auto KEY = MissionPassMissionType::UseChallengeKey;

/// The two kinds of pass as the backend holds them: what is sold, paid once, counted by the day and taken
/// once.
class BackendPassesTest : public BackendTest {
protected:
    // The body runs after ann is initialised, so she has signed up before these tables are
    // published.
    BackendPassesTest() {
        Publish("currencyData", R"([{"key": 20300, "isSync": true}])");
        // Each bundle holds a different item, which lets a test tell from the item id alone which
        // reward was paid: bundle 0 gives 101, bundle 1 gives 102 and bundle 2 gives 103.
        Publish("mailBundleData",
                R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"},
                                      {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 102, \"itemCount\": 7}"},
                                      {"id": 2, "isGroup": false, "bundle": "{\"itemId\": 103, \"itemCount\": 1}"}])");
        // Pass 2 is out of service and costs 1, so a player with 300 can afford it and a refusal
        // can't be put down to the price.
        Publish("seasonPassData", R"([{"id": 1, "seasonPassType": 4, "isService": true, "isSeasonPass": true,
                                       "durationDay": 30, "priceCurrencyId": 20300, "priceCurrencyAmount": 300,
                                       "purchaseRewardMailBundleIds": [2], "dailyRewardMailBundleIds": [0]},
                                      {"id": 2, "seasonPassType": 9, "isService": false, "isSeasonPass": true,
                                       "durationDay": 30, "priceCurrencyId": 20300, "priceCurrencyAmount": 1}])");
        // Bonus rewards come at one per 50 experience past the last level, with two at most, each
        // paid from bundle 2.
        Publish("missionPassData",
                R"([{"id": 1, "isService": true, "durationDay": 28, "priceCurrencyId": 20300,
                                        "priceCurrencyAmount": 500, "expPerBonusReward": 50,
                                        "bonusRewardCount": 2, "bonusRewardMailBundleId": 2}])");
        // levelUpExp is a running total and not a step from the level before. The first level asks
        // for 0, so a new player has completed it already, and the second is complete at 100,
        // which one mission gives.
        Publish("missionPassRewardData", R"([{"id": 1, "missionPassId": 1, "levelUpExp": 0,
                                              "rewardMailBundleId": 0, "passRewardMailBundleId": 1},
                                             {"id": 2, "missionPassId": 1, "levelUpExp": 100,
                                              "rewardMailBundleId": 0, "passRewardMailBundleId": 1}])");
        // Mission 12 is marked passOnlyMission and wants a single action, so it tells buyers from
        // the rest with one report.
        Publish("missionPassMissionData",
                R"([{"id": 11, "missionPassId": 1, "missionType": 2, "missionValue": 10,
                                               "exp": 100},
                                              {"id": 12, "missionPassId": 1, "missionType": 1, "missionValue": 1,
                                               "exp": 100, "passOnlyMission": true}])");
    }

    static SeasonPassRequests Season(const TestPlayer& player) {
        return CloudOf(player).Of<SeasonPassRequests>();
    }
    static MissionPassRequests Mission(const TestPlayer& player) {
        return CloudOf(player).Of<MissionPassRequests>();
    }

    ResponseGetMySeasonPass SeasonOf(const TestPlayer& player) {
        return *Await(Season(player).RequestGetMySeasonPass({}));
    }

    // Takes the first pass of the answer, so a test that publishes several passes relies on the
    // growth pass coming first.
    ServerDataMissionPass GrowthOf(const TestPlayer& player) {
        return Await(Mission(player).RequestGetMyMissionPass({}))->missionPasses.at(0);
    }

    // Looks the mission up by id in a fresh answer. It gives -1 when the pass lists no such
    // mission, which keeps a missing mission apart from one with no progress.
    int ProgressOf(const TestPlayer& player, int missionId) {
        for (const cloud::MissionPassMissionData& mission : GrowthOf(player).missionInfo) {
            if (mission.id == missionId) {
                return mission.processAmount;
            }
        }
        return -1;
    }

    /// Reports an action, which the game makes some seconds after the last.
    bool Report(MissionPassMissionType type, int64_t amount, int64_t total = 0) {
        // The clock moves before the report and not after it, so the gap lies between this action
        // and whatever was reported last, even by ReportNow.
        WallClock().Advance(ReportedActions::SHORTEST_ACTION);
        return ReportNow(type, amount, total);
    }

    // Reports for ann at the present clock time, so calls in a row have no gap between them. A
    // total of 0 sets no bound of its own: a report of 100 without one still fills the goal.
    bool ReportNow(MissionPassMissionType type, int64_t amount, int64_t total = 0) {
        return Await(Mission(ann).RequestMissionPassClearMission(type, amount, total, {})).IsSuccess();
    }

    // Tests compare this count before and after an action instead of expecting a fixed number, so
    // mail that a player already has doesn't matter.
    size_t MailCountOf(const TestPlayer& player) {
        return Await(CloudOf(player).Of<MailRequests>().GetMailList(100, {}))->receivableMails.size();
    }

    // Initialised before either fixture's constructor body runs, which the served missions'
    // fixture needs to create a guild for her.
    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendPassesTest, ASeasonPassIsSoldOnceWhileHeldForItsPriceAndAgainOnceItHasRunOut) {
    const size_t mails = MailCountOf(ann);
    // With no gems yet, the price alone stops this purchase.
    EXPECT_FALSE(Await(Season(ann).RequestPurchaseSeasonPass(RAID_PASS, {})).IsSuccess());
    // Twice the price leaves 300 after the first purchase, so the second attempt is refused
    // because the pass is held and not for want of gems.
    GiveItem(ann, PAID_GEM, 2 * RAID_PASS_PRICE);
    const ResponseGetMySeasonPass bought = Await(Season(ann).RequestPurchaseSeasonPass(RAID_PASS, {}));
    ASSERT_TRUE(bought.IsSuccess());
    EXPECT_THAT(bought.seasonPasses, ElementsAre(Field(&ServerDataSeasonPass::isActive, true)));
    EXPECT_FALSE(bought.seasonPasses.at(0).endTime.empty());
    EXPECT_EQ(Balance(ann, PAID_GEM), RAID_PASS_PRICE);
    // The one new mail is the purchase reward, bundle 2 of the pass's row.
    EXPECT_EQ(MailCountOf(ann), mails + 1);

    EXPECT_FALSE(Await(Season(ann).RequestPurchaseSeasonPass(RAID_PASS, {})).IsSuccess());
    EXPECT_EQ(Balance(ann, PAID_GEM), RAID_PASS_PRICE);

    // Two steps, as a login unused for a month expires.
    WallClock().Advance(TimeSpan::FromDays(29));
    // The pass lasts 30 days: it is still active after 29 and has run out after 30.
    EXPECT_TRUE(SeasonOf(ann).seasonPasses.at(0).isActive);
    WallClock().Advance(DAY);
    EXPECT_FALSE(SeasonOf(ann).seasonPasses.at(0).isActive);
    // The 300 gems left over from the start pay for this one, which brings the balance to 0.
    EXPECT_TRUE(Await(Season(ann).RequestPurchaseSeasonPass(RAID_PASS, {})).IsSuccess());
    EXPECT_EQ(Balance(ann, PAID_GEM), 0);
}

// Covers a known pass that is out of service and unknown ids of both kinds. The untouched balance
// shows that a refused purchase charges nothing.
TEST_F(BackendPassesTest, APassOutOfServiceOrUnknownIsNotSold) {
    GiveItem(ann, PAID_GEM, RAID_PASS_PRICE);
    EXPECT_FALSE(Await(Season(ann).RequestPurchaseSeasonPass(2, {})).IsSuccess());
    EXPECT_FALSE(Await(Season(ann).RequestPurchaseSeasonPass(77, {})).IsSuccess());
    EXPECT_FALSE(Await(Mission(ann).RequestPurchaseMissionPass(77, {})).IsSuccess());
    EXPECT_EQ(Balance(ann, PAID_GEM), RAID_PASS_PRICE);
    // Two rows are published and one comes back: the pass out of service isn't listed, while the
    // one on sale is listed although ann doesn't hold it.
    EXPECT_THAT(SeasonOf(ann).seasonPasses, SizeIs(1));
}

// The store's purchase of a pass never comes by the purchase call, so the call always takes the listed price.
TEST_F(BackendPassesTest, APassSoldInTheStoreTooIsPaidHereInItsListedCurrency) {
    constexpr int PRICE = 300;
    // Publishing replaces the whole table, so pass 3 is the only season pass left and the answer
    // below has a single element.
    Publish("seasonPassData", R"([{"id": 3, "seasonPassType": 5, "isService": true, "isSeasonPass": true,
                                   "durationDay": 30, "canIap": true, "priceCurrencyId": 20300,
                                   "priceCurrencyAmount": 300}])");
    EXPECT_FALSE(Await(Season(ann).RequestPurchaseSeasonPass(3, {})).IsSuccess()) << "for nothing";
    GiveItem(ann, PAID_GEM, PRICE);
    const ResponseGetMySeasonPass bought = Await(Season(ann).RequestPurchaseSeasonPass(3, {}));
    ASSERT_TRUE(bought.IsSuccess());
    EXPECT_THAT(bought.seasonPasses, ElementsAre(Field(&ServerDataSeasonPass::isActive, true)));
    EXPECT_EQ(Balance(ann, PAID_GEM), 0);
}

TEST_F(BackendPassesTest, AHeldPassesDailyRewardIsMailedOnceEachKoreanDay) {
    // The held pass alone, without the free reward that waits for everyone.
    Publish("seasonPassConstData", R"({"dailyFreeRewardMailBundleIds": []})");
    // With no pass held and the free reward's list emptied, nothing is waiting and the claim must
    // fail.
    EXPECT_FALSE(SeasonOf(ann).canReceiveReward);
    EXPECT_FALSE(Await(Season(ann).RequestReceiveSeasonPassDailyReward({})).IsSuccess());
    GiveItem(ann, PAID_GEM, RAID_PASS_PRICE);
    ASSERT_TRUE(Await(Season(ann).RequestPurchaseSeasonPass(RAID_PASS, {})).IsSuccess());
    EXPECT_TRUE(SeasonOf(ann).canReceiveReward);

    // Counted after the purchase, so that the purchase reward's mail isn't taken for a daily one.
    const size_t mails = MailCountOf(ann);
    const ResponseGetMySeasonPass daily = Await(Season(ann).RequestReceiveSeasonPassDailyReward({}));
    ASSERT_TRUE(daily.IsSuccess());
    // Item 101 is bundle 0, the row's daily reward, and not the purchase reward, which is 103.
    EXPECT_THAT(daily.rewardBundles, ElementsAre(Field(&MailBundleDto::itemId, 101)));
    EXPECT_FALSE(daily.canReceiveReward);
    EXPECT_EQ(MailCountOf(ann), mails + 1);
    EXPECT_FALSE(Await(Season(ann).RequestReceiveSeasonPassDailyReward({})).IsSuccess());

    // A step of 24 hours crosses midnight exactly once whatever the hour, so exactly one new daily
    // reward opens.
    WallClock().Advance(DAY);
    EXPECT_TRUE(SeasonOf(ann).seasonPasses.at(0).canReceiveReward);
    EXPECT_TRUE(Await(Season(ann).RequestReceiveSeasonPassDailyReward({})).IsSuccess());
    EXPECT_EQ(MailCountOf(ann), mails + 2);
}

TEST_F(BackendPassesTest, TheFreeDailyRewardWaitsForEveryoneOnceADay) {
    // Bundle 1 holds item 102, while the raid pass's daily bundle holds 101, so the item proves
    // which reward was paid. Ann buys no pass in this test.
    Publish("seasonPassConstData", R"({"dailyFreeRewardMailBundleIds": [1]})");
    ASSERT_TRUE(SeasonOf(ann).canReceiveReward);
    const ResponseGetMySeasonPass daily = Await(Season(ann).RequestReceiveSeasonPassDailyReward({}));
    EXPECT_THAT(daily.rewardBundles, ElementsAre(Field(&MailBundleDto::itemId, 102)));
    EXPECT_FALSE(Await(Season(ann).RequestReceiveSeasonPassDailyReward({})).IsSuccess());
    WallClock().Advance(DAY);
    EXPECT_TRUE(SeasonOf(ann).canReceiveReward);
}

// Follows one mission through each bound in turn. Progress carries over between the reports, so
// their order matters: 4, then 6, then 10.
TEST_F(BackendPassesTest, ReportedProgressIsBoundedByTheGoalTheDaysTotalAndAPlausibleAmount) {
    EXPECT_TRUE(Report(SUMMON, 4));
    EXPECT_EQ(ProgressOf(ann, SUMMON_MISSION), 4);
    // The game's own count of the day is 6, so a claim of 8 more reaches only 6.
    EXPECT_TRUE(Report(SUMMON, 8, 6));
    EXPECT_EQ(ProgressOf(ann, SUMMON_MISSION), 6);
    // 6 and 100 more would be 106, yet the report is accepted and progress stops at the goal of
    // 10.
    EXPECT_TRUE(Report(SUMMON, 100));
    EXPECT_EQ(ProgressOf(ann, SUMMON_MISSION), MISSION_GOAL);
    // An amount of nothing and one beyond belief are refused outright, unlike the 100 above, which
    // is accepted and cut to the goal.
    EXPECT_FALSE(Report(SUMMON, 0));
    EXPECT_FALSE(Report(SUMMON, 1'000'000));
    // A mission for the pass's buyers counts nothing for one who has not bought it.
    EXPECT_TRUE(Report(KEY, 1));
    EXPECT_EQ(ProgressOf(ann, BUYERS_MISSION), 0);

    // Progress belongs to the day, so the finished mission is back at 0 on the next.
    WallClock().Advance(DAY);
    EXPECT_EQ(ProgressOf(ann, SUMMON_MISSION), 0);
}

// A report that comes too soon still answers with success and adds nothing, so progress has to be
// read back to see whether it counted.
TEST_F(BackendPassesTest, ReportsFasterThanTheGameActsCountAsOneAction) {
    // The pass is bought first, so that the buyers' mission could count and only the pace of the
    // reports holds it back.
    GiveItem(ann, PAID_GEM, GROWTH_PASS_PRICE);
    ASSERT_TRUE(Await(Mission(ann).RequestPurchaseMissionPass(GROWTH_PASS, {})).IsSuccess());
    // Five reports within a second: only the first can be an action of the game's.
    for (int report = 0; report < 4; ++report) {
        // Four reports of 3 would make 12 and fill the goal of 10, but the progress afterwards is
        // 3, from the first alone.
        EXPECT_TRUE(ReportNow(SUMMON, 3));
    }
    // The gap is measured across mission types: this first report of the other type comes right
    // after a summon, so it doesn't count either.
    EXPECT_TRUE(ReportNow(KEY, 1));
    EXPECT_EQ(ProgressOf(ann, SUMMON_MISSION), 3);
    EXPECT_EQ(ProgressOf(ann, BUYERS_MISSION), 0);

    // The day goes on, one action after another, and finishes both.
    EXPECT_TRUE(Report(KEY, 1));
    // 3 from the burst, 3 here and 4 next make exactly 10.
    EXPECT_TRUE(Report(SUMMON, 3));
    EXPECT_TRUE(Report(SUMMON, 4));
    EXPECT_EQ(ProgressOf(ann, SUMMON_MISSION), MISSION_GOAL);
    EXPECT_EQ(ProgressOf(ann, BUYERS_MISSION), 1);
}

// What the server sees done counts as it serves it, and the game's word for it counts for nothing.
TEST_F(BackendPassesTest, TheServerCountsWhatItSeesDoneAndNotWhatTheGameSaysOfIt) {
    constexpr int SPEND_MISSION = 13;
    constexpr int CHAT_MISSION = 14;
    constexpr int SPEND_GOAL = 50;
    // These rows replace the fixture's missions, leaving one for gems spent and one for chat lines
    // sent.
    Publish("missionPassMissionData", R"([{"id": 13, "missionPassId": 1, "missionType": 0, "missionValue": 50,
                                           "exp": 100},
                                          {"id": 14, "missionPassId": 1, "missionType": 5, "missionValue": 2,
                                           "exp": 100}])");
    // Report leaves the proper gap and the amount is just the goal, so the refusal is due to the
    // type of mission.
    EXPECT_FALSE(Report(MissionPassMissionType::UseServerCurrency, SPEND_GOAL));
    EXPECT_FALSE(Report(MissionPassMissionType::InputChat, 2));
    EXPECT_EQ(ProgressOf(ann, SPEND_MISSION), 0);
    EXPECT_EQ(ProgressOf(ann, CHAT_MISSION), 0);

    GiveItem(ann, PAID_GEM, SPEND_GOAL);
    const CurrencyRequests currency = CloudOf(ann).Of<CurrencyRequests>();
    const auto spend = [&](const std::string& spendId, int amount) {
        // The spendId is what ReturnSpend later names to give this same spend back.
        const PendingSpend pending{.spendId = spendId, .key = PAID_GEM, .amount = amount};
        return Await(currency.Spend(pending, {})).IsSuccess();
    };
    // Spends 40 of 50, short of the goal, so that the exact amount shows in the progress and isn't
    // hidden by the cap.
    ASSERT_TRUE(spend("first", SPEND_GOAL - 10));
    const ChatDto line{.msg = "hello", .chatType = ChatType::Server};
    ASSERT_TRUE(Await(CloudOf(ann).Of<ChatRequests>().PostSendChatMessage(
                          static_cast<int>(ChatType::Server), Json::Write(line), -1, "", -1, -1, {}))
                    .IsSuccess());
    EXPECT_EQ(ProgressOf(ann, SPEND_MISSION), SPEND_GOAL - 10);
    EXPECT_EQ(ProgressOf(ann, CHAT_MISSION), 1);

    // A spend given back leaves the mission, unless the mission was taken on it.
    ASSERT_TRUE(Await(currency.ReturnSpend("first", {})).IsSuccess());
    EXPECT_EQ(ProgressOf(ann, SPEND_MISSION), 0);
    ASSERT_TRUE(spend("second", SPEND_GOAL));
    // The second spend fills the goal of 50, and taking the reward now ties the mission to that
    // spend.
    ASSERT_TRUE(
        Await(Mission(ann).RequestMissionPassMissionReward(GROWTH_PASS, SPEND_MISSION, {})).IsSuccess());
    // A refused return gives no gems back, which the balance of 0 confirms. Otherwise the reward
    // could be kept along with the gems.
    EXPECT_FALSE(Await(currency.ReturnSpend("second", {})).IsSuccess());
    EXPECT_EQ(Balance(ann, PAID_GEM), 0);
}

/// The actions that the server serves, each made as the game makes it: a cast at the fishing event, a
/// blessing started, a guild raid played and a donation to the guild.
class BackendServedMissionsTest : public BackendPassesTest {
protected:
    static constexpr int AD_DONATION_KIND = 1;
    static constexpr int AD_DONATION_COST = 0;
    // Repeats the point value of the single loot row published below; with one row to draw from, a
    // cast's points are known in advance.
    static constexpr int FISH_POINTS = 10;
    static constexpr double RAID_SCORE = 500;

    BackendServedMissionsTest() {
        // SERVED is a member with its own initialiser, so it is filled before this body runs and
        // reads it.
        Publish(ServedMissions::MISSIONS_KEY, ServedMissions::MissionRows(SERVED));
        // One cast uses one lure, which is why the cast is expected to add 1 to the lure mission.
        Publish("fishingEventConstData", R"({"lureMax": 4, "lureChargeTimeSec": 600, "requireLureCnt": 1})");
        Publish("fishingEventNormalLootData",
                R"([{"id": 1, "point": 10, "rate": 1, "gauge": 50, "rewardMailBundleId": 0}])");
        // Active on each day of the week from hour 0 to 24, so the blessing can be started
        // whatever time the clock shows.
        Publish("hotTime", R"([{"hotTimeType": 0, "buffTitle": "All day", "priority": 1, "isActivated": true,
                                "dayCheck": [true, true, true, true, true, true, true], "startTimeHour": 0,
                                "endTimeHour": 24, "durationSecond": 60, "limitCount": 9}])");
        // An hour into a Korean day, which the fishing event's first call makes its first fishing day.
        WallClock().SetUtcNow(Contenders::KoreanDayStart(Clock::UtcNow()) + TimeSpan::FromHours(25));
        const GuildRequests guilds = CloudOf(ann).Of<GuildRequests>();
        // A constructor can't use the ASSERT macros, which return from the function, so this check
        // reports a failure and carries on.
        EXPECT_TRUE(Await(guilds.CreateGuild("Ashfall", {1, 2, 3}, {0, 4, 7}, {})).IsSuccess());
        // The raid request names the guild by its id, so it is read back once here for
        // PlayGuildRaid.
        guildId = Await(guilds.GetMyGuild({})).info->id;
    }

    bool Cast() {
        return Await(CloudOf(ann).Of<FishingEventRequests>().AsyncFishingEventFishing(0, {})).IsSuccess();
    }
    bool StartBlessing() { return Await(CloudOf(ann).Of<HotTimeRequests>().HotTimeStart({})).IsSuccess(); }
    bool PlayGuildRaid() {
        return Await(CloudOf(ann).Of<GuildRaidRequests>().PlayRaid(guildId, 0, 50, 0, RAID_SCORE, {}))
            .IsSuccess();
    }
    bool Donate() {
        return Await(CloudOf(ann).Of<GuildRaidRequests>().Donation(AD_DONATION_KIND, AD_DONATION_COST, 0, {}))
            .IsSuccess();
    }

    // Finds progress by mission type and not by id, since the rows here are made from the types in
    // SERVED.
    int Progress(MissionPassMissionType type) {
        return ServedMissions::ProgressIn(Await(Mission(ann).RequestGetMyMissionPass({})), type);
    }

    // The mission rows, the refused reports and the progress checks all run from this one list, so
    // a type added here is covered by them, and needs an action in the cases that accounts for it.
    const std::vector<MissionPassMissionType> SERVED{
        MissionPassMissionType::Fishing,           MissionPassMissionType::UseLure,
        MissionPassMissionType::GetFishingPoint,   MissionPassMissionType::UseHotTime,
        MissionPassMissionType::ClearGuildDungeon, MissionPassMissionType::GuildDonation};
    int guildId = 0;
};

// A fair gap and an amount of 1 rule out the other reasons for refusal, and the progress of 0
// shows that nothing was counted on the way.
TEST_F(BackendServedMissionsTest, AReportOfWhatTheServerServesCountsNothing) {
    for (const MissionPassMissionType type : SERVED) {
        EXPECT_FALSE(Report(type, 1)) << static_cast<int>(type);
        EXPECT_EQ(Progress(type), 0) << static_cast<int>(type);
    }
}

TEST_F(BackendServedMissionsTest, EachServedActionCountsOnceForWhatItDid) {
    using enum MissionPassMissionType;
    // Each case pairs an action with all that it should add. The cast alone moves three missions:
    // one cast, one lure and the 10 points of its catch.
    const struct {
        const char* action;
        std::function<bool()> serve;
        std::map<MissionPassMissionType, int> counted;
    } cases[] = {
        {"a cast", [this] { return Cast(); }, {{Fishing, 1}, {UseLure, 1}, {GetFishingPoint, FISH_POINTS}}},
        {"a blessing", [this] { return StartBlessing(); }, {{UseHotTime, 1}}},
        {"a guild raid", [this] { return PlayGuildRaid(); }, {{ClearGuildDungeon, 1}}},
        {"a donation", [this] { return Donate(); }, {{GuildDonation, 1}}},
    };
    // Totals build up over the cases, as the actions share one player and one day. After the cast,
    // fishing is 1, lures 1 and points 10, and the blessing then adds 1 to its own mission while
    // those stay as they were.
    std::map<MissionPassMissionType, int> expected;
    for (const auto& served : cases) {
        ASSERT_TRUE(served.serve()) << served.action;
        for (const auto& [type, amount] : served.counted) {
            expected[type] += amount;
        }
        // Checks all the served types after each action and not just the ones it should move, so
        // an action that counts towards the wrong mission is caught. A type not yet expected reads
        // as 0, because the map's lookup creates it.
        for (const MissionPassMissionType type : SERVED) {
            EXPECT_EQ(Progress(type), expected[type])
                << "after " << served.action << ", " << static_cast<int>(type);
        }
    }
}

TEST_F(BackendPassesTest, AMissionGivesItsExperienceOnceAndOnlyWhenDone) {
    // Nothing has been reported yet, so the mission is unfinished and gives no experience.
    EXPECT_FALSE(
        Await(Mission(ann).RequestMissionPassMissionReward(GROWTH_PASS, SUMMON_MISSION, {})).IsSuccess());
    EXPECT_EQ(GrowthOf(ann).exp, 0);
    ASSERT_TRUE(Report(SUMMON, MISSION_GOAL));
    const ServerDataMissionPass taken =
        Await(Mission(ann).RequestMissionPassMissionReward(GROWTH_PASS, SUMMON_MISSION, {}));
    ASSERT_TRUE(taken.IsSuccess());
    EXPECT_EQ(taken.exp, MISSION_EXP);
    EXPECT_EQ(taken.level, 2) << "the level of no experience and the one of a hundred";
    // 100 is exactly what the last level asks for, so nothing lies past it.
    EXPECT_EQ(taken.restExp, 0);
    EXPECT_FALSE(
        Await(Mission(ann).RequestMissionPassMissionReward(GROWTH_PASS, SUMMON_MISSION, {})).IsSuccess());
    // Read afresh after the refused second claim, to show that it didn't add another 100.
    EXPECT_EQ(GrowthOf(ann).exp, MISSION_EXP);
    // Mission 99 is in none of the published rows.
    EXPECT_FALSE(Await(Mission(ann).RequestMissionPassMissionReward(GROWTH_PASS, 99, {})).IsSuccess());
}

// The mission list's Claim names no mission: the server takes each one done, the buyers' one included.
TEST_F(BackendPassesTest, AClaimOfAnyMissionTakesEachMissionDone) {
    // Stands in the request where a mission's id would go.
    constexpr int ANY_MISSION = -1;
    GiveItem(ann, PAID_GEM, GROWTH_PASS_PRICE);
    ASSERT_TRUE(Await(Mission(ann).RequestPurchaseMissionPass(GROWTH_PASS, {})).IsSuccess());
    // A claim that finds no finished mission fails; it doesn't succeed with nothing given.
    EXPECT_FALSE(
        Await(Mission(ann).RequestMissionPassMissionReward(GROWTH_PASS, ANY_MISSION, {})).IsSuccess());
    ASSERT_TRUE(Report(SUMMON, MISSION_GOAL));
    ASSERT_TRUE(Report(KEY, 1));
    // Guards the claim below: if the buyers' mission weren't done, the total of 200 would fail for
    // a reason that is harder to see.
    ASSERT_EQ(ProgressOf(ann, BUYERS_MISSION), 1);
    const ServerDataMissionPass taken =
        Await(Mission(ann).RequestMissionPassMissionReward(GROWTH_PASS, ANY_MISSION, {}));
    ASSERT_TRUE(taken.IsSuccess());
    EXPECT_EQ(taken.exp, 2 * MISSION_EXP);
    // Both missions were taken by the claim before, so this one finds nothing left and the
    // experience stays at 200.
    EXPECT_FALSE(
        Await(Mission(ann).RequestMissionPassMissionReward(GROWTH_PASS, ANY_MISSION, {})).IsSuccess());
    EXPECT_EQ(GrowthOf(ann).exp, 2 * MISSION_EXP);
}

/// A level's experience is what completes it: the level counts the levels completed, as the pass's screen
/// unlocks their rows and fills its bar towards the next, and the rest is what lies past the last level,
/// which fills the bonus bar.
TEST_F(BackendPassesTest, TheLevelCountsTheLevelsCompletedAndTheRestLiesPastTheLast) {
    // Here the first level asks for 100, unlike the fixture's 0, so a new player starts at level 0
    // with no reward to take.
    Publish("missionPassRewardData", R"([{"id": 1, "missionPassId": 1, "levelUpExp": 100,
                                          "rewardMailBundleId": 0, "passRewardMailBundleId": 1},
                                         {"id": 2, "missionPassId": 1, "levelUpExp": 200,
                                          "rewardMailBundleId": 0, "passRewardMailBundleId": 1}])");
    EXPECT_EQ(GrowthOf(ann).level, 0);
    EXPECT_EQ(GrowthOf(ann).restExp, 0) << "nothing past the last level yet";
    EXPECT_FALSE(Await(Mission(ann).RequestMissionPassLevelReward(GROWTH_PASS, {})).IsSuccess())
        << "the first level is not completed";
    // One mission a day brings the experience to 100, 200 and 300. As the levels are complete at
    // 100 and 200, that gives levels 1, 2 and 2, and only the third day leaves 100 past the last.
    const std::vector<int> levels = {1, 2, 2};
    const std::vector<int> rests = {0, 0, MISSION_EXP};
    for (size_t day = 0; day < levels.size(); ++day) {
        ASSERT_TRUE(Report(SUMMON, MISSION_GOAL));
        const ServerDataMissionPass taken =
            Await(Mission(ann).RequestMissionPassMissionReward(GROWTH_PASS, SUMMON_MISSION, {}));
        ASSERT_TRUE(taken.IsSuccess());
        EXPECT_EQ(taken.level, levels[day]) << "at " << taken.exp;
        EXPECT_EQ(taken.restExp, rests[day]) << "at " << taken.exp;
        // The mission gives its experience once a day, so the next round needs a new day to report
        // and claim again.
        WallClock().Advance(DAY);
    }
}

TEST_F(BackendPassesTest, EachLevelPaysItsFreeRewardOnceAndItsPassRewardOnceBought) {
    // Works without any mission done, because the first level asks for 0 experience. Ann hasn't
    // bought the pass, so the free bundle 0 comes alone, with item 101.
    const ServerDataMissionPass first = Await(Mission(ann).RequestMissionPassLevelReward(GROWTH_PASS, {}));
    ASSERT_TRUE(first.IsSuccess());
    EXPECT_THAT(first.rewardedBundles, ElementsAre(Field(&MailBundleDto::itemId, 101)));
    EXPECT_FALSE(Await(Mission(ann).RequestMissionPassLevelReward(GROWTH_PASS, {})).IsSuccess());

    // Enough for two, so that the second purchase fails because the pass is held, and 500 gems
    // remain to show that it cost nothing.
    GiveItem(ann, PAID_GEM, 2 * GROWTH_PASS_PRICE);
    ASSERT_TRUE(Await(Mission(ann).RequestPurchaseMissionPass(GROWTH_PASS, {})).IsSuccess());
    EXPECT_FALSE(Await(Mission(ann).RequestPurchaseMissionPass(GROWTH_PASS, {})).IsSuccess());
    EXPECT_EQ(Balance(ann, PAID_GEM), GROWTH_PASS_PRICE);
    EXPECT_TRUE(GrowthOf(ann).isPassActive);

    // The level already taken free now pays only its pass reward.
    const ServerDataMissionPass bought = Await(Mission(ann).RequestMissionPassLevelReward(GROWTH_PASS, {}));
    EXPECT_THAT(bought.rewardedBundles, ElementsAre(Field(&MailBundleDto::itemId, 102)));
    EXPECT_TRUE(bought.rewardInfo.at(0).isPassRewarded);
    // The second level needs 100 experience and ann has none, so buying the pass doesn't open it.
    EXPECT_FALSE(bought.rewardInfo.at(1).isRewarded);
}

TEST_F(BackendPassesTest, ExperiencePastTheLastLevelPaysBonusRewardsUpToTheLimit) {
    GiveItem(ann, PAID_GEM, GROWTH_PASS_PRICE);
    ASSERT_TRUE(Await(Mission(ann).RequestPurchaseMissionPass(GROWTH_PASS, {})).IsSuccess());
    // Four days of two missions at 100 each make 800. Both have to be claimed before the clock
    // moves on, since the next day starts their progress over.
    for (int day = 0; day < 4; ++day) {
        ASSERT_TRUE(Report(SUMMON, MISSION_GOAL));
        ASSERT_TRUE(Report(KEY, 1));
        ASSERT_TRUE(
            Await(Mission(ann).RequestMissionPassMissionReward(GROWTH_PASS, SUMMON_MISSION, {})).IsSuccess());
        ASSERT_TRUE(
            Await(Mission(ann).RequestMissionPassMissionReward(GROWTH_PASS, BUYERS_MISSION, {})).IsSuccess());
        WallClock().Advance(DAY);
    }
    // 800 experience is 700 past the last level, 14 bonuses earned and 2 allowed.
    const ServerDataMissionPass state = GrowthOf(ann);
    EXPECT_EQ(state.exp, 8 * MISSION_EXP);
    EXPECT_EQ(state.canReceivedBonusRewardCount, 2);
    const ServerDataMissionPass bonus = Await(Mission(ann).RequestMissionPassBonusReward(GROWTH_PASS, {}));
    ASSERT_TRUE(bonus.IsSuccess());
    // The two bonuses come as one bundle with a count of 2 and not as two bundles; bundle 2 holds
    // a single item each time.
    EXPECT_THAT(bonus.rewardedBundles, ElementsAre(Field(&MailBundleDto::itemCount, 2)));
    EXPECT_EQ(bonus.alreadyReceivedBonusRewardCount, 2);
    // Of the 14 bonuses earned 12 are unpaid, but the limit of 2 is used up.
    EXPECT_FALSE(Await(Mission(ann).RequestMissionPassBonusReward(GROWTH_PASS, {})).IsSuccess());
}

TEST_F(BackendPassesTest, ANewPeriodStartsThePassAfreshAndTheLoadCarriesBothKinds) {
    GiveItem(ann, PAID_GEM, GROWTH_PASS_PRICE);
    ASSERT_TRUE(Await(Mission(ann).RequestPurchaseMissionPass(GROWTH_PASS, {})).IsSuccess());
    const ServerDataMissionPass before = GrowthOf(ann);
    // The 28 days are taken in two halves with a request between them, and the first half is still
    // within the same period.
    WallClock().Advance(TimeSpan::FromDays(14));
    EXPECT_EQ(GrowthOf(ann).startTime, before.startTime);
    WallClock().Advance(TimeSpan::FromDays(14));
    const ServerDataMissionPass after = GrowthOf(ann);
    EXPECT_NE(after.startTime, before.startTime);
    // Periods join without a gap: the new one starts at the very time the old one ended.
    EXPECT_EQ(after.startTime, before.endTime);
    // A purchase holds for its own period, so the new one has to be bought again.
    EXPECT_FALSE(after.isPassActive);

    const ResponseGetIntegrated load = Await(CloudOf(ann).Of<IntegratedRequests>().RequestGetIntegrated({}));
    EXPECT_THAT(load.missionPass.As<ResponseGetMyMissionPass>().missionPasses, SizeIs(1));
    EXPECT_THAT(load.seasonPass.As<ResponseGetMySeasonPass>().seasonPasses, SizeIs(1));
}

TEST_F(BackendPassesTest, APassThatComesByMailIsHeldOnceTheMailIsReceived) {
    // The two kinds use the item id differently: a mission pass is named by its own id, a season
    // pass by its type.
    const auto mail = [](int itemId, MailType kind) {
        return NewMail{.bundle = {.itemId = itemId, .mailType = static_cast<int>(kind), .itemCount = 1}};
    };
    backend->Operate([&](Context& context) {
        Mails::Send(context, ann.characterId, mail(GROWTH_PASS, MailType::MissionPass));
        Mails::Send(context, ann.characterId,
                    mail(static_cast<int>(vantel::SeasonPassType::BossRaid), MailType::SeasonPass));
    });
    // The mail has been sent but not received, and sending alone doesn't make the pass active.
    EXPECT_FALSE(GrowthOf(ann).isPassActive);
    std::vector<int> ids;
    const std::optional<ResponseMailUnitListDto> box =
        Await(CloudOf(ann).Of<MailRequests>().GetMailList(100, {}));
    // Receives whatever is in the box, so the test needn't know which ids the two pass mails were
    // given.
    for (const MailUnitDto& unit : box->receivableMails) {
        ids.push_back(static_cast<int>(unit.id));
    }
    ASSERT_TRUE(Await(CloudOf(ann).Of<MailRequests>().ReceiveMailList(ids, 100, {})));
    EXPECT_TRUE(GrowthOf(ann).isPassActive);
    EXPECT_TRUE(SeasonOf(ann).seasonPasses.at(0).isActive);
}

/// Passes of several lengths turn each at its own period's end, and one without days never does.
TEST_F(BackendPassesTest, EachPassStartsAfreshAtItsOwnPeriodsEnd) {
    constexpr int WEEK_PASS = 2;
    constexpr int ENDLESS_PASS = 3;
    Publish("missionPassData", R"([{"id": 1, "isService": true, "durationDay": 28},
                                   {"id": 2, "isService": true, "durationDay": 7},
                                   {"id": 3, "isService": true, "durationDay": 0}])");
    // Asks the server for the passes and keeps experience by pass id, so that one comparison
    // covers all three, whatever their order in the answer.
    const auto expOf = [&] {
        std::map<int, int> exp;
        const auto answer = Await(Mission(ann).RequestGetMyMissionPass({}));
        for (const ServerDataMissionPass& pass : answer->missionPasses) {
            exp[pass.missionPassId] = pass.exp;
        }
        return exp;
    };
    const auto earnEverywhere = [&] {
        // The passes are asked for before the update because an UPDATE changes only rows that
        // already exist, and none of this test's steps write them directly.
        expOf();
        backend->Operate([&](Context& context) {
            // Sets the experience and doesn't add to it, so each step starts from exactly 100 on
            // all passes, and afterwards a pass reads either 100 or, if its period has turned, 0.
            context.db.Run("UPDATE mission_passes SET exp = ? WHERE character = ?",
                           {MISSION_EXP, ann.characterId});
        });
    };
    // From the first hour of a period of the longest pass, which the week's periods share.
    WallClock().SetUtcNow(DateTime::Parse(GrowthOf(ann).endTime) + TimeSpan::FromHours(1));
    earnEverywhere();

    const struct {
        int days;
        std::map<int, int> exp;
    } steps[] = {{6, {{GROWTH_PASS, MISSION_EXP}, {WEEK_PASS, MISSION_EXP}, {ENDLESS_PASS, MISSION_EXP}}},
                 {1, {{GROWTH_PASS, MISSION_EXP}, {WEEK_PASS, 0}, {ENDLESS_PASS, MISSION_EXP}}},
                 {21, {{GROWTH_PASS, 0}, {WEEK_PASS, 0}, {ENDLESS_PASS, MISSION_EXP}}}};
    for (const auto& step : steps) {
        WallClock().Advance(TimeSpan::FromDays(step.days));
        EXPECT_EQ(expOf(), step.exp) << "after " << step.days << " more days";
        // Refills the passes that have just turned, so that a 0 after the next step comes from
        // that step and isn't left over from this one.
        earnEverywhere();
    }
}

}  // namespace
}  // namespace ember::backend
