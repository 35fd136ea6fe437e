/*
 * Drives the member side of the shock troop screens against a scripted network: the member list
 * and detail, the management menu, the join requests and the defence order. A case sets the
 * answers first, opens the troop panel, clicks nodes by path, lets time pass so that answers
 * arrive, and then reads widgets, notices and the requests sent. A later answer for a path
 * replaces the earlier one, so the order of serving and clicking decides what a popup sees.
 * DefenceOrderTest builds on the member fixture and adds finger drags over the rows.
 */
#include <gtest/gtest.h>

#include "core/states/StateChanges.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "screens/guild/DragAndDrop.h"
#include "screens/guild/ViewGuildMemberSlot.h"
#include "screens/shock_troop/UIShockTroopFlagBattleSettingPopup.h"
#include "screens/shock_troop/UIShockTroopJoinListPopup.h"
#include "screens/shock_troop/UIShockTroopMemberDetailPopup.h"
#include "screens/shock_troop/UIShockTroopMemberListPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/ShockTroopRows.h"
#include "tests/screens/shock_troop/ShockTroopTest.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

// The same constant sets the answer for a path and looks up what was sent to it. A mistyped path
// would let the checks that nothing was sent pass for the wrong reason.
constexpr const char* POSITION = "/shock-troop/7/modify/position";
constexpr const char* KICK = "/shock-troop/7/kick/";
constexpr const char* LEAVE = "/shock-troop/7/leave/";
constexpr const char* DELETE = "/shock-troop/7/delete/";
constexpr const char* JOIN_LIST = "/shock-troop/7/join/request";
constexpr const char* JOIN_CONFIRM = "/shock-troop/7/join/confirm";
constexpr const char* DEFENCE = "/shock-troop/7/modify/defense-order";
constexpr const char* MODIFY_INFO = "/shock-troop/7/modify/Info/";

// Dereferences what the manager hands out without a check, and does not mean that the popup is
// open: some cases call it on a popup they expect to be shut.
template <class Popup>
Popup& Shown() {
    return *UIManagedPanel::Get<Popup>();
}

// Searches the whole tree of the popup, shut or open, and gives null if no node has the name.
template <class Popup>
const Node* InPopup(std::string_view name) {
    return Shown<Popup>().GetNode().FindDescendant(name);
}

// In these cases position 4 is the master, 3 a vice master and 0 a plain member, and the player is
// character 7.
class ShockTroopMembersTest : public ShockTroopTest {
protected:
    // The troop has to be served before Open, or the panel would load without these members. With
    // the default others the troop is 7, 8, 9 and 10, holding myPosition, 4, 3 and no given
    // position.
    void OpenMembers(int myPosition, std::vector<Member> others = {{.characterId = 8, .position = 4},
                                                                   {.characterId = 9, .position = 3},
                                                                   {.characterId = 10}}) {
        // The player goes to the front whatever the others are. Twenty minutes of absence keep the
        // player out of those active this minute.
        others.insert(others.begin(), {.characterId = ME, .position = myPosition, .secondsAgo = 1200});
        ServeMyTroop(others);
        Open();
        Click("infoPage/memberButton");
    }

    // Maps each character in view to whether its management button can be seen. It reads the
    // widgets and not the member data, so it checks what the rows really show.
    static std::map<int, bool> ManagedRows() {
        std::map<int, bool> managed;
        const Node& list = Shown<UIShockTroopMemberListPopup>().GetNode();
        for (const ViewGuildMemberSlot* row : list.GetComponentsInChildren<ViewGuildMemberSlot>()) {
            // The tree can hold rows that are not in view; counting one would add or overwrite an
            // entry.
            if (row->GetNode().ActiveInHierarchy()) {
                const Node* button = row->GetNode().FindDescendant("_buttonManagement");
                const std::string name =
                    row->GetNode().FindDescendant("_textUserName")->GetComponent<Text>()->GetText();
                // The id is the shown name without its first character, so a name must be one
                // character and then the number: "10" after the first character gives key 10.
                // Without digits there std::stoi throws. A row that lacks the button counts as not
                // managed.
                managed[std::stoi(name.substr(1))] = button && button->ActiveInHierarchy();
            }
        }
        return managed;
    }
};

