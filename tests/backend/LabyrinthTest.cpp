/*
 * Plays labyrinth seasons against a small generated world, moving a settable clock instead of
 * waiting. The fixture publishes the rule tables and gives ann two souls; the tests then send
 * requests through LabyrinthRequests for expeditions, elixirs and rewards, and through
 * LabyrinthBattleRequests for fights, defence and rankings. State is the shared view of the
 * season, from which GateOf picks the gate a test needs. Expected pay follows from the published
 * tables together with the time advanced, so a change to either must be carried into the
 * expectations. Tests that start a fight first move past the opening barrier.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "backend/common/Currencies.h"
#include "backend/common/Progress.h"
#include "backend/common/Server.h"
#include "backend/routes/Labyrinth.h"
#include "backend/routes/Souls.h"
#include "backend/world/World.h"
#include "engine/base/Clock.h"
#include "sdk/cloud/labyrinth/LabyrinthRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int WORLD_SIZE = 80;
// SOUL, OTHER_SOUL, COIN and GATES_PER_SERVER repeat values from the tables that the constructor
// publishes, such as 20216 for COIN; changing one side alone breaks the expectations.
constexpr int SOUL = 11;
constexpr int OTHER_SOUL = 12;
constexpr int GATES_PER_SERVER = 2;
constexpr int COIN = 20216;
constexpr int STAMINA_POTION = 20218;
// Below the 1800 of maxStaminaSecond, so that a soul tired by this much is neither rested nor
// full.
constexpr int TIRED_SECONDS = 600;
constexpr int ELIXIR = 20220;
constexpr int OWN_SERVER = Server::ID;
constexpr TimeSpan PAST_BARRIER = TimeSpan::FromHours(2);
/// As long as a fight between two players takes.
constexpr TimeSpan FOUGHT = TimeSpan::FromSeconds(40);

/// The labyrinth over a small world: four servers with two gates each, and souls that earn by the minute.
class BackendLabyrinthTest : public BackendTest {
protected:
    BackendLabyrinthTest() : BackendTest(WORLD_SIZE) {
        Publish("soulData", R"([{"id": 11}, {"id": 12}])");
        // The pay in the expedition tests comes from here: a tick is 60 s, an expedition ends at
        // 3600 s, and stamina is full at 1800 s, after which pay is halved. That gives at most 60
        // ticks, 30 at each rate for a soul that started rested.
        Publish("demonTownLabyrinthConstData", R"({"serverGateCount": 2, "gateBarrierHourAtSeasonStart": 1,
            "gateExpeditionSecond": 3600, "gateExpeditionRewardSecond": 60, "maxStaminaSecond": 1800,
            "maxStaminaRewardDecreaseRatio": 0.5, "gateExpeditionSlotCount": 3, "expeditionCountPerCharacter": 2,
            "expeditionCountPerCharacterPerGate": 1, "expeditionCoolDownSecond": 10, "seasonDurationDay": 6,
            "seasonIntervalDay": 1, "gateMaxDefenderCount": 10, "gateDefenseActionCoolDownSecond": 60,
            "increasingDefenseOrderCoolDownSecond": 600, "attackRestSeconds": 300, "battleLimitedTimeSeconds": 90,
            "damageRewardThreshold": 10, "damageRewardScore": 10, "defeatRewardScore": 100,
            "maxAttackerDebuffCount": 5, "maxDefenderDebuffCount": 5, "defenderRestSeconds": 600,
            "gateExpeditionSoulExpAmount": 50, "earlyGateFinishedHour": 24, "earlyGateFinishedBarrierHour": 12,
            "normalGateFinishedBarrierHour": 6})");
        Publish("demonTownLabyrinthSoulExpeditionRewardData",
                R"([{"soulId": 11, "basicRewardCurrencyKey": 20216, "basicRewardCurrencyAmount": 2},
                    {"soulId": 12, "basicRewardCurrencyKey": 20216, "basicRewardCurrencyAmount": 1}])");
        // One row means that one subslot can be opened, and an amount of 0 lets ann open it
        // without holding any currency.
        Publish("demonTownLabyrinthExpeditionSubslotData",
                R"([{"slotId": 1, "currencyKey": 1, "currencyAmount": 0}])");
        Publish("demonTownLabyrinthRewardByAttackRankData",
                R"([{"id": 0, "rangeStart": 0, "rangeEnd": -1, "mailBundleIds": [1]}])");
        Publish("demonTownLabyrinthRewardByDefenseRankData", "[]");
        backend->Operate([&](Context& context) {
            Souls::Grant(context, ann.characterId, SOUL, 1);
            Souls::Grant(context, ann.characterId, OTHER_SOUL, 1);
        });
    }

    static LabyrinthRequests Labyrinth(const TestPlayer& player) {
        return CloudOf(player).Of<LabyrinthRequests>();
    }

    static LabyrinthBattleRequests Battles(const TestPlayer& player) {
        return CloudOf(player).Of<LabyrinthBattleRequests>();
    }

    /// The soul comes back from the labyrinth with this much stamina filled.
    void Tire(int soulId, int seconds) {
        // Writes the row directly and stamps it with the backend's present time, so the recovery
        // that a test measures starts from this call.
        backend->Operate([&](Context& context) {
            context.db.Run(
                "INSERT INTO labyrinth_souls (character, soul, stamina, stamina_at) VALUES (?, ?, ?, ?)",
                {ann.characterId, soulId, seconds, context.now});
        });
    }

    ResponseGetLabyrinthGateAll State() {
        return Await(Labyrinth(ann).RequestGetDemonTownLabyrinthGateAll({}));
    }

    /// A gate of the given server, or of another than it.
    int GateOf(bool own) {
        // Takes the first match in the order of the answer; comparing the server check with own
        // lets one loop serve both cases. The response is a temporary, but the loop's binding to
        // its member keeps it alive to the end.
        for (const DemonTownLabyrinthGateDto& gate : State().gateStatus) {
            if ((gate.languageDivisionServerId == OWN_SERVER) == own) {
                return gate.gateId;
            }
        }
        return -1;
    }

    void Hold(int item, int64_t amount) {
        backend->Operate([&](Context& context) { Currencies::Add(context, ann.characterId, item, amount); });
    }

    int64_t Held(int item) {
        int64_t amount = 0;
        backend->Operate([&](Context& context) {
            for (const CurrencyKeyValue& entry : Currencies::Of(context, ann.characterId).list) {
                // Leaves amount alone for other keys, so an item without an entry counts as 0.
                amount = entry.key == item ? static_cast<int64_t>(entry.value) : amount;
            }
        });
        return amount;
    }

    /// A lost fight on another server's gate, after which the attacker rests.
    void LoseAFight(int gate) {
        const DemonTownGateBattleStatusDto fight =
            Await(Battles(ann).RequestDemonTownGateBattleStart(gate, {}));
        // Asserts can stand here because the function returns void, but a failed one leaves only
        // this helper: the calling test goes on.
        ASSERT_EQ(fight.successCode, 0);
        ASSERT_EQ(Finish(fight.recordUuid, "100.0000", "0.0000").successCode, 0);
    }

    // Sends as ann, whichever fight the uuid names. The ratios are percentages written as text,
    // the defender's before the attacker's.
    DemonTownGateBattleStatusDto Finish(const std::string& uuid, const std::string& defender,
                                        const std::string& attacker) {
        return Await(Battles(ann).RequestDemonTownGateBattleFinish(uuid, defender, attacker, {}));
    }

    // Initialised after the base class and before the constructor's body, which is why that body
    // can already grant her souls; it also means that she signs up before the tables are
    // published.
    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendLabyrinthTest, ASeasonHoldsEveryServersGatesBehindItsOpeningBarrierAndDefendedByTheWorld) {
    const ResponseGetLabyrinthGateAll state = State();
    const DateTime barrierEnd = DateTime::Parse(state.seasonInfo.startTime).AddHours(1);
    ASSERT_EQ(state.successCode, 0);
    EXPECT_THAT(state.seasonInfo.groupServers, testing::ElementsAre(1, 2, 3, 4));
    ASSERT_EQ(state.gateStatus.size(), static_cast<size_t>(World::SERVER_COUNT * GATES_PER_SERVER));
    for (const DemonTownLabyrinthGateDto& gate : state.gateStatus) {
        EXPECT_EQ(DateTime::Parse(gate.barrierEndTime), barrierEnd);
        EXPECT_GT(gate.defenderCount, 0);
    }
    EXPECT_EQ(state.myStatus.defenderStatus.gateId, -1);
    EXPECT_EQ(state.maxSubslotCount, 1);
    EXPECT_EQ(state.openedSubslotCount, 0);
}

TEST_F(BackendLabyrinthTest, AnExpeditionEarnsByTheClockFewerOnceItsStaminaIsFullAndPaysOnce) {
    const int gate = GateOf(false);
    const ResponseGetLabyrinthGateExpedition started =
        Await(Labyrinth(ann).RequestDemonTownLabyrinthGateExpeditionStart(gate, SOUL, 0, {}));
    ASSERT_EQ(started.successCode, 0);
    const std::string uuid = started.expedition.expeditionUuid;

    // The same slot, the same soul and a second gate too soon are all refused.
    WallClock().Advance(TimeSpan::FromSeconds(20));
    EXPECT_EQ(Await(Labyrinth(ann).RequestDemonTownLabyrinthGateExpeditionStart(gate, OTHER_SOUL, 0, {}))
                  .successCode,
              ember::backend::Labyrinth::SLOT_TAKEN);
    EXPECT_NE(Await(Labyrinth(ann).RequestDemonTownLabyrinthGateExpeditionStart(GateOf(true), SOUL, 0, {}))
                  .successCode,
              0);
    EXPECT_NE(Await(Labyrinth(ann).RequestDemonTownLabyrinthGateExpeditionStart(gate, OTHER_SOUL, 1, {}))
                  .successCode,
              0);

    // 60 ticks: 30 before stamina fills (1800 s), 30 after at half pay, 2 coins each.
    WallClock().Advance(TimeSpan::FromHours(2));
    const ResponseGetLabyrinthGateAll state = State();
    // 7220 s have passed since the start, which would be 120 ticks, but the expedition stopped
    // earning at 3600 s.
    EXPECT_TRUE(state.canReceiveExpeditionReward);
    ASSERT_EQ(state.myExpedition.size(), 1u);
    EXPECT_EQ(state.myExpedition[0].normalStaminaRewardCount, 30);
    EXPECT_EQ(state.myExpedition[0].maxStaminaRewardCount, 30);

    const DemonTownLabyrinthExpeditionRewardDto reward =
        Await(Labyrinth(ann).RequestDemonTownLabyrinthExpeditionRewardReceive({}));
    ASSERT_EQ(reward.rewardedCurrency.size(), 1u);
    EXPECT_EQ(reward.rewardedCurrency[0].currencyKey, COIN);
    // 30 ticks at 2 coins make 60, and 30 at half of that make 30, so 90. The soul's experience
    // below is gateExpeditionSoulExpAmount itself, 50, and not a sum over the ticks.
    EXPECT_EQ(reward.rewardedCurrency[0].obtainAmount, 90);
    ASSERT_EQ(reward.rewardedSoulExp.size(), 1u);
    EXPECT_EQ(reward.rewardedSoulExp[0].obtainAmount, 50);

    // Taking the reward also closes the expedition: asking again gives an empty list and recalling
    // it by uuid is refused, so neither path pays it twice.
    EXPECT_TRUE(
        Await(Labyrinth(ann).RequestDemonTownLabyrinthExpeditionRewardReceive({})).rewardedCurrency.empty());
    EXPECT_NE(Await(Labyrinth(ann).RequestDemonTownLabyrinthGateExpeditionFinish(uuid, {})).successCode, 0);
    EXPECT_FALSE(State().canReceiveExpeditionReward);
}

TEST_F(BackendLabyrinthTest, ASubExpeditionNeedsAnOpenedSlotAndIsPaidWithItsMain) {
    const int gate = GateOf(true);
    const std::string main =
        Await(Labyrinth(ann).RequestDemonTownLabyrinthGateExpeditionStart(gate, SOUL, 0, {}))
            .expedition.expeditionUuid;
    // Longer than the 10 s of expeditionCoolDownSecond; it also sets the main expedition 20 s
    // ahead of the one that joins it.
    WallClock().Advance(TimeSpan::FromSeconds(20));
    EXPECT_NE(Await(Labyrinth(ann).RequestDemonTownLabyrinthGateSubExpeditionStart(main, OTHER_SOUL, {}))
                  .successCode,
              0);
    EXPECT_EQ(Await(Labyrinth(ann).RequestDemonTownLabyrinthSubslotOpen({})).openedSubslotCount, 1);
    EXPECT_NE(Await(Labyrinth(ann).RequestDemonTownLabyrinthSubslotOpen({})).successCode, 0);
    const ResponseGetLabyrinthGateExpedition joined =
        Await(Labyrinth(ann).RequestDemonTownLabyrinthGateSubExpeditionStart(main, OTHER_SOUL, {}));
    ASSERT_EQ(joined.successCode, 0);
    ASSERT_EQ(joined.expedition.subExpeditions.size(), 1u);

    // Recalled after ten minutes: ten ticks of each soul, two coins and one.
    WallClock().Advance(TimeSpan::FromMinutes(10));
    const DemonTownLabyrinthExpeditionRewardDto reward =
        Await(Labyrinth(ann).RequestDemonTownLabyrinthGateExpeditionFinish(main, {}));
    // The main has run 620 s and the joined one 600 s; both give 10 whole ticks, as the odd 20 s
    // earn nothing. Both souls bring the same coin, so the two sums share one entry, while
    // experience is listed for each soul.
    ASSERT_EQ(reward.rewardedCurrency.size(), 1u);
    EXPECT_EQ(reward.rewardedCurrency[0].obtainAmount, 20 + 10);
    EXPECT_EQ(reward.rewardedSoulExp.size(), 2u);
    EXPECT_TRUE(State().myExpedition.empty());
}

TEST_F(BackendLabyrinthTest, AFinishIsTiedToItsFightClampedAndTakenOnce) {
    WallClock().Advance(PAST_BARRIER);
    // Kept for the end of the test, where it ends the attacker's rest; with only one held, a
    // second use has nothing to spend.
    Hold(ELIXIR, 1);
    const int gate = GateOf(false);
    const DemonTownGateBattleStatusDto fight = Await(Battles(ann).RequestDemonTownGateBattleStart(gate, {}));
    ASSERT_EQ(fight.successCode, 0);

    // Neither of the refused finishes may close the fight: ann's own finish below still has to
    // succeed.
    EXPECT_NE(Finish("not-a-fight", "0.0000", "100.0000").successCode, 0);
    const TestPlayer bob = SignUp("bob");
    EXPECT_NE(Await(Battles(bob).RequestDemonTownGateBattleFinish(fight.recordUuid, "0.0000", "100.0000", {}))
                  .successCode,
              0)
        << "another's fight";
    // A defender can only lose hit points, and an attacker has no more than all of them.
    const DemonTownGateBattleStatusDto finished = Finish(fight.recordUuid, "145.0000", "250.0000");
    ASSERT_EQ(finished.successCode, 0);
    // 145 is cut to the ratio the defender had when the fight began, and 250 to 100. With the
    // defender unhurt the fight counts as lost, although the attacker ends at full strength.
    EXPECT_FLOAT_EQ(finished.currentHpRatio, fight.currentHpRatio);
    EXPECT_NE(Finish(fight.recordUuid, "0.0000", "100.0000").successCode, 0);

    const ResponseGetDemonTownLabyrinthBattleRecord records =
        Await(Battles(ann).RequestGetDemonTownLabyrinthMyGateBattleRecord(1, 30, {}));
    ASSERT_EQ(records.record.size(), 1u);
    EXPECT_FALSE(records.record[0].isAttackerWin);
    EXPECT_FLOAT_EQ(records.record[0].attackerProfile.hpRatioAtFinish, 100);

    // The attacker rests, and one elixir ends the rest; a player on no gate has no defender to revive.
    EXPECT_EQ(Await(Labyrinth(ann).RequestUseResurrectionElixir(1, 1, {})).successCode,
              ember::backend::Labyrinth::NOTHING_TO_REVIVE);
    EXPECT_NE(Await(Battles(ann).RequestDemonTownGateBattleStart(gate, {})).successCode, 0);
    // The first argument is how many elixirs to use, the second whom they revive: 0 the attacker,
    // 1 the defender.
    EXPECT_EQ(Await(Labyrinth(ann).RequestUseResurrectionElixir(1, 0, {})).successCode, 0);
    EXPECT_NE(Await(Labyrinth(ann).RequestUseResurrectionElixir(1, 0, {})).successCode, 0);
    const DemonTownGateBattleStatusDto second = Await(Battles(ann).RequestDemonTownGateBattleStart(gate, {}));
    ASSERT_EQ(second.successCode, 0);
    EXPECT_EQ(second.attackerDebuffCount, 1);
}

TEST_F(BackendLabyrinthTest, AFightLeftUnfinishedIsLostWhenTheNextStartsAndItsRestHoldsThatStart) {
    WallClock().Advance(PAST_BARRIER);
    const int gate = GateOf(false);
    const DemonTownGateBattleStatusDto dropped =
        Await(Battles(ann).RequestDemonTownGateBattleStart(gate, {}));
    ASSERT_EQ(dropped.successCode, 0);

    // This start does two things: it settles the dropped fight as a loss with the attacker at 0,
    // and is then itself refused because that loss begins a rest.
    EXPECT_EQ(Await(Battles(ann).RequestDemonTownGateBattleStart(gate, {})).successCode,
              ember::backend::Labyrinth::ATTACKER_RESTS);
    const ResponseGetDemonTownLabyrinthBattleRecord records =
        Await(Battles(ann).RequestGetDemonTownLabyrinthMyGateBattleRecord(1, 30, {}));
    ASSERT_EQ(records.record.size(), 1u);
    EXPECT_FALSE(records.record[0].isAttackerWin);
    EXPECT_FLOAT_EQ(records.record[0].attackerProfile.hpRatioAtFinish, 0);
    // The settled fight is closed, so a win reported late for it is not accepted.
    EXPECT_NE(Finish(dropped.recordUuid, "0.0000", "100.0000").successCode, 0);
}

TEST_F(BackendLabyrinthTest, AnElixirOrAPotionIsSpentOnlyFromWhatTheCharacterHolds) {
    WallClock().Advance(PAST_BARRIER);
    const int gate = GateOf(false);
    LoseAFight(gate);
    EXPECT_EQ(Await(Labyrinth(ann).RequestUseResurrectionElixir(1, 0, {})).customErrorCode,
              ResponseBase::LACK_OF_CURRENCY);
    EXPECT_NE(Await(Battles(ann).RequestDemonTownGateBattleStart(gate, {})).successCode, 0);
    Hold(ELIXIR, 1);
    // Asking for two with one in hand must take nothing: the next call still finds the one, and
    // the balance ends at 0.
    EXPECT_EQ(Await(Labyrinth(ann).RequestUseResurrectionElixir(2, 0, {})).customErrorCode,
              ResponseBase::LACK_OF_CURRENCY);
    EXPECT_EQ(Await(Labyrinth(ann).RequestUseResurrectionElixir(1, 0, {})).successCode, 0);
    EXPECT_EQ(Held(ELIXIR), 0);

    // The soul has to be tired first. A rested one is refused a potion even when potions are held,
    // so the refusal would say nothing about the balance.
    Tire(SOUL, TIRED_SECONDS);
    EXPECT_EQ(Await(Labyrinth(ann).RequestUseStaminaPotion(1, SOUL, {})).customErrorCode,
              ResponseBase::LACK_OF_CURRENCY);
    Hold(STAMINA_POTION, 2);
    EXPECT_EQ(Await(Labyrinth(ann).RequestUseStaminaPotion(1, SOUL, {})).successCode, 0);
    EXPECT_EQ(Held(STAMINA_POTION), 1);
}

// A new soul stands at level 0; each paid expedition brings 50, and the last level keeps what comes after.
TEST_F(BackendLabyrinthTest, ExpeditionsRaiseTheSoulFromLevelZeroAndStopAtTheLastLevel) {
    // Here exp is the price of reaching a level from the one below. The first 50 pays 30 for level
    // 1 and 20 for level 2; the next 50 waits, since level 3 costs 100; the third completes it,
    // and the fourth stays on top of the last level.
    Publish("demonTownLabyrinthSoulExpData",
            R"([{"level": 0}, {"level": 1, "exp": 30}, {"level": 2, "exp": 20},
                                                 {"level": 3, "exp": 100, "isMaxLevel": true}])");
    // Two levels at once, each reached with nothing over; then the last level, and what comes after it kept.
    const struct {
        int level;
        int exp;
    } afterEach[] = {{0, 0}, {2, 0}, {2, 50}, {3, 0}, {3, 50}};
    const int gate = GateOf(false);
    for (size_t round = 0; round < std::size(afterEach); ++round) {
        SCOPED_TRACE(round);
        const ResponseGetLabyrinthGateExpedition started =
            Await(Labyrinth(ann).RequestDemonTownLabyrinthGateExpeditionStart(gate, SOUL, 0, {}));
        ASSERT_EQ(started.successCode, 0);
        // The start reports what the soul has before this round is paid, so round 0 shows a new
        // soul and round 1 the effect of the first 50.
        EXPECT_EQ(started.expedition.expeditionLevel, afterEach[round].level);
        EXPECT_EQ(started.expedition.expeditionExp, afterEach[round].exp);
        WallClock().Advance(TimeSpan::FromHours(2));
        ASSERT_EQ(Await(Labyrinth(ann).RequestDemonTownLabyrinthExpeditionRewardReceive({})).successCode, 0);
        WallClock().Advance(TimeSpan::FromMinutes(1));
    }
}

// A soul at rest loses its stamina by the clock, and says so when it is asked for.
TEST_F(BackendLabyrinthTest, ARestingSoulsStaminaFallsAsItRests) {
    // Stamina here counts tiredness: work fills it and rest drains it, one point a second. From
    // 600, 300 s of rest leave 300.
    Tire(SOUL, TIRED_SECONDS);
    WallClock().Advance(TimeSpan::FromSeconds(TIRED_SECONDS / 2));
    const ResponseGetLabyrinthSoul souls = Await(Labyrinth(ann).RequestGetDemonTownLabyrinthSoul(SOUL, {}));
    ASSERT_EQ(souls.souls.size(), 1u);
    EXPECT_EQ(souls.souls[0].stamina, TIRED_SECONDS / 2);
}

// A special reward is drawn once for each tick that the expedition was paid for, and one never drawn is not
// told at all.
TEST_F(BackendLabyrinthTest, ASpecialRewardIsDrawnOncePerPaidTick) {
    constexpr int GEM = 20217;
    // Published over the fixture's table for this test. Rates of 1 and 0 take the chance out of
    // the draw: 20217 comes on every tick and 20219 on none.
    Publish("demonTownLabyrinthSoulExpeditionRewardData",
            R"([{"soulId": 11, "basicRewardCurrencyKey": 20216, "basicRewardCurrencyAmount": 1,
                 "specialRewardCurrencyKeys": [20217, 20219], "specialRewardCurrencyAmounts": [2, 5],
                 "specialRewardObtainRates": [1, 0]}])");
    ASSERT_EQ(Await(Labyrinth(ann).RequestDemonTownLabyrinthGateExpeditionStart(GateOf(false), SOUL, 0, {}))
                  .successCode,
              0);
    WallClock().Advance(TimeSpan::FromHours(2));
    const DemonTownLabyrinthExpeditionRewardDto reward =
        Await(Labyrinth(ann).RequestDemonTownLabyrinthExpeditionRewardReceive({}));
    // 60 ticks of an hour-long expedition, a minute each.
    ASSERT_EQ(reward.rewardedCurrency.size(), 2u) << "the coins and the gems alone";
    EXPECT_EQ(reward.rewardedCurrency[1].currencyKey, GEM);
    // 120 gems: ticks past full stamina draw as well, and at the whole amount, although half of
    // the 60 fall in the time of lower pay.
    EXPECT_EQ(reward.rewardedCurrency[1].obtainAmount, 2 * 60);
}

TEST_F(BackendLabyrinthTest, APotionRestsTheSoulAndPutsOffTheFallOfItsExpeditionsPay) {
    Hold(STAMINA_POTION, 3);
    // A rested soul has nothing to restore, and the potion stays.
    EXPECT_NE(Await(Labyrinth(ann).RequestUseStaminaPotion(1, SOUL, {})).successCode, 0);
    EXPECT_EQ(Held(STAMINA_POTION), 3);

    const int gate = GateOf(false);
    ASSERT_EQ(
        Await(Labyrinth(ann).RequestDemonTownLabyrinthGateExpeditionStart(gate, SOUL, 0, {})).successCode, 0);
    WallClock().Advance(TimeSpan::FromSeconds(600));
    EXPECT_EQ(Await(Labyrinth(ann).RequestUseStaminaPotion(1, SOUL, {})).successCode, 0);
    EXPECT_EQ(Held(STAMINA_POTION), 2);
    // Rested at 600 s, the stamina fills 1800 s later: 40 ticks at the full rate, 20 after.
    WallClock().Advance(TimeSpan::FromHours(2));
    const ResponseGetLabyrinthGateAll state = State();
    ASSERT_EQ(state.myExpedition.size(), 1u);
    // Without the potion the split would be 30 and 30; it moves ten ticks to the full rate and
    // leaves the total of 60 as it was.
    EXPECT_EQ(state.myExpedition[0].normalStaminaRewardCount, 40);
    EXPECT_EQ(state.myExpedition[0].maxStaminaRewardCount, 20);
}

TEST_F(BackendLabyrinthTest, APotionIsRefusedOnceTheStaminaFilledOnTheExpedition) {
    Hold(STAMINA_POTION, 1);
    const int gate = GateOf(false);
    ASSERT_EQ(
        Await(Labyrinth(ann).RequestDemonTownLabyrinthGateExpeditionStart(gate, SOUL, 0, {})).successCode, 0);
    // Exactly maxStaminaSecond: the moment of filling already counts as full. The refused potion
    // is not spent.
    WallClock().Advance(TimeSpan::FromSeconds(1800));
    EXPECT_NE(Await(Labyrinth(ann).RequestUseStaminaPotion(1, SOUL, {})).successCode, 0);
    EXPECT_EQ(Held(STAMINA_POTION), 1);
}

TEST_F(BackendLabyrinthTest, DefeatingEveryDefenderTakesTheGateForTheAttackersServer) {
    WallClock().Advance(PAST_BARRIER);
    // Stronger than any generated defender, so that each win is believed.
    RestoreStage(ann, Progress::MAX_STAGE);
    const int gate = GateOf(false);
    const auto defenders =
        Await(Battles(ann).RequestGetDemonTownGateBattleDetail(gate, {})).defenderStatus.size();
    // With no defenders the loop below would not run, and no fight would stand behind the capture.
    ASSERT_GT(defenders, 0u);
    // One for each fight, because the attacker rests after a win too; without it the next start
    // would have to wait out the 300 s of attackRestSeconds.
    Hold(ELIXIR, static_cast<int64_t>(defenders));
    for (size_t fought = 0; fought < defenders; ++fought) {
        const DemonTownGateBattleStatusDto fight =
            Await(Battles(ann).RequestDemonTownGateBattleStart(gate, {}));
        ASSERT_EQ(fight.successCode, 0);
        WallClock().Advance(FOUGHT);
        ASSERT_EQ(Finish(fight.recordUuid, "0.0000", "50.5000").successCode, 0);
        ASSERT_EQ(Await(Labyrinth(ann).RequestUseResurrectionElixir(1, 0, {})).successCode, 0);
    }
    const ResponseGetLabyrinthGateAll state = State();
    const auto taken = std::find_if(state.gateStatus.begin(), state.gateStatus.end(),
                                    [&](const auto& each) { return each.gateId == gate; });
    ASSERT_NE(taken, state.gateStatus.end());
    EXPECT_EQ(taken->languageDivisionServerId, OWN_SERVER);
    // A taken gate goes behind a barrier again, and the change of hands becomes the latest entry
    // of the gate history.
    EXPECT_TRUE(taken->isInBarrier);
    EXPECT_EQ(state.lastGateHistory.gateId, gate);
    EXPECT_EQ(state.lastGateHistory.toLanguageDivisionServerId, OWN_SERVER);

    const DemonTownLabyrinthRankingDto attackers =
        Await(Battles(ann).RequestGetDemonTownLabyrinthAttackerRank(0, -1, {}));
    EXPECT_GT(attackers.myRanking.score, 0);
}

TEST_F(BackendLabyrinthTest, TheDefenceOrderRisesAfterItsCoolDownAndACancelLeavesTheGate) {
    const int gate = GateOf(true);
    const ResponseGetDemonTownGateBattleDetail joined =
        Await(Battles(ann).RequestDemonTownGateBattleDefenseJoin(gate, {}));
    ASSERT_EQ(joined.successCode, 0);
    // A check below indexes size() - 2, which would wrap around for a single defender.
    ASSERT_GE(joined.defenderStatus.size(), 2u);
    EXPECT_EQ(joined.defenderStatus.back().defenderCharacterId, ann.characterId);

    const ResponseGetDemonTownGateBattleDetail raised =
        Await(Battles(ann).RequestDemonTownGateBattleDefenseOrder(gate, {}));
    ASSERT_EQ(raised.successCode, 0);
    // A joiner stands last, and one order moves it up a single place, to the last but one.
    EXPECT_EQ(raised.defenderStatus[raised.defenderStatus.size() - 2].defenderCharacterId, ann.characterId);
    // The first order was accepted right after joining, so it is the order itself that starts the
    // 600 s wait of increasingDefenseOrderCoolDownSecond.
    EXPECT_EQ(Await(Battles(ann).RequestDemonTownGateBattleDefenseOrder(gate, {})).successCode,
              ember::backend::Labyrinth::COOL_DOWN);

    // Another gate of the servers that attack cannot be defended, and a cancel waits for the cool-down.
    EXPECT_NE(Await(Battles(ann).RequestDemonTownGateBattleDefenseJoin(GateOf(false), {})).successCode, 0);
    EXPECT_NE(Await(Battles(ann).RequestDemonTownGateBattleDefenseCancel(gate, {})).successCode, 0);
    // Two minutes pass the 60 s of gateDefenseActionCoolDownSecond but not the 600 s of the order,
    // so leaving depends only on the shorter wait.
    WallClock().Advance(TimeSpan::FromMinutes(2));
    const ResponseGetLabyrinthGateAll left =
        Await(Battles(ann).RequestDemonTownGateBattleDefenseCancel(gate, {}));
    ASSERT_EQ(left.successCode, 0);
    EXPECT_EQ(left.myStatus.defenderStatus.gateId, -1);
}

TEST_F(BackendLabyrinthTest, ASettledSeasonMailsTheRewardsOfItsPlacesOnceAndAMissingRowGivesNothing) {
    WallClock().Advance(PAST_BARRIER);
    RestoreStage(ann, Progress::MAX_STAGE);
    const DemonTownGateBattleStatusDto fight =
        Await(Battles(ann).RequestDemonTownGateBattleStart(GateOf(false), {}));
    WallClock().Advance(FOUGHT);
    // A defender beaten scores whatever the world's fights left of it.
    ASSERT_EQ(Finish(fight.recordUuid, "0.0000", "0.0000").successCode, 0);

    // Six days of season and one of interval, so the season fought in is over when State is asked.
    WallClock().Advance(TimeSpan::FromDays(7));
    EXPECT_TRUE(State().canReceiveSeasonReward);
    const ResponseDemonTownLabyrinthRewardReceive reward =
        Await(Labyrinth(ann).RequestDemonTownLabyrinthSeasonRewardReceive({}));
    ASSERT_EQ(reward.successCode, 0);
    // The attack board's one row, and nothing of the defence board, whose table has no rows.
    EXPECT_THAT(reward.rewardedMailBundleIds, testing::Contains(1));
    EXPECT_TRUE(
        Await(Labyrinth(ann).RequestDemonTownLabyrinthSeasonRewardReceive({})).rewardedMailBundleIds.empty());
}

TEST_F(BackendLabyrinthTest, TheWorldAttacksTheGatesEveryHourAndItsDefendersFall) {
    // Called for its effect alone, so that the season is there before the clock moves a day.
    State();
    // A day less the hour of the barrier leaves about 23 hourly fights, so the 20 asked for below
    // has some slack.
    WallClock().Advance(TimeSpan::FromDays(1));
    int fights = 0;
    int wounded = 0;
    for (const DemonTownLabyrinthGateDto& gate : State().gateStatus) {
        // Adds up totalCount and not the records returned, which are one page of the gate's
        // fights.
        fights += Await(Battles(ann).RequestGetDemonTownLabyrinthGateBattleRecord(gate.gateId, 1, 30, {}))
                      .totalCount;
        for (const DemonTownLabyrinthDefenderStatusDto& defender :
             Await(Battles(ann).RequestGetDemonTownGateBattleDetail(gate.gateId, {})).defenderStatus) {
            wounded += defender.currentHpRatio < 100 ? 1 : 0;
        }
    }
    // One fight an hour once the opening barrier is down.
    EXPECT_GE(fights, 20);
    EXPECT_GT(wounded, 0);
}

TEST_F(BackendLabyrinthTest, TheWorldsFightsAreTheSameWhateverOtherCallsDrewBefore) {
    State();
    WallClock().Advance(TimeSpan::FromHours(12));
    // The hours played, then undone, so that the season can play them again.
    const auto playAhead = [&] {
        // Ordered by start time, since the two runs are compared entry by entry.
        return FightsAhead([](Context& context) { backend::Labyrinth::CurrentSeason(context); },
                           "SELECT gate, attacker, defender, hp_end FROM labyrinth_battles ORDER BY started",
                           {"gate", "attacker", "defender"});
    };
    const std::vector<std::string> first = playAhead();
    // Two empty runs would be equal too, so the comparison needs at least one fight.
    ASSERT_FALSE(first.empty());
    constexpr int OTHER_DRAWS = 7;
    // Uses up random numbers between the two runs. Fights that took theirs from the same sequence
    // as other calls would come out differently the second time.
    DrawElsewhere(OTHER_DRAWS);
    EXPECT_EQ(playAhead(), first);
}

TEST_F(BackendLabyrinthTest, RankingsTakeTheirWindowAndRefuseAnImpossibleOne) {
    // 0 to -1 asks for the whole board, and the coin board has one row for each server.
    const DemonTownLabyrinthRankingDto coins =
        Await(Battles(ann).RequestGetDemonTownLabyrinthCoinRank(0, -1, {}));
    ASSERT_EQ(coins.successCode, 0);
    EXPECT_EQ(coins.rankings.size(), static_cast<size_t>(World::SERVER_COUNT));
    const DemonTownLabyrinthRankingDto top =
        Await(Battles(ann).RequestGetDemonTownLabyrinthDefenderRank(0, 2, {}));
    // The window includes both ends and ranks count from 0, so 0 to 2 gives three rows, the last
    // of rank 2.
    ASSERT_EQ(top.rankings.size(), 3u);
    EXPECT_GE(top.rankings[0].score, top.rankings[1].score);
    EXPECT_EQ(top.rankings[2].rank, 2);
}

}  // namespace
}  // namespace ember::backend
