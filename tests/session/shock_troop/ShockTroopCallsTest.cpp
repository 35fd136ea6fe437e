/*
 * Checks the request that goes out for a troop call and what the session keeps from the answers. A
 * loaded troop sets the troop id, the player's own role and a count of members by role, with the
 * role rows of the static data as the base. An answer without a troop clears the id again, and a
 * chat line to the troop can change it as well.
 */
#include <gmock/gmock.h>

#include "sdk/cloud/chat/ChatRecords.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/chat/ChatCalls.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/shared/ShockTroopRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using namespace testing;
using vantel::GuildMemberRole;

/// The troop's calls over a fake server, and what the session keeps of the player's troop.
class ShockTroopCallsTest : public SessionTest {
protected:
    // The rows cover role types 0, 3 and 4 and leave out 2, so a member with position 2 has a role
    // without a row.
    ShockTroopCallsTest() {
        // Two rows for the master: the first is the one found.
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"shockTroopsRoleData", R"([{"id": 1, "roleType": 4, "maxAmount": 1},
                                        {"id": 2, "roleType": 4, "maxAmount": 9},
                                        {"id": 3, "roleType": 3, "maxAmount": 2},
                                        {"id": 4, "roleType": 0, "maxAmount": 30}])"},
        }));
    }

    ShockTroopCalls& troops = session.Of<ShockTroopCalls>();
};

// The 7 in the paths is the session's character, which no caller passes in.
TEST_F(ShockTroopCallsTest, EachCallSendsItsRequest) {
    ExpectSent(troops.AsyncGetMyShockTroop(), "GET /shock-troop/7/");
    ExpectSent(troops.AsyncGetSearchShockTroopList("", 0, 10),
               "GET /shock-troop/7/search?shockTroopName=&start=0&length=10");
    ExpectSent(troops.AsyncCreateShockTroop("Ash", {1, 2, 3}, {4, 5, 6}), "POST /shock-troop/7/create/",
               R"({"shockTroopName":"Ash","markIds":[1,2,3],"colorIds":[4,5,6]})");
    ExpectSent(troops.AsyncModifyInfoShockTroop(12, 1, "hi"), "PATCH /shock-troop/7/modify/Info/",
               R"({"shockTroopId":12,"joinType":1,"notice":"hi"})");
    ExpectSent(troops.AsyncChangeShockTroopMark(12, {0, 1, 2}, {3, 3, 3}),
               "PATCH /shock-troop/7/modify/mark/",
               R"({"shockTroopId":12,"markIds":[0,1,2],"colorIds":[3,3,3]})");
    ExpectSent(troops.AsyncChangeShockTroopName(12, "Ember"), "PATCH /shock-troop/7/modify/name/",
               R"({"shockTroopId":12,"shockTroopName":"Ember"})");
    ExpectSent(troops.AsyncJoinShockTroop(12), "POST /shock-troop/7/join/try", R"({"shockTroopId":12})");
    ExpectSent(troops.AsyncShockTroopJoinCancel(12), "POST /shock-troop/7/join/cancel",
               R"({"shockTroopId":12})");
    ExpectSent(troops.AsyncShockTroopChangePosition(12, 9, 3), "PATCH /shock-troop/7/modify/position",
               R"({"shockTroopId":12,"targetCharacterId":9,"targetPosition":3})");
    ExpectSent(troops.AsyncShockTroopKickOut(12, 9), "POST /shock-troop/7/kick/",
               R"({"shockTroopId":12,"targetCharacterId":9})");
    ExpectSent(troops.AsyncGetShockTroopJoinList(12, 0, 50),
               "GET /shock-troop/7/join/request?shockTroopId=12&start=0&length=50");
    ExpectSent(troops.AsyncShockTroopJoinConfirm(12, {9}), "POST /shock-troop/7/join/confirm",
               R"({"shockTroopId":12,"targetCharacterIds":[9]})");
    ExpectSent(troops.AsyncShockTroopJoinReject(12, {9}), "POST /shock-troop/7/join/reject",
               R"({"shockTroopId":12,"targetCharacterIds":[9]})");
    ExpectSent(troops.AsyncShockTroopLeave(12), "POST /shock-troop/7/leave/", R"({"shockTroopId":12})");
    ExpectSent(troops.AsyncShockTroopDelete(12), "POST /shock-troop/7/delete/", R"({"shockTroopId":12})");
    // The ids go out in the order given, here 2, 1, 3, since that order is the content of the
    // request.
    ExpectSent(troops.AsyncShockTroopDefenseOrderModify({2, 1, 3}),
               "POST /shock-troop/7/modify/defense-order", R"({"characterIds":[2,1,3]})");
    // This list takes a stop, where the search and the list of join requests take a length.
    ExpectSent(troops.AsyncGetShockTroopList(0, 50), "GET /shock-troop/7/rank/exp?start=0&stop=50");
    ExpectSent(troops.AsyncGetShockTroopStorageList(), "GET /shock-troop-storage/7/");
    // The 7 passed here is the storage id in the body, while the 7 in the path is the character.
    // The pairs of character and amount become objects with named fields.
    ExpectSent(
        troops.AsyncShockTroopStorageDivision(7, {{11, 3}, {12, 2}}),
        "POST /shock-troop-storage/7/distribute/",
        R"({"storageId":7,"toDistribute":[{"characterId":11,"amount":3},{"characterId":12,"amount":2}]})");
    // An empty division still sends its array rather than leave the field out.
    ExpectSent(troops.AsyncShockTroopStorageDivision(7, {}), "POST /shock-troop-storage/7/distribute/",
               R"({"storageId":7,"toDistribute":[]})");
    ExpectSent(troops.AsyncGetShockTroopDivisionRecordList(),
               "GET /shock-troop-storage/7/distribution-record");
    ExpectSent(troops.AsyncShockTroopStorageCombine(), "POST /shock-troop-storage/7/combine/", "{}");
}

