/*
 * Exercises the life of guilds through client requests: founding, joining with or without
 * approval, roles, leaving, notices, limits and the guilds of the generated world. Several players
 * share one backend, so a change made by one is checked in what another is told. Most tests start
 * from a guild of two, with Ann as master and Bob as a regular member, while Eve stays outside to
 * apply or intrude. Waits and weekly limits are reached by setting the test's clock. States that
 * requests would refuse or take long to build are written through Operate.
 */
#include <gmock/gmock.h>

#include "backend/common/Currencies.h"
#include "backend/common/JoinRequests.h"
#include "backend/framework/Database.h"
#include "backend/routes/Guilds.h"
#include "backend/routes/Invade.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "sdk/cloud/guild/GuildRaidRequests.h"
#include "sdk/cloud/guild/GuildRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "tests/support/BackendTest.h"
#include "tests/support/WorldCrowd.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::IsEmpty;

// These are values of successCode, by which the server tells why it refused. Tests compare them
// where the reason matters, because a plain failure could come from another rule.
constexpr int CANNOT_JOIN_YET = 2;
constexpr int GUILD_FULL = 3;
constexpr int NAME_TAKEN = 4;
constexpr int TEXT_NOT_ALLOWED = 5;
const std::vector<int> MARKS{1, 2, 3};
const std::vector<int> COLORS{0, 4, 7};
constexpr int RED_GEM = 102;
constexpr int FUNDS = 1000;
constexpr int NAME_PRICE = 300;  // of founding and of a new name alike

// Requests and answers carry a role as an int, so the enum is converted in this one place.
int RoleOf(GuildMemberRole role) {
    return static_cast<int>(role);
}

/// Players of one backend who found, join and run guilds, each asking the server as its own game would.
class BackendGuildsTest : public BackendTest {
protected:
    explicit BackendGuildsTest(int worldSize = 0)
        : BackendTest(worldSize), ann(SignUp("ann")), bob(SignUp("bob")), eve(SignUp("eve")) {
        // Each player gets 1000 gems, enough for three payments of 300; the fourth finds 100 left.
        // The loop runs over pointers because a braced list of the players themselves would copy
        // them.
        for (const TestPlayer* player : {&ann, &bob, &eve}) {
            GiveItem(*player, RED_GEM, FUNDS);
        }
    }

    static GuildRequests GuildsOf(const TestPlayer& player) { return CloudOf(player).Of<GuildRequests>(); }

    ResponseBase Create(const TestPlayer& player, const std::string& name) {
        return Await(GuildsOf(player).CreateGuild(name, MARKS, COLORS, {}));
    }

    ResponseMyGuildDto MyGuild(const TestPlayer& player) { return Await(GuildsOf(player).GetMyGuild({})); }

    // Gives -1 for a player in no guild. The presence of info is not enough to tell, because such
    // a player is also answered with an info, whose guildUuid is empty.
    int GuildIdOf(const TestPlayer& player) {
        const ResponseMyGuildDto mine = MyGuild(player);
        return mine.info && !mine.info->guildUuid.empty() ? mine.info->id : -1;
    }

    // Success does not prove membership: a guild that asks for approval also answers with success
    // when it has merely stored the request. Tests that need to know check GuildIdOf afterwards.
    ResponseBase Join(const TestPlayer& player, int guildId) {
        return Await(GuildsOf(player).JoinGuild(guildId, {}));
    }

    // The guild is looked up from the acting player, so that player must be in one; otherwise the
    // request goes out with an id of -1.
    ResponseBase SetPosition(const TestPlayer& by, const TestPlayer& target, GuildMemberRole role) {
        return Await(GuildsOf(by).ChangePosition(GuildIdOf(by), target.characterId, RoleOf(role), {}));
    }

    // Keeps the order of the server's list, in which the master stands first.
    std::vector<int> MemberIdsOf(const TestPlayer& player) {
        std::vector<int> ids;
        const ResponseMyGuildDto mine = MyGuild(player);
        for (const GuildMemberUnitDto& member : mine.info->guildMembers) {
            ids.push_back(member.characterId);
        }
        return ids;
    }

    /// Ann's guild, which Bob has joined.
    int FoundWithBob() {
        // A new guild takes members at once, so Bob's join needs no approval. Founding costs Ann
        // 300 of her gems, which tests that count her balance must allow for.
        EXPECT_TRUE(Create(ann, "Ashfall").IsSuccess());
        const int guildId = GuildIdOf(ann);
        EXPECT_TRUE(Join(bob, guildId).IsSuccess());
        return guildId;
    }

    void MakeApproval(int guildId) {
        // Ann must still be allowed to edit the guild when this runs. The empty text matches the
        // notice of a new guild, so here the join type is what changes. A failed ASSERT leaves
        // this helper but not the test that called it.
        ASSERT_TRUE(
            Await(GuildsOf(ann).ModifyInfoGuild(guildId, static_cast<int>(GuildJoinType::Approval), "", {}))
                .IsSuccess());
    }

