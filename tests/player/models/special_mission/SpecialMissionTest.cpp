/*
 * Drives the special mission through its read, start, reward and extension requests and checks the
 * state the model derives from them. A test queues a JSON state, awaits the matching
 * SpecialMission call, and then reads the static model that the answer filled. Started and visited
 * marks and received items live in UserInfoManager, so the fixture makes one for each test. Since
 * every request path extends the path of the read, the order in which answers are queued matters.
 */
#include <gtest/gtest.h>

#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/special_mission/SpecialMission.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember::Player {
namespace {

using MissionType = SpecialMission::MissionType;

// The item of bundle 0, a plain item that is added to the inventory on receipt.
constexpr int64_t REWARD_ITEM = 101;

/// The special mission's model over its requests, with two reward steps.
class SpecialMissionTest : public SessionTest {
protected:
    // The reward rows are crossed on purpose: reward 2 has sort order 0 and pays bundle 0, reward
    // 1 has sort order 1 and pays bundle 1. A lookup by row position or reward id would pick the
    // wrong bundle.
    SpecialMissionTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"mailBundleData",
             R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"},
                                   {"id": 1, "isGroup": false,
                                    "bundle": "{\"itemId\": 4, \"itemCount\": 1, \"mailType\": 3}"}])"},
            {"specialMissionRewardData", R"([{"rewardId": 1, "rewardMailBundleId": 1, "sortOrder": 1},
                                             {"rewardId": 2, "rewardMailBundleId": 0, "sortOrder": 0}])"},
        }));
        LoadShippedTables();
        // Reads the bundles from the shared tables, so it has to follow SetShared.
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        // The model shows and hides the icon through the popup.
        MakePopupManagers();
        Make<UserInfoManager>();
    }

    /// The state with the first `cleared` missions cleared and the first `rewarded` rewards taken.
    std::string StateJson(int cleared, int rewarded, TimeSpan left, int extendCount = 0) const {
        std::string missions;
        std::string rewards;
        // Clears and takes from the front of the list. With cleared 2 and rewarded 1, missions 0
        // and 1 are cleared and only reward 0 is taken.
        for (int i = 0; i < SpecialMission::MISSION_TYPE_COUNT; ++i) {
            const std::string separator = i == 0 ? "" : ", ";
            const std::string id = std::to_string(i);
            missions += separator + R"({"missionId": )" + id + R"(, "isCleared": )" + Flag(i < cleared) + "}";
            rewards += separator + R"({"rewardId": )" + id + R"(, "isRewarded": )" + Flag(i < rewarded) + "}";
        }
        // The event began a day before now and ends `left` after it, so a negative span describes
        // an event whose time is already up. The extension limit is fixed at 2.
        return R"({"extendCount": )" + std::to_string(extendCount) + R"(, "extendCountLimit": 2, )" +
               R"("eventStartTime": ")" + ServerText(now - TimeSpan::FromDays(1)) +
               R"(", "eventEndTime": ")" + ServerText(now + left) + R"(", "mission": [)" + missions +
               R"(], "missionReward": [)" + rewards + "]}";
    }

    static std::string Flag(bool value) { return value ? "true" : "false"; }

    // Queues a state and reads it at once. A later call replaces the earlier state, since the
    // newest matching answer is the one given.
    void Load(int cleared, int rewarded, TimeSpan left, int extendCount = 0) {
        network->Answer("/special-mission/7", StateJson(cleared, rewarded, left, extendCount));
        Await(SpecialMission::AsyncGet({}));
    }

    // Taken once when the fixture is made, so the start and end of one state are measured from the
    // same moment.
    DateTime now = TimeManager::ServerTimeKstNow();
    const TimeSpan day = TimeSpan::FromDays(1);
};

