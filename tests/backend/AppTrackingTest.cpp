/*
 * Checks the record of a player's answers to the app tracking question through the client's own
 * requests. Each test reports answers for one signed-up player, moves the clock between them and
 * then compares the stored record and the number of mails.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "sdk/cloud/app_tracking/AppTrackingRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

/// The tracking choice as the server keeps it: each refusal counted, the first approval rewarded by mail.
class BackendAppTrackingTest : public BackendTest {
protected:
    // The player below is a member and signs up before this body runs, so the tables are published
    // to a backend that already has her. The reward names bundle 0, a real id that must not be
    // taken for none.
    BackendAppTrackingTest() {
        Publish("mailBundleData", R"([{"id": 0, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"}])");
        Publish("appTrackingApprovalRewardData", R"({"rewardMailBundleId": 0})");
    }

    // Built anew for each call from the player's cloud access, so the tests hold no request object
    // between steps.
    AppTrackingRequests Tracking() { return CloudOf(ann).Of<AppTrackingRequests>(); }
    RespenseAppTrackingIsRewardDto Report(bool approval) {
        return Await(Tracking().RequestAppTrackingApproval(approval, {}));
    }
    RespenseAppTrackingApprovalDto Record() { return Await(Tracking().AsyncAppTrackingApproval({})); }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendAppTrackingTest, RefusalsAreCountedAndOnlyTheFirstApprovalIsRewarded) {
    const RespenseAppTrackingApprovalDto fresh = Record();
    EXPECT_EQ(fresh.successCode, 0);
    EXPECT_EQ(fresh.rejectCount, 0);
    EXPECT_EQ(fresh.approvalTime, "");

    // Only the difference to this count matters, so mail that a new character already has does no
    // harm.
    const size_t mails = MailCountOf(ann);
    EXPECT_FALSE(Report(false).isRewarded);
    const std::string firstRefusal = Record().firstRejectTime;
    // Without this hour the first and the last refusal could carry the same time, and the checks
    // below could not tell them apart.
    WallClock().Advance(TimeSpan::FromHours(1));
    EXPECT_FALSE(Report(false).isRewarded);
    const RespenseAppTrackingApprovalDto refused = Record();
    EXPECT_EQ(refused.rejectCount, 2);
    EXPECT_EQ(refused.firstRejectTime, firstRefusal);
    EXPECT_NE(refused.lastRejectTime, firstRefusal);
    EXPECT_EQ(MailCountOf(ann), mails);

    const RespenseAppTrackingIsRewardDto approved = Report(true);
    EXPECT_EQ(approved.successCode, 0);
    EXPECT_TRUE(approved.isRewarded);
    EXPECT_EQ(MailCountOf(ann), mails + 1);
    // A repeated approval is accepted as an answer but pays nothing more.
    EXPECT_FALSE(Report(true).isRewarded) << "once a character";
    EXPECT_EQ(MailCountOf(ann), mails + 1);
    const RespenseAppTrackingApprovalDto record = Record();
    EXPECT_NE(record.rewardedTime, "");
    EXPECT_NE(record.approvalTime, "");
}

}  // namespace
}  // namespace ember::backend