// As master, 7 manages 9 and 10 but neither himself nor 8, who also holds position 4. As vice
// master he manages only 10, because 9 is his equal.
TEST_F(ShockTroopMembersTest, NoRowOfThePlayerOrOfAMasterIsManagedAndOthersFollowThePosition) {
    OpenMembers(4,
                {{.characterId = 8, .position = 4}, {.characterId = 9, .position = 3}, {.characterId = 10}});
    EXPECT_EQ(ManagedRows(), (std::map<int, bool>{{7, false}, {8, false}, {9, true}, {10, true}}));
    // The member list lies over the troop window, so two panels have to go before the next
    // opening.
    PopPanel();
    PopPanel();
    OpenMembers(3);
    EXPECT_EQ(ManagedRows(), (std::map<int, bool>{{7, false}, {8, false}, {9, false}, {10, true}}));
}

// Clicking the node that Below finds leaves the answer pending, which gives the case time to close
// the window first.
TEST_F(ShockTroopMembersTest, AMemberListAnsweredAfterTheTroopWindowClosedStaysShut) {
    ServeMyTroop({{.characterId = ME, .position = 4}, {.characterId = 8}});
    Open();
    Click(Below("infoPage/memberButton"));
    PopPanel();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(UIManagedPanel::Get<UIShockTroopMemberListPopup>()->ActiveInHierarchy());
    // An empty stack shows that the late answer opened no other panel either.
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

// The same change is tried on both popups: the player rises from 3 to 4 and member 9 to 3, so the
// rights of the viewer and the position of a member both change.
TEST_F(ShockTroopMembersTest, TheListAndTheDetailFollowTheTroopAsTheServerSendsItAgain) {
    std::vector<Member> members = {
        {.characterId = ME, .position = 3}, {.characterId = 8}, {.characterId = 9}};
    ServeMyTroop(members);
    Open();
    // The master hands the troop to the player, and makes another member vice master.
    const auto sentAgain = [&] {
        // Changes the captured vector in place by index: 0 is the player and 2 is member 9, so the
        // order of the list above matters.
        members[0].position = 4;
        members[2].position = 3;
        ServeMyTroop(members);
        (void)Troops().AsyncGetMyShockTroop();
    };
    const auto settle = [this] { StepSeconds(ANSWER_SECONDS); };
    {
        SCOPED_TRACE("list");
        ember::ExpectFollowsTheState(
            []() -> UIManagedPanel& { return *PushPanel<UIShockTroopMemberListPopup>(); }, sentAgain, settle);
    }
    // The first part left the player as master. The starting troop is served and fetched again, or
    // the change would have nothing left to alter.
    members = {{.characterId = ME, .position = 3}, {.characterId = 8}, {.characterId = 9}};
    ServeMyTroop(members);
    (void)Troops().AsyncGetMyShockTroop();
    settle();
    {
        SCOPED_TRACE("detail");
        ember::ExpectFollowsTheState(
            []() -> UIManagedPanel& {
                // Only the id is filled in; that is enough to open the detail for member 8.
                return *PushPanel<UIShockTroopMemberDetailPopup>(
                    vantel::ShockTroopMemberUnitDto{{.characterId = 8}});
            },
            sentAgain, settle);
    }
}

// Members 9 and 10 were seen within the last 60 seconds and lead, 10 before 9 by position. Member
// 8 comes after both in spite of position 4, since 600 seconds is too long ago, and 7 is last with
// position 0 and 1200 seconds.
TEST_F(ShockTroopMembersTest, MembersActiveThisMinuteComeFirstByPosition) {
    OpenMembers(0, {{.characterId = 8, .position = 4, .secondsAgo = 600},
                    {.characterId = 9, .position = 3, .secondsAgo = 30},
                    {.characterId = 10, .position = 4, .secondsAgo = 20}});
    std::vector<int> order;
    for (const vantel::ShockTroopMemberUnitDto& member : Shown<UIShockTroopMemberListPopup>().Members()) {
        order.push_back(member.characterId);
    }
    EXPECT_EQ(order, (std::vector<int>{10, 9, 8, 7}));
}

TEST_F(ShockTroopMembersTest, APositionsHoldersAndPlacesAreGrouped) {
    // Each row gets 1,500 places, so the case need not know which row belongs to position 3, and
    // the number is long enough to need a separator.
    Edit(vantel::VantelStaticData::Get().Shared().shockTroopsRoleData, [](auto& rows) {
        for (vantel::ShockTroopsRoleData& row : rows) {
            row.maxAmount = 1500;
        }
    });
    OpenMembers(4, {{.characterId = 8, .position = 3}});
    // Member 8 is the one holder of position 3, hence 1 of 1,500.
    EXPECT_EQ(UIShockTroopMemberDetailPopup::GetButtonText(3), "(1/1,500)");
}

// The buttons offered follow the member's position as the troop is sent again, and a member gone closes it.
TEST_F(ShockTroopMembersTest, TheDetailShowsTheMemberAsTheTroopIsSentAgain) {
    OpenMembers(4, {{.characterId = 8}});
    PushPanel<UIShockTroopMemberDetailPopup>(vantel::ShockTroopMemberUnitDto{{.characterId = 8}});
    // A node that is not found counts as not shown. The assertion below that the button is there
    // at first keeps the later negative check from passing on a wrong name.
    const auto shows = [](std::string_view name) {
        const Node* node = InPopup<UIShockTroopMemberDetailPopup>(name);
        return node && node->ActiveInHierarchy();
    };
    ASSERT_TRUE(shows("_buttonSubMaster"));
    // Member 8 comes back as vice master, so the offer to appoint gives way to the offer to make a
    // regular member.
    ServeMyTroop({{.characterId = ME, .position = 4}, {.characterId = 8, .position = 3}});
    (void)Troops().AsyncGetMyShockTroop();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(shows("_buttonSubMaster"));
    EXPECT_TRUE(shows("_buttonRegular"));

    // Now member 8 is missing from the troop, and the detail has nobody left to show.
    ServeMyTroop({{.characterId = ME, .position = 4}});
    (void)Troops().AsyncGetMyShockTroop();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(Shown<UIShockTroopMemberDetailPopup>().ActiveInHierarchy());
}

// Members 8 and 9 fill position 3, so 10 would be the third holder and is refused before a request
// is made. Position 4 has a holder too, yet that request goes out, since handing on the master
// replaces the holder.
TEST_F(ShockTroopMembersTest, AFullPositionIsRefusedHereButTheMasterIsAlwaysHandedOn) {
    Answer(POSITION, R"({"successCode": 0})");
    OpenMembers(4,
                {{.characterId = 8, .position = 3}, {.characterId = 9, .position = 3}, {.characterId = 10}});
    PushPanel<UIShockTroopMemberDetailPopup>(vantel::ShockTroopMemberUnitDto{{.characterId = 10}});
    (void)Shown<UIShockTroopMemberDetailPopup>().AsyncChangePosition(3);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That position is already full.");
    EXPECT_TRUE(network->Sent(POSITION).empty());

    (void)Shown<UIShockTroopMemberDetailPopup>().AsyncChangePosition(4);
    StepSeconds(ANSWER_SECONDS);
    // Exactly one request also proves that the refused attempt added none.
    ASSERT_EQ(network->Sent(POSITION).size(), 1u);
    EXPECT_NE(network->Sent(POSITION)[0].body.find(R"("targetPosition":4)"), std::string::npos);
}

// The order is what matters: the appointment is sent, the detail closes, the changed troop is
// served, and only then does time pass.
TEST_F(ShockTroopMembersTest, AnAppointmentAnsweredAfterTheDetailWasClosedIsShownInTheList) {
    Answer(POSITION, R"({"successCode": 0})");
    OpenMembers(4);
    PushPanel<UIShockTroopMemberDetailPopup>(vantel::ShockTroopMemberUnitDto{{.characterId = 10}});
    (void)Shown<UIShockTroopMemberDetailPopup>().AsyncChangePosition(3);
    // The player closes the detail before the server answers; the list below stays open.
    PopPanel();
    // Served before any time passes, so that the fetch following the appointment finds 10 at
    // position 3.
    ServeMyTroop({{.characterId = ME, .position = 4, .secondsAgo = 1200},
                  {.characterId = 8, .position = 4},
                  {.characterId = 9, .position = 3},
                  {.characterId = 10, .position = 3}});
    // Two answer times, one for the appointment and one for the troop fetched after it.
    StepSeconds(ANSWER_SECONDS * 2);
    ASSERT_TRUE(Shown<UIShockTroopMemberListPopup>().ActiveInHierarchy());
    const std::vector<vantel::ShockTroopMemberUnitDto>& members =
        Shown<UIShockTroopMemberListPopup>().Members();
    const auto appointed = std::ranges::find(members, 10, &vantel::ShockTroopMemberUnitDto::characterId);
    // Stops the case here if 10 is not listed, because the next line dereferences the iterator.
    ASSERT_NE(appointed, members.end());
    EXPECT_EQ(appointed->position, 3);
}

// Both calls are made with no time between them, and one request results. Code 9 for a kick is
// told as the member being gone already, not with the general failure notice.
TEST_F(ShockTroopMembersTest, ASecondActWithinASecondIsDropped) {
    Answer(KICK, R"({"successCode": 9})");
    OpenMembers(4);
    PushPanel<UIShockTroopMemberDetailPopup>(vantel::ShockTroopMemberUnitDto{{.characterId = 10}});
    UIShockTroopMemberDetailPopup& detail = Shown<UIShockTroopMemberDetailPopup>();
    (void)detail.AsyncKickOut();
    (void)detail.AsyncKickOut();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(KICK).size(), 1u);
    EXPECT_EQ(LastNotice(), "That character is no longer a member of the troop.");
}