    TestPlayer ann;
    TestPlayer bob;
    TestPlayer eve;
};

TEST_F(BackendGuildsTest, ACharacterWithoutAGuildGetsAnInfoWithoutAKey) {
    const ResponseMyGuildDto mine = MyGuild(ann);
    // Having no guild is a successful answer, so a caller has to look at the key to learn it.
    ASSERT_TRUE(mine.IsSuccess());
    ASSERT_TRUE(mine.info.has_value());
    EXPECT_TRUE(mine.info->guildUuid.empty());
    EXPECT_THAT(mine.info->guildMembers, IsEmpty());
}

TEST_F(BackendGuildsTest, TwoGamesFoundAndJoinOneGuildAndSeeEachOtherAsMembers) {
    const int guildId = FoundWithBob();

    const ResponseMyGuildDto annSees = MyGuild(ann);
    ASSERT_FALSE(annSees.info->guildUuid.empty());
    EXPECT_EQ(annSees.info->name, "Ashfall");
    EXPECT_EQ(annSees.info->currentMemberCount, 2);
    // Founding takes marks and colours as two lists, but the answer joins them by position: mark 2
    // comes back with the second colour, 4.
    EXPECT_THAT(annSees.info->guildMarks,
                ElementsAre(GuildMarkUnitDto{1, 0}, GuildMarkUnitDto{2, 4}, GuildMarkUnitDto{3, 7}));
    EXPECT_EQ(GuildIdOf(bob), guildId);
    EXPECT_THAT(MemberIdsOf(bob), ElementsAre(ann.characterId, bob.characterId));
    EXPECT_EQ(annSees.info->guildMembers.front().position, RoleOf(GuildMemberRole::Master));
    EXPECT_EQ(annSees.info->guildMembers.back().position, RoleOf(GuildMemberRole::Regular));
    EXPECT_EQ(annSees.info->guildMembers.back().characterNickname, Format("Demon{0:D4}", bob.characterId));
}

TEST_F(BackendGuildsTest, NamesAreCheckedAndOneGuildPerCharacter) {
    ASSERT_TRUE(Create(ann, "Ashfall").IsSuccess());
    // Names are compared without regard to case. Bob's refusals leave him in no guild, so each of
    // his attempts is judged by its name alone.
    EXPECT_EQ(Create(bob, "ASHFALL").successCode, NAME_TAKEN);
    EXPECT_EQ(Create(bob, "A").successCode, TEXT_NOT_ALLOWED);
    EXPECT_EQ(Create(bob, "has space").successCode, TEXT_NOT_ALLOWED);
    // The forbidden word is found inside a longer name, not just when it stands alone.
    EXPECT_EQ(Create(bob, "TheModerator").successCode, TEXT_NOT_ALLOWED);
    // A member of a guild can neither found another nor join one, not even its own, and both
    // attempts give the same code.
    EXPECT_EQ(Create(ann, "Second").successCode, CANNOT_JOIN_YET);
    EXPECT_EQ(Join(ann, GuildIdOf(ann)).successCode, CANNOT_JOIN_YET);
}

TEST_F(BackendGuildsTest, ANameTakesTwoToTwelveLetters) {
    // Thirteen letters are one too many and twelve are the most allowed; Bob's two letters are the
    // least. Ann's refusal does not stop her next attempt.
    EXPECT_EQ(Create(ann, "Abcdefghijklm").successCode, TEXT_NOT_ALLOWED);
    EXPECT_TRUE(Create(ann, "Abcdefghijkl").IsSuccess());
    EXPECT_TRUE(Create(bob, "Ab").IsSuccess());
    // Hangul jamo pass the game's popup, and so the server too.
    EXPECT_TRUE(Create(eve, "ㄱㄴ길드").IsSuccess());
}

TEST_F(BackendGuildsTest, AnEmblemOutsideTheTablesFoundsNoGuild) {
    // The first emblem has two marks where three are needed; the second has three, one of them,
    // 99, missing from the tables. Both use a name that is otherwise accepted, so the emblem is
    // what fails.
    EXPECT_FALSE(Await(GuildsOf(ann).CreateGuild("Ashfall", {1, 2}, {0, 0}, {})).IsSuccess());
    EXPECT_FALSE(Await(GuildsOf(ann).CreateGuild("Ashfall", {1, 2, 99}, COLORS, {})).IsSuccess());
    EXPECT_EQ(GuildIdOf(ann), -1);
}