TEST_F(SpecialMissionTest, ARewardWaitsWhileMoreMissionsAreClearedThanRewardsTaken) {
    // Four cleared and four taken leave nothing waiting. GetAllClearReward already holds here, so
    // it does not depend on the fifth mission.
    Load(4, 4, day);
    EXPECT_TRUE(SpecialMission::HasInit());
    EXPECT_FALSE(SpecialMission::CanGetReward());
    EXPECT_TRUE(SpecialMission::GetAllClearReward());
    // The fifth mission is cleared but its reward is not taken, which keeps the event open. Taking
    // it below ends the event even though a day is left.
    Load(5, 4, day);
    EXPECT_TRUE(SpecialMission::CanGetReward());
    EXPECT_FALSE(SpecialMission::IsEventEnd());
    Load(5, 5, day);
    EXPECT_TRUE(SpecialMission::GetRewardAllRecevie());
    EXPECT_TRUE(SpecialMission::IsEventEnd());
}

TEST_F(SpecialMissionTest, OnlyATimeFullyUpMayBeExtendedAndTheLastExtensionEndsTheEvent) {
    struct Case {
        TimeSpan left;
        int extendCount;
        bool canExtend;
        bool ended;
    };
    // With the limit at 2, one used extension leaves one more once the time is up, while two used
    // ones end the event. Half a second is still time left, although it would read as 0 in whole
    // seconds. A full day left neither allows an extension nor ends the event.
    const Case cases[] = {
        {TimeSpan::Zero() - day, 1, true, false},
        {TimeSpan::FromSeconds(0.5), 1, false, false},
        {TimeSpan::Zero() - day, 2, false, true},
        {day, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left.TotalSeconds()) + " s left, " + std::to_string(c.extendCount));
        // One mission is cleared and no reward taken, so the event cannot end through its rewards
        // and the time alone decides.
        Load(1, 0, c.left, c.extendCount);
        EXPECT_EQ(SpecialMission::CanExtendTimeLimit(), c.canExtend);
        EXPECT_EQ(SpecialMission::IsEventEnd(), c.ended);
    }
}

TEST_F(SpecialMissionTest, TheRedDotShowsBeforeTheFirstVisitAndThenOnlyForAReward) {
    // No reward waits at one cleared and one taken, so the dot comes from the missing visit mark
    // alone. Once that is set, it takes a second cleared mission to bring the dot back.
    Load(1, 1, day);
    EXPECT_TRUE(SpecialMission::GetReddotState());
    UserInfoManager::Instance().Flags().SetCheckVisitSpecialMission(true);
    EXPECT_FALSE(SpecialMission::GetReddotState());
    Load(2, 1, day);
    EXPECT_TRUE(SpecialMission::GetReddotState());
}

TEST_F(SpecialMissionTest, MissingFlagsAndIndexesReadAsNotDone) {
    // Nothing has been read yet, so there are no flags to look in, and the checks must answer
    // false instead of failing.
    EXPECT_FALSE(SpecialMission::IsClearCheck(MissionType::Account));
    EXPECT_FALSE(SpecialMission::IsRewardCheck(0));
    EXPECT_FALSE(SpecialMission::GetAllClearReward());
    // Every flag is set in this state. The false answers below therefore come from the indexes,
    // one before the start and one past the end.
    Load(5, 5, day);
    EXPECT_FALSE(SpecialMission::IsClearCheck(-1));
    EXPECT_FALSE(SpecialMission::IsRewardCheck(SpecialMission::MISSION_TYPE_COUNT));
}

TEST_F(SpecialMissionTest, ARefusedStartReadsTheMissionInsteadAndARefusedReadKeepsWhatWasRead) {
    // The newest route that a URL contains answers it, so the read goes first.
    network->Answer("/special-mission/7", StateJson(1, 0, day));
    network->Answer("/special-mission/7/start", R"({"successCode": 3})");
    Await(SpecialMission::AsyncStart());
    // Gives the read that follows the refused start time to be sent and answered.
    StepSeconds(1);
    ExpectLastSent("GET /special-mission/7");
    EXPECT_TRUE(SpecialMission::HasInit());
    // The started mark belongs to an accepted start, so the fallback read must not set it.
    EXPECT_FALSE(UserInfoManager::Instance().Flags().GetCheckSpecialMissionStart());

    // The refusal carries no missions. The one cleared mission must survive from the earlier read.
    network->Answer("/special-mission/7", R"({"successCode": 1})");
    Await(SpecialMission::AsyncGet({}));
    EXPECT_TRUE(SpecialMission::HasInit());
    EXPECT_EQ(SpecialMission::ClearedCount(), 1);
}