TEST_F(ShockTroopMembersTest, TheManagementMenuOffersWhatThePositionAllows) {
    // Leave and delete exclude each other: the master is offered only delete, the others only
    // leave. The join list and the flag battle are for positions 3 and 4.
    const struct {
        int position;
        bool joinList, flagBattle, leave, remove;
    } cases[] = {{4, true, true, false, true}, {3, true, true, true, false}, {0, false, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        ServeMyTroop({{.characterId = ME, .position = c.position}, {.characterId = 8}});
        Open();
        Click("infoPage/managementButton");
        EXPECT_EQ(IsShown("management/joinList"), c.joinList);
        EXPECT_EQ(IsShown("management/flagBattle"), c.flagBattle);
        EXPECT_EQ(IsShown("management/leave"), c.leave);
        EXPECT_EQ(IsShown("management/delete"), c.remove);
        // Closes the panel so that the next turn opens it anew with the next position.
        PopPanel();
    }
}

// First the master tries to delete while 8 is still a member: a notice appears, no confirmation is
// asked and the menu closes. Then the positions are exchanged and the player leaves as a plain
// member.
TEST_F(ShockTroopMembersTest, ATroopWithOtherMembersIsNotDeletedAndALeaveReloadsTheSearch) {
    ServeMyTroop({{.characterId = ME, .position = 4}, {.characterId = 8}});
    Open();
    Click("infoPage/managementButton");
    Click("management/delete");
    EXPECT_EQ(LastNotice(), "Only a troop whose master is its last member can be deleted.");
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());
    EXPECT_FALSE(IsShown("management"));
    PopPanel();

    ServeMyTroop({{.characterId = ME, .position = 0}, {.characterId = 8, .position = 4}});
    Answer(LEAVE, R"({"successCode": 0})");
    Open();
    Click("infoPage/managementButton");
    Click("management/leave");
    // Set between opening the menu and confirming: the menu needs the troop, while the fetch after
    // leaving must find none. A troop id of 0 is what brings the panel back to the search tab.
    Answer(MY_TROOP, R"({"info": {"id": 0}})");
    Confirm();
    EXPECT_EQ(network->Sent(LEAVE).size(), 1u);
    EXPECT_TRUE(network->Sent(DELETE).empty());
    EXPECT_EQ(Popup().CurTabType(), ShockTroopTabType::SEARCH);
    // The leave and its reload must give the input back, or the player could tap nothing on the
    // search tab.
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(ShockTroopMembersTest, AFullTroopAcceptsNobodyAndTheSwitchAsksOnlyToLetEveryoneIn) {
    Answer(JOIN_LIST, R"({"requests": [)" + MemberJson({.characterId = 20}) + "]}");
    Answer(MODIFY_INFO, R"({"successCode": 0})");
    // With 2 as the last argument, this troop of two members is full.
    ServeMyTroop({{.characterId = ME, .position = 4}, {.characterId = 8}}, 2);
    Open();
    Click("infoPage/managementButton");
    Click("management/joinList");
    UIShockTroopJoinListPopup& list = Shown<UIShockTroopJoinListPopup>();
    ASSERT_EQ(list.Requests().size(), 1u);
    // Character 20 is a real request in the list, so the refusal comes from the lack of room and
    // not from an unknown id.
    list.OnClickConfirm(20);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "There is no room for more members.");
    EXPECT_TRUE(network->Sent(JOIN_CONFIRM).empty());

    // The switch has to start off, because it is the turn to letting everyone in that asks for a
    // confirmation.
    EXPECT_FALSE(list.IsAutoJoin());
    list.OnClickJoinType();
    ASSERT_TRUE(UIConfirmPopupManager::GetNowConfirmPopup());
    Confirm();
    ASSERT_EQ(network->Sent(MODIFY_INFO).size(), 1u);
    const std::string body = network->Sent(MODIFY_INFO)[0].body;
    EXPECT_NE(body.find(R"("joinType":0)"), std::string::npos) << body;
    // The request must carry the notice along with the join type, not the changed field alone.
    EXPECT_NE(body.find(R"("notice":"Hold the ford.")"), std::string::npos) << body;
}