TEST_F(BackendGuildsTest, TheSearchFindsByPartOfTheNameAndMarksWaitingRequests) {
    const int guildId = FoundWithBob();
    MakeApproval(guildId);
    ASSERT_TRUE(Join(eve, guildId).IsSuccess());

    // The letters sought stand in the middle of Ashfall, so a match on the beginning alone would
    // miss it. hasRequestedJoin is told from the view of the one who searches, here Eve, whose
    // request is waiting.
    const ResponseGuildSearchListDto found = Await(GuildsOf(eve).GetSearchGuildList("shf", 0, 10, {}));
    ASSERT_TRUE(found.guilds);
    ASSERT_EQ(found.guilds->size(), 1U);
    EXPECT_EQ(found.guilds->at(0).id, guildId);
    EXPECT_TRUE(found.guilds->at(0).hasRequestedJoin);
    // The percent sign must be matched as an ordinary character. Taken as SQL's LIKE wildcard, it
    // would list every guild.
    EXPECT_THAT(Await(GuildsOf(eve).GetSearchGuildList("%", 0, 10, {})).guilds.value(), IsEmpty());
}

TEST_F(BackendGuildsTest, AnApprovalGuildKeepsRequestsUntilAnAcceptorAnswers) {
    const int guildId = FoundWithBob();
    MakeApproval(guildId);
    ASSERT_TRUE(Join(eve, guildId).IsSuccess());
    // Join answered with success, yet Eve is still outside until her request is accepted.
    EXPECT_EQ(GuildIdOf(eve), -1);

    // A regular member may neither read nor answer the requests.
    EXPECT_FALSE(Await(GuildsOf(bob).GuildJoinConfirm(guildId, {eve.characterId}, {})).IsSuccess());
    EXPECT_FALSE(Await(GuildsOf(bob).GetGuildJoinList(guildId, 0, 50, {})).requests);
    const ResponseGuildJoinListDto requests = Await(GuildsOf(ann).GetGuildJoinList(guildId, 0, 50, {}));
    ASSERT_TRUE(requests.requests);
    ASSERT_EQ(requests.requests->size(), 1U);
    EXPECT_EQ(requests.requests->at(0).characterId, eve.characterId);

    ASSERT_TRUE(Await(GuildsOf(ann).GuildJoinConfirm(guildId, {eve.characterId}, {})).IsSuccess());
    EXPECT_EQ(GuildIdOf(eve), guildId);
    // Accepting takes the request off the list, so it cannot be answered a second time.
    EXPECT_THAT(Await(GuildsOf(ann).GetGuildJoinList(guildId, 0, 50, {})).requests.value(), IsEmpty());
}

TEST_F(BackendGuildsTest, ACharacterWaitsOnTenGuildsAtMostAndACancelFreesAPlace) {
    constexpr int MOST_REQUESTS = 10;
    const int first = FoundWithBob();
    MakeApproval(first);
    // Copies of Ann's guild under other names, each asking for approval as hers does.
    std::vector<int> guilds{first};
    // The copies are inserted directly because a character may be in just one guild, so founding
    // ten more would take ten more players. The number appended to the name keeps the names apart,
    // and RETURNING gives the new ids.
    backend->Operate([&](Context& context) {
        for (int copy = 1; copy <= MOST_REQUESTS; ++copy) {
            guilds.push_back(
                context.db
                    .One("INSERT INTO guilds (server, name, join_type, host, notice, exp, exp_base, "
                         "is_world, created, updated) SELECT server, name || ?, join_type, host, "
                         "notice, exp, exp_base, is_world, created, updated FROM guilds WHERE id = ? "
                         "RETURNING id",
                         {copy, first})
                    .Int("id"));
        }
    });
    // There are eleven guilds and ten places: the first ten requests are kept and the one to the
    // last guild is refused. Once the request to the first guild is withdrawn, the same request
    // goes through.
    for (int i = 0; i < MOST_REQUESTS; ++i) {
        EXPECT_TRUE(Join(eve, guilds[i]).IsSuccess()) << i;
    }
    EXPECT_FALSE(Join(eve, guilds.back()).IsSuccess());
    EXPECT_TRUE(Await(GuildsOf(eve).JoinCancel(first, {})).IsSuccess());
    EXPECT_TRUE(Join(eve, guilds.back()).IsSuccess());
    EXPECT_EQ(GuildIdOf(eve), -1);
}

