/*
 * Checks how timed effects change a player's stats, how they run out and how a cooltime can
 * outlive its effect. The fixture fills the effect table before a test adds anything, and Pass
 * then steps the clock and runs both countdowns frame by frame, so the tests can speak in seconds.
 * Two fakes listen from outside: a carrier that collects the icons it is told to show, and a
 * services object that ends the effects from within an event.
 */
#include "player/rules/effects/PlayerEffectRules.h"
#include "tables/rows/SkillRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;

constexpr int64_t SLOW = static_cast<int64_t>(EffectType::SLOW);
constexpr int64_t STUN = static_cast<int64_t>(EffectType::STUN);
constexpr int64_t MIGHT = static_cast<int64_t>(EffectType::MOD_POWER);
constexpr int64_t UNKNOWN = 880099;
// A quarter of a second is exact in binary, so the remaining times reach zero on the expected
// frame and can be compared with EXPECT_EQ.
constexpr double FRAME = 0.25;

struct FakeEnemy final : EffectCarrier {
    bool IsEnemy() const override { return true; }
    void ShowBuffIcon(EffectType type, std::string_view) override { icons.push_back(type); }

    std::vector<EffectType> icons;
};

/// Answers the first event that it hears by ending every effect.
struct ClearingServices : RecordingServices {
    void Raise(UIEventType, const IEventData&) override {
        // The pointer is taken out before the call, so an event raised by the clearing itself
        // finds null and does not recurse.
        if (PlayerEffectRules* target = std::exchange(effects, nullptr)) {
            target->ClearPlayerEffect();
        }
    }

    PlayerEffectRules* effects = nullptr;
};

class PlayerEffectRulesTest : public PlayerTest {
protected:
    PlayerEffectRulesTest() {
        for (const int64_t id : {SLOW, STUN, MIGHT}) {
            PutRows(TableManager::EffectInfoTable(),
                    {{.Id = id, .Value1 = 20, .AddValue1 = 5, .ModAddValue = 1}});
        }
    }

    void Pass(double seconds) {
        for (double time = 0; time < seconds; time += FRAME) {
            StepFrameOf(FRAME);
            effects.UpdatePlayerEffectTime();
            effects.UpdatePlayerEffectCoolTime();
        }
    }

    PlayerEffectRules& effects = state.Effects();
};

TEST_F(PlayerEffectRulesTest, BuffsAddDebuffsSubtractAndATypeCountsOnce) {
    ExpectNoChange([&] {
        effects.AddPlayerEffect(MIGHT, 1, 1);
        effects.AddPlayerEffect(SLOW, 1, 1);
        effects.AddPlayerEffect(MIGHT, 3, 4);
        effects.AddPlayerEffect(UNKNOWN, 1, 1);
    });

    // The second MIGHT replaces the first: level 3 gives 20 + 5 * 2 = 30, not 20 + 30. UNKNOWN has
    // no row and adds nothing.
    EXPECT_EQ(effects.GetTotalEffectStat(StatType::MOD_POWER), 30);
    EXPECT_EQ(effects.GetTotalEffectStat(StatType::FINAL_MOVE_SPEED), -20);
    ASSERT_EQ(effects.GetPlayerEffectList().size(), 2);
    EXPECT_EQ(effects.GetPlayerEffectList().back().RemainTime, 4);
}

TEST_F(PlayerEffectRulesTest, EachExpiryIsAnnounced) {
    effects.AddPlayerEffect(SLOW, 1, 1);
    effects.AddPlayerEffect(MIGHT, 1, 2);
    effects.AddPlayerEffect(STUN, 1, 1);
    services.Forget();

    // Three frames leave the one-second effects with 0.25 each; the fourth frame ends SLOW and
    // STUN together and raises one event for each.
    Pass(0.75);
    EXPECT_TRUE(services.events.empty());
    Pass(0.25);
    EXPECT_EQ(services.events.size(), 2);
    EXPECT_THAT(state.StatsOf(StatSource::EFFECT).Entries(), ElementsAre(StatData{StatType::MOD_POWER, 20}));
    EXPECT_EQ(effects.GetPlayerEffectList().at(0).RemainTime, 1);
}

TEST_F(PlayerEffectRulesTest, AListenerMayEndTheEffectsDuringTheCountdown) {
    PlayerState other(std::make_unique<ClearingServices>());
    for (const int64_t id : {SLOW, STUN, MIGHT}) {
        other.Effects().AddPlayerEffect(id, 1, FRAME);
    }
    // Armed after the adding, so that the first event heard comes from the countdown. All three
    // effects end in that frame, and the list is emptied while the update is still working through
    // it.
    static_cast<ClearingServices&>(other.Services()).effects = &other.Effects();

    StepFrameOf(FRAME);
    other.Effects().UpdatePlayerEffectTime();
    EXPECT_TRUE(other.Effects().GetPlayerEffectList().empty());
}

TEST_F(PlayerEffectRulesTest, AFightersEffectHasASideAnIconAndACooltimeThatOutlastsIt) {
    FakeEnemy enemy;
    effects.AddPlayerEffect(STUN, 1, 2, enemy, 5);
    effects.AddPlayerEffect(SLOW, 1, 2, enemy, 0);
    effects.AddPlayerEffect(UNKNOWN, 1, 2, enemy, 5);
    EXPECT_THAT(enemy.icons, ElementsAre(EffectType::STUN, EffectType::SLOW));
    EXPECT_TRUE(effects.GetPlayerEffectList().at(0).IsEnemy);
    EXPECT_FALSE(effects.HasPlayerEffectCoolTime(EffectType::SLOW));

    // STUN ended after 2 seconds, but its cooltime of 5 still has 0.25 left.
    Pass(4.75);
    EXPECT_FALSE(effects.HasPlayerEffect(EffectType::STUN));
    EXPECT_TRUE(effects.HasPlayerEffectCoolTime(EffectType::STUN));
    Pass(0.25);
    EXPECT_FALSE(effects.HasPlayerEffectCoolTime(EffectType::STUN));

    effects.AddPlayerEffect(STUN, 1, 2, enemy, 5);
    effects.ClearPlayerEffect();
    EXPECT_FALSE(effects.HasPlayerEffect(EffectType::STUN));
    EXPECT_FALSE(effects.HasPlayerEffectCoolTime(EffectType::STUN));
}

}  // namespace
}  // namespace ember