/// The time since each member or asker was last seen is told again whenever the popup is redrawn, as it
/// would be opened afresh.
TEST_F(ShockTroopMembersTest, TheLastSeenTimesOfTheOrderAndTheRequestsMoveOnAsThePopupIsRedrawn) {
    constexpr int SEEN_SECONDS_AGO = 1200;
    Answer(JOIN_LIST,
           R"({"requests": [)" + MemberJson({.characterId = 20, .secondsAgo = SEEN_SECONDS_AGO}) + "]}");
    ServeMyTroop({{.characterId = ME, .position = 4, .secondsAgo = SEEN_SECONDS_AGO}, {.characterId = 8}});
    Open();
    const auto change = [this] {
        // Two minutes take 1200 seconds, or 20 minutes, to 22, enough to alter a time told in
        // minutes.
        StepSeconds(TimeSpan::FromMinutes(2).TotalSeconds());
        // Time passing alters no state by itself, so a change is noted by hand to bring about the
        // redraw.
        StateChanges::Note();
    };
    const auto settle = [this] { StepSeconds(ANSWER_SECONDS); };
    for (const char* button : {"management/joinList", "management/flagBattle"}) {
        SCOPED_TRACE(button);
        const auto open = [this, button]() -> UIManagedPanel& {
            Click("infoPage/managementButton");
            Click(button);
            // The two buttons open popups of different types, so the one on top of the stack is
            // taken.
            return *UIPanelStackManager::Instance().GetLastPanel();
        };
        ember::ExpectFollowsTheState(open, change, settle);
    }
}

