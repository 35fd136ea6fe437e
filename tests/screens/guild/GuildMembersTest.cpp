/*
 * Runs the guild's member screens against a scripted server: the member list, the member detail,
 * the management menu and the join requests. Tests set the answers for the paths they need, open
 * the window, act, step time so that the answers arrive, and then check the nodes, the notices and
 * the requests that were sent. An answer replaced halfway through a test applies to the requests
 * made after it, which is how a test plays a change on the server. Positions run from 0 for a
 * regular member to 4 for the master.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/input/InputManager.h"
#include "engine/json/Json.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "screens/guild/UIGuildJoinListPopup.h"
#include "screens/guild/UIGuildManagementPopup.h"
#include "screens/guild/UIGuildMemberDetailPopup.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/ViewGuildMemberSlot.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/GuildRows.h"
#include "tests/screens/guild/GuildTest.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/SharedTables.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/TextNotice.h"

namespace ember {
namespace {

constexpr int ME = 7;  // the character that the session plays
constexpr const char* POSITION = "/guild/7/change/position";
constexpr const char* KICK_OUT = "/guild/7/kickOut/";
constexpr const char* LEAVE = "/guild/7/leave/";
constexpr const char* DELETE = "/guild/7/delete/";
constexpr const char* REQUESTS = "/guild/7/join/request";
constexpr const char* ACCEPT = "/guild/7/join/confirm";
constexpr const char* REJECT = "/guild/7/join/reject";
constexpr const char* MODIFY = "/guild/7/modifyInfo/";

class GuildMembersTest : public GuildTest {
protected:
    void OpenGuild(const std::vector<Member>& members, int maxMembers = 20) {
        ServeMyGuild(members, maxMembers);
        Open();
    }

    /// The join requests of the player's guild as its master, the guild taking members at once.
    Ref<UIGuildJoinListPopup> OpenAutomaticJoinList() {
        // The shared guild text asks for approval, so its join type is rewritten from 1 to 0 here.
        // The search string must match that text down to the space after the colon:
        // std::string::replace throws when find returns npos.
        std::string automatic = GuildJson({{.characterId = ME, .position = 4}});
        const std::string byApproval = R"("joinType": 1)";
        automatic.replace(automatic.find(byApproval), byApproval.size(), R"("joinType": 0)");
        Answer(MY_GUILD, R"({"info": )" + automatic + "}");
        Open();
        const Ref<UIGuildJoinListPopup> requests = PushPanel<UIGuildJoinListPopup>();
        StepSeconds(ANSWER_SECONDS);
        return requests;
    }

    void OpenMembers(const std::vector<Member>& members) {
        OpenGuild(members);
        Click("infoPage/memberButton");
        list = UIManagedPanel::Get<UIGuildMemberListPopup>();
    }

    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        for (const vantel::GuildMemberUnitDto& member : list->Members()) {
            ids.push_back(member.characterId);
        }
        return ids;
    }

    /// Whether the row of that member offers management.
    bool Manages(int characterId) const {
        // Finds the row by the name it shows, for instance "M10" for id 10, and passes over
        // inactive rows, whose text may be left from other use.
        for (const ViewGuildMemberSlot* row :
             list->GetNode().GetComponentsInChildren<ViewGuildMemberSlot>()) {
            const Node* name = row->GetNode().FindDescendant("_textUserName");
            if (row->GetNode().ActiveInHierarchy() &&
                name->GetComponent<Text>()->GetText() == "M" + std::to_string(characterId)) {
                return row->GetNode().FindDescendant("_buttonManagement")->ActiveInHierarchy();
            }
        }
        // Without this failure a missing row would read as one that offers no management, and an
        // EXPECT_FALSE on it would pass.
        ADD_FAILURE() << "no row of " << characterId;
        return false;
    }

    Ref<UIGuildMemberDetailPopup> OpenDetail(const Member& member) {
        return PushPanel<UIGuildMemberDetailPopup>(
            Json::Parse<vantel::GuildMemberUnitDto>(MemberJson(member)));
    }

    static bool DetailShows(std::string_view name) {
        // A name that is not found counts as not shown, so a misspelt button name would satisfy an
        // EXPECT_FALSE.
        const Node* node = UIManagedPanel::Get<UIGuildMemberDetailPopup>()->GetNode().FindDescendant(name);
        return node && node->ActiveInHierarchy();
    }

    Ref<UIGuildMemberListPopup> list;
};

TEST_F(GuildMembersTest, MembersActiveThisMinuteComeFirstByPositionThenTheRestByLastActivity) {
    OpenMembers({{.characterId = ME, .position = 0, .secondsAgo = 120},
                 {.characterId = 8, .position = 3, .secondsAgo = 30},
                 {.characterId = 9, .position = 4, .secondsAgo = 40},
                 {.characterId = 10, .position = 4, .secondsAgo = 3600},
                 {.characterId = 11, .position = 0, .secondsAgo = 20, .weekly = 900}});

    // Ids 9, 8 and 11 were active less than 60 seconds ago and go by position: 4, 3, 0. The player
    // and 10 follow by time alone, 120 before 3600 seconds, although 10 has the higher position.
    // Neither the latest activity nor the weekly value of 900 lifts 11 above the others.
    EXPECT_EQ(ListedIds(), (std::vector<int>{9, 8, 11, ME, 10}));
}

TEST_F(GuildMembersTest, OnlyMembersOfAPositionThePlayerControlsOfferManagementAndNeverTheMasterOrThePlayer) {
    OpenMembers({{.characterId = ME, .position = 3},
                 {.characterId = 8, .position = 4},
                 {.characterId = 9, .position = 3},
                 {.characterId = 10, .position = 2},
                 {.characterId = 11, .position = 0}});

    // The player holds position 3 and so controls 2 and 0 here. A member of the same position 3 is
    // out of reach, as is the master with 4.
    EXPECT_FALSE(Manages(ME));
    EXPECT_FALSE(Manages(8));
    EXPECT_FALSE(Manages(9));
    EXPECT_TRUE(Manages(10));
    EXPECT_TRUE(Manages(11));
}

TEST_F(GuildMembersTest, AMemberListAnsweredAfterTheGuildWindowClosedStaysShut) {
    OpenGuild({{.characterId = 7}, {.characterId = 8}});
    Click(Below("infoPage/memberButton"));
    // The window closes before time is stepped for the answer, which then arrives with nothing on
    // the panel stack and must not open the list.
    PopPanel();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(UIManagedPanel::Get<UIGuildMemberListPopup>()->ActiveInHierarchy());
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(GuildMembersTest, TheListFollowsTheGuildAsTheServerSendsItAgain) {
    std::vector<Member> members = {
        {.characterId = ME, .position = 3}, {.characterId = 8}, {.characterId = 9}};
    OpenGuild(members);
    ember::ExpectFollowsTheState([]() -> UIManagedPanel& { return *PushPanel<UIGuildMemberListPopup>(); },
                                 [&] {
                                     // Another officer makes one of them vice master, whom the player
                                     // may no longer manage.
                                     members[2].position = 3;
                                     ServeMyGuild(members);
                                     (void)Guild().AsyncGetMyGuildInfo();
                                 },
                                 [this] { StepSeconds(ANSWER_SECONDS); });
}

TEST_F(GuildMembersTest, TheListStaysWhereItWasScrolledAsTheGuildIsSentAgain) {
    constexpr int MEMBERS = 15;
    std::vector<Member> members;
    for (int id = ME; id < ME + MEMBERS; ++id) {
        // Ids 7 to 21 get 607 to 621 seconds, all past the minute, so the list goes by last
        // activity and keeps id order.
        members.push_back({.characterId = id, .secondsAgo = 600.0 + id});
    }
    OpenMembers(members);
    ScrollView& scroll = list->GetNode().GetComponentInChildren<UIReuseScrollView>()->ScrollRect();
    scroll.SetVerticalNormalizedPosition(0.5F);
    Step();
    const Vector2 scrolled = scroll.ContentPosition();
    // Without a real scroll offset, the comparison at the end would also hold for a list that
    // jumps back to its top.
    ASSERT_NE(scrolled, Vector2{}) << "the list is long enough to scroll";

    // A new position does not move a member in this part of the order, so id 21 is still the last
    // one and the list keeps its length while its content changes.
    members.back().position = 2;
    ServeMyGuild(members);
    (void)Guild().AsyncGetMyGuildInfo();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(list->Members().back().position, 2);
    EXPECT_EQ(scroll.ContentPosition(), scrolled);
}

TEST_F(GuildMembersTest, AGuildWithoutMembersShowsTheEmptyGuide) {
    OpenMembers({});
    EXPECT_TRUE(list->GetNode().FindDescendant("_goEmptyGuide")->ActiveInHierarchy());
}

TEST_F(GuildMembersTest, TheMenuOffersWhatThePositionAllows) {
    // A master can delete the guild but not leave it, a vice master sees the requests and can
    // leave, and a regular member can only leave.
    const struct {
        int position;
        bool joinList;
        bool leave;
        bool remove;
    } cases[] = {{4, true, false, true}, {3, true, true, false}, {0, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        OpenGuild({{.characterId = ME, .position = c.position}});
        Click("infoPage/managementButton");
        EXPECT_TRUE(IsShown("management"));
        EXPECT_EQ(IsShown("management/joinList"), c.joinList);
        EXPECT_EQ(IsShown("management/leave"), c.leave);
        EXPECT_EQ(IsShown("management/delete"), c.remove);
        Click("management/backdrop");
        EXPECT_FALSE(IsShown("management"));
        // The loop opens the guild afresh for each position, so the window has to go from the
        // stack first.
        PopPanel();
    }
}

TEST_F(GuildMembersTest, AMasterDisbandsOnlyAGuildThatHasNoOtherMember) {
    Answer(DELETE, R"({"successCode": 0})");
    OpenGuild({{.characterId = ME, .position = 4}, {.characterId = 8}});
    Click("infoPage/managementButton");
    Click("management/delete");
    // The refusal is decided without the server: DELETE has a ready answer, yet no request goes
    // out.
    EXPECT_EQ(LastNotice(), "A guild can be disbanded only when its master is its last member.");
    EXPECT_FALSE(IsShown("management"));
    EXPECT_TRUE(network->Sent(DELETE).empty());

    OpenGuild({{.characterId = ME, .position = 4}});
    Click("infoPage/managementButton");
    Click("management/delete");
    // Replaced after OpenGuild, which sets this same answer itself, and before the confirm, so
    // that the next load of the guild finds none.
    Answer(MY_GUILD, R"({"info": null})");
    Confirm();
    EXPECT_EQ(network->Sent(DELETE).size(), 1u);
    EXPECT_TRUE(IsShown("selectPage"));
}

TEST_F(GuildMembersTest, LeavingTakesThePlayerBackToTheSearch) {
    Answer(LEAVE, R"({"successCode": 0})");
    OpenGuild({{.characterId = ME, .position = 0}, {.characterId = 8, .position = 4}});
    Click("infoPage/managementButton");
    Click("management/leave");
    Answer(MY_GUILD, R"({"info": null})");
    Confirm();
    EXPECT_EQ(network->Sent(LEAVE).size(), 1u);
    EXPECT_TRUE(IsShown("selectPage"));
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(GuildMembersTest, TheDetailOffersThePositionsThePlayerControlsButTheMembersOwn) {
    OpenGuild({{.characterId = ME, .position = 3}, {.characterId = 8, .position = 1}});
    OpenDetail({.characterId = 8, .position = 1});

    // From position 3 the player can hand out 2, 1 and 0. The member already holds 1, so elder and
    // regular remain, and master and vice master stay hidden.
    EXPECT_FALSE(DetailShows("_buttonMaster"));
    EXPECT_FALSE(DetailShows("_buttonSubMaster"));
    EXPECT_TRUE(DetailShows("_buttonElder"));
    EXPECT_FALSE(DetailShows("_buttonSenior"));
    EXPECT_TRUE(DetailShows("_buttonRegular"));
    EXPECT_TRUE(DetailShows("_buttonKickOut"));
    // Position 3 has one holder, the player, and two places.
    EXPECT_EQ(UIGuildMemberDetailPopup::GetButtonText(3), "(1/2)");
}

TEST_F(GuildMembersTest, TheDetailFollowsTheGuildAsTheServerSendsItAgain) {
    OpenGuild({{.characterId = ME, .position = 3}, {.characterId = 8, .position = 1}});
    ember::ExpectFollowsTheState(
        [this]() -> UIManagedPanel& { return *OpenDetail({.characterId = 8, .position = 1}); },
        [this] {
            // An elder appointed meanwhile fills the position, and the player is made master.
            ServeMyGuild({{.characterId = ME, .position = 4},
                          {.characterId = 8, .position = 1},
                          {.characterId = 9, .position = 2}});
            (void)Guild().AsyncGetMyGuildInfo();
        },
        [this] { StepSeconds(ANSWER_SECONDS); });
}

TEST_F(GuildMembersTest, APositionsHoldersAndPlacesAreGrouped) {
    // Raises the places of every role in the loaded tables to 1500, because the usual 2 places of
    // position 3 would never need a thousands separator.
    Edit(vantel::VantelStaticData::Get().Shared().guildRoleData, [](auto& rows) {
        for (vantel::GuildRoleData& row : rows) {
            row.maxAmount = 1500;
        }
    });
    OpenGuild({{.characterId = ME, .position = 3}, {.characterId = 8, .position = 1}});
    EXPECT_EQ(UIGuildMemberDetailPopup::GetButtonText(3), "(1/1,500)");
}

TEST_F(GuildMembersTest, AFullPositionIsRefusedButTheMastersIsNot) {
    Answer(POSITION, R"({"successCode": 0})");
    OpenGuild({{.characterId = ME, .position = 4}, {.characterId = 8, .position = 2}, {.characterId = 9}});
    const Ref<UIGuildMemberDetailPopup> detail = OpenDetail({.characterId = 9});

    // Id 8 fills the one place of position 2, so the change is turned down before a request is
    // sent.
    Await(detail->AsyncChangePosition(2));
    EXPECT_EQ(LastNotice(), "That position is already full.");
    EXPECT_TRUE(network->Sent(POSITION).empty());

    // Gets past the one second in which a further action is dropped; otherwise the second change
    // could be swallowed and nothing sent.
    StepSeconds(2);
    // Position 4 is held by the player and would count as full too, but handing over the master's
    // place must still go out.
    Await(detail->AsyncChangePosition(4));
    EXPECT_EQ(network->Sent(POSITION).size(), 1u);
}

TEST_F(GuildMembersTest, ASecondActionWithinASecondIsDropped) {
    Answer(KICK_OUT, R"({"successCode": 0})");
    OpenGuild({{.characterId = ME, .position = 4}, {.characterId = 8}});
    const Ref<UIGuildMemberDetailPopup> detail = OpenDetail({.characterId = 8});
    // Keeps the first kick well clear of the opening, so that the drop below can come only from
    // the kick before it.
    StepSeconds(2);

    Await(detail->AsyncKickOut());
    Await(detail->AsyncKickOut());
    EXPECT_EQ(network->Sent(KICK_OUT).size(), 1u);
    // Just over the one-second gap. The served guild still holds id 8, so the same kick can go out
    // again.
    StepSeconds(1.1);
    Await(detail->AsyncKickOut());
    EXPECT_EQ(network->Sent(KICK_OUT).size(), 2u);
}

TEST_F(GuildMembersTest, AFullGuildAcceptsNoRequestAndAutomaticJoiningAsksBeforeItIsOn) {
    Answer(REQUESTS, "{\"requests\": [" + MemberJson({.characterId = 50}) + "]}");
    Answer(ACCEPT, R"({"successCode": 0})");
    Answer(MODIFY, R"({"successCode": 0})");
    // One place and one member make the guild full, so the accept fails on the client even though
    // ACCEPT has a successful answer ready.
    OpenGuild({{.characterId = ME, .position = 4}}, 1);
    const Ref<UIGuildJoinListPopup> requests = PushPanel<UIGuildJoinListPopup>();
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(requests->Requests().size(), 1u);

    requests->OnClickConfirm(50);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "There is no room for more members.");
    EXPECT_TRUE(network->Sent(ACCEPT).empty());

    // The guild starts with joining by approval, so this tap would turn automatic joining on. The
    // request goes out only after the confirm.
    EXPECT_FALSE(requests->IsAutoJoin());
    requests->OnClickJoinType();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(network->Sent(MODIFY).empty()) << "turning it on asks first";
    Confirm();
    ASSERT_EQ(network->Sent(MODIFY).size(), 1u);
    EXPECT_NE(network->Sent(MODIFY)[0].body.find(R"("joinType":0)"), std::string::npos);
}

TEST_F(GuildMembersTest, ARequestOffersAcceptAndRefuseAndTurningAutomaticJoiningOffIsSentAtOnce) {
    Answer(REQUESTS, "{\"requests\": [" + MemberJson({.characterId = 50}) + "]}");
    Answer(MODIFY, R"({"successCode": 0})");
    const Ref<UIGuildJoinListPopup> requests = OpenAutomaticJoinList();

    std::vector<const Node*> shown;
    for (const ViewGuildMemberSlot* row :
         requests->GetNode().GetComponentsInChildren<ViewGuildMemberSlot>()) {
        if (row->GetNode().ActiveInHierarchy()) {
            shown.push_back(&row->GetNode());
        }
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->FindDescendant("_textUserName")->GetComponent<Text>()->GetText(), "M50");
    EXPECT_TRUE(shown[0]->FindDescendant("_buttonConfirm")->ActiveInHierarchy());
    EXPECT_TRUE(shown[0]->FindDescendant("_buttonReject")->ActiveInHierarchy());
    EXPECT_FALSE(shown[0]->FindDescendant("_buttonManagement")->ActiveInHierarchy());

    ASSERT_TRUE(requests->IsAutoJoin());
    requests->OnClickJoinType();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup()) << "turning it off asks nothing";
    ASSERT_EQ(network->Sent(MODIFY).size(), 1u);
    EXPECT_NE(network->Sent(MODIFY)[0].body.find(R"("joinType":1)"), std::string::npos);
}

TEST_F(GuildMembersTest, AnAcceptARefusalOrAJoinTypeThatTheServerRefusesSaysSo) {
    const struct {
        const char* what;
        const char* path;
        // Takes the popup as an argument because the popup is opened only inside the loop.
        std::function<void(UIGuildJoinListPopup&)> tap;
    } cases[] = {
        {"accept", ACCEPT, [](UIGuildJoinListPopup& popup) { popup.OnClickConfirm(50); }},
        {"refuse", REJECT, [](UIGuildJoinListPopup& popup) { popup.OnClickReject(50); }},
        {"join type", MODIFY, [](UIGuildJoinListPopup& popup) { popup.OnClickJoinType(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Answer(REQUESTS, "{\"requests\": [" + MemberJson({.characterId = 50}) + "]}");
        Answer(c.path, R"({"successCode": 1})");
        const Ref<UIGuildJoinListPopup> requests = OpenAutomaticJoinList();
        Step();
        c.tap(*requests);
        StepSeconds(ANSWER_SECONDS);
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
        EXPECT_FALSE(InputManager::IsLocked());
        // Two panels were opened, the join list over the guild window, so two have to go before
        // the next pass.
        PopPanel();
        PopPanel();
    }
}

TEST_F(GuildMembersTest, ARefusedReloadOfTheRequestsKeepsTheRequestsShown) {
    Answer(REQUESTS, "{\"requests\": [" + MemberJson({.characterId = 50}) + "]}");
    Answer(REJECT, R"({"successCode": 1})");
    const Ref<UIGuildJoinListPopup> requests = OpenAutomaticJoinList();
    Step();
    // Replaced once the first list has arrived. From here on both the reject and any reload are
    // refused, so the row must survive from the first answer, and two refusals may add up to one
    // notice at most.
    Answer(REQUESTS, R"({"successCode": 1})");
    requests->OnClickReject(50);
    StepSeconds(ANSWER_SECONDS);

    size_t shown = 0;
    for (const ViewGuildMemberSlot* row :
         requests->GetNode().GetComponentsInChildren<ViewGuildMemberSlot>()) {
        shown += row->GetNode().ActiveInHierarchy() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1u) << "the refused reject leaves the request waiting";
    EXPECT_EQ(Node::FindComponents<UINoticeDefault>().size(), 1u) << "one refusal, told once";
}

TEST_F(GuildMembersTest, ARefusedListOfRequestsSaysSo) {
    Answer(REQUESTS, R"({"successCode": 1})");
    OpenAutomaticJoinList();

    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.")
        << "a refusal is not a list with nobody waiting";
}

TEST_F(GuildMembersTest, AReloadOfTheRequestsThatGoesUnansweredSaysSoAndFreesTheInput) {
    Answer(REQUESTS, "{\"requests\": [" + MemberJson({.characterId = 50}) + "]}");
    Answer(REJECT, R"({"successCode": 0})");
    const Ref<UIGuildJoinListPopup> requests = OpenAutomaticJoinList();
    Step();
    // The reject itself succeeds and only the reload behind it gets no answer, so the notice has
    // to come from the reload.
    network->Drop(REQUESTS);
    requests->OnClickReject(50);
    StepSeconds(ANSWER_SECONDS);

    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(GuildMembersTest, TheJoinTypeSwitchShowsItsTapWhileTheGuildReloads) {
    Answer(REQUESTS, R"({"requests": []})");
    const Ref<UIGuildJoinListPopup> requests = OpenAutomaticJoinList();
    const Node& tick = *requests->GetNode().FindDescendant("joinType")->FindDescendant("onMark");
    ASSERT_TRUE(tick.ActiveInHierarchy());

    // Keeps the guild from loading, so the client still holds the guild with automatic joining on
    // while the switch already shows off.
    network->Stall(MY_GUILD);
    Answer(MODIFY, R"({"successCode": 0})");
    requests->OnClickJoinType();
    StepSeconds(ANSWER_SECONDS);
    ASSERT_EQ(network->Sent(MODIFY).size(), 1u);
    EXPECT_FALSE(tick.ActiveInHierarchy()) << "the tick follows the tap before the guild's reload answers";

    // Acting on the held guild would turn joining off once more, without a question. Going by the
    // tick turns it on, and that asks first.
    requests->OnClickJoinType();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(UIConfirmPopupManager::GetNowConfirmPopup())
        << "the next tap turns on what the tick shows off";
}

// The member shown follows the guild as the server sends it again: an appointment answered after the detail
// was reopened, or another leader's, changes the position that it shows and offers.
TEST_F(GuildMembersTest, TheDetailShowsTheMembersPositionAsTheServerSendsItAgain) {
    OpenGuild({{.characterId = ME, .position = 4}, {.characterId = 8, .position = 0}});
    const Ref<UIGuildMemberDetailPopup> detail = OpenDetail({.characterId = 8, .position = 0});
    // Only the served guild changes; the popup was opened with a member at 0 and has to take
    // position 3 from the reload.
    ServeMyGuild({{.characterId = ME, .position = 4}, {.characterId = 8, .position = 3}});
    (void)Guild().AsyncGetMyGuildInfo();
    StepSeconds(ANSWER_SECONDS);
    ASSERT_TRUE(detail);
    const Node* position = detail->GetNode().FindDescendant("_textPosition");
    ASSERT_NE(position, nullptr);
    ASSERT_NE(position->GetComponent<Text>(), nullptr);
    EXPECT_EQ(position->GetComponent<Text>()->GetText(), "Vice Master");
    // The buttons swap with the position: the one for 3 is now the member's own and disappears,
    // and the one for 0 is offered.
    EXPECT_FALSE(DetailShows("_buttonSubMaster"));
    EXPECT_TRUE(DetailShows("_buttonRegular"));
}

TEST_F(GuildMembersTest, TheDetailOfAMemberWhomTheGuildNoLongerHoldsCloses) {
    OpenGuild({{.characterId = ME, .position = 4}, {.characterId = 8, .position = 0}});
    const Ref<UIGuildMemberDetailPopup> detail = OpenDetail({.characterId = 8, .position = 0});
    ServeMyGuild({{.characterId = ME, .position = 4}});
    (void)Guild().AsyncGetMyGuildInfo();
    StepSeconds(ANSWER_SECONDS);
    // Accepts either outcome of closing, a popup that is gone or one that is inactive.
    EXPECT_FALSE(detail && detail->ActiveInHierarchy());
}

}  // namespace
}  // namespace ember