TEST_F(SpecialMissionTest, AReadRefusedBeforeAnyAnsweredLeavesNoMission) {
    // With no earlier state to keep, a refusal must not leave an empty mission that counts as
    // loaded.
    network->Answer("/special-mission/7", R"({"successCode": 1})");
    Await(SpecialMission::AsyncGet({}));
    EXPECT_FALSE(SpecialMission::HasInit());
}

TEST_F(SpecialMissionTest, AStartMarksTheMissionStartedAndPostsAnEmptyBody) {
    network->Answer("/special-mission/7/start", StateJson(0, 0, day));
    Await(SpecialMission::AsyncStart());
    // The answer to the start already holds the whole state, so no read follows and the POST
    // remains the last request.
    ExpectLastSent("POST /special-mission/7/start", "{}");
    EXPECT_TRUE(SpecialMission::HasInit());
    EXPECT_TRUE(UserInfoManager::Instance().Flags().GetCheckSpecialMissionStart());
}

TEST_F(SpecialMissionTest, TheRewardAddsOnlyPlainItemsAndReloadsTheState) {
    Load(1, 0, day);
    // Queued before the reward's answer, whose longer path also contains this one. In the other
    // order this state would answer the reward request too.
    network->Answer("/special-mission/7", StateJson(1, 1, day));
    network->Answer("/special-mission/7/receive/reward",
                    R"({"receivedBundles": [{"itemId": 101, "itemCount": 5, "mailType": 0},
                                            {"itemId": 4, "itemCount": 1, "mailType": 3}]})");
    bool called = false;
    Await(SpecialMission::AsyncGetReward([&called] { called = true; }));
    EXPECT_TRUE(called);
    // Item 101 has mail type 0 and is counted. Item 4 has mail type 3, so its count stays at 0.
    EXPECT_EQ(UserInfoManager::Instance().Items().GetItemCount(REWARD_ITEM), Decimal(5));
    EXPECT_EQ(UserInfoManager::Instance().Items().GetItemCount(4), Decimal(0));
    // The reward's own answer holds no missions. This can only be false because the state with one
    // reward taken was read again.
    EXPECT_FALSE(SpecialMission::CanGetReward());
}

TEST_F(SpecialMissionTest, ARefusedExtensionKeepsTheStateAndSkipsTheCallback) {
    // The time is up and one of two extensions is used, so the model allows the request and the
    // refusal comes from the server alone.
    Load(1, 0, TimeSpan::Zero() - day, 1);
    network->Answer("/special-mission/7/extend", R"({"successCode": 2})");
    bool called = false;
    Await(SpecialMission::AsyncExtendTimeLimit([&called] { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(SpecialMission::ExtendCount(), 1);
    EXPECT_TRUE(SpecialMission::CanExtendTimeLimit());

    // An accepted extension answers with a whole new state, from which the count of 2 is taken.
    network->Answer("/special-mission/7/extend", StateJson(1, 0, day, 2));
    Await(SpecialMission::AsyncExtendTimeLimit([&called] { called = true; }));
    ExpectLastSent("POST /special-mission/7/extend", "{}");
    EXPECT_TRUE(called);
    EXPECT_EQ(SpecialMission::ExtendCount(), 2);
}

TEST_F(SpecialMissionTest, AStepsRewardIsTheFirstEntryOfTheBundleOfItsSortOrder) {
    // The argument is the sort order: step 0 is reward 2 with bundle 0, and step 1 is reward 1
    // with bundle 1. No row has sort order 2, so that step has no value.
    EXPECT_EQ(SpecialMission::GetRewardMailBundle(0)->itemId, 101);
    EXPECT_EQ(SpecialMission::GetRewardMailBundle(1)->mailType, 3);
    EXPECT_FALSE(SpecialMission::GetRewardMailBundle(2).has_value());
}

}  // namespace
}  // namespace ember::Player
