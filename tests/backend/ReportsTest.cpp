/*
 * Checks which reports of one player against another the server takes. A report passes through the
 * chat requests and comes back as a success code. The limits come from the published tables and
 * the day from the wall clock, so a test moves the clock to start a new day.
 */
#include "engine/base/Clock.h"
#include "sdk/cloud/chat/ChatRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int ABUSE = 1;

class BackendReportsTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // Reasons 1 and 2 are the ones on offer, so ABUSE is valid and the 7 used below is not.
        Publish("reportReasonData", R"([{"id": 1, "nameLmk": 945010}, {"id": 2, "nameLmk": 945011}])");
        Publish("reportConstantData", R"({"maxDailyReportLimit": 2})");
    }

    /// The success code of the report, 0 when the server took it.
    int Report(const TestPlayer& reporter, int targetId, int reason = ABUSE,
               const std::string& memo = "Spam") {
        return Await(CloudOf(reporter).Of<ChatRequests>().AsyncPostReportUser(targetId, reason, memo, {}))
            .successCode;
    }

    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
    const TestPlayer cid = SignUp("cid");
    const TestPlayer dan = SignUp("dan");
};

TEST_F(BackendReportsTest, AReportNeedsAnotherPlayerAnOfferedReasonAndAFewWords) {
    // Each row breaks one rule and keeps the others, so a refusal points to that rule.
    const struct {
        int target;
        int reason;
        std::string memo;
    } refused[] = {
        {ann.characterId, ABUSE, "Myself"},
        {999'999, ABUSE, "Nobody"},
        {bob.characterId, 7, "No such reason"},
        {bob.characterId, ABUSE, ""},
        {bob.characterId, ABUSE, std::string(1001, 'x')},
    };
    for (const auto& attempt : refused) {
        EXPECT_NE(Report(ann, attempt.target, attempt.reason, attempt.memo), 0) << attempt.memo.substr(0, 20);
    }
    // Still accepted after five refusals under a limit of two, so refused attempts do not use up
    // the day.
    EXPECT_EQ(Report(ann, bob.characterId, ABUSE, std::string(1000, 'x')), 0) << "a whole page";
}

TEST_F(BackendReportsTest, EachReporterHasItsOwnDayOfReports) {
    EXPECT_EQ(Report(ann, bob.characterId), 0);
    EXPECT_NE(Report(ann, bob.characterId), 0) << "the same player twice in a day";
    EXPECT_EQ(Report(cid, bob.characterId), 0) << "another reporter counts apart";
    // This is ann's second accepted report; the refused repeat did not count, and the next one
    // exceeds the limit of two.
    EXPECT_EQ(Report(ann, cid.characterId), 0);
    EXPECT_NE(Report(ann, dan.characterId), 0) << "past the daily limit";

    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(Report(ann, bob.characterId), 0);
}

}  // namespace
}  // namespace ember::backend
