/*
 * Checks the URLs, bodies and results of the nickname, push, currency, chat, ranking and opponent
 * calls against a fake network. The fixture fills the shared static tables and sets the character
 * server. The tests then take a call object from the session with Of, run its task through
 * ExpectSent or Await, and look at what the network recorded. Ranking limits and bot rows come
 * from those tables, so the expected ranges and names follow from the fixture's numbers.
 */
#include <gmock/gmock.h>

#include "engine/json/Json.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/chat/ChatCalls.h"
#include "session/currency/CurrencyCalls.h"
#include "session/nickname/NicknameCalls.h"
#include "session/opponents/OpponentCalls.h"
#include "session/push/PushCalls.h"
#include "session/ranking/RankingCalls.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using namespace testing;
using enum ServerSaveDataType;

/// The session's smaller calls, with a raid board of 100 rows, a stage board of one, and two bots.
class SessionCallsTest : public SessionTest {
protected:
    // The server number set here returns as the last path segment of the ranking URLs, the 3 in
    // BestBossRaidScore2/3.
    SessionCallsTest() {
        ServeContentCdn();
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"gameVariableData", R"({"maxRaidRankingCnt":100,"maxStageRankingCnt":1})"},
            {"userBotData",
             R"([{"id":7,"dbId":70,"dataUrl":"/bots/7.json","localizedNamePrefixs":["P","P","P"]},
                                {"id":123456,"dbId":71,"dataUrl":"/bots/71.json","localizedNamePrefixs":["P","P","P"]}])"},
        }));
        session.SetCharacterServer(3);
    }
};

TEST_F(SessionCallsTest, EachCallSendsItsRequest) {
    NicknameCalls& nickname = session.Of<NicknameCalls>();
    ExpectSent(nickname.GetNickname(), "GET /character/7/nickname");
    ExpectSent(nickname.SetNickname("Ash"), "PUT /character/7/nickname", R"({"nickname":"Ash"})");
    ExpectSent(nickname.CheckNicknameAsync("Ash"), "POST /character/7/nickname/check",
               R"({"nickname":"Ash"})");
    ExpectSent(nickname.ChangeNicknameAsync("Ash"), "POST /character/7/nickname/change",
               R"({"nickname":"Ash"})");
    ExpectSent(nickname.ChangeNickname("Bo"), "PUT /character/7/nickname", R"({"nickname":"Bo"})");
    ExpectSent(nickname.AsyncUpdateLanguage("ja"), "POST /character/7/language", R"({"language":"ja"})");
    ExpectSent(nickname.GetServerCreatedTime(), "GET /character/7/server/createdTime");
    ExpectSent(session.Of<PushCalls>().RegisterFcmTokenAsync("t", 9, "ko"), "POST /fcm/7/register/token",
               R"({"fcmToken":"t","utcOffsetHour":9,"language":"ko"})");
    // The item key decides the path: 20161 is consumed under redgem. Arguments left out still
    // reach the body, as a package id of -1 and an empty spendId.
    ExpectSent(session.Of<CurrencyCalls>().ItemConsumeAsync(20161, 5, true, "tag"),
               "POST /currency/7/consume/redgem",
               R"({"key":20161,"amount":5,"tag":"tag","isInstantConsume":true,"instantPackageDataId":-1,)"
               R"("spendId":""})");
    ExpectSent(session.Of<CurrencyCalls>().ReturnSpendAsync("s1"), "POST /currency/7/consume/return",
               R"({"spendId":"s1"})");
    // The source travels as its number, so renumbering the enum would change what the server
    // receives.
    ExpectSent(session.Of<CurrencyCalls>().GrantAsync(
                   {.grantId = "g1", .source = vantel::CurrencyGrantSource::TimeAttackMission, .id = 8}),
               "POST /currency/7/grant", R"({"source":3,"id":8,"grantId":"g1"})");
    ExpectSent(session.Of<ChatCalls>().GetPreviousChatMessage({}, 0), "POST /chat/7/get/previousList/",
               R"({"length":100})");
}

