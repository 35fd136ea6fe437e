/*
 * Drives the invasion status popup through its real buttons and a fake network, then checks what a
 * looker sees and what is sent. A test queues the server's answer as JSON text, opens the popup,
 * and steps time forward so that the reply, the countdown and the notices can run. The fixture
 * holds the popup, and its helpers act on whichever popup was opened last, so opening comes before
 * any tap or look. Chat, guild, troop and pass state live in the session and services, which tests
 * change before or during a showing. The answer for an address has to be in place before the step
 * that asks for it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/input/InputManager.h"
#include "core/input/LoadingDeem.h"
#include "core/resources/ResourceManager.h"
#include "core/states/StateChanges.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/invade/Invade.h"
#include "player/services/PassBuffServices.h"
#include "screens/demon_town/DemonTownNeighbours.h"
#include "screens/invade/UIChatHelpPopup.h"
#include "screens/invade/UIDemonTownInvadeStatusPopup.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/shared/BuffType.h"
#include "tables/shared/PassRows.h"
#include "tests/support/Notices.h"
#include "tests/support/OwnTroop.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Popup = UIDemonTownInvadeStatusPopup;
using Action = Popup::Action;

constexpr int ME = 7;
constexpr int HOST = 901;
constexpr int RAIDER = 900;
constexpr const char* STATUS_URL = "/demon-town/7/invade/being-invaded";
constexpr const char* HELP_URL = "/demon-town/7/invade/defense/help";
constexpr const char* CHAT_SEND_URL = "/chat/7/send";
constexpr double ANSWER_SECONDS = 1;
// Full length of a raid, against which the time gauge is measured: 89 seconds left should read as
// 89 / 1800, about 0.049.
constexpr int INVADE_SECONDS = 1800;

/// A Korean time as the server writes it, in UTC.
std::string SecondsFromNow(double seconds) {
    // Korean time runs nine hours ahead of UTC, so taking nine hours off turns the server clock
    // into UTC. A negative argument gives a moment already past, which is how an ended raid is
    // made.
    return (TimeManager::ServerTimeKstNow() + TimeSpan::FromSeconds(seconds) - TimeSpan::FromHours(9))
        .ToString("o");
}

// One entry of the server's raid list. The defenders are passed as ready JSON text such as "[7]",
// not as numbers, and go into the string unchanged, so they must form a valid array. The nickname,
// the stage and the 45.5 health are fixed here because the tests look for them on screen.
std::string Raid(int host, int invader, const std::string& defenders, double secondsLeft,
                 const std::string& uuid = "raid-1", int debuffs = 2) {
    return R"({"invadeUuid": ")" + uuid + R"(", "hostCharacterId": )" + std::to_string(host) +
           R"(, "currencyKey": 20200, "invaderHpRatio": 45.5, "invaderDebuffCount": )" +
           std::to_string(debuffs) + R"(, "invadeEndTime": ")" + SecondsFromNow(secondsLeft) +
           R"(", "defenderCharacterIds": )" + defenders + R"(, "invaderCharacterProfile": {"characterId": )" +
           std::to_string(invader) + R"(, "nickname": "Raider", "stage": 120, "appearanceType": 2}})";
}

// Skips the network and sets just the three fields that tell the roles apart: who hosts, who
// invades and who has fought.
Player::InvadeMyStatusCache CacheOf(int host, int invader, std::vector<int> defenders) {
    vantel::DemonTownInvadeMyStatusDto record;
    record.hostCharacterId = host;
    record.invaderCharacterProfile.characterId = invader;
    record.defenderCharacterIds = std::move(defenders);
    return Player::InvadeMyStatusCache(record);
}

/// An invasion pass that takes a minute off every raid.
struct ShorterRaids : PassBuffServices {
    float GetSeasonPassBuffValue(vantel::SeasonPassType pass, vantel::BuffType buff) const override {
        // Both the pass and the buff must match, so any other bonus asked of this service stays at
        // zero and cannot disturb the gauge.
        const bool shorter =
            pass == vantel::SeasonPassType::invade && buff == vantel::BuffType::INVADE_TIME_DECREASE;
        return shorter ? 60.5F : 0;
    }
};

class UIDemonTownInvadeStatusPopupTest : public SessionTest {
protected:
    // The member initializer of the user manager has already run when this body starts, so that
    // manager exists before the tables, popup managers and invasion state are set up.
    UIDemonTownInvadeStatusPopupTest() {
        UseShippedTables();
        MakePopupManagers();
        Make<ResourceManager>();
        Player::Invade::Init();
        Step();
    }

    // Queues the reply before opening, since opening sends the request, then waits a second for
    // the answer to arrive. An empty raids text yields an empty list, a town without an invasion.
    // The host's nickname is "Host" whichever host id is passed.
    void OpenOn(int host, std::string raids, std::string uuid = "", bool isChat = false) {
        network->Answer(STATUS_URL, R"({"hostCharacterNickname": "Host", "invade": [)" + raids + "]}");
        popup = UIManagedPanel::Get<Popup>();
        popup->Open(host, std::move(uuid), isChat);
        StepSeconds(ANSWER_SECONDS);
    }

    // A node that does not exist counts as not shown, just like an inactive one, so a renamed node
    // should be changed in both the positive and the negative checks.
    bool Shown(std::string_view name) const {
        const Node* node = popup->GetNode().FindDescendant(name);
        return node && node->ActiveInHierarchy();
    }

    bool IsOpen() const { return popup->ActiveInHierarchy(); }

    /// A tap on the button of that name, below the popup or below one of its parts.
    void Click(std::string_view name, std::string_view part = {}) {
        // Naming a part narrows the search to its subtree, which matters for a name like
        // "_buttonClose" that says nothing about which part it closes.
        const Node* below = part.empty() ? &popup->GetNode() : popup->GetNode().FindDescendant(part);
        // A fatal assertion needs a void function and leaves just this helper when it fails; here
        // it also keeps a null node from being dereferenced.
        ASSERT_NE(below, nullptr) << part;
        const Node* node = below->FindDescendant(name);
        ASSERT_NE(node, nullptr) << name;
        node->GetComponent<Button>()->clicked.Emit();
        Step();
    }

    /// The first button of the confirm popup that is showing.
    void Confirm() {
        const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
        ASSERT_TRUE(confirm);
        confirm->GetNode().FindDescendant("first")->GetComponent<Button>()->clicked.Emit();
        // Waits a whole second, where a plain tap runs one step, because confirming sends a
        // request whose answer the caller checks next.
        StepSeconds(ANSWER_SECONDS);
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<Popup> popup;
};

// The defender list changes the action for the host but not for others: a host in it moves from
// battle to asking for help, while another player in it still gets the join action. That second
// tap is then ignored by the popup, as a later test checks.
TEST_F(UIDemonTownInvadeStatusPopupTest, EachLookerGetsTheActionOfItsRole) {
    const struct {
        const char* name;
        Player::InvadeMyStatusCache raid;
        Action action;
    } cases[] = {
        {"host before fighting", CacheOf(ME, RAIDER, {}), Action::HostBattle},
        {"host who fought", CacheOf(ME, RAIDER, {ME}), Action::HelpRequest},
        {"the invader", CacheOf(HOST, ME, {}), Action::None},
        {"another player", CacheOf(HOST, RAIDER, {}), Action::JoinDefence},
        {"another player who fought", CacheOf(HOST, RAIDER, {ME}), Action::JoinDefence},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Popup::ActionOf(c.raid, ME), c.action) << c.name;
    }
}

TEST_F(UIDemonTownInvadeStatusPopupTest, TheOwnTownShowsTheRaidAndOnlyTheBattleBeforeTheHostFights) {
    // Opens through the screen's own entry function instead of the fixture's helper, so the test
    // also covers that the request names the player's own id as the target.
    network->Answer(STATUS_URL,
                    R"({"hostCharacterNickname": "Me", "invade": [)" + Raid(ME, RAIDER, "[]", 90) + "]}");
    OpenOwnTownInvadeStatus();
    popup = UIManagedPanel::Get<Popup>();
    StepSeconds(ANSWER_SECONDS);

    ASSERT_TRUE(IsOpen());
    EXPECT_NE(network->Sent(STATUS_URL).back().url.find("targetCharacterId=7"), std::string::npos);
    EXPECT_EQ(LastNotice(), "");
    EXPECT_TRUE(UITest::IsTextShown("Your town is under invasion."));
    EXPECT_TRUE(UITest::IsTextShown("Raider"));
    EXPECT_TRUE(UITest::IsTextShown("Stage 120"));
    EXPECT_TRUE(UITest::IsTextShown("45.5%"));
    EXPECT_TRUE(Shown("_goDebuffIcon"));
    EXPECT_TRUE(Shown("_uIItemSlot")) << "the raid's currency";
    EXPECT_TRUE(Shown("_uiButtonBattle"));
    EXPECT_FALSE(Shown("_uiButtonHelpRequest"));
    EXPECT_FALSE(Shown("_uiButtonHelp"));
    EXPECT_FALSE(Shown("_uIChatHelpPopup"));
    const auto& time = *popup->GetNode().FindDescendant("_sliderTime")->GetComponent<Slider>();
    // The raid was made with 90 seconds left and one second was stepped, leaving 89. The tolerance
    // is one second's share of the gauge.
    EXPECT_NEAR(time.Value(), 89.0 / INVADE_SECONDS, 1.0 / INVADE_SECONDS);
}

TEST_F(UIDemonTownInvadeStatusPopupTest, ARaidThatTheServerRefusesToShowSaysSoAndOpensNothing) {
    network->Answer(STATUS_URL, R"({"successCode": 1})");
    OpenOwnTownInvadeStatus();
    popup = UIManagedPanel::Get<Popup>();
    StepSeconds(ANSWER_SECONDS);

    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

// A read that goes unanswered is said as a refusal is, and opens nothing either.
TEST_F(UIDemonTownInvadeStatusPopupTest, ARaidReadThatGoesUnansweredSaysSoAndOpensNothing) {
    constexpr int SERVER_ERROR_STATUS = 500;
    constexpr double NOTICE_GONE_SECONDS = 10;
    // Two ways to get no usable reply: an HTTP error with a body, and a connection that is
    // dropped. Both must end in the same notice.
    const std::function<void()> failures[] = {
        [this] { network->Answer(STATUS_URL, R"({"error":{"code":500}})", SERVER_ERROR_STATUS); },
        [this] { network->Drop(STATUS_URL); },
    };
    for (const std::function<void()>& fail : failures) {
        fail();
        OpenOwnTownInvadeStatus();
        popup = UIManagedPanel::Get<Popup>();
        StepSeconds(ANSWER_SECONDS);

        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        // Lets time pass between the two failures so that the notice read in the second round is
        // not the one left from the first.
        StepSeconds(NOTICE_GONE_SECONDS);
    }
}

TEST_F(UIDemonTownInvadeStatusPopupTest, AHostWhoFoughtAsksForHelpAndIsRefusedWithoutAGuildOrTroop) {
    // The player's own id in the defender list marks the host as having fought, which swaps the
    // battle button for the help request.
    OpenOn(ME, Raid(ME, RAIDER, "[7]", 600));
    ASSERT_TRUE(Shown("_uiButtonHelpRequest"));
    EXPECT_FALSE(Shown("_uiButtonBattle"));

    Click("_uiButtonHelpRequest");
    ASSERT_TRUE(Shown("_uIChatHelpPopup"));
    Click("_buttonGuild");
    EXPECT_EQ(LastNotice(), "You are not in a guild.");
    Click("_buttonShockTroop");
    EXPECT_EQ(LastNotice(), "Join a troop to chat with it.");
    // Both refusals happen on the client, before the server is told that help was asked.
    EXPECT_EQ(SentTo(HELP_URL), 0u);
    Click("_buttonClose", "_uIChatHelpPopup");
    EXPECT_FALSE(Shown("_uIChatHelpPopup"));
}

/// A call that the chat did not take is not told as sent and stays open, and the raid is not marked asked.
TEST_F(UIDemonTownInvadeStatusPopupTest, ACallForHelpThatTheChatRefusesIsNotToldAsSentAndMayBeMadeAgain) {
    constexpr int OWN_GUILD = 3;
    constexpr int OWN_TROOP = 5;
    // With a guild and a troop set, neither channel is turned down for lacking one, so the outcome
    // depends on the chat's answer.
    session.SetGuildId(OWN_GUILD);
    session.Of<ShockTroopCalls>().UpdateShockTroopData(OwnTroop(OWN_TROOP, ME, 0));
    network->Answer(HELP_URL, R"({"successCode": 0})");
    // Each channel goes through refusal, success and repeat in that order. Every round reopens the
    // same raid and must be able to ask from the start.
    for (const char* channel : {"_buttonGuild", "_buttonShockTroop"}) {
        OpenOn(ME, Raid(ME, RAIDER, "[7]", 600));
        Click("_uiButtonHelpRequest");
        // Calls add up over both channels, so each round compares with its own starting count: 0
        // to 1 for the guild, then 1 to 2 for the troop.
        const size_t helpCalls = SentTo(HELP_URL);
        network->Answer(CHAT_SEND_URL, R"({"successCode": 1})");
        Click(channel);
        Confirm();
        EXPECT_NE(LastNotice(), "Your call for help was sent.") << channel;
        EXPECT_TRUE(Shown("_uIChatHelpPopup")) << channel;
        EXPECT_EQ(SentTo(HELP_URL), helpCalls) << channel;

        network->Answer(CHAT_SEND_URL, R"({"successCode": 0, "message": ""})");
        Click(channel);
        Confirm();
        EXPECT_EQ(LastNotice(), "Your call for help was sent.") << channel;
        EXPECT_FALSE(Shown("_uIChatHelpPopup")) << channel;
        // The server hears of the request once the chat has taken the message; the refused attempt
        // above left the count alone.
        EXPECT_EQ(SentTo(HELP_URL), helpCalls + 1) << channel;

        Click("_uiButtonHelpRequest");
        Click(channel);
        EXPECT_EQ(LastNotice(), "Help has already been asked for this invasion.") << channel;
    }
}

/// Input waits for the chat's answer, so a second tap cannot ask twice meanwhile.
TEST_F(UIDemonTownInvadeStatusPopupTest, ACallForHelpLocksInputUntilTheChatAnswers) {
    // Without a guild the tap would be refused at once and no message would be sent to stall.
    session.SetGuildId(3);
    OpenOn(ME, Raid(ME, RAIDER, "[7]", 600));
    Click("_uiButtonHelpRequest");
    network->Stall(CHAT_SEND_URL);
    Click("_buttonGuild");
    Confirm();
    EXPECT_TRUE(InputManager::IsLocked());
    EXPECT_TRUE(Shown("_uIChatHelpPopup"));
}

TEST_F(UIDemonTownInvadeStatusPopupTest, AnotherPlayerJoinsTheDefenceOnceAndTheInvaderSeesNoAction) {
    // The looker is already among the defenders, so the join button still shows but tapping it
    // leaves the popup as it is. The zero debuffs hide the icon that the default of two would
    // show.
    OpenOn(HOST, Raid(HOST, RAIDER, "[7]", 600, "raid-1", 0));
    EXPECT_TRUE(UITest::IsTextShown("Host's town is under invasion."));
    EXPECT_FALSE(Shown("_goDebuffIcon")) << "no debuff";
    ASSERT_TRUE(Shown("_uiButtonHelp"));
    Click("_uiButtonHelp");
    EXPECT_TRUE(IsOpen()) << "a defender's second tap does nothing";

    OpenOn(HOST, Raid(HOST, ME, "[]", 600));
    EXPECT_FALSE(Shown("_uiButtonBattle"));
    EXPECT_FALSE(Shown("_uiButtonHelpRequest"));
    EXPECT_FALSE(Shown("_uiButtonHelp"));
}

TEST_F(UIDemonTownInvadeStatusPopupTest, TheTownsRaidsLoadUnderTheLoadingCover) {
    network->Stall(STATUS_URL);
    popup = UIManagedPanel::Get<Popup>();
    // Opened directly because the fixture's helper would queue an answer for this address, and the
    // request has to stay pending.
    popup->Open(HOST, "", false);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(LoadingDeem::IsShow());
    EXPECT_TRUE(InputManager::IsLocked());
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIDemonTownInvadeStatusPopupTest, AnEndedRaidOrATownWithoutOneClosesThePopup) {
    OpenOn(ME, Raid(ME, RAIDER, "[]", -5));
    EXPECT_FALSE(IsOpen()) << "the end has passed";

    OpenOn(ME, "");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(LastNotice(), "You cannot defend against this invasion.");

    // One of the two seconds is used up by opening, so the popup still shows; four more put the
    // clock three seconds past the end.
    OpenOn(ME, Raid(ME, RAIDER, "[]", 2));
    ASSERT_TRUE(IsOpen());
    StepSeconds(4);
    EXPECT_FALSE(IsOpen()) << "the time ran out while it showed";
}

TEST_F(UIDemonTownInvadeStatusPopupTest, AChatMessageOfAnEndedRaidShowsTheNoticeAndThenTheTownsFirstRaid) {
    OpenOn(HOST, Raid(HOST, RAIDER, "[]", 600, "raid-2"), "raid-2", true);
    EXPECT_EQ(LastNotice(), "") << "the message's raid is under way";
    ASSERT_TRUE(IsOpen());

    // The wanted raid is not in the list, so the notice appears and the popup falls back to the
    // raid that is there instead of closing.
    OpenOn(HOST, Raid(HOST, RAIDER, "[]", 600, "raid-2"), "raid-gone", true);
    EXPECT_EQ(LastNotice(), "You cannot defend against this invasion.");
    EXPECT_TRUE(IsOpen());
}

/// A pass bought and a guild joined while the call for help shows: the time gauge and the guild's label
/// follow, as a fresh opening draws them.
TEST_F(UIDemonTownInvadeStatusPopupTest, TheRaidsLengthAndTheHelpLabelsFollowThePassAndTheGuild) {
    const auto open = [&] {
        OpenOn(ME, Raid(ME, RAIDER, "[7]", 600));
        Click("_uiButtonHelpRequest");
    };
    const auto look = [&] {
        const Node& node = popup->GetNode();
        return std::pair{
            node.FindDescendant("_sliderTime")->GetComponent<Slider>()->Value(),
            node.FindDescendant("_buttonGuild")->FindDescendant("label")->GetComponent<Text>()->GetText()};
    };
    open();
    const auto before = look();
    // The pass and the guild change with no new opening, and the note followed by a step is what
    // lets the showing popup catch up. With 600 seconds left the gauge goes from about 600 / 1800
    // = 0.333 to about 600 / 1740 = 0.345.
    user->Services().Install<PassBuffServices, ShorterRaids>();
    session.SetGuildId(3);
    StateChanges::Note();
    Step();
    const auto followed = look();
    EXPECT_GT(followed.first, before.first) << "a shorter raid leaves a larger share";
    EXPECT_NE(followed.second, before.second);

    open();
    const auto fresh = look();
    // The fresh opening makes a new 600 second raid, so both looks have nearly the same time left.
    // The tolerance of 0.002, some three seconds of the raid, is far below the 0.011 that the pass
    // adds.
    EXPECT_NEAR(followed.first, fresh.first, 0.002);
    EXPECT_EQ(followed.second, fresh.second);
}

}  // namespace
}  // namespace ember