TEST_F(ShockTroopCallsTest, ASearchedNameReachesTheServerAsTyped) {
    // Without escaping, & would start another parameter and # would cut the address short. A space
    // becomes +, so a typed + has to become %2b, and the Korean letter goes out as its three UTF-8
    // bytes ed 95 9c.
    Await(troops.AsyncGetSearchShockTroopList("a&b=c#d+e%f g한", 0, 10));
    const std::vector<HttpRequest> sent = network->Sent("/search");
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_THAT(sent[0].url,
                EndsWith("search?shockTroopName=a%26b%3dc%23d%2be%25f+g%ed%95%9c&start=0&length=10"));
}

TEST_F(ShockTroopCallsTest, ATroopWithoutUuidIsNoTroop) {
    const struct {
        const char* answer;
        int id;
    } cases[] = {
        {R"({"info": {"id": 12, "shockTroopUuid": "u", "shockTroopMembers": []}})", 12},
        {R"({"info": {"id": 12, "shockTroopUuid": ""}})", ShockTroopCalls::NO_SHOCK_TROOP},
        {R"({"info": {"id": 12}})", ShockTroopCalls::NO_SHOCK_TROOP},
        {R"({})", ShockTroopCalls::NO_SHOCK_TROOP},
    };
    // The cases share one session and their order matters: the first sets troop 12, so the second
    // shows that an empty uuid clears it even though the answer still has the id 12.
    for (const auto& [answer, id] : cases) {
        network->Answer("/shock-troop/7/", answer);
        Await(troops.AsyncGetMyShockTroop());
        EXPECT_EQ(troops.ShockTroopId(), id) << answer;
        EXPECT_EQ(session.HasShockTroop(), id > 0) << answer;
    }
    // Without a troop the map still has an entry at 0 for each role type in the table. The two
    // rows for the master make one entry, and Elder is missing because it has no row.
    EXPECT_THAT(*troops.CurrentShockTroopssMemberCountMap(),
                ElementsAre(Pair(GuildMemberRole::Regular, 0), Pair(GuildMemberRole::ViceMaster, 0),
                            Pair(GuildMemberRole::Master, 0)));
}

TEST_F(ShockTroopCallsTest, TheMembersAreCountedByRoleAndThePlayersRoleFoundByTheFirstRow) {
    // Positions 0, 4, 2 and 0 give two regulars, one elder and one master. The elder gets an entry
    // although the table has no row for type 2, and the vice master stays at 0. Character 7 is the
    // player, so position 4 is the player's role.
    network->Answer("/shock-troop/7/", R"({"info": {"id": 12, "shockTroopUuid": "u", "shockTroopMembers": [
        {"characterId": 3, "position": 0}, {"characterId": 7, "position": 4},
        {"characterId": 8, "position": 2}, {"characterId": 9, "position": 0}]}})");
    Await(troops.AsyncGetMyShockTroop());

    EXPECT_EQ(troops.MyShockTroopMemberRoleType(), GuildMemberRole::Master);
    ASSERT_TRUE(troops.MyShockTroopRoleData());
    EXPECT_EQ(troops.MyShockTroopRoleData()->id, 1);
    EXPECT_EQ(ShockTroopCalls::GetShockTroopsRoleData(2), nullptr);
    EXPECT_THAT(*troops.CurrentShockTroopssMemberCountMap(),
                ElementsAre(Pair(GuildMemberRole::Regular, 2), Pair(GuildMemberRole::Elder, 1),
                            Pair(GuildMemberRole::ViceMaster, 0), Pair(GuildMemberRole::Master, 1)));
}

TEST_F(ShockTroopCallsTest, ATroopLineTakesTheTroopThatTheServerStamped) {
    // The message is JSON inside a JSON string, so the troop id has to be parsed out in a second
    // step.
    network->Answer("/chat/7/send/", R"({"successCode": 0, "message": "{\"shockTroopId\": 15}"})");
    Await(session.Of<ChatCalls>().PostSendChatMessage({.chatType = vantel::ChatType::ShockTroop}));
    EXPECT_EQ(session.ShockTroopId(), 15);

    network->Answer("/chat/7/send/", R"({"successCode": 0, "message": "{\"shockTroopId\": 16}"})");
    // The same kind of answer to a server line is ignored, so 16 does not replace 15.
    Await(session.Of<ChatCalls>().PostSendChatMessage({.chatType = vantel::ChatType::Server}));
    EXPECT_EQ(session.ShockTroopId(), 15);
}

}  // namespace
}  // namespace ember
