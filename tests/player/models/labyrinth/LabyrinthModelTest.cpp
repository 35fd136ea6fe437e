/*
 * Runs the labyrinth model against canned answers and small shared tables, then inspects its
 * static caches of gates, souls, reward rows and the current gate fight. Gates and souls are held
 * twice, in an ordered list and in a map by id, and both point at the same cache objects, so an
 * in-place update shows through either. Duplicate ids are fed in deliberately, since the list
 * keeps them all while a map has to choose one. The reward calls add to the player's items or read
 * the gates again, which the tests count by the requests sent.
 */
#include <gtest/gtest.h>

#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/rules/items/ItemRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember::Player {
namespace {

// The same item appears in the mail bundle table and in the expedition reward answer. The fixture
// registers it as a currency so that the user's count of it can be read.
constexpr int COIN = 20216;
constexpr const char* GATE_ALL = "/demon-town/7/labyrinth/gate/all";

/// The labyrinth model over its calls: what it keeps of the gates, souls and fights, and what it grants.
class LabyrinthModelTest : public SessionTest {
protected:
    // The tables carry the awkward cases. Bundle 1900 sits at position 1, so an id cannot serve as
    // an index; a group keeps its items in bundleGroup and a single item in bundle; and soul 9 has
    // two reward rows that differ in amount. The default gate answer has two gates that share id
    // 4. All of this is in place before a test makes its first call.
    LabyrinthModelTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"mailBundleData", R"([{"id": 0, "isGroup": true, "bundleGroup": "[]"},
                                   {"id": 1900, "isGroup": true, "bundleGroup":
                                    "[{\"itemId\": 102, \"itemCount\": 5}, {\"itemId\": 20216, \"itemCount\": 9}]"},
                                   {"id": 1901, "isGroup": false, "bundle": "{\"itemId\": 103, \"itemCount\": 2}"}])"},
            {"demonTownLabyrinthSoulExpeditionRewardData",
             R"([{"soulId": 9, "basicRewardCurrencyAmount": 1}, {"soulId": 9, "basicRewardCurrencyAmount": 2}])"},
        }));
        PutRows(TableManager::ItemInfoTable(), {{.Id = COIN, .Type = ItemType::COST}});
        network->Answer(GATE_ALL, R"({"gateStatus": [{"gateId": 4, "gateNumber": 0, "defenderCount": 3},
                                                     {"gateId": 4, "gateNumber": 1}],
                                      "canReceiveExpeditionReward": false})");
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(LabyrinthModelTest, ATimeThatCannotBeReadReadsAsNow) {
    vantel::DemonTownLabyrinthSeasonDto record;
    record.startTime = "soon";
    record.endTime = "soon";
    const SeasonStatusCache season(record);
    // An unreadable end falls back to the current time, so nothing is left of the season and the
    // remaining time is not above zero.
    EXPECT_LE(season.LeftTimeUntilReset(), TimeSpan::Zero());
    Labyrinth::UpdateDemonTownLabyrinthStatus({.expeditionCoolDownEndTime = "2026-02-30T00:00:00Z"});
    EXPECT_LE(Labyrinth::ExpeditionCoolDownEndTime(), TimeManager::ServerTimeKstNow());
}

TEST_F(LabyrinthModelTest, AFullRefreshNumbersGatesFromOneAndKeepsTheFirstOfTwoWithOneId) {
    ASSERT_TRUE(Await(Labyrinth::AsyncGetDemonTownLabyrinthGateAll()).IsSuccess());
    // The list holds both gates that came with id 4, while the map has one entry for them, the
    // first.
    ASSERT_EQ(Labyrinth::GateCaches->size(), 2u);
    const std::shared_ptr<LabyrinthGateCache> first = Labyrinth::LabyrinthGateByGateIdMap->At(4);
    EXPECT_EQ(first, Labyrinth::GateCaches->front());
    // The server counts gates from 0 and the cache from 1, so gateNumber 0 becomes 1.
    EXPECT_EQ(first->GateNumber(), 1);

    // A gate's detail updates the known cache in place and adds an unknown gate.
    network->Answer("/demon-town/7/labyrinth/gate/detail",
                    R"({"gateStatus": {"gateId": 4, "defenderCount": 6}})");
    Await(Labyrinth::AsyncGetDemonTownLabyrinthGateDetail(4));
    // Read through the pointer taken before the call: the count went from 3 to 6 in the same
    // object, so holders of a gate need not look it up again.
    EXPECT_EQ(first->DefenderCount(), 6);
    network->Answer("/demon-town/7/labyrinth/gate/detail", R"({"gateStatus": {"gateId": 8}})");
    Await(Labyrinth::AsyncGetDemonTownLabyrinthGateDetail(8));
    // Two gates from the full refresh plus the unknown gate 8.
    EXPECT_EQ(Labyrinth::GateCaches->size(), 3u);
    EXPECT_TRUE(Labyrinth::LabyrinthGateByGateIdMap->Contains(8));

    // A refused refresh keeps what was there.
    network->Answer(GATE_ALL, R"({"successCode": 404})");
    Await(Labyrinth::AsyncGetDemonTownLabyrinthGateAll());
    EXPECT_EQ(Labyrinth::GateCaches->size(), 3u);
}

