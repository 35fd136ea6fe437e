/*
 * Compares the invade requests with the exact text that reaches the network: queries for the
 * reads, JSON bodies for the steps of a battle. The 7 in the paths is the character the cloud is
 * bound to, while the other player travels as targetCharacterId. Nothing is answered here on
 * purpose, so the tests cover what is sent and not how replies are read.
 */
#include <gtest/gtest.h>

#include "sdk/cloud/invade/InvadeRequests.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

class InvadeRequestsTest : public CloudTest {
protected:
    InvadeRequests invade = cloud.Of<InvadeRequests>();
};

TEST_F(InvadeRequestsTest, QueriesCarryTheirValuesAsDecimalIntegers) {
    // The four values are distinct, so two swapped arguments would show up in the query.
    ExpectSent(invade.RequestGetDemonTownInvadeList(4, 2, 5, 1, {}),
               "GET /demon-town/7/invade/target?searchType=4&page=2&count=5&invalidateCache=1");
    ExpectSent(invade.RequestGetDemonTownInvadeDetail(12, {}),
               "GET /demon-town/7/invade/target/detail?targetCharacterId=12");
    ExpectSent(invade.RequestGetDemonTownInvadeStatus(12, {}),
               "GET /demon-town/7/invade/being-invaded?targetCharacterId=12");
    ExpectSent(invade.RequestGetDemonTownInvadeHistory(1, 30, {}),
               "GET /demon-town/7/invade/history?page=1&count=30");
    ExpectSent(invade.RequestGetDemonTownInvadeBattleRecord(1, 30, {}),
               "GET /demon-town/7/invade/battle-record?page=1&count=30");
}

TEST_F(InvadeRequestsTest, TheOutcomeQueryCarriesItsIdsAsAnEscapedArray) {
    // The ids are written as a JSON array and then percent-escaped with lowercase hex: ["a-1"]
    // becomes %5b%22a-1%22%5d, with the hyphen left as it is.
    ExpectSent(invade.RequestGetDemonTownInvadeSuccess({"a-1"}, {}),
               "GET /demon-town/7/invade/success?invadeUuids=%5b%22a-1%22%5d");
    // With no ids the key stays in the query and carries an empty array, %5b%5d.
    ExpectSent(invade.RequestGetDemonTownInvadeSuccess({}, {}),
               "GET /demon-town/7/invade/success?invadeUuids=%5b%5d");
}

TEST_F(InvadeRequestsTest, TheFinishesSendTheirRatiosAsTextsAsTheyCame) {
    ExpectSent(invade.RequestDemonTownInvadeStart(1, 12, 20200, {}), "POST /demon-town/7/invade/start",
               R"({"searchType":1,"targetCharacterId":12,"currencyKey":20200})");
    // The ratios are passed as strings and must not be parsed or reformatted: "45.1234" keeps its
    // four decimals, and an empty text is sent as "" and not left out or turned into zero.
    ExpectSent(invade.RequestDemonTownInvadeDefenseBattleFinish("u", "45.1234", "", {}),
               "POST /demon-town/7/invade/defense/finish",
               R"({"invadeUuid":"u","invaderHpRatio":"45.1234","defenderHpRatio":""})");
    // The automatic defence takes the same body as the played one; only the path differs, and
    // "0.0000" keeps its zeros.
    ExpectSent(invade.RequestDemonTownInvadeAutoDefenseBattleFinish("u", "0.0000", "100.0000", {}),
               "POST /demon-town/7/invade/auto-defense/finish",
               R"({"invadeUuid":"u","invaderHpRatio":"0.0000","defenderHpRatio":"100.0000"})");
    ExpectSent(invade.RequestDemonTownInvadeHelp("u", 15, {}), "POST /demon-town/7/invade/defense/help",
               R"({"invadeUuid":"u","chatType":15})");
    ExpectSent(invade.RequestDemonTownInvadeDefenseBattleStart("u", {}),
               "POST /demon-town/7/invade/defense/start", R"({"invadeUuid":"u"})");
    ExpectSent(invade.RequestDemonTownInvadeAutoDefenseBattleStart("u", {}),
               "POST /demon-town/7/invade/auto-defense/start", R"({"invadeUuid":"u"})");
}

}  // namespace
}  // namespace ember::vantel
