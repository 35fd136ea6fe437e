/*
 * Runs the friend invitation panel against a scripted network: a test sets the answer for a URL,
 * acts on the panel, lets time pass, then reads the rows, notices and count of requests sent. The
 * status answer fills the panel, receipts move the last received reward forward, and links are
 * sent from a popup above it. Answers have to be set before the time step in which they are due.
 * Several tests close a panel or popup while a request is still under way, to check that a late
 * answer neither speaks up nor blocks the next opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/options/OptionManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Unicode.h"
#include "engine/widgets/Image.h"
#include "screens/friend_invite/UIFriendInvitePanel.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr const char* STATUS_URL = "/invitation/";
constexpr const char* LINK_URL = "/link/invite-code";
constexpr const char* RECEIVE_URL = "/receive/reward";
// Held in capitals, so that its lower case form is a different string that still has to count as
// the user's own code.
constexpr const char* OWN_CODE = "EMBER000007";
constexpr TextId GOAL_TEXT{15474};
constexpr TextId NOTHING_TO_RECEIVE_TEXT{12086};
constexpr TextId RECEIVED_TEXT{12219};
constexpr TextId LINKED_TEXT{21912};
constexpr TextId OWN_CODE_TEXT{21913};
constexpr TextId ALREADY_LINKED_TEXT{21914};
constexpr TextId NO_SUCH_CODE_TEXT{21915};
constexpr TextId TOO_LATE_TEXT{21916};
constexpr TextId REFUSED_TEXT{11375};

/// Three rewards, for one, two and five friends.
const vantel::ShippedSharedTables::JsonByKey TRACK = {
    {"friendInviteRewardData", R"([{"id": 0, "goalAmount": 1, "mailBundleIds": []},
                                   {"id": 1, "goalAmount": 2, "mailBundleIds": []},
                                   {"id": 2, "goalAmount": 5, "mailBundleIds": []}])"},
};

// What the server says of the user. The defaults are a newcomer who may still enter a code: nobody
// invited, nothing received, not linked and three days left.
struct Status {
    int invited = 0;
    // The id of a reward, not its goal: ids start at 0, so -1 means that none was received, and 1
    // means that the rewards for one and two friends were.
    int lastReceived = -1;
    bool linked = false;
    // May be a fraction for a deadline seconds away, or negative for one that has passed.
    double daysToDeadline = 3;
};

class UIFriendInvitePanelTest : public PanelSessionTest<UIFriendInvitePanel> {
protected:
    // The track is a parameter so that a derived fixture can run the same helpers on another list
    // of rewards.
    explicit UIFriendInvitePanelTest(const vantel::ShippedSharedTables::JsonByKey& track = TRACK)
        : PanelSessionTest(track) {
        // The dot checks need the red dot system on, so the option is set before a test opens the
        // panel.
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    }

    static std::string Json(const Status& status) {
        // Server time here is Korean time, nine hours ahead of UTC, so nine hours are taken off to
        // write the limit in UTC: 09:00 becomes 00:00 of the same day.
        const DateTime limit = TimeManager::ServerTimeKstNow().AddHours(-9).AddDays(status.daysToDeadline);
        return R"({"inviteCode": ")" + std::string(OWN_CODE) + R"(", "alreadyLinked": )" +
               (status.linked ? "true" : "false") + R"(, "linkLimitDate": ")" + limit.ToString("o") +
               R"(", "invitedCount": )" + std::to_string(status.invited) + R"(, "lastReceivedRewardId": )" +
               std::to_string(status.lastReceived) + "}";
    }

    void Open(const Status& status) {
        // The answer is set before the panel opens, since opening is what asks for the status;
        // half a second then lets it arrive and be drawn.
        network->Answer(STATUS_URL, Json(status));
        UIFriendInvitePanel::Open();
        StepSeconds(0.5);
    }

    /// The row of the reward for that many friends.
    static const Node* Row(int goal) {
        // Rows are found by their title as shown to the player, not by their place in the list,
        // because the list may reuse its rows or leave some undrawn.
        const std::string title = Localization::Dev(GOAL_TEXT, goal);
        for (const auto* row : Popup().GetNode().GetComponentsInChildren<UIFriendInviteRewardSlot>()) {
            const Node* text = row->GetNode().FindDescendant("_textTitle");
            // A row out of view may still hold a title, so it only counts while it is active;
            // without a match the result is null.
            if (row->GetNode().ActiveInHierarchy() && text->GetComponent<Text>()->GetText() == title) {
                return &row->GetNode();
            }
        }
        return nullptr;
    }

    static bool RowShows(int goal, std::string_view part) {
        // A goal with no visible row gives false, so a check that a part is hidden also holds when
        // the row itself is not drawn.
        const Node* row = Row(goal);
        return row && row->FindDescendant(part)->ActiveInHierarchy();
    }

    /// Whether the button shows its on look, which it takes when its action is offered.
    static bool LooksOn(std::string_view name) {
        const UIButton& button = *Below(name)->GetComponent<UIButton>();
        // The button is on when its sprite is anything but the one named for its off look.
        return button.TargetImage->GetSprite().Name() != button.TabOffSpriteName;
    }

    /// Lit, and in view: a dot whose node stays off shows nothing however it is lit.
    static bool ReceiveDotIsOn() {
        const Node& dot = *Below("receiveDot");
        return dot.GetComponent<UIReddot>()->IsRedDotOn() && dot.ActiveInHierarchy();
    }

    /// The rows whose receive flash is in view.
    static int Flashes() {
        int shown = 0;
        for (const UIFxRectangle* flash : Popup().GetNode().GetComponentsInChildren<UIFxRectangle>()) {
            shown += flash->GetNode().ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }

    void Link(const std::string& code) {
        // The popup has to be open before the code is posted, and the step lets it appear. The
        // half second afterwards covers the answer to the link and the status call that follows
        // it.
        Popup().OnClickInputFriendCode();
        Step();
        Popup().PostLinkFriend(code);
        StepSeconds(0.5);
    }
};

TEST_F(UIFriendInvitePanelTest, TheCodeShowsAndACodeMayBeEnteredOnlyUnlinkedBeforeTheDeadline) {
    struct Case {
        Status status;
        bool canEnter;
    };
    // One case that allows the entry, and one for each reason that forbids it on its own: a link
    // already made, and a deadline a day past.
    const std::vector<Case> cases{
        {{}, true},
        {{.linked = true}, false},
        {{.daysToDeadline = -1}, false},
    };
    for (const Case& c : cases) {
        Open(c.status);
        EXPECT_EQ(TextOf("_textInviteCode"), OWN_CODE);
        EXPECT_FALSE(IsShown("_goLoading"));
        EXPECT_EQ(IsShown("_buttonInputFriendCode"), c.canEnter) << c.status.daysToDeadline;
        // The panel is closed after each case so that the next one opens afresh and asks for its
        // own status.
        UIPanelStackManager::Instance().PopPanel();
        Step();
    }
}

TEST_F(UIFriendInvitePanelTest, TheCodeEntryGoesWhenTheDeadlinePassesWithThePanelOpen) {
    constexpr double SECONDS_TO_DEADLINE = 5;
    // 5 / 86400 of a day is five seconds. Opening uses up half a second, so the entry is still
    // there at the first check, and ten more seconds carry the clock well past the deadline.
    Open({.daysToDeadline = SECONDS_TO_DEADLINE / 86400});
    EXPECT_TRUE(IsShown("_buttonInputFriendCode"));
    StepSeconds(SECONDS_TO_DEADLINE * 2);
    EXPECT_FALSE(IsShown("_buttonInputFriendCode"));
}

TEST_F(UIFriendInvitePanelTest, AFailedFirstStatusSaysSoAndGoesBack) {
    // A refusal carries only its code and none of the status fields, so the panel has nothing to
    // show and leaves the stack.
    network->Answer(STATUS_URL, R"({"successCode": 1})");
    UIFriendInvitePanel::Open();
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), Localization::Dev(REFUSED_TEXT));
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
}

// The panel asks for the status again after every link; a refusal then looks as a refused opening does.
TEST_F(UIFriendInvitePanelTest, AFailedStatusAfterALinkShowsTheLoadingAgain) {
    Open({});
    // The link itself is refused here, and the status is asked for even so. Both answers are set
    // before the link, as both calls happen within its half second.
    network->Answer(LINK_URL, R"({"successCode": 4})");
    network->Answer(STATUS_URL, R"({"successCode": 1})");
    Link("EMBER000042");
    EXPECT_TRUE(IsShown("_goLoading"));
    EXPECT_FALSE(IsShown("_goWrap"));
}

TEST_F(UIFriendInvitePanelTest, EachOpeningHidesTheLastStatusUntilTheNewOneArrives) {
    Open({});
    UIPanelStackManager::Instance().PopPanel();
    // Set only after the first opening has had its answer, so that the panel has an old status
    // which it could wrongly show while the second request hangs.
    network->Stall(STATUS_URL);
    UIFriendInvitePanel::Open();
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("_goLoading"));
    EXPECT_FALSE(IsShown("_goWrap"));
    EXPECT_EQ(TextOf("_textInviteCode"), "");
}

// The answer of an opening left before it came belongs to that opening: the next one reads its own status
// once the line is free, rather than wait on an answer that it never hears.
TEST_F(UIFriendInvitePanelTest, AnOpeningAfterOneLeftBeforeItsAnswerShowsTheStatus) {
    constexpr double PAST_THE_TIME_OUT_SECONDS = 120;
    network->Stall(STATUS_URL);
    UIFriendInvitePanel::Open();
    StepSeconds(0.5);
    UIPanelStackManager::Instance().PopPanel();
    Step();

    // The stalled request is still under way at this point, so the new status only comes once that
    // one has timed out.
    Open({});
    StepSeconds(PAST_THE_TIME_OUT_SECONDS);
    // One request from the opening that was left and one from this one: the second opening neither
    // shares the first call nor asks more than once.
    ASSERT_EQ(network->Sent(STATUS_URL).size(), 2U);
    EXPECT_TRUE(IsShown("_goWrap"));
    EXPECT_EQ(TextOf("_textInviteCode"), OWN_CODE);
}

// A receipt or a link whose panel was left before its answer leaves the next opening free to ask again.
TEST_F(UIFriendInvitePanelTest, AReceiptOrALinkLeftUnansweredByACloseLetsTheNextOpeningAskAgain) {
    constexpr double PAST_THE_TIME_OUT_SECONDS = 120;
    // Asks once with no answer coming, closes everything, waits out the stalled call, then asks
    // again from a new opening. Two requests at the end mean that the first did not leave the
    // panel believing it was still busy.
    const auto leaveUnanswered = [this](const char* url, const std::function<void()>& ask) {
        // Two friends make the first two rewards receivable, without which a tap on receive would
        // send nothing.
        Open({.invited = 2});
        network->Stall(url);
        ask();
        StepSeconds(0.5);
        UIPanelStackManager::Instance().PopPanelAll();
        StepSeconds(PAST_THE_TIME_OUT_SECONDS);
        network->Answer(url, R"({"successCode": 4})");
        Open({.invited = 2});
        ask();
        StepSeconds(0.5);
    };
    leaveUnanswered(RECEIVE_URL, [] { Popup().OnClickReceiveReward(); });
    EXPECT_EQ(SentTo(RECEIVE_URL), 2U);
    // Requests are counted by URL, so the receipts sent above do not add to the links counted
    // here.
    leaveUnanswered(LINK_URL, [this] {
        Popup().OnClickInputFriendCode();
        Step();
        Popup().PostLinkFriend("EMBER000042");
    });
    EXPECT_EQ(SentTo(LINK_URL), 2U);
}

TEST_F(UIFriendInvitePanelTest, RowsReachedByTheCountCanBeReceivedAndOnlyTheNextOneCounts) {
    // Two friends reach the goals 1 and 2 but not 5, so two rows can be received in one go.
    Open({.invited = 2});
    EXPECT_TRUE(RowShows(1, "_canGet"));
    EXPECT_TRUE(RowShows(2, "_canGet"));
    EXPECT_FALSE(RowShows(5, "_canGet"));
    EXPECT_TRUE(RowShows(5, "_goGlow")) << "the last row glows until received";
    EXPECT_FALSE(RowShows(1, "_goGlow"));
    EXPECT_TRUE(Popup().CanReceiveAnyReward());
    EXPECT_TRUE(ReceiveDotIsOn());

    UIPanelStackManager::Instance().PopPanel();
    // Reward id 1 is the one for two friends, so it marks the goals 1 and 2 as received and leaves
    // 5 as the next.
    Open({.invited = 4, .lastReceived = 1});
    EXPECT_TRUE(RowShows(1, "_goReceivedCheck"));
    EXPECT_TRUE(RowShows(2, "_goReceivedCheck"));
    EXPECT_FALSE(RowShows(2, "_canGet"));
    EXPECT_FALSE(RowShows(5, "_goReceivedCheck"));
    EXPECT_FALSE(Popup().CanReceiveAnyReward()) << "four friends are short of the next goal";
    EXPECT_FALSE(ReceiveDotIsOn());
}

TEST_F(UIFriendInvitePanelTest, NothingToReceiveIsToldWithoutAskingTheServer) {
    // With nobody invited even the goal of one friend is out of reach, so the panel can answer by
    // itself.
    Open({});
    Popup().OnClickReceiveReward();
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), Localization::Dev(NOTHING_TO_RECEIVE_TEXT));
    EXPECT_EQ(SentTo(RECEIVE_URL), 0U);
}

TEST_F(UIFriendInvitePanelTest, AReceivedRewardChecksItsRowsAndARefusalSaysSoAndChangesNothing) {
    Open({.invited = 2});
    // A refused receipt must leave the rewards receivable, since the same tap is repeated below
    // with an answer that goes through.
    network->Answer(RECEIVE_URL, R"({"successCode": 3})");
    Popup().OnClickReceiveReward();
    StepSeconds(1);
    EXPECT_EQ(LastNotice(), Localization::Dev(REFUSED_TEXT));
    EXPECT_FALSE(RowShows(1, "_goReceivedCheck"));
    EXPECT_TRUE(Popup().CanReceiveAnyReward());

    // A receipt names the last reward it gave, and every row up to that id is checked: id 1 covers
    // the goals 1 and 2 and leaves 5 alone.
    network->Answer(RECEIVE_URL, R"({"lastReceivedRewardId": 1, "invitedCount": 2})");
    Popup().OnClickReceiveReward();
    StepSeconds(1);
    EXPECT_EQ(LastNotice(), Localization::Dev(RECEIVED_TEXT));
    EXPECT_TRUE(RowShows(1, "_goReceivedCheck"));
    EXPECT_TRUE(RowShows(2, "_goReceivedCheck"));
    EXPECT_FALSE(RowShows(5, "_goReceivedCheck"));
    EXPECT_FALSE(Popup().CanReceiveAnyReward());
}

TEST_F(UIFriendInvitePanelTest, AReceiptPastTheTracksEndChecksEveryRowAndNoMore) {
    Open({.invited = 5});
    // The largest 32-bit int, far past the last id of 2. Adding one to it would overflow, so the
    // next reward cannot be looked for that way without a bound.
    network->Answer(RECEIVE_URL, R"({"lastReceivedRewardId": 2147483647, "invitedCount": 5})");
    Popup().OnClickReceiveReward();
    StepSeconds(2);
    for (const int goal : {1, 2, 5}) {
        EXPECT_TRUE(RowShows(goal, "_goReceivedCheck")) << goal;
    }
    EXPECT_FALSE(Popup().CanReceiveAnyReward());
}

TEST_F(UIFriendInvitePanelTest, ATapWhileReceivingAsksNothingMoreButTheNextRewardIsReceivedAfter) {
    Open({.invited = 2});
    // The answer gives only reward 0 although both are reached, which leaves reward 1 for the
    // later tap to ask for.
    network->Answer(RECEIVE_URL, R"({"lastReceivedRewardId": 0, "invitedCount": 2})");
    Popup().OnClickReceiveReward();
    // No time passes between the two taps, so the second falls while the first receipt is still
    // waiting for its answer.
    Popup().OnClickReceiveReward();
    StepSeconds(1);
    EXPECT_EQ(SentTo(RECEIVE_URL), 1U);

    // The answer has come by now, and the panel has to accept a tap again.
    Popup().OnClickReceiveReward();
    StepSeconds(1);
    EXPECT_EQ(SentTo(RECEIVE_URL), 2U);
}

TEST_F(UIFriendInvitePanelTest, EachAnswerToALinkHasItsNotice) {
    struct Case {
        int successCode;
        std::string notice;
    };
    // Codes 1 and 2 share the notice about the own code, 3 to 5 have one each, and both 6 and the
    // negative code get the general refusal.
    const std::vector<Case> cases{
        {1, Localization::Dev(OWN_CODE_TEXT)},       {2, Localization::Dev(OWN_CODE_TEXT)},
        {3, Localization::Dev(ALREADY_LINKED_TEXT)}, {4, Localization::Dev(NO_SUCH_CODE_TEXT)},
        {5, Localization::Dev(TOO_LATE_TEXT)},       {6, Localization::Dev(REFUSED_TEXT)},
        {-1, Localization::Dev(REFUSED_TEXT)},
    };
    Open({});
    for (const Case& c : cases) {
        StepSeconds(10);
        network->Answer(LINK_URL, R"({"successCode": )" + std::to_string(c.successCode) + "}");
        Link("EMBER000042");
        EXPECT_EQ(LastNotice(), c.notice) << c.successCode;
        EXPECT_TRUE(UIPanelStackManager::Instance().Contains(*UIManagedPanel::Get<UIInputFriendCodePopup>()))
            << "a refused code leaves the popup open to try again";
        // Closes only the code's popup; the panel below stays open, and the next case opens the
        // popup from it again.
        UIPanelStackManager::Instance().PopPanel();
        Step();
    }
}

TEST_F(UIFriendInvitePanelTest, AnAnswerToALinkAfterItsPopupWasLeftSaysNothing) {
    Open({});
    network->Answer(LINK_URL, R"({"successCode": 4})");
    Popup().OnClickInputFriendCode();
    Step();
    Popup().PostLinkFriend("EMBER000042");
    // The popup closes before any time passes, so the answer arrives when there is nothing left to
    // show it on.
    UIPanelStackManager::Instance().PopPanel();
    StepSeconds(0.5);

    EXPECT_NE(LastNotice(), Localization::Dev(NO_SUCH_CODE_TEXT));
    // The request did go out, so the missing notice comes from the closed popup and not from a
    // link that was never sent.
    EXPECT_EQ(SentTo(LINK_URL), 1U);
}

// The panel under the code's popup is still open: a link that went through leaves it as a fresh opening
// shows.
TEST_F(UIFriendInvitePanelTest, ALinkThatWentThroughAfterItsPopupWasLeftHidesThePanelsEntry) {
    Open({});
    network->Answer(LINK_URL, R"({"successCode": 0})");
    Popup().OnClickInputFriendCode();
    Step();
    Popup().PostLinkFriend("EMBER000042");
    UIPanelStackManager::Instance().PopPanel();
    // The panel asks for its status again once the link is through, so the linked status has to be
    // in place before time moves on.
    network->Answer(STATUS_URL, Json({.linked = true}));
    StepSeconds(0.5);

    ASSERT_EQ(SentTo(LINK_URL), 1U);
    EXPECT_FALSE(IsShown("_buttonInputFriendCode"));
}

TEST_F(UIFriendInvitePanelTest, ALinkClosesThePopupAndHidesTheEntryButTheOwnCodeIsNeverSent) {
    Open({});
    // The own code is recognised whatever its case, and the panel says so itself without a
    // request.
    for (const std::string& own : {std::string(OWN_CODE), ToLower(OWN_CODE)}) {
        Link(own);
        EXPECT_EQ(LastNotice(), Localization::Dev(OWN_CODE_TEXT)) << own;
        EXPECT_EQ(SentTo(LINK_URL), 0U) << own;
        // The own code leaves the popup open, so it is closed here before the next link opens it
        // again.
        UIPanelStackManager::Instance().PopPanel();
        Step();
    }

    network->Answer(LINK_URL, R"({"successCode": 0})");
    // The entry goes because the status read after the link says linked, so that status has to be
    // set along with the link's answer.
    network->Answer(STATUS_URL, Json({.linked = true}));
    network->Answer(LINK_URL, R"({"successCode": 0})");
    Link("EMBER000042");
    EXPECT_EQ(LastNotice(), Localization::Dev(LINKED_TEXT));
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*UIManagedPanel::Get<UIInputFriendCodePopup>()));
    EXPECT_FALSE(IsShown("_buttonInputFriendCode"));
}

TEST_F(UIFriendInvitePanelTest, TheCopyButtonLooksOnOnceTheCodeHasCome) {
    Open({});
    EXPECT_TRUE(LooksOn("_buttonCopy"));
}

TEST_F(UIFriendInvitePanelTest, ACodeEnteredTwiceBeforeTheAnswerIsSentOnce) {
    Open({});
    network->Answer(LINK_URL, R"({"successCode": 0})");
    Popup().OnClickInputFriendCode();
    Step();
    Popup().PostLinkFriend("EMBER000042");
    // Posted again with no step in between, while the first link is still unanswered.
    Popup().PostLinkFriend("EMBER000042");
    StepSeconds(0.5);
    EXPECT_EQ(SentTo(LINK_URL), 1U);
}

/// The flash of a received reward passes, as the check stays.
TEST_F(UIFriendInvitePanelTest, TheFlashOfAReceivedRewardPasses) {
    Open({.invited = 2});
    network->Answer(RECEIVE_URL, R"({"lastReceivedRewardId": 0, "invitedCount": 2})");
    Popup().OnClickReceiveReward();
    // Long enough for the answer to arrive and short enough to catch the flash. Only reward 0 was
    // received, so one row flashes although two are reached.
    StepSeconds(0.3);
    EXPECT_EQ(Flashes(), 1) << "the row just received flashes";
    StepSeconds(3);
    EXPECT_EQ(Flashes(), 0);
}

TEST_F(UIFriendInvitePanelTest, OnlyTheRowsJustReceivedFlash) {
    // Reward 0 was received before this opening, so the receipt up to id 1 adds just the row for
    // two friends.
    Open({.invited = 2, .lastReceived = 0});
    network->Answer(RECEIVE_URL, R"({"lastReceivedRewardId": 1, "invitedCount": 2})");
    Popup().OnClickReceiveReward();
    StepSeconds(0.5);
    EXPECT_EQ(Flashes(), 1) << "the reward received before does not flash again";
}

// A status lost on the way is said as a refused one is, the panel goes back, and the next opening asks again.
TEST_F(UIFriendInvitePanelTest, AStatusCallThatFailsOutrightSaysSoAndDoesNotKeepTheNextOpeningWaiting) {
    // Here the call itself fails and no answer comes at all, unlike a refusal, which arrives with
    // a code.
    network->Drop(STATUS_URL);
    UIFriendInvitePanel::Open();
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), Localization::Dev(REFUSED_TEXT));
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));

    Open({});
    EXPECT_FALSE(IsShown("_goLoading"));
    EXPECT_TRUE(IsShown("_goWrap"));
}

/// A track longer than the list shows: the rewards for 1 to 40 friends.
vantel::ShippedSharedTables::JsonByKey LongTrack() {
    std::string rows;
    for (int id = 0; id < 40; ++id) {
        // Each row but the first is preceded by a comma. The goal is the id plus one, so the ids 0
        // to 39 give the goals 1 to 40.
        rows += (id > 0 ? "," : "") + std::string(R"({"id": )") + std::to_string(id) + R"(, "goalAmount": )" +
                std::to_string(id + 1) + R"(, "mailBundleIds": []})";
    }
    return {{"friendInviteRewardData", "[" + rows + "]"}};
}

class UIFriendInviteLongTrackTest : public UIFriendInvitePanelTest {
protected:
    // The track goes in through the base constructor, so it is in place before the panel can open.
    UIFriendInviteLongTrackTest() : UIFriendInvitePanelTest(LongTrack()) {}
};

/// The next reward is receivable whether or not the list has yet drawn the track's last row.
TEST_F(UIFriendInviteLongTrackTest, TheFirstRewardIsReceivableBeforeTheTracksEndIsScrolledTo) {
    Open({.invited = 1});
    // Rows are only drawn near the view, so a goal of 40 finds none; this also proves that the
    // track is long enough for the test to mean something.
    ASSERT_EQ(Row(40), nullptr) << "the last row lies beyond the list's view";
    EXPECT_TRUE(RowShows(1, "_canGet"));
    EXPECT_TRUE(Popup().CanReceiveAnyReward());
    EXPECT_TRUE(ReceiveDotIsOn());
}

}  // namespace
}  // namespace ember
