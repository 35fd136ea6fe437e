/*
 * Checks the spirit blessing invitation and the device's tracking question behind it, from a tap
 * on a button to the request that reports the answer. The first fixture covers the invitation: a
 * lone confirm button on the first offer, yes and no on a repeated one. The second makes the
 * virtual device ask about tracking, so confirming leads to a prompt whose answer sets the consent
 * state and is sent to the server. Preferences and the device outlive a single test, so that
 * fixture clears the preferences at its start and lowers the device's flag at its end.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "player/models/spirit_blessing/SpiritBlessing.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/spirit_blessing/SpiritBlessingRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/spirit_blessing/UISpiritBlessingPopup.h"
#include "screens/spirit_blessing/UITrackingPromptPopup.h"
#include "services/ads/AdsManager.h"
#include "services/ads/TrackingConsentPrompt.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* UPLOAD_URL = "/character/7/data/common/string";
constexpr double ANSWER_SECONDS = 1;
constexpr const char* APPROVAL_URL = "/app-tracking-approval/7/update";

/// The tracking invitation, in both of its forms.
class UISpiritBlessingPopupTest : public PanelSessionTest<UISpiritBlessingPopup> {
protected:
    // The call back counts into the fixture, so a test can tell no call, one call and two calls
    // apart.
    void Open(bool isReOpen) {
        PushPanel<UISpiritBlessingPopup>()->SetUI(isReOpen, [this] { ++calls; });
        Step();
    }

    static void Tap(std::string_view button) { Below(button)->GetComponent<Button>()->clicked.Emit(); }
    static bool IsOpen() { return UIPanelStackManager::Instance().Contains(Popup()); }

    int calls = 0;
};

TEST_F(UISpiritBlessingPopupTest, TheFirstOfferConfirmsAloneAndClosesWithoutACallBack) {
    // The call back is empty, so confirming has to close the popup without trying to call it.
    PushPanel<UISpiritBlessingPopup>()->SetUI(false, {});
    Step();
    EXPECT_TRUE(IsShown("_ButtonConfirm"));
    EXPECT_FALSE(IsShown("_ButtonYES"));
    EXPECT_FALSE(IsShown("_ButtonNO"));
    // The time of the showing is recorded on opening, before any button is tapped.
    EXPECT_TRUE(user->Records().userSubDataInfo.LastShowSpiritBlessingTime.has_value());

    Tap("_ButtonConfirm");
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UISpiritBlessingPopupTest, TheBackKeyLeavesItOpen) {
    Open(false);
    Input::InjectKey(Input::Key::Back);
    // An injected key is handled in the next frame, so without this step the checks would pass
    // with the key unread.
    Step();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(calls, 0);
}

TEST_F(UISpiritBlessingPopupTest, ARepeatedOfferRefusedClosesAndCallsBack) {
    Open(true);
    EXPECT_FALSE(IsShown("_ButtonConfirm"));
    Tap("_ButtonNO");
    // A refusal has nothing to upload, so a single frame is enough for the popup to close and call
    // back.
    Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(calls, 1);
}

TEST_F(UISpiritBlessingPopupTest, YesClosesOnlyOnceTheVisitIsUploaded) {
    // Yes uploads the player's data, which needs a save manager in place.
    Make<SaveLoadManager>();
    Open(true);
    network->Answer(UPLOAD_URL, R"({"saveToken":"next","integratedSaveCount":2})");
    Tap("_ButtonYES");
    // The visit is marked at the tap itself, while closing and calling back wait for the server's
    // answer.
    EXPECT_TRUE(user->Records().userSubDataInfo.IsAttVisit);
    EXPECT_TRUE(IsOpen()) << "the upload is still on its way";

    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(network->Sent(UPLOAD_URL).empty());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(calls, 1);
}

TEST_F(UISpiritBlessingPopupTest, TwoTapsOfYesBeforeTheUploadCallBackOnce) {
    Make<SaveLoadManager>();
    Open(true);
    network->Answer(UPLOAD_URL, R"({"saveToken":"next","integratedSaveCount":2})");
    Tap("_ButtonYES");
    // No time is stepped between the taps, so the second finds the first upload still under way
    // and must not add a call back of its own.
    Tap("_ButtonYES");
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(calls, 1);
}

TEST_F(UISpiritBlessingPopupTest, ARefusedUploadAfterYesSaysSoAndLeavesTheOfferToAnswerAgain) {
    // As the game sets it, a failed upload is tried again later rather than ending the play at once.
    const Ref<SaveLoadManager> saves = Make<SaveLoadManager>();
    saves->SetSaveFailedDelayCount(3);
    saves->SetSaveFailedDelay(60);
    Open(true);
    // The request itself fails here with HTTP status 500, whatever its body says.
    network->Answer(UPLOAD_URL, "{}", 500);
    Tap("_ButtonYES");
    StepSeconds(ANSWER_SECONDS);
    ASSERT_FALSE(network->Sent(UPLOAD_URL).empty());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(IsOpen());
    // The caller is not told of an answer, since the player can still give one.
    EXPECT_EQ(calls, 0);

    network->Answer(UPLOAD_URL, R"({"saveToken":"next","integratedSaveCount":2})");
    // The guard against a second tap has to be lifted after a failure, or this tap would do
    // nothing and the popup could not be closed with yes.
    Tap("_ButtonYES");
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(calls, 1);
}

/// On a device that asks whether the game may track the player, which has not asked yet.
class UITrackingPromptTest : public UISpiritBlessingPopupTest {
protected:
    UITrackingPromptTest() {
        // An answer kept from an earlier test would make the device count as having asked already.
        Preferences::DeleteAll();
        TheDevice().hasTrackingPrompt = true;
        // The game starts its ads service long before any invitation.
        AdsManager::Instance();
    }
    // The device is shared with the tests of the base fixture, one of which counts on a device
    // without the prompt.
    ~UITrackingPromptTest() override { TheDevice().hasTrackingPrompt = false; }

    // A cast to a reference throws std::bad_cast when the current device is of another type, so
    // there is no null to check for.
    static VirtualDevice& TheDevice() { return dynamic_cast<VirtualDevice&>(Device::Current()); }
    static int Consent() { return AdsManager::Instance().GetATTState(); }

    static bool IsPromptOpen() {
        const Ref<UITrackingPromptPopup> prompt = UIManagedPanel::Get<UITrackingPromptPopup>();
        // The prompt may not have been created yet, so the reference is tested before it is
        // followed.
        return prompt && UIPanelStackManager::Instance().Contains(*prompt);
    }

    /// Confirms the first offer and answers the device's question.
    void ConfirmAndAnswer(const char* answer) {
        Open(false);
        Tap("_ButtonConfirm");
        StepSeconds(ANSWER_SECONDS);
        // A failed ASSERT leaves this helper alone; the test that called it still runs on.
        ASSERT_TRUE(IsPromptOpen());
        Input::InjectKey(Input::Key::Back);
        Step();
        ASSERT_TRUE(IsPromptOpen()) << "only an answer closes it";
        UIManagedPanel::Get<UITrackingPromptPopup>()
            ->GetNode()
            .FindDescendant(answer)
            ->GetComponent<Button>()
            ->clicked.Emit();
        StepSeconds(ANSWER_SECONDS);
    }

    // Looks for the bare word anywhere in the body, so one matching request is enough. It holds as
    // long as the body carries no other true or false.
    bool SentApproval(bool approval) const {
        for (const HttpRequest& request : network->Sent(APPROVAL_URL)) {
            if (request.body.find(approval ? "true" : "false") != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(UITrackingPromptTest, AnAllowedTrackingIsAppliedAndReportedForTheBlessing) {
    network->Answer(APPROVAL_URL, R"({"successCode": 0, "isRewarded": true})");
    // Read before the invitation opens, to show that the later AUTHORIZED comes from the player's
    // answer.
    EXPECT_EQ(Consent(), TrackingConsentPrompt::NOT_ASKED);
    ConfirmAndAnswer("allowBtn");
    EXPECT_FALSE(IsPromptOpen());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Consent(), TrackingConsentPrompt::AUTHORIZED);
    EXPECT_TRUE(user->Records().userSubDataInfo.IsAttApply);
    EXPECT_TRUE(SentApproval(true));
    EXPECT_EQ(network->Sent(APPROVAL_URL).size(), 1u);
}

TEST_F(UITrackingPromptTest, ARefusalIsReportedAndTheDeviceDoesNotAskAgain) {
    network->Answer(APPROVAL_URL, R"({"successCode": 0, "isRewarded": false})");
    ConfirmAndAnswer("denyBtn");
    EXPECT_EQ(Consent(), TrackingConsentPrompt::DENIED);
    EXPECT_TRUE(SentApproval(false));
    EXPECT_EQ(LastNotice(), "The spirits will not bless you without your consent.");
    EXPECT_FALSE(user->Records().userSubDataInfo.IsAttApply);

    // The invitation opens a second time after the denial. Confirming it now closes it without a
    // prompt, and the number of reports stays at 1.
    Open(false);
    Tap("_ButtonConfirm");
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(IsPromptOpen());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(network->Sent(APPROVAL_URL).size(), 1u) << "nothing more to report";
}

TEST_F(UITrackingPromptTest, AfterLoadingTheFirstOfferIsMadeWhileTheContentIsOpen) {
    Player::SpiritBlessing::LoadingEndOpenSpiritBlessingUI({});
    Step();
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(IsShown("_ButtonConfirm"));
    // Takes the invitation off, or the check for an empty stack at the end would fail on this
    // first one.
    PopPanel();

    // A copy of the shared locks with one flag raised, so the other contents stay as the tables
    // have them.
    vantel::ContentsLock locks = *SharedData().contentsLock;
    locks.spiritBlessing = true;
    user->Contents().SetContentsLockData(locks);
    // While the content is locked, the call returns false and opens nothing.
    EXPECT_FALSE(Player::SpiritBlessing::ShowSpiritBlessingUI(false, {}));
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UISpiritBlessingPopupTest, ADeviceWithoutThePromptCountsAsAllowedAndNeverAsks) {
    EXPECT_EQ(AdsManager::Instance().GetATTState(), TrackingConsentPrompt::AUTHORIZED);
    bool answered = false;
    TrackingConsentPrompt::Request([&answered] { answered = true; });
    // No step lies between the request and this check: without a prompt, the call back runs within
    // the call itself.
    EXPECT_TRUE(answered);
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

// The game invites twice at a start, after the tutorial and after the loading: the second invitation comes
// while the player reads the device's question that the first one asked.
TEST_F(UITrackingPromptTest, AnInvitationAgainWhileTheDeviceAsksLeavesTheQuestionToThePlayer) {
    // No call back: the invitation is still open when the test ends, and closes with the fixture.
    PushPanel<UISpiritBlessingPopup>()->SetUI(false, {});
    Step();
    Tap("_ButtonConfirm");
    StepSeconds(ANSWER_SECONDS);
    ASSERT_TRUE(IsPromptOpen());

    // The second invitation comes while the first question is still open. It must neither close
    // the prompt nor settle the consent in the player's place.
    Player::SpiritBlessing::LoadingEndOpenSpiritBlessingUI({});
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(IsPromptOpen());
    EXPECT_EQ(Consent(), TrackingConsentPrompt::NOT_ASKED) << "the player has answered nothing";
}

// The gift comes with the report alone, which the invitation does not send again once the tracking is
// applied.
TEST_F(UITrackingPromptTest, AnAllowedTrackingWhoseReportIsRefusedSaysSoAndReportsAtTheNextStart) {
    network->Answer(APPROVAL_URL, R"({"successCode": 5})");
    ConfirmAndAnswer("allowBtn");
    // The consent belongs to the device and stands even though the server refused the report of
    // it.
    ASSERT_EQ(Consent(), TrackingConsentPrompt::AUTHORIZED);
    ASSERT_TRUE(SentApproval(true));
    EXPECT_EQ(LastNotice(),
              "The spirits could not be reached just now. They will be asked again at the next start.");

    network->Answer(APPROVAL_URL, R"({"successCode": 0, "isRewarded": true})");
    // Stands for the next start of the game, which finds the tracking allowed but its report not
    // yet accepted.
    user->SpiritBlessing().InitSpiritBlessing();
    StepSeconds(ANSWER_SECONDS);
    // The refused report and the repeated one.
    EXPECT_EQ(network->Sent(APPROVAL_URL).size(), 2u);

    // A further start sends nothing, as the last report was accepted; the count stays at 2.
    user->SpiritBlessing().InitSpiritBlessing();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(APPROVAL_URL).size(), 2u) << "the server has heard";
}

}  // namespace
}  // namespace ember