TEST_F(BackendGuildsTest, ARejectedOrCancelledRequestLeavesTheApplicantOutside) {
    const int guildId = FoundWithBob();
    MakeApproval(guildId);
    ASSERT_TRUE(Join(eve, guildId).IsSuccess());
    ASSERT_TRUE(Await(GuildsOf(ann).GuildJoinReject(guildId, {eve.characterId}, {})).IsSuccess());
    // Confirming someone whose request is gone is answered with success but admits nobody, so the
    // check is that Eve is still outside.
    ASSERT_TRUE(Await(GuildsOf(ann).GuildJoinConfirm(guildId, {eve.characterId}, {})).IsSuccess());
    EXPECT_EQ(GuildIdOf(eve), -1);

    // A rejected applicant asks again only after a wait, so a crowd sent away cannot fill the list at once.
    EXPECT_FALSE(Join(eve, guildId).IsSuccess());
    // Probes the edge of the wait: one second before its end Eve is still refused, and at exactly
    // REJECTED_WAIT she may ask again.
    WallClock().Advance(JoinRequests::REJECTED_WAIT - TimeSpan::FromSeconds(1));
    EXPECT_FALSE(Join(eve, guildId).IsSuccess());
    WallClock().Advance(TimeSpan::FromSeconds(1));
    ASSERT_TRUE(Join(eve, guildId).IsSuccess());
    ASSERT_TRUE(Await(GuildsOf(eve).JoinCancel(guildId, {})).IsSuccess());
    EXPECT_THAT(Await(GuildsOf(ann).GetGuildJoinList(guildId, 0, 50, {})).requests.value(), IsEmpty());
}

/// An account's characters share one place on a join list and one rejection, so that a few accounts cannot
/// fill the list again with their other characters after every rejection.
TEST_F(BackendGuildsTest, AnAccountsCharactersShareOnePlaceOnTheJoinListAndOneRejection) {
    const int guildId = FoundWithBob();
    MakeApproval(guildId);
    const TestPlayer evesSecond = AnotherCharacter("eve");
    // Asks the server anew at each call, as Ann, so it shows the list as it stands at that moment.
    // It would throw if Ann were refused the list.
    const auto applicants = [&] {
        std::vector<int> ids;
        const ResponseGuildJoinListDto list = Await(GuildsOf(ann).GetGuildJoinList(guildId, 0, 50, {}));
        for (const GuildMemberUnitDto& request : list.requests.value()) {
            ids.push_back(request.characterId);
        }
        return ids;
    };
    ASSERT_TRUE(Join(eve, guildId).IsSuccess());
    // The second character's request is accepted and takes the place of the first, so the list
    // shows the newer applicant alone.
    ASSERT_TRUE(Join(evesSecond, guildId).IsSuccess());
    EXPECT_THAT(applicants(), ElementsAre(evesSecond.characterId));

    ASSERT_TRUE(Await(GuildsOf(ann).GuildJoinReject(guildId, {evesSecond.characterId}, {})).IsSuccess());
    // The rejection was given to the second character but holds for the account, so the first is
    // refused as well until the wait is over.
    EXPECT_FALSE(Join(eve, guildId).IsSuccess());
    EXPECT_THAT(applicants(), IsEmpty());
    WallClock().Advance(JoinRequests::REJECTED_WAIT);
    EXPECT_TRUE(Join(eve, guildId).IsSuccess());
}

TEST_F(BackendGuildsTest, FoundingAndANewNameArePaidOnTheServer) {
    const int guildId = FoundWithBob();
    // Ann's 1000 fall to 700 for founding, then to 400 and 100 for two new names. The third name
    // needs 300, is refused for lack of gems and must change neither the balance nor the name.
    EXPECT_EQ(Balance(ann, RED_GEM), FUNDS - NAME_PRICE);
    ASSERT_TRUE(Await(GuildsOf(ann).ChangeGuildName(guildId, "Emberfall", {})).IsSuccess());
    ASSERT_TRUE(Await(GuildsOf(ann).ChangeGuildName(guildId, "Cinderfall", {})).IsSuccess());
    const ResponseBase refused = Await(GuildsOf(ann).ChangeGuildName(guildId, "Duskfall", {}));
    EXPECT_EQ(refused.customErrorCode, ResponseBase::LACK_OF_CURRENCY);
    EXPECT_EQ(refused.currencyKey, RED_GEM);
    EXPECT_EQ(Balance(ann, RED_GEM), FUNDS - 3 * NAME_PRICE);
    EXPECT_EQ(MyGuild(ann).info->name, "Cinderfall");

    // Takes all of Eve's gems, so that her founding fails on the price and not on the name.
    backend->Operate([&](Context& context) { Currencies::Spend(context, eve.characterId, RED_GEM, FUNDS); });
    EXPECT_EQ(Create(eve, "Nightfall").currencyKey, RED_GEM) << "founding with nothing left";
    EXPECT_EQ(GuildIdOf(eve), -1);
}