TEST_F(LabyrinthModelTest, ASoulFetchOfAllRebuildsAndOfOneMergesInPlace) {
    network->Answer("/demon-town/7/labyrinth/soul",
                    R"({"souls": [{"soulId": 5, "stamina": 1}, {"soulId": 5}]})");
    // An id of -1 asks for all souls and rebuilds the list. Both records with id 5 are listed, and
    // the map points at the first, the one with stamina 1.
    Await(Labyrinth::AsyncGetDemonTownLabyrinthSoul(-1));
    ASSERT_EQ(Labyrinth::SoulCaches->size(), 2u);
    const std::shared_ptr<LabyrinthExpeditionCache> five = Labyrinth::LabyrinthSoulBySoulIdMap->At(5);
    EXPECT_EQ(five->Stamina(), 1);

    network->Answer("/demon-town/7/labyrinth/soul", R"({"souls": [{"soulId": 5, "stamina": 40}]})");
    // Asking for one soul writes into the object already held: the list stays at two, and the
    // earlier pointer now reads 40.
    Await(Labyrinth::AsyncGetDemonTownLabyrinthSoul(5));
    EXPECT_EQ(Labyrinth::SoulCaches->size(), 2u);
    EXPECT_EQ(five->Stamina(), 40);
}

TEST_F(LabyrinthModelTest, ASoulsRewardRowIsItsFirstForTheCacheAndItsLastForTheMap) {
    Labyrinth::InitSoulExpeditionReward();
    EXPECT_EQ(Labyrinth::SoulExpeditionRewardCaches->size(), 2u);
    // The rows for soul 9 hold 1 and then 2. Filling the map overwrites, so the later row stays.
    EXPECT_FLOAT_EQ(Labyrinth::SoulExpeditionRewardBySoulIdMap->At(9)->BasicRewardCurrencyAmount(), 2);
    // The record is built in a lambda called on the spot, so that just the soul id is set and the
    // cache itself can be const.
    const LabyrinthExpeditionCache cache(vantel::DemonTownLabyrinthMainExpeditionsDto{[] {
        vantel::DemonTownLabyrinthMainExpeditionsDto record;
        record.soulId = 9;
        return record;
    }()});
    ASSERT_TRUE(cache.RewardData());
    // The cache looks for its row from the front of the table and stops at the first match, so it
    // gets 1 where the map gives 2.
    EXPECT_FLOAT_EQ(cache.RewardData()->BasicRewardCurrencyAmount(), 1);
}

TEST_F(LabyrinthModelTest, ExpeditionRewardsAreGrantedOnceAndTheLabyrinthReadAgain) {
    network->Answer("/demon-town/7/labyrinth/gate/expedition/reward/receive",
                    R"({"rewardedCurrency": [{"currencyKey": 20216, "obtainAmount": 90}]})");
    EXPECT_TRUE(Await(Labyrinth::AsyncDemonTownLabyrinthExpeditionRewardReceive()).IsSuccess());
    EXPECT_EQ(user.Items().GetItemCount(COIN), Decimal(90));
    // A successful claim is followed by one full gate read, which refreshes what the claim has
    // changed.
    EXPECT_EQ(SentTo(GATE_ALL), 1u);

    // A refusal grants nothing and asks for nothing: the coins stay at 90 and the gate read is
    // still the one from the first claim.
    network->Answer("/demon-town/7/labyrinth/gate/expedition/reward/receive", R"({"successCode": 409})");
    Await(Labyrinth::AsyncDemonTownLabyrinthExpeditionRewardReceive());
    EXPECT_EQ(user.Items().GetItemCount(COIN), Decimal(90));
    EXPECT_EQ(SentTo(GATE_ALL), 1u);
}