TEST_F(SessionCallsTest, ANicknameWithoutACharacterIsNotSent) {
    // With an id of 0 there is no character to put in the path. The task still completes, so Await
    // returns, but no request goes out.
    session.SetCharacterId(0);
    Await(session.Of<NicknameCalls>().ChangeNickname("Ash"));
    EXPECT_THAT(network->Sent(), IsEmpty());
}

TEST_F(SessionCallsTest, BoardsAreReadWithinTheirLimits) {
    RankingCalls& ranking = session.Of<RankingCalls>();
    // The boards are answerable from the start, so the refusals below come from the calls
    // themselves and not from the network.
    network->Answer("/ranking/board/", R"({"list":[]})");

    EXPECT_FALSE(Await(ranking.GetRanks(GET_USE_ITEM_EVENT_RANKING_0)));
    EXPECT_FALSE(Await(ranking.GetRanks(GET_RANKING_STAGE)));
    EXPECT_FALSE(Await(ranking.GetRanks(GET_RANKING_BATTLEFIELD, 0, 9)));
    EXPECT_EQ(Await(ranking.GetMyRanking(GET_RANKING_GUILD_BOSS_RAID1)), 0);
    EXPECT_THAT(network->Sent(), IsEmpty());

    // Without a range the table's limit sets it: 100 rows become start 0 and stop 99, since stop
    // is inclusive.
    EXPECT_TRUE(Await(ranking.GetRanks(GET_RANKING_BOSS_RAID2)));
    EXPECT_THAT(network->Sent().back().url, EndsWith("/ranking/board/BestBossRaidScore2/3?start=0&stop=99"));
    // The same board was refused above without a range; an explicit 0 to 9 lets it through.
    Await(ranking.GetRanks(GET_USE_ITEM_EVENT_RANKING_0, 0, 9));
    EXPECT_THAT(network->Sent().back().url, EndsWith("/ranking/board/UseEventItemScore0/3?start=0&stop=9"));
}

TEST_F(SessionCallsTest, BotsAreNamedAndLoadedFromTheCdn) {
    OpponentCalls& opponents = session.Of<OpponentCalls>();
    // Bots are looked up by dbId, but the name is the prefix plus the row's id, padded with zeros
    // to five digits: dbId 70 has id 7 and gives P00007. The six digits of 123456 are kept whole.
    EXPECT_EQ(opponents.GetUserBotNameById(70), "P00007");
    EXPECT_EQ(opponents.GetUserBotNameById(71), "P123456");
    // For an unknown dbId the data lookup gives null while the name lookup throws.
    EXPECT_EQ(opponents.GetUserBotDatById(5), nullptr);
    EXPECT_ANY_THROW(opponents.GetUserBotNameById(5));

    network->Answer(CDN_URL + "/bots/7.json", R"({"data":{},"guildName":"Theirs"})");
    const auto bot = Await(opponents.GetEnemyLoadData(70, true, 1));
    ASSERT_TRUE(bot);
    // The bot's file names a guild, yet the loaded data has null there. A player's data keeps its
    // guild name, as the next test shows.
    EXPECT_TRUE(bot->At("guildName").IsNull());

    // JSON that breaks off ends as an empty result, whereas an id without a bot row throws, so a
    // caller has two outcomes to handle.
    network->Answer(CDN_URL + "/bots/71.json", "[1,");
    EXPECT_FALSE(Await(opponents.GetEnemyLoadData(71, true, 1)));
    EXPECT_ANY_THROW(Await(opponents.GetEnemyLoadData(5, true, 1)));
}

TEST_F(SessionCallsTest, APlayersDataComesFromTheServer) {
    network->Answer("/data/common/target/", R"({"data":"x","guildName":"Ours"})");
    // The id is 64 bits wide because 9000000001 exceeds the 32-bit range and must reach the URL
    // whole. The second argument becomes contentId.
    const auto player = Await(session.Of<OpponentCalls>().GetEnemyLoadData(int64_t{9000000001}, 4));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->At("guildName").AsString(), "Ours");
    EXPECT_THAT(network->Sent().back().url,
                EndsWith("/character/7/data/common/target/9000000001?contentId=4"));
}

}  // namespace
}  // namespace ember
