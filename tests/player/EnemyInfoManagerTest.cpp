#include "engine/base/Random.h"
#include "player/EnemyInfoManager.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tests/support/LateGamePlayer.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

class EnemyInfoManagerTest : public PlayerTest {
protected:
    EnemyInfoManagerTest() {
        Random::Seed(1);
        LateGamePlayer{.level = 300, .pieceCount = 100, .copiesOfEach = 3}.PlayToTheEnd(state);
        state.LifeCycle().InitUserData();
    }

    /// The opponent as the server hands it out: the player's save, taken up by a snapshot.
    std::unique_ptr<EnemyInfoManager> Opponent() const {
        auto opponent = std::make_unique<EnemyInfoManager>();
        for (const auto& [type, text] : SaveAll()) {
            EXPECT_TRUE(opponent->LoadDataFromJson(type, text)) << EnumName(type);
        }
        opponent->LifeCycle().InitUserData();
        return opponent;
    }

    static void ExpectSameStats(const StatMap& player, const StatMap& opponent, std::string_view what) {
        for (const StatType type : EnumValues<StatType>()) {
            const double tolerance = 1e-9 * std::max(1.0, std::abs(player[type]));
            EXPECT_NEAR(opponent[type], player[type], tolerance) << what << " " << EnumName(type);
        }
    }
};

TEST_F(EnemyInfoManagerTest, ASnapshotOfThePlayersSaveFightsWithThePlayersStats) {
    const auto opponent = Opponent();

    for (const StatSource source : EnumValues<StatSource>()) {
        if (source != StatSource::EFFECT && source < StatSource::SOUL) {
            ExpectSameStats(state.StatsOf(source), opponent->StatsOf(source), EnumName(source));
        }
    }
    ExpectSameStats(state.TotalStats().GetTotalBattleStatMap(),
                    opponent->TotalStats().GetTotalBattleStatMap(), "total");
    EXPECT_DOUBLE_EQ(opponent->TotalStats().GetUserFinalPower(), state.TotalStats().GetUserFinalPower());
}

}  // namespace
}  // namespace ember
