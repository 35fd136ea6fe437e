/*
 * Checks when the blessing is offered and how the player's tracking consent is reported, rewarded
 * and announced. A fake service supplies the consent state and the backend's answer, and notes
 * which reports and routine restarts the rules ask for. Tests set the consent or the saved flags,
 * call the rules, then compare those notes and the notices shown.
 */
#include "player/rules/spirit_blessing/SpiritBlessingRules.h"
#include "player/rules/spirit_blessing/SpiritBlessingServices.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/MissionRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/EventRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t FIRST = 901;
constexpr int64_t BLESSING_POINT = 902;
constexpr int64_t LATER = 903;
constexpr int64_t UNORDERED = 904;

// Fake of the outside services. In these tests consent 0 stands for undecided and 3 for granted.
// An empty answer plays a backend that returned nothing.
struct Consent : SpiritBlessingServices {
    int consent = 0;
    std::optional<RespenseAppTrackingIsRewardDto> answer = RespenseAppTrackingIsRewardDto{.isRewarded = true};
    std::vector<bool> reports;
    std::vector<RoutineKind> restarted;

    // Notes only the kind and drops the routine, so no watching goes on in the background of a
    // test.
    void RestartRoutine(RoutineKind kind, Routine) override { restarted.push_back(kind); }
    int GetATTState() const override { return consent; }

    Task<std::optional<RespenseAppTrackingIsRewardDto>> RequestAppTrackingApproval(bool approval) override {
        reports.push_back(approval);
        co_return answer;
    }
};

class SpiritBlessingRulesTest : public PlayerTest {
protected:
    SpiritBlessingRulesTest() {
        PutRows(TableManager::TrainingMissionInfoTable(), {{.Id = FIRST, .MissionNo = 1},
                                                           {.Id = BLESSING_POINT, .MissionNo = 2},
                                                           {.Id = LATER, .MissionNo = 3},
                                                           {.Id = UNORDERED, .MissionNo = 9}});
        // Mission number 9 is left out of the order on purpose, to give UNORDERED a row but no
        // place in the sequence.
        Edit(shared.tutorialOrder, [](vantel::TutorialOrder& order) { order.tutorialOrders = {1, 2, 3}; });
        Edit(shared.spiritBlessingConstData, [](vantel::SpiritBlessingConstData& data) {
            data.clearTutorialID = static_cast<int>(BLESSING_POINT);
        });
    }

    Consent& consent = services.Install<SpiritBlessingServices, Consent>();
    SpiritBlessingRules& blessing = state.SpiritBlessing();

    // Makes the mission the current one and asks anew, so the calls in a test do not depend on
    // each other.
    bool IsOpenDuring(int64_t missionId) {
        records.curTrainingMission.MissionId = missionId;
        return state.SpiritBlessing().SpiritBlessingTutorialClearOpen();
    }
};

TEST_F(SpiritBlessingRulesTest, TheInvitationFollowsOnlyMissionsPastItsPoint) {
    EXPECT_FALSE(IsOpenDuring(0));
    EXPECT_FALSE(IsOpenDuring(FIRST));
    EXPECT_FALSE(IsOpenDuring(BLESSING_POINT));
    EXPECT_TRUE(IsOpenDuring(LATER));
    // Its number 9 is greater than the blessing's 2, yet the offer stays closed: what counts is
    // the place in the tutorial order, not the size of the number.
    EXPECT_FALSE(IsOpenDuring(UNORDERED));
}

TEST_F(SpiritBlessingRulesTest, AVisitToTheSettingsIsSaved) {
    ExpectChangesMarked([&] { state.SpiritBlessing().SetAttVisit(true); });
    EXPECT_TRUE(state.SpiritBlessing().GetAttVisit());
}

TEST_F(SpiritBlessingRulesTest, AGrantedConsentIsReportedAndItsRewardAnnounced) {
    // The rows are handed over by address, so they are kept in a local that lives through both
    // reward calls.
    const MailbundleManager::Rows bundles = SharedData().mailBundleData.Rows();
    MailbundleManager::InitMailBundleCache(&bundles);

    blessing.GetReward().Result();
    EXPECT_THAT(consent.reports, testing::ElementsAre(true));
    EXPECT_THAT(services.notices, testing::SizeIs(1));

    // The second call must add no notice, so the count stays at 1. An answer without a reward is
    // not announced.
    consent.answer->isRewarded = false;
    blessing.GetReward().Result();
    EXPECT_THAT(services.notices, testing::SizeIs(1));
}

TEST_F(SpiritBlessingRulesTest, ARefusalIsAnnouncedWhateverTheBackendSays) {
    // With no answer at all the refusal is still reported as false and the player still gets a
    // notice.
    consent.answer.reset();

    blessing.RunNotApproval();
    EXPECT_THAT(consent.reports, testing::ElementsAre(false));
    EXPECT_THAT(services.notices, testing::SizeIs(1));
}

TEST_F(SpiritBlessingRulesTest, TheConsentIsWatchedOnlyWhileNothingIsDecided) {
    blessing.GetSpiritBlessingReward();
    // Of the three calls only the first restarts the watch. Here consent is already granted; below
    // it is undecided again, but IsAttApply is set, and that alone is enough to stop it.
    consent.consent = 3;
    blessing.GetSpiritBlessingReward();
    consent.consent = 0;
    records.userSubDataInfo.IsAttApply = true;
    blessing.GetSpiritBlessingReward();

    EXPECT_THAT(consent.restarted, testing::ElementsAre(SpiritBlessingServices::RoutineKind::REWARD));
}

TEST_F(SpiritBlessingRulesTest, AVisitToTheSettingsIsRewardedAtTheNextStart) {
    consent.consent = 3;
    records.userSubDataInfo.IsAttVisit = true;

    // The granted consent and the saved visit together lead to the report at start. The visit flag
    // is cleared along with it, so the next start does not take the same visit for a new one.
    blessing.InitSpiritBlessing();
    EXPECT_THAT(consent.reports, testing::ElementsAre(true));
    EXPECT_FALSE(blessing.GetAttVisit());
    EXPECT_THAT(consent.restarted, testing::SizeIs(2));
}

}  // namespace
}  // namespace ember