TEST_F(ShockTroopMembersTest, TheDefenceOrderIsReadFromTheRowsAfterASwap) {
    Answer(DEFENCE, R"({"successCode": 0})");
    ServeMyTroop({{.characterId = ME, .position = 4}, {.characterId = 8}, {.characterId = 9}});
    Open();
    Click("infoPage/managementButton");
    Click("management/flagBattle");
    UIShockTroopFlagBattleSettingPopup& order = Shown<UIShockTroopFlagBattleSettingPopup>();
    EXPECT_EQ(order.DefenceOrder(), (std::vector<int>{7, 8, 9}));
    std::vector<DragAndDrop*> rows;
    for (ViewGuildMemberSlot* row : order.GetNode().GetComponentsInChildren<ViewGuildMemberSlot>()) {
        rows.push_back(row->GetNode().GetComponent<DragAndDrop>());
    }
    // Swaps through the component, without a finger, so only the reading of the order is tried
    // here: 7, 8, 9 becomes 9, 8, 7.
    rows[0]->SwapItems(*rows[2]);
    EXPECT_EQ(order.DefenceOrder(), (std::vector<int>{9, 8, 7}));
    // The scripted server does not learn from the save. It still serves 7, 8, 9, which is why the
    // order falls back at the end.
    order.OnClickSave();
    Confirm();
    ASSERT_EQ(network->Sent(DEFENCE).size(), 1u);
    EXPECT_NE(network->Sent(DEFENCE)[0].body.find(R"("characterIds":[9,8,7])"), std::string::npos);
    EXPECT_EQ(LastNotice(), "The defence order was saved.");
    // The server's order comes back with the fetch.
    EXPECT_EQ(order.DefenceOrder(), (std::vector<int>{7, 8, 9}));
}

