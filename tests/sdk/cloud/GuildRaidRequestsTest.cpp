/*
 * Compares the guild requests with the exact method, path and JSON text that reach the network,
 * then checks how a ranking answer is read. The calls go through a request object that the fixture
 * takes from the cloud it inherits, and the canned answers are matched by a piece of the URL.
 * Since whole strings are compared, the order of the keys and the form of a number are part of the
 * contract.
 */
#include <gtest/gtest.h>

#include "sdk/cloud/guild/GuildRaidRequests.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

class GuildRaidRequestsTest : public CloudTest {
protected:
    GuildRaidRequests guild = cloud.Of<GuildRaidRequests>();
};

// Level and type stay JSON numbers, while share and score become quoted text with twelve decimals,
// so 37.5 is sent as "37.500000000000".
TEST_F(GuildRaidRequestsTest, ARaidPlaySendsItsShareAndScoreAsTwelveDecimalTexts) {
    ExpectSent(guild.RequestPlayRaid(3, 4, 37.5, 0, 0, {}), "POST /guild/7/playRaid/",
               R"({"guildId":3,"bossLevel":4,"damagePercent":"37.500000000000","bossType":0,)"
               R"("score":"0.000000000000"})");
    // Past fifteen significant digits every place is written as zero.
    ExpectSent(guild.RequestPlayRaid(3, 0, 100, 0, 1234567890123456789.0, {}), "POST /guild/7/playRaid/",
               R"({"guildId":3,"bossLevel":0,"damagePercent":"100.000000000000","bossType":0,)"
               R"("score":"1234567890123460000.000000000000"})");
}

TEST_F(GuildRaidRequestsTest, TheDonationsTheShopAndTheBoxesGoToTheirOwnPaths) {
    ExpectSent(guild.RequestDonation(3, 9, {}), "POST /guild/7/donate/",
               R"({"guildId":3,"targetDonationId":9})");
    // The number of arguments picks the overload: with three values the donation goes to the v2
    // path and names no guild.
    ExpectSent(guild.RequestDonation(2, 101, 1, {}), "POST /guild/7/donate/v2",
               R"({"costType":2,"costId":101,"isBatch":1})");
    // 5000000000 does not fit into 32 bits, so a product id narrowed to int on the way would fail
    // here.
    ExpectSent(guild.RequestGuildShopPurchase(3, 5000000000, 2, {}), "POST /guild/7/purchase/shop",
               R"({"guildId":3,"productId":5000000000,"count":2})");
    ExpectSent(guild.RequestRaidRewardReceive(3, 102, {}), "POST /guild/7/raidReward/receive/",
               R"({"guildId":3,"rewardId":102})");
    ExpectSent(guild.RequestGetRaidReward(3, {}), "GET /guild/7/raidReward?guildId=3");
    ExpectSent(guild.RequestGetGuildList(0, 50, {}), "GET /guild/7/rank/exp?start=0&stop=50");
}

TEST_F(GuildRaidRequestsTest, TheRaidRankingHandsBackItsListAndThrowsWithoutAnAnswer) {
    ExpectSent(guild.RequestGetGuildRaidRanking(7, 0, 199, 0, {}),
               "GET /guild/7/rank/raid?guildId=7&bossType=0&start=0&stop=199");

    network->Answer("/rank/raid", R"({"rankList":[{"characterId":5,"nickname":"Ann","score":"12.5"}]})");
    const auto rows = Await(guild.RequestGetGuildRaidRanking(7, 0, 9, 0, {}));
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_DOUBLE_EQ(rows->front().Score(), 12.5);

    // An answer without rankList gives an empty optional, which a caller can tell from an empty
    // ranking.
    network->Answer("/rank/raid", R"({"successCode":0})");
    EXPECT_FALSE(Await(guild.RequestGetGuildRaidRanking(7, 0, 9, 0, {}))) << "no list";

    network->Answer("/rank/raid", "");
    EXPECT_ANY_THROW(Await(guild.RequestGetGuildRaidRanking(7, 0, 9, 0, {})));
}

}  // namespace
}  // namespace ember::vantel
