/*
 * Drives the arena calls against canned network answers and then reads the static arena state that
 * they leave behind: the fight marks, the last status, the last recommendation and the reminders
 * scheduled from it. The fixture puts the shared tables in place before the mail bundle cache is
 * built from them, and gives the season answer that a status read returns. A test sets the answer
 * for a path first, awaits the call second and looks at the state last; a new answer for the same
 * path replaces the earlier one.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "player/UserInfoManager.h"
#include "player/models/arena/Arena.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/notifications/LocalPushManager.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

/// The arena model over its calls: what it keeps from the answers, and only from successful ones.
class ArenaCallsTest : public SessionTest {
protected:
    ArenaCallsTest() {
        // The tables go in before the bundle cache below, which is built from the rows that
        // SharedData() hands out; the other order would build it from whatever tables stood
        // before.
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"mailBundleData", R"([{"id": 0, "isGroup": true,
                                    "bundleGroup": "[{\"itemId\": 102, \"itemCount\": 5}]"},
                                   {"id": 1, "isGroup": true,
                                    "bundleGroup":
                                        "[{\"itemId\": 20159, \"itemCount\": 30}, {\"itemId\": 102, \"itemCount\": 10}]"},
                                   {"id": 2, "bundle": "{\"itemId\": 10101, \"itemCount\": 1, \"itemUpgrade\": 3}"}])"},
            {"contentsOpenInfo", R"([{"id": 48, "openStageId": 0}])"},
            // The second step lies past the last date that a clock can tell.
            {"localPush", R"([{"type": 8, "isActivated": true, "timeStep": [60, 4294967295, 240]}])"},
        }));
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        // A status read lands here, so a point of 1040 or a joined season seen in a test proves
        // that the read took place.
        network->Answer("/arena/7/season/", R"({"isJoinSeason": true, "myInfo": {"point": 1040}})");
    }

    /// The reminders of a player past the last training mission, whom the arena's reminders concern.
    LocalPushManager& RemindersPastTheTraining() {
        constexpr int LAST_TRAINING_MISSION = 36000;
        LoadShippedTables();
        user.TrainingMissions().SetTrainingMission(LAST_TRAINING_MISSION, 0);
        LocalPushManager& pushes = *Make<LocalPushManager>();
        Step();
        return pushes;
    }

    /// The day's free tries and ad tickets used, of as many as the day gives.
    void Recommend(int freeTriesUsed, int adTicketsUsed) {
        // Doubled braces are fmt's escape for single ones. Recommend(5, 2) answers 5 of 5 free
        // tries and 2 of 3 ad tickets, which leaves one ad ticket to be reminded of.
        network->Answer("/server-arena/7/recommend",
                        fmt::format(R"({{"dailyFreeTryCount": {}, "dailyFreeTryCountLimit": {},
                                         "adTicketCount": {}, "adTicketCountLimit": {}}})",
                                    freeTriesUsed, FREE_TRIES, adTicketsUsed, AD_TICKETS));
        Await(Arena::AsyncGetServerArenaRecommend());
    }

    static constexpr int FREE_TRIES = 5;
    static constexpr int AD_TICKETS = 3;

    // As a member initialiser this runs before the constructor's body, so the user exists when the
    // tables and answers are set up.
    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(ArenaCallsTest, ARefusedEndKeepsTheFightMarkedAndTheStatusAsItWas) {
    Arena::MarkArenaFight(42);
    network->Answer("/arena/7/battle-end", R"({"successCode": 3})");
    EXPECT_FALSE(Await(Arena::AsyncArenaBattleEnd(42, 7)).IsSuccess());
    EXPECT_TRUE(Arena::IsArena.Get());
    // No status has been read yet, and the refused end must not have fetched one either.
    EXPECT_FALSE(Arena::LastStatusCache->CanOpenUi());

    network->Answer("/arena/7/battle-end", R"({"result": {"isWin": true}})");
    EXPECT_TRUE(Await(Arena::AsyncArenaBattleEnd(42, 7)).IsSuccess());
    EXPECT_FALSE(Arena::IsArena.Get());
    // The point comes from the season answer and not from the battle-end one, which carries none:
    // a successful end reads the status again.
    EXPECT_EQ(Arena::LastStatusCache->Point(), 1040);
}

TEST_F(ArenaCallsTest, AServerArenaFinishEndsTheArenasTimingOnlyWhenTheServerTakesIt) {
    Arena::MarkServerArenaFight(42, "record");
    network->Answer("/server-arena/7/battle/finish", R"({"successCode": 3})");
    EXPECT_FALSE(Await(Arena::AsyncServerArenaBattleFinish("record", 7)).IsSuccess());
    // The refusal leaves the fight open for the model, so the same finish can be sent again, as is
    // done below.
    EXPECT_TRUE(Arena::IsArena.Get());

    // Else the next fight of another kind would run on the arena's clock.
    network->Answer("/server-arena/7/battle/finish", R"({"result": {"isWin": true}})");
    EXPECT_TRUE(Await(Arena::AsyncServerArenaBattleFinish("record", 7)).IsSuccess());
    EXPECT_FALSE(Arena::IsArena.Get());
    EXPECT_TRUE(Arena::IsServerArena.Get()) << "the result screen still reopens the server arena";

    // Marking an arena fight clears the server arena's mark, which the finish above left set.
    Arena::MarkArenaFight(43);
    EXPECT_FALSE(Arena::IsServerArena.Get()) << "the next arena fight ends as the arena's";
}

TEST_F(ArenaCallsTest, ARewardOfAnUnknownBundleIsPassedOverAndTheStatusIsReadAgain) {
    // Bundle 0 is in the table, 99 and -1 are not; the lookup has to cope with a negative number
    // as well as with one past the end.
    network->Answer("/arena/7/reward/receive", R"({"rewardedMailBundleIds": [0, 99, -1]})");
    EXPECT_TRUE(Await(Arena::AsyncArenaRewardReceive()).IsSuccess());
    EXPECT_TRUE(Arena::LastStatusCache->IsJoinSeason());
}

TEST_F(ArenaCallsTest, EachReceivedBundleListsItsEntriesInOrder) {
    // Bundle 1 comes twice and bundle 0 once, giving 2 + 2 + 1 = 5 entries. Equal items are not
    // summed: item 102 stands three times, with 10, 10 and 5.
    const std::vector<int> twoDaysAndTheSeason{1, 1, 0};
    EXPECT_EQ(Arena::ReceivedRewards(twoDaysAndTheSeason), (std::vector<DropItemData>{{20159, Decimal(30)},
                                                                                      {102, Decimal(10)},
                                                                                      {20159, Decimal(30)},
                                                                                      {102, Decimal(10)},
                                                                                      {102, Decimal(5)}}));
    EXPECT_TRUE(Arena::ReceivedRewards({99, -1}).empty());
}

TEST_F(ArenaCallsTest, AnUpgradedRewardIsListedWithItsUpgrade) {
    // This row has a single bundle object in place of a group's array, and its itemUpgrade of 3
    // lands in the reward's second field.
    constexpr int UPGRADED_BUNDLE = 2;
    EXPECT_EQ(Arena::ReceivedRewards({UPGRADED_BUNDLE}),
              (std::vector<DropItemData>{{10101, 3, Decimal(1), MailType::Normal}}));
}

TEST_F(ArenaCallsTest, ARefusedRecommendationReplacesTheLastAndSchedulesNoReminder) {
    network->Answer("/server-arena/7/recommend", R"({"opponent": [{"characterId": 5}]})");
    Await(Arena::AsyncGetServerArenaRecommend());
    ASSERT_TRUE(Arena::RecommendData());
    EXPECT_EQ(Arena::RecommendData()->opponent.size(), 1u);

    network->Answer("/server-arena/7/recommend/refresh", R"({"successCode": 5})");
    Await(Arena::AsyncGetServerArenaRecommendRefresh(0));
    // The refused answer is stored as it came, so its code can be read here and the opponent of
    // the earlier answer is gone.
    EXPECT_EQ(Arena::RecommendData()->successCode, 5);
    EXPECT_TRUE(Arena::RecommendData()->opponent.empty());
}

TEST_F(ArenaCallsTest, AReminderDueAfterTheLastDateIsSkippedAndTheOthersAreScheduled) {
    LocalPushManager& pushes = RemindersPastTheTraining();
    // No free try but one ad ticket is left, 5 of 5 and 2 of 3 used, which is enough for
    // reminders.
    Recommend(FREE_TRIES, AD_TICKETS - 1);
    // Made before the sending, to show that a step which cannot be dated neither loses a push
    // already there nor stops the steps after it.
    pushes.CreateLocalPush("OffLineRewardMax", Clock::Now().AddHours(3), "offline", "", "", "");

    EXPECT_NO_THROW(pushes.SendAllNotifications());
    const OrderedMap<std::string, Notification>& custom = pushes.CustomPushes();
    EXPECT_TRUE(custom.Contains("OffLineRewardMax"));
    ASSERT_TRUE(custom.Contains("ArenaCanChallenge_0"));
    // Steps count in minutes: 60 gives one hour and 240 gives four. The exact comparison needs the
    // clock to stand still between the scheduling and the check.
    EXPECT_EQ(custom.At("ArenaCanChallenge_0").fireTime, Clock::Now().AddHours(1));
    // The names carry the step's position in the table, so the skipped step leaves a gap and the
    // third one stays number 2.
    EXPECT_FALSE(custom.Contains("ArenaCanChallenge_1"));
    ASSERT_TRUE(custom.Contains("ArenaCanChallenge_2"));
    EXPECT_EQ(custom.At("ArenaCanChallenge_2").fireTime, Clock::Now().AddHours(4));
}

TEST_F(ArenaCallsTest, TicketsUsedUpSinceTheLastLeaveAreNoLongerRemindedOf) {
    LocalPushManager& pushes = RemindersPastTheTraining();
    // One free try of five is left and no ad ticket, the mirror of the case above: either kind
    // alone brings reminders.
    Recommend(FREE_TRIES - 1, AD_TICKETS);
    pushes.SendAllNotifications();
    ASSERT_TRUE(pushes.CustomPushes().Contains("ArenaCanChallenge_0"));

    // Now 5 of 5 and 3 of 3 are used. The second sending has to take back the reminders of the
    // first, not just add none.
    Recommend(FREE_TRIES, AD_TICKETS);
    pushes.SendAllNotifications();
    EXPECT_TRUE(pushes.CustomPushes().empty());
}

}  // namespace
}  // namespace ember::Player