TEST_F(BackendGuildsTest, EveryActBeyondTheCallersRoleIsRefused) {
    const int guildId = FoundWithBob();
    GuildRequests asBob = GuildsOf(bob);
    // The first call changes the notice and keeps the join type of 0; the second keeps the empty
    // notice and changes the type. Each alone must be refused to a regular member.
    EXPECT_FALSE(Await(asBob.ModifyInfoGuild(guildId, 0, "Bob rules", {})).IsSuccess());
    EXPECT_FALSE(Await(asBob.ModifyInfoGuild(guildId, 1, "", {})).IsSuccess());
    EXPECT_FALSE(Await(asBob.ChangeGuildMark(guildId, {0, 0, 0}, {0, 0, 0}, {})).IsSuccess());
    EXPECT_FALSE(Await(asBob.ChangeGuildName(guildId, "Bobland", {})).IsSuccess());
    EXPECT_FALSE(Await(asBob.KickOut(guildId, ann.characterId, {})).IsSuccess());
    EXPECT_FALSE(Await(asBob.GuildDelete(guildId, {})).IsSuccess());
    EXPECT_FALSE(SetPosition(bob, ann, GuildMemberRole::Regular).IsSuccess());
    EXPECT_FALSE(SetPosition(bob, bob, GuildMemberRole::Master).IsSuccess());

    // Nor may an outsider act on a guild that it is not in.
    EXPECT_FALSE(Await(GuildsOf(eve).ModifyInfoGuild(guildId, 0, "mine now", {})).IsSuccess());
    EXPECT_FALSE(Await(GuildsOf(eve).GetGuildJoinList(guildId, 0, 50, {})).requests);

    // A refusal is not enough: an act could be answered with failure and still have been carried
    // out, so the name, the notice and the master are read again.
    const ResponseMyGuildDto unchanged = MyGuild(ann);
    EXPECT_EQ(unchanged.info->name, "Ashfall");
    EXPECT_EQ(unchanged.info->notice, "");
    EXPECT_EQ(unchanged.info->guildMembers.front().characterId, ann.characterId);
}

TEST_F(BackendGuildsTest, AnElderMovesOnlyTheRolesBelowItAndARoleHoldsOnlyItsNumber) {
    FoundWithBob();
    ASSERT_TRUE(Join(eve, GuildIdOf(ann)).IsSuccess());
    // As an elder, Bob may give a role below his own but not his own role, and may not touch the
    // master.
    ASSERT_TRUE(SetPosition(ann, bob, GuildMemberRole::Elder).IsSuccess());

    EXPECT_TRUE(SetPosition(bob, eve, GuildMemberRole::Senior).IsSuccess());
    EXPECT_FALSE(SetPosition(bob, eve, GuildMemberRole::Elder).IsSuccess());
    EXPECT_FALSE(SetPosition(bob, ann, GuildMemberRole::Regular).IsSuccess());
    ASSERT_TRUE(SetPosition(ann, eve, GuildMemberRole::ViceMaster).IsSuccess());
    // Ann has the right to give this role, but Eve already holds the guild's single place for a
    // vice master, so the number of places is what refuses Bob.
    EXPECT_FALSE(SetPosition(ann, bob, GuildMemberRole::ViceMaster).IsSuccess());
}

TEST_F(BackendGuildsTest, TheMasterHandsTheGuildOverBeforeLeavingAndTheLastToLeaveEndsIt) {
    const int guildId = FoundWithBob();
    // While Bob is a member, Ann as master can neither leave nor end the guild.
    EXPECT_FALSE(Await(GuildsOf(ann).GuildLeave(guildId, {})).IsSuccess());
    EXPECT_FALSE(Await(GuildsOf(ann).GuildDelete(guildId, {})).IsSuccess());

    // Naming Bob master also takes the role from Ann, which is why her leaving is accepted now and
    // Bob is listed first.
    ASSERT_TRUE(SetPosition(ann, bob, GuildMemberRole::Master).IsSuccess());
    const ResponseMyGuildDto handedOver = MyGuild(bob);
    EXPECT_EQ(handedOver.info->guildMembers.front().characterId, bob.characterId);
    ASSERT_TRUE(Await(GuildsOf(ann).GuildLeave(guildId, {})).IsSuccess());
    EXPECT_EQ(GuildIdOf(ann), -1);

    // Bob is master too, but nobody is left to hand the guild to, so he may leave, and the guild
    // disappears from the search with him.
    ASSERT_TRUE(Await(GuildsOf(bob).GuildLeave(guildId, {})).IsSuccess());
    EXPECT_THAT(Await(GuildsOf(eve).GetSearchGuildList("Ashfall", 0, 10, {})).guilds.value(), IsEmpty());
}

TEST_F(BackendGuildsTest, AMasterAloneEndsTheGuild) {
    ASSERT_TRUE(Create(eve, "Lonely").IsSuccess());
    // GuildDelete works here because Eve is the only member; in the test above, the same request
    // fails while a second member remains.
    ASSERT_TRUE(Await(GuildsOf(eve).GuildDelete(GuildIdOf(eve), {})).IsSuccess());
    EXPECT_EQ(GuildIdOf(eve), -1);
    EXPECT_THAT(Await(GuildsOf(ann).GetSearchGuildList("Lonely", 0, 10, {})).guilds.value(), IsEmpty());
}

