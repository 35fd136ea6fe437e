/*
 * Checks the guild calls by the requests they send and by what a guild info leaves behind in the
 * session, the guild object and the player's store. A successful info sets the guild id, the raid
 * tries, the member counts, the reward boxes, the donations and the shop counts together, while a
 * refused one leaves the held state alone. The role table is published in the fixture's
 * constructor, ahead of the reads, and the player's own role row is looked up in it. The guild id
 * can also change from outside the guild calls, through the answer to a guild chat line.
 */
#include <gmock/gmock.h>

#include "player/UserInfoManager.h"
#include "player/rules/store/StoreRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/chat/ChatCalls.h"
#include "session/guild/GuildCalls.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using namespace testing;
using vantel::GuildMemberRole;
using vantel::GuildRaidBoxType;

/// Five role rows, Regular to Master, each with a right of its own to tell it by.
constexpr const char* ROLES = R"([
    {"id":1,"roleType":0,"maxAmount":50},
    {"id":2,"roleType":1,"maxAmount":5,"canAcceptMember":true},
    {"id":3,"roleType":2,"maxAmount":3,"canEditNotice":true},
    {"id":4,"roleType":3,"maxAmount":1,"canEditIcon":true},
    {"id":5,"roleType":4,"maxAmount":1,"canEditGuilName":true}])";

/// The player (character 7) is an elder of guild 12; one member holds a role that the table lacks.
constexpr const char* MY_GUILD = R"({"successCode":0,
    "info":{"id":12,"guildUuid":"g-12","name":"Ashfall","joinType":1,"guildMembers":[
        {"characterId":3,"position":4},{"characterId":7,"position":2},{"characterId":8,"position":0},
        {"characterId":9,"position":0},{"characterId":10,"position":6}]},
    "remainRaidTryCount":2,"nextRaidCountResetTime":"2026-01-02T15:00:00.0000000Z",
    "purchasedProducts":[{"productId":501,"purchaseCount":3}],
    "currentRewardStatus":[{"rewardId":101,"totalCount":1,"maxCount":5},{"rewardId":102,"totalCount":0,"maxCount":2},
        {"rewardId":101,"totalCount":4,"maxCount":5}],
    "currentDonationStatus":[{"id":1,"costId":101,"costValue":100},{"id":2,"costId":0},
        {"id":3,"costId":101,"costValue":300,"hasDonated":true}]})";

class GuildCallsTest : public SessionTest {
protected:
    GuildCallsTest() { vantel::VantelStaticData::Get().SetShared(SharedTables({{"guildRoleData", ROLES}})); }