TEST_F(LabyrinthModelTest, ASeasonRewardFindsItsBundlesByIdWhereverTheyLieInTheTable) {
    // Covers a group bundle, a single bundle and an id, 77, that has no row; the unknown id must
    // not make the claim fail.
    network->Answer("/demon-town/7/labyrinth/season/reward/receive",
                    R"({"rewardedMailBundleIds": [1900, 1901, 77]})");
    EXPECT_TRUE(Await(Labyrinth::AsyncDemonTownLabyrinthSeasonRewardReceive()).IsSuccess());
    // Without a grid to show, the close comes at once and reads the labyrinth again, after this call.
    network->Answer("/demon-town/7/labyrinth/gate/history", R"({"totalCount": 0})");
    // This call is awaited to give the gate read time to go out, since the claim itself does not
    // wait for it.
    Await(Labyrinth::AsyncGetDemonTownLabyrinthHistory(1, 30));
    EXPECT_EQ(SentTo(GATE_ALL), 1u);
}

TEST_F(LabyrinthModelTest, AGateFightsStartIsKeptForTheFightEvenWhenRefused) {
    network->Answer(
        "/demon-town/7/labyrinth/gate/battle/start",
        R"({"attackerDebuffCount": 2, "defenderDebuffCount": 1, "currentHpRatio": 45.5, "recordUuid": "r"})");
    Await(Labyrinth::AsyncDemonTownGateBattleStart(4));
    EXPECT_EQ(GateBattleStatus().attackerDebuffCount, 2);
    EXPECT_FLOAT_EQ(GateBattleStatus().currentHpRatio, 45.5f);

    network->Answer("/demon-town/7/labyrinth/gate/battle/start", R"({"successCode": 429})");
    Await(Labyrinth::AsyncDemonTownGateBattleStart(4));
    // The stored answer keeps the refusal's code, so the reason can still be read.
    EXPECT_EQ(Labyrinth::DemonTownGateBattleStatus->successCode, 429);
    // The refused answer names no ratio, so the gate reads as whole and not as the 45.5 left from
    // the fight before.
    EXPECT_FLOAT_EQ(GateBattleStatus().currentHpRatio, DemonTownGateBattleStatus::FULL_HP_RATIO);
}

TEST_F(LabyrinthModelTest, JoiningADefenceCountsOneMoreDefenderOnlyWhenItSucceeds) {
    Await(Labyrinth::AsyncGetDemonTownLabyrinthGateAll());
    const std::shared_ptr<LabyrinthGateCache> gate = Labyrinth::GateCaches->front();
    int raised = 0;
    // Subscribed after the gates are loaded, so changes raised by that load are not counted.
    [[maybe_unused]] const auto subscription = Labyrinth::OnChange->Subscribe([&] { ++raised; });
    network->Answer("/demon-town/7/labyrinth/gate/battle/defense/join", R"({"successCode": 413})");
    Await(Labyrinth::AsyncDemonTownGateBattleDefenseJoin(gate, true));
    // The join works on the gate object passed in, and a refusal leaves its 3 defenders as they
    // were.
    EXPECT_EQ(gate->DefenderCount(), 3);
    network->Answer("/demon-town/7/labyrinth/gate/battle/defense/join", R"({})");
    Await(Labyrinth::AsyncDemonTownGateBattleDefenseJoin(gate, true));
    // The empty answer is a success: 3 + 1 = 4. The model adds the defender itself, since the
    // answer brings no count.
    EXPECT_EQ(gate->DefenderCount(), 4);
    EXPECT_EQ(raised, 1);
}

TEST_F(LabyrinthModelTest, TheHistoryTellsEachKindWithItsServersAndGateFromOne) {
    vantel::DemonTownLabyrinthHistoryDto entry;
    // Gate 0 is told as gate 1 in both messages, the same shift the gate caches make.
    entry.gateNumber = 0;
    entry.fromLanguageDivisionServerId = 2;
    entry.toLanguageDivisionServerId = 1;
    entry.lastAttackerProfile.nickname = "Ann";
    entry.lastAttackerProfile.languageDivisionServerId = 1;
    entry.type = 1;
    // The server the event came to is named first and the one it came from second, each written as
    // S and four digits.
    EXPECT_EQ(Labyrinth::GetHistoryMessage(entry), Localization::Dev(TextId{22039}, "S0001", "S0002", 1));
    entry.type = 2;
    // This kind also names the last attacker, between the two servers.
    EXPECT_EQ(Labyrinth::GetHistoryMessage(entry),
              Localization::Dev(TextId{22038}, "S0001", "Ann", "S0002", 1));
    entry.type = 3;
    // A kind the model does not know gives an empty text, not an error.
    EXPECT_EQ(Labyrinth::GetHistoryMessage(entry), "");
}

}  // namespace
}  // namespace ember::Player