TEST_F(BackendGuildsTest, AKickedMemberWaitsBeforeJoiningAgain) {
    const int guildId = FoundWithBob();
    ASSERT_TRUE(Await(GuildsOf(ann).KickOut(guildId, bob.characterId, {})).IsSuccess());
    EXPECT_EQ(GuildIdOf(bob), -1);
    // The kick itself does not bar Bob from this guild for good: he gets the code for waiting, and
    // after exactly one hour the same request succeeds.
    EXPECT_EQ(Join(bob, guildId).successCode, CANNOT_JOIN_YET);

    WallClock().Advance(TimeSpan::FromHours(1));
    EXPECT_TRUE(Join(bob, guildId).IsSuccess());
}

TEST_F(BackendGuildsTest, AFullGuildTakesNoOneMore) {
    const int guildId = FoundWithBob();
    // The table is replaced after the guild has its two members, which fills it at level 1 without
    // adding anyone. Its second row leaves room for a third.
    Publish("guildLevelData", R"([{"id":1,"level":1,"maxGuildMemberCount":2,"needExpForNextLevel":1000},
        {"id":2,"level":2,"isMaxLevel":true,"maxGuildMemberCount":3,"needExpForNextLevel":1000}])");
    EXPECT_EQ(Join(eve, guildId).successCode, GUILD_FULL);

    // A higher level holds more.
    backend->Operate([&](Context& context) { Guilds::AddExp(context, guildId, 1000); });
    EXPECT_TRUE(Join(eve, guildId).IsSuccess());
}

TEST_F(BackendGuildsTest, ANoticeWithAForbiddenWordIsRefused) {
    const int guildId = FoundWithBob();
    // The word is caught in the middle of a sentence. The length has its edge at 200: that many
    // letters are accepted and 201 are refused, with the same code as a forbidden word.
    EXPECT_EQ(Await(GuildsOf(ann).ModifyInfoGuild(guildId, 0, "ask the gamemaster", {})).successCode,
              TEXT_NOT_ALLOWED);
    ASSERT_TRUE(Await(GuildsOf(ann).ModifyInfoGuild(guildId, 0, "Raid at nine", {})).IsSuccess());
    EXPECT_EQ(MyGuild(bob).info->notice, "Raid at nine");
    EXPECT_EQ(Await(GuildsOf(ann).ModifyInfoGuild(guildId, 0, std::string(201, 'a'), {})).successCode,
              TEXT_NOT_ALLOWED);
    EXPECT_TRUE(Await(GuildsOf(ann).ModifyInfoGuild(guildId, 0, std::string(200, 'a'), {})).IsSuccess());
}

/// Every member reads the notice: its lines stay, and what a screen would draw over them goes.
TEST_F(BackendGuildsTest, ANoticeKeepsItsLinesAndLosesItsControls) {
    const int guildId = FoundWithBob();
    // The carriage return, the escape character and the two marks that change the direction of
    // text are removed, while the line feed stays. The harmless letters [8m after the escape are
    // ordinary text and remain. In the literal, \x1b ends at the bracket, which is not a
    // hexadecimal digit.
    ASSERT_TRUE(Await(GuildsOf(ann).ModifyInfoGuild(guildId, 0, "Raid\r\nat \x1b[8mnine\u202E\u2066", {}))
                    .IsSuccess());
    EXPECT_EQ(MyGuild(bob).info->notice, "Raid\nat [8mnine");
}

TEST_F(BackendGuildsTest, ANoticeStoredBeforeTheServerCleanedItIsCleanedAsItIsRead) {
    const int guildId = FoundWithBob();
    // Written past the request that cleans a notice, so the row holds the raw text and the
    // cleaning must happen on reading.
    backend->Operate([&](Context& context) {
        context.db.Run("UPDATE guilds SET notice = ? WHERE id = ?",
                       {"Raid\r\nat \x1b[8mnine\u202E", guildId});
    });
    const std::string read = MyGuild(bob).info->notice;
    EXPECT_EQ(read, "Raid\nat [8mnine");
    // Bob may not edit the notice, so this succeeds only if his text counts as unchanged. It must
    // therefore be compared with the cleaned form, since the stored row still differs from what he
    // read.
    EXPECT_TRUE(Await(GuildsOf(bob).ModifyInfoGuild(guildId, 0, read, {})).IsSuccess())
        << "a member who sends back the notice as read changes nothing";
}

