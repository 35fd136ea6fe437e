#include "engine/base/Random.h"
#include "engine/json/Json.h"
#include "engine/platform/Assets.h"
#include "player/EnemyInfoManager.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "session/save/SaveNames.h"
#include "tests/support/LateGamePlayer.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

/// The opponent as the server hands it out: the player's save, taken up by a snapshot.
std::unique_ptr<EnemyInfoManager> OpponentFrom(const std::map<LocalSaveDataType, std::string>& save) {
    auto opponent = std::make_unique<EnemyInfoManager>();
    for (const auto& [type, text] : save) {
        EXPECT_TRUE(opponent->LoadDataFromJson(type, text)) << EnumName(type);
    }
    opponent->LifeCycle().InitUserData();
    return opponent;
}

void ExpectSameStats(const StatMap& player, const StatMap& opponent, std::string_view what) {
    for (const StatType type : EnumValues<StatType>()) {
        const double tolerance = 1e-9 * std::max(1.0, std::abs(player[type]));
        EXPECT_NEAR(opponent[type], player[type], tolerance) << what << " " << EnumName(type);
    }
}

/// Each source of the player's stats, the whole and the power, as the opponent made of the save counts them.
void ExpectFightsLikeThePlayer(PlayerState& player, const std::map<LocalSaveDataType, std::string>& save) {
    const auto opponent = OpponentFrom(save);
    for (const StatSource source : EnumValues<StatSource>()) {
        if (source != StatSource::EFFECT && source < StatSource::SOUL) {
            ExpectSameStats(player.StatsOf(source), opponent->StatsOf(source), EnumName(source));
        }
    }
    ExpectSameStats(player.TotalStats().GetTotalBattleStatMap(),
                    opponent->TotalStats().GetTotalBattleStatMap(), "total");
    EXPECT_DOUBLE_EQ(opponent->TotalStats().GetUserFinalPower(), player.TotalStats().GetUserFinalPower());
}

class EnemyInfoManagerTest : public PlayerTest {
protected:
    EnemyInfoManagerTest() {
        Random::Seed(1);
        LateGamePlayer{.level = 300, .pieceCount = 100, .copiesOfEach = 3}.PlayToTheEnd(state);
        state.LifeCycle().InitUserData();
    }
};

TEST_F(EnemyInfoManagerTest, ASnapshotOfThePlayersSaveFightsWithThePlayersStats) {
    ExpectFightsLikeThePlayer(state, SaveAll());
}

class LateSaveSnapshotTest : public PlayerTest {};

// The late save holds the player's weapon in a boss doll's armour slot as well: the snapshot of what the
// player uploads counts it as the player does.
TEST_F(LateSaveSnapshotTest, FightsWithThePlayersStats) {
    for (const auto& [path, record] : Json::Parse<JsonObject>(Assets::Read("tests/late_game.json"))) {
        const LocalSaveDataType type = SaveNames::TypeOfDatabaseDataPath(path);
        ASSERT_TRUE(state.LoadDataFromJson(type, Json::Write(record))) << EnumName(type);
    }
    state.LifeCycle().InitUserData();
    ExpectFightsLikeThePlayer(state, SaveAll());
}

}  // namespace
}  // namespace ember