/// The order waits for the troop with the player kept, so that it cannot open over a screen gone to since;
/// a refused troop says so and opens nothing.
TEST_F(ShockTroopMembersTest, TheDefenceOrderKeepsThePlayerUntilTheTroopComesAndARefusalSaysSo) {
    ServeMyTroop({{.characterId = ME, .position = 4}, {.characterId = 8}});
    Open();
    Click("infoPage/managementButton");
    // Set once the menu is open, so the panel has its troop and only the fetch made for the order
    // is refused.
    Answer(MY_TROOP, R"({"successCode": 3})");
    // The click through Below leaves the fetch pending, so the lock can be seen before the answer
    // lifts it.
    Click(Below("management/flagBattle"));
    EXPECT_TRUE(InputManager::IsLocked());
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_FALSE(Shown<UIShockTroopFlagBattleSettingPopup>().ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

/// The defence order of three members, or so many, open, with its rows from the top.
class DefenceOrderTest : public ShockTroopMembersTest {
protected:
    // The count includes the player. Rows are appended and not cleared, so a case should call this
    // once, or the indexes would mix two openings.
    UIShockTroopFlagBattleSettingPopup& OpenOrder(int members = 3) {
        std::vector<Member> troop = {{.characterId = ME, .position = 4}};
        // The ids run on from the player's 7: three members give 8 and 9, twenty give 8 to 26.
        for (int id = ME + 1; id < ME + members; ++id) {
            troop.push_back({.characterId = id});
        }
        ServeMyTroop(troop);
        Open();
        Click("infoPage/managementButton");
        Click("management/flagBattle");
        UIShockTroopFlagBattleSettingPopup& order = Shown<UIShockTroopFlagBattleSettingPopup>();
        for (ViewGuildMemberSlot* row : order.GetNode().GetComponentsInChildren<ViewGuildMemberSlot>()) {
            rows.push_back(&row->GetNode());
        }
        return order;
    }

    // The node must have a RectTransform. The centre is used directly as a touch point.
    static Vector2 CenterOf(const Node& node) {
        return node.GetComponent<RectTransform>()->WorldRect().Center();
    }

    /// Presses, moves over a few frames and lifts the finger there, as a player drags; first so far sideways
    /// if asked.
    void DragFinger(Vector2 from, Vector2 to, float sideways = 0) {
        Point(TouchPhase::Began, from);
        // In a list that scrolls, this first move is what lifts the row; without it a finger going
        // up or down scrolls the list.
        if (sideways != 0) {
            Point(TouchPhase::Moved, from + Vector2{sideways, 0});
        }
        // Move takes the start and the distance, not the end point.
        Move(from, to - from);
        Release();
    }

    // In tree order, empty until OpenOrder has run. It may include rows that are not in use, so a
    // case that counts must check that they are active.
    std::vector<const Node*> rows;
};

/// A finger that drags the first row onto the third swaps those two members; dropped on no row, it swaps
/// none.
TEST_F(DefenceOrderTest, AFingerDraggingTheFirstRowOntoTheThirdSwapsThemAndOntoNoRowNone) {
    UIShockTroopFlagBattleSettingPopup& order = OpenOrder();
    // Three rows need no sideways start: the drag straight down lifts the row.
    DragFinger(CenterOf(*rows[0]), CenterOf(*rows[2]));
    EXPECT_EQ(order.DefenceOrder(), (std::vector<int>{9, 8, 7}));

    // The save button is a spot with no row under it. The order stays as the first drag left it,
    // not as it was at the opening.
    DragFinger(CenterOf(*rows[0]), CenterOf(*InPopup<UIShockTroopFlagBattleSettingPopup>("saveButton")));
    EXPECT_EQ(order.DefenceOrder(), (std::vector<int>{9, 8, 7}));
}

/// The order shows a row for each member, who defends, and offers nothing else to do with them.
// A long order scrolls under a finger that goes up or down from a row; one that sets off sideways lifts it.
TEST_F(DefenceOrderTest, ALongOrderScrollsUnderAFingerAndARowSetOffSidewaysIsLifted) {
    constexpr int MEMBERS = 20;
    UIShockTroopFlagBattleSettingPopup& order = OpenOrder(MEMBERS);
    const ScrollView& list = *order.GetNode().GetComponentInChildren<ScrollView>();
    // Copied before any drag, to compare with the position after the scroll.
    const Vector2 top = list.ContentPosition();

    constexpr float SIDEWAYS = 60;
    std::vector<int> swapped = order.DefenceOrder();
    // Builds the expected order from the current one: 7, 8, 9, 10 at the front becomes 7, 10, 9,
    // 8.
    std::swap(swapped[1], swapped[3]);
    DragFinger(CenterOf(*rows[1]), CenterOf(*rows[3]), SIDEWAYS);
    EXPECT_EQ(order.DefenceOrder(), swapped);

    // No sideways start this time, so the same kind of drag moves the list and leaves the order
    // alone.
    DragFinger(CenterOf(*rows[5]), CenterOf(*rows[0]));
    EXPECT_NE(list.ContentPosition(), top) << "the list scrolled";
    EXPECT_EQ(order.DefenceOrder(), swapped);
}

TEST_F(DefenceOrderTest, EachMemberHasARowWithNoScoreAndNoButtonToManageAcceptOrRefuse) {
    OpenOrder();
    // Counts the rows checked, since the loop would also pass if it skipped each of them.
    int shown = 0;
    for (const Node* row : rows) {
        if (!row->ActiveSelf()) {
            continue;
        }
        ++shown;
        EXPECT_EQ(row->FindDescendant("_textScore")->GetComponent<Text>()->GetText(), "");
        for (const char* button : {"_buttonManagement", "_buttonConfirm", "_buttonReject"}) {
            EXPECT_FALSE(row->FindDescendant(button)->ActiveSelf()) << button;
        }
    }
    EXPECT_EQ(shown, 3);
}

/// The order starts from the server's: a troop that the server would not give leaves the popup shut.
TEST_F(DefenceOrderTest, ATroopTheServerRefusesLeavesTheOrderShut) {
    // The player is master and the troop loads at first, so nothing but the refused fetch can keep
    // the popup shut. Code 1 ends the same way as code 3 in the case above.
    ServeMyTroop({{.characterId = ME, .position = 4}, {.characterId = 8}});
    Open();
    Click("infoPage/managementButton");
    Answer(MY_TROOP, R"({"successCode": 1})");
    Click("management/flagBattle");
    EXPECT_FALSE(Shown<UIShockTroopFlagBattleSettingPopup>().GetNode().ActiveInHierarchy());
}

}  // namespace
}  // namespace ember