TEST_F(BackendGuildsTest, WeeklyContributionStartsAgainAtTheKoreanWeeksTurn) {
    FoundWithBob();
    // Saturday the 10th of January, the last second of the week in Korea.
    WallClock().SetUtcNow(DateTime::Parse("2026-01-10T14:59:59Z"));
    backend->Operate([&](Context& context) { Guilds::AddContribution(context, bob.characterId, 30); });
    // Bob is the last in the list, as the master comes first. A lambda that returns a value cannot
    // use ASSERT, so it records the failure and gives an empty member instead.
    const auto bobOf = [&] {
        const ResponseMyGuildDto mine = MyGuild(ann);
        const bool listed = mine.info && !mine.info->guildMembers.empty();
        EXPECT_TRUE(listed);
        return listed ? mine.info->guildMembers.back() : GuildMemberUnitDto{};
    };
    EXPECT_EQ(bobOf().weeklyContributionPoint, 30);

    WallClock().SetUtcNow(DateTime::Parse("2026-01-10T15:00:05Z"));
    // The week's points read 0 as soon as the new week begins, though nothing has been contributed
    // since. The total is kept apart and goes on from 30 to 35.
    EXPECT_EQ(bobOf().weeklyContributionPoint, 0);
    EXPECT_EQ(bobOf().totalContributionPoint, 30);
    backend->Operate([&](Context& context) { Guilds::AddContribution(context, bob.characterId, 5); });
    EXPECT_EQ(bobOf().weeklyContributionPoint, 5);
    EXPECT_EQ(bobOf().totalContributionPoint, 35);
}

TEST_F(BackendGuildsTest, TheShopsWeeklyLimitStartsAgainOnTheKoreanSundayAsTheStoreTellsThePlayer) {
    constexpr int GUILD_COIN = 20001;
    constexpr int64_t WEEKLY_SCROLL = 17020;  // three a week
    const int guildId = FoundWithBob();
    // Enough coins for every purchase of the test, as the last one shows by succeeding. The
    // refused fourth scroll is therefore stopped by the limit and not by the price.
    GiveItem(ann, GUILD_COIN, 5000);
    const auto buy = [&](int count) {
        return Await(
            CloudOf(ann).Of<GuildRaidRequests>().GuildShopPurchase(guildId, WEEKLY_SCROLL, count, {}));
    };

    // Saturday the 10th of January, noon in Korea; the store's weekly rows refill at Sunday 00:00.
    WallClock().SetUtcNow(DateTime::Parse("2026-01-10T03:00:00Z"));
    ASSERT_TRUE(buy(3).IsSuccess());
    ASSERT_FALSE(buy(1).IsSuccess());

    // Twelve hours after the first purchase the limit is open again. A limit that ran seven days
    // from that purchase would still refuse.
    WallClock().SetUtcNow(DateTime::Parse("2026-01-10T15:00:05Z"));
    EXPECT_TRUE(buy(1).IsSuccess());
}

TEST_F(BackendGuildsTest, AnotherPlayersViewNamesItsGuild) {
    FoundWithBob();
    const JsonValue view = Await(CloudOf(eve).Save().LoadEnemyUserDataAll(bob.characterId, -1, {}));
    EXPECT_EQ(view.Find("guildName")->AsString(), "Ashfall");
    const JsonValue outsider = Await(CloudOf(ann).Save().LoadEnemyUserDataAll(eve.characterId, -1, {}));
    // An outsider's view still has the guildName field, holding an empty text, so a reader need
    // not handle a missing field.
    EXPECT_EQ(outsider.Find("guildName")->AsString(), "");
}

TEST_F(BackendGuildsTest, ATownToInvadeNamesItsOwnersGuild) {
    const int guildId = FoundWithBob();
    backend->Operate([&](Context& context) {
        const DemonTownInvadeUserStatusDto member = Invade::TownOf(context, bob.characterId);
        EXPECT_EQ(member.guildId, guildId);
        EXPECT_EQ(member.guildName, "Ashfall");
        const DemonTownInvadeUserStatusDto outsider = Invade::TownOf(context, eve.characterId);
        // A town whose owner is in no guild carries a negative id together with the empty name.
        EXPECT_LT(outsider.guildId, 0);
        EXPECT_EQ(outsider.guildName, "");
    });
}

/// The world's characters fill guilds of their own, which a player finds and may join.
class BackendWorldGuildsTest : public BackendTest {
protected:
    static constexpr int WORLD_SIZE = 400;

    BackendWorldGuildsTest() : BackendTest(WORLD_SIZE), ann(SignUp("ann")) {}

    TestPlayer ann;
};