    GuildCalls& guild = session.Of<GuildCalls>();
    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(GuildCallsTest, EachCallSendsItsRequest) {
    ExpectSent(guild.AsyncGetMyGuildInfo(), "GET /guild/7/");
    ExpectSent(guild.AsyncGetSearchGuildList("", 0, 10), "POST /guild/7/search/",
               R"({"guildName":"","start":0,"length":10})");
    ExpectSent(guild.AsyncCreateGuild("Ash", {1, 2, 3}, {0, 4, 7}), "POST /guild/7/create/",
               R"({"guildName":"Ash","markIds":[1,2,3],"colorIds":[0,4,7]})");
    ExpectSent(guild.AsyncModifyInfoGuild(12, 1, "hi"), "PATCH /guild/7/modifyInfo/",
               R"({"guildId":12,"joinType":1,"notice":"hi"})");
    ExpectSent(guild.AsyncChangeGuildMark(12, {1, 2, 3}, {0, 0, 0}), "PATCH /guild/7/change/mark/",
               R"({"guildId":12,"markIds":[1,2,3],"colorIds":[0,0,0]})");
    ExpectSent(guild.AsyncChangeGuildName(12, "Ember"), "PATCH /guild/7/change/guildName/",
               R"({"guildId":12,"guildName":"Ember"})");
    ExpectSent(guild.AsyncJoinGuild(12), "POST /guild/7/join/try", R"({"guildId":12})");
    ExpectSent(guild.AsyncJoinCanel(12), "POST /guild/7/join/cancel", R"({"guildId":12})");
    ExpectSent(guild.AsyncChangePosition(12, 8, 4), "PATCH /guild/7/change/position",
               R"({"guildId":12,"targetCharacterId":8,"targetPosition":4})");
    ExpectSent(guild.AsyncKickOut(12, 8), "POST /guild/7/kickOut/",
               R"({"guildId":12,"targetCharacterId":8})");
    ExpectSent(guild.AsyncGetGuildJoinList(12, 0, 50),
               "GET /guild/7/join/request?guildId=12&start=0&length=50");
    ExpectSent(guild.AsyncGuildJoinConfirm(12, {8}), "PATCH /guild/7/join/confirm",
               R"({"guildId":12,"targetCharacterIds":[8]})");
    ExpectSent(guild.AsyncGuildJoinReject(12, {8}), "PATCH /guild/7/join/reject",
               R"({"guildId":12,"targetCharacterIds":[8]})");
    ExpectSent(guild.AsyncGuildLeave(12), "POST /guild/7/leave/", R"({"guildId":12})");
    ExpectSent(guild.AsyncGuildDelete(12), "POST /guild/7/delete/", R"({"guildId":12})");
}

TEST_F(GuildCallsTest, TheGuildInfoReplacesTheWholeState) {
    network->Answer("/guild/7/", MY_GUILD);
    Await(guild.AsyncGetMyGuildInfo());

    EXPECT_EQ(session.GuildId(), 12);
    EXPECT_TRUE(guild.HasGuild());
    EXPECT_EQ(guild.MyGuildDto()->name, "Ashfall");
    EXPECT_EQ(guild.RemainRaidTryCount(), 2);
    // 15:00 UTC on 2 January is midnight of the 3rd in Korea. The Korean wall time is what is
    // held, under a kind that still says Utc.
    EXPECT_EQ(guild.NextRaidCountResetTime(), DateTime(2026, 1, 3, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(guild.MyGuildMemberRoleType(), GuildMemberRole::Elder);
    EXPECT_TRUE(guild.MyGuildRoleData().canEditNotice);

    // Two members have position 0, and positions 2, 4 and 6 have one each. Roles without a member
    // still appear, with 0, and position 6, which the table lacks, gets an entry of its own
    // instead of being dropped, so the counts add up to all 5 members.
    EXPECT_THAT(*guild.CurrentMemberCountMap(),
                ElementsAre(Pair(GuildMemberRole::Regular, 2), Pair(GuildMemberRole::Senior, 0),
                            Pair(GuildMemberRole::Elder, 1), Pair(GuildMemberRole::ViceMaster, 0),
                            Pair(GuildMemberRole::Master, 1), Pair(static_cast<GuildMemberRole>(6), 1)));
    // Reward 101 is listed twice, with totals of 1 and then 4. The later row wins; the totals are
    // not added up.
    EXPECT_EQ(guild.CurrentRewardBoxCountMap()->at(GuildRaidBoxType::NormalBox).totalCount, 4);
    EXPECT_EQ(guild.CurrentRewardBoxCountMap()->at(GuildRaidBoxType::UncommonBox).maxCount, 2);
    const auto& donations = *guild.CurrentDonationStatusMap();
    // Donations are grouped by costId and keep the answer's order within a group: 101 holds the
    // rows 1 and 3, while row 2 stands alone under 0.
    ASSERT_THAT(donations.at(101), SizeIs(2));
    EXPECT_EQ(donations.at(101)[0].id, 1);
    EXPECT_EQ(donations.at(101)[1].id, 3);
    EXPECT_THAT(donations.at(0), SizeIs(1));
    EXPECT_EQ(user.Store().GetBuyStoreItemCount(501), 3);
}

TEST_F(GuildCallsTest, AnInfoWithoutAKeyOrAResetTimeKeepsNoGuildAndTheTimeHeld) {
    // The first info overwrites this 9 with 3. The later infos bring no shop list, so the 3 has to
    // survive them.
    user.Store().SetStoreItemCount(501, 9);
    network->Answer("/guild/7/", MY_GUILD);
    Await(guild.AsyncGetMyGuildInfo());
    // This copy of the pointer is taken before the next read. That read has to build a new map and
    // swap it in; clearing the old one in place would turn the 2 regular members checked below
    // into 0 under a reader's hands.
    const auto keptCounts = guild.CurrentMemberCountMap();

    network->Answer("/guild/7/",
                    R"({"successCode":0,"info":{"id":7,"guildUuid":""},"remainRaidTryCount":0})");
    Await(guild.AsyncGetMyGuildInfo());
    // The info did carry an id, 7, yet no guild is kept: the id alone does not decide whether the
    // player has one.
    EXPECT_EQ(session.GuildId(), -1);
    EXPECT_FALSE(session.HasGuild());
    EXPECT_EQ(guild.NextRaidCountResetTime(), DateTime(2026, 1, 3, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_THAT(*guild.CurrentMemberCountMap(), Each(Pair(_, 0)));
    EXPECT_THAT(*guild.CurrentRewardBoxCountMap(), IsEmpty());
    EXPECT_EQ(user.Store().GetBuyStoreItemCount(501), 3);
    // A reader that kept the old map still holds what it read.
    EXPECT_EQ(keptCounts->at(GuildMemberRole::Regular), 2);

    // Here the answer succeeds but has no info at all, which also ends in no guild and leaves the
    // player without a defined role.
    network->Answer("/guild/7/", R"({"successCode":0})");
    Await(guild.AsyncGetMyGuildInfo());
    EXPECT_EQ(session.GuildId(), -1);
    EXPECT_EQ(guild.MyGuildMemberRoleType(), GuildMemberRole::Undefined);
}

TEST_F(GuildCallsTest, ARefusedGuildInfoKeepsTheGuildLastHeard) {
    network->Answer("/guild/7/", MY_GUILD);
    Await(guild.AsyncGetMyGuildInfo());
    // The refusal has no fields beyond its code, so applying it like a success would clear the
    // guild and set the raid tries to their default.
    network->Answer("/guild/7/", R"({"successCode":1000})");
    Await(guild.AsyncGetMyGuildInfo());

    EXPECT_EQ(session.GuildId(), 12);
    EXPECT_EQ(guild.MyGuildDto()->name, "Ashfall");
    EXPECT_EQ(guild.RemainRaidTryCount(), 2);
    EXPECT_EQ(user.Store().GetBuyStoreItemCount(501), 3);
}

TEST_F(GuildCallsTest, AGuildIdOfZeroIsNoGuild) {
    // Both 0 and -1 mean no guild, so a test against -1 alone would not be enough.
    session.SetGuildId(0);
    EXPECT_FALSE(guild.HasGuild());
    session.SetGuildId(3);
    EXPECT_TRUE(guild.HasGuild());
}

TEST_F(GuildCallsTest, AGuildLineSentTellsTheSessionTheGuildThatTheServerStamped) {
    session.SetGuildId(12);
    // The message is JSON inside a JSON string, hence the escaped quotes. Both sends get this same
    // answer with a guild id of -1, but the server line leaves 12 in place and the guild line
    // takes the -1 over: the type of the line sent decides whether the stamp counts.
    network->Answer("/chat/7/send/", R"({"successCode":0,"message":"{\"guildId\":-1,\"shockTroopId\":-1}"})");
    Await(session.Of<ChatCalls>().PostSendChatMessage({.chatType = vantel::ChatType::Server, .guildId = 12}));
    EXPECT_EQ(session.GuildId(), 12);
    Await(session.Of<ChatCalls>().PostSendChatMessage({.chatType = vantel::ChatType::Guild, .guildId = 12}));
    EXPECT_EQ(session.GuildId(), -1);
}

// The argument is a position in the table, not a row's id: 2 gives the third row, whose id is 3.
// Out of range it is clamped, -1 to the first row and 9 to the last. With a single row 4 finds
// that one, and an empty table leaves nothing to clamp to, so it throws.
TEST_F(GuildCallsTest, RoleRowsAreChosenByIndexClampedToTheTable) {
    EXPECT_EQ(GuildCalls::GetGuildRoleData(-1).id, 1);
    EXPECT_EQ(GuildCalls::GetGuildRoleData(2).id, 3);
    EXPECT_EQ(GuildCalls::GetGuildRoleData(9).id, 5);

    vantel::VantelStaticData::Get().SetShared(
        SharedTables({{"guildRoleData", R"([{"id":8,"roleType":0}])"}}));
    EXPECT_EQ(GuildCalls::GetGuildRoleData(4).id, 8);
    vantel::VantelStaticData::Get().SetShared(SharedTables({{"guildRoleData", "[]"}}));
    EXPECT_THROW(GuildCalls::GetGuildRoleData(0), std::out_of_range);
}

TEST_F(GuildCallsTest, AResetTimeThatDoesNotParseFailsAfterTheTriesAreStored) {
    network->Answer("/guild/7/",
                    R"({"successCode":0,"remainRaidTryCount":4,"nextRaidCountResetTime":"soon"})");
    EXPECT_ANY_THROW(Await(guild.AsyncGetMyGuildInfo()));
    TakeErrors();
    // The order of the steps shows here: the tries are stored before the time is parsed, and the
    // member counts are built after it. The null map means that no counts were ever built, unlike
    // the map of zeros after an info without a guild.
    EXPECT_EQ(guild.RemainRaidTryCount(), 4);
    EXPECT_EQ(guild.CurrentMemberCountMap(), nullptr);
}

TEST_F(GuildCallsTest, SearchAndJoinListsComeBackAsTheyWereWithoutTheirEnvelope) {
    // The code is 3, not 0, and the list still reaches the caller, who therefore has to look at
    // the code separately.
    network->Answer("/search/",
                    R"({"successCode":3,"guilds":[{"id":4,"name":"Ash","hasRequestedJoin":true}]})");
    const vantel::ResponseGuildSearchListDto found = Await(guild.AsyncGetSearchGuildList("A", 0, 10));
    ASSERT_TRUE(found.guilds);
    ASSERT_THAT(*found.guilds, SizeIs(1));
    EXPECT_TRUE(found.guilds->at(0).hasRequestedJoin);

    network->Answer("/join/request", R"({"successCode":0})");
    EXPECT_FALSE(Await(guild.AsyncGetGuildJoinList(12, 0, 50)).requests)
        << "an envelope alone carries no list";
}

}  // namespace
}  // namespace ember