TEST_F(BackendWorldGuildsTest, TheWorldsGuildsHaveMembersOfTheirServerAndGrowWithTheClock) {
    int guildCount = 0;
    int automatic = 0;
    int firstExp = 0;
    backend->Operate([&](Context& context) {
        // Checks every guild in the table. Master, vice master and three elders make five, so six
        // members mean that at least one holds a lower role.
        for (const Row& guild : context.db.Rows("SELECT * FROM guilds ORDER BY id")) {
            ++guildCount;
            automatic += guild.Int("join_type") == static_cast<int>(GuildJoinType::Automatic);
            const std::vector<GuildMemberUnitDto> members = Guilds::MembersOf(context, guild.Int("id"));
            EXPECT_GE(members.size(), 6U);
            const auto holding = [&](GuildMemberRole role) {
                return std::ranges::count(members, RoleOf(role), &GuildMemberUnitDto::position);
            };
            EXPECT_EQ(holding(GuildMemberRole::Master), 1);
            EXPECT_EQ(holding(GuildMemberRole::ViceMaster), 1);
            EXPECT_EQ(holding(GuildMemberRole::Elder), 3);
            EXPECT_EQ(members.front().position, RoleOf(GuildMemberRole::Master));
        }
        firstExp = context.db.One("SELECT exp FROM guilds ORDER BY id").Int("exp");
    });
    EXPECT_EQ(guildCount, WORLD_SIZE / 40);
    // Most take a player at once; the rest ask their masters.
    EXPECT_GT(automatic, guildCount / 2);
    EXPECT_LT(automatic, guildCount);

    WallClock().Advance(TimeSpan::FromDays(3));
    // This request comes between the clock's move and the second look at the table. That look
    // reads the stored experience, so it sees just the growth that has been written by then.
    const ResponseGuildSearchListDto found =
        Await(CloudOf(ann).Of<GuildRequests>().GetSearchGuildList("", 0, 10, {}));
    backend->Operate([&](Context& context) {
        EXPECT_GT(context.db.One("SELECT exp FROM guilds ORDER BY id").Int("exp"), firstExp);
    });
    const std::vector<GuildUnitDto>& guilds = found.guilds.value();
    // Compares neighbours from the second guild on: the search lists guilds from the most
    // experience to the least, with ties allowed.
    for (size_t index = 1; index < guilds.size(); ++index) {
        EXPECT_GE(guilds[index - 1].exp, guilds[index].exp);
    }
}

/// Generated characters stand for a crowd of fresh accounts that wait on one guild.
class CrowdedGuildTest : public BackendGuildsTest {
protected:
    // The world has to hold at least JoinRequests::MAX_PER_GROUP characters, or Crowd could not
    // fill the list.
    static constexpr int WORLD_SIZE = 80;

    CrowdedGuildTest() : BackendGuildsTest(WORLD_SIZE) {}

    /// Fills the guild's join list with the generated characters that have come least far, and gives the
    /// furthest stage among them.
    int Crowd(int guildId) {
        int furthest = 0;
        backend->Operate([&](Context& context) {
            const WorldCrowd crowd = LeastAdvanced(context, JoinRequests::MAX_PER_GROUP);
            for (const int character : crowd.characters) {
                // The rows go straight into the table, past the checks that Join makes. The
                // statement names no columns, so the values must keep the table's order: guild,
                // character, time of the request.
                context.db.Run("INSERT INTO guild_requests VALUES (?, ?, ?)",
                               {guildId, character, context.now});
            }
            furthest = crowd.furthestStage;
        });
        return furthest;
    }

    std::vector<int> ApplicantsOf(int guildId) {
        std::vector<int> ids;
        const ResponseGuildJoinListDto list = Await(GuildsOf(ann).GetGuildJoinList(guildId, 0, 50, {}));
        for (const GuildMemberUnitDto& request : list.requests.value()) {
            ids.push_back(request.characterId);
        }
        return ids;
    }
};

TEST_F(CrowdedGuildTest, AFullJoinListMakesWayOnlyForAnApplicantWhoHasComeFurther) {
    ASSERT_TRUE(Create(ann, "Ashfall").IsSuccess());
    const int guildId = GuildIdOf(ann);
    MakeApproval(guildId);
    const int furthest = Crowd(guildId);
    // The test rests on this: Eve has come no further than the crowd's best, so she has no claim
    // to a place. Bob is put one stage beyond that best, which makes him certain to outrank
    // someone.
    ASSERT_LE(BelievedStage(eve), furthest);
    RestoreStage(bob, furthest + 1);

    EXPECT_FALSE(Join(eve, guildId).IsSuccess());
    ASSERT_TRUE(Join(bob, guildId).IsSuccess());
    // Bob asks twice on purpose. The repeated request is accepted but must not push out another
    // applicant or list him twice, so the list keeps exactly its greatest size.
    ASSERT_TRUE(Join(bob, guildId).IsSuccess());

    const std::vector<int> applicants = ApplicantsOf(guildId);
    EXPECT_EQ(applicants.size(), static_cast<size_t>(JoinRequests::MAX_PER_GROUP));
    EXPECT_THAT(applicants, testing::Contains(bob.characterId));
    EXPECT_THAT(applicants, testing::Not(testing::Contains(eve.characterId)));
}

}  // namespace
}  // namespace ember::backend
