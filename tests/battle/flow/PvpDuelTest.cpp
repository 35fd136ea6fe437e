#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "backend/world/WorldSaves.h"
#include "battle/GameManager.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/damage/MissileData.h"
#include "battle/damage/PlayerUserDamage.h"
#include "battle/flow/PlayerDamage.h"
#include "core/resources/ResourceManager.h"
#include "core/save/Compresson.h"
#include "engine/base/Random.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Node.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t NORMAL_ATTACK = 0;
/// The slice of a fight in which each side may strike.
constexpr double TICK_SECONDS = 0.05;

/// Two generated players fight with their normal blows, each as often as its attack speed allows, through
/// the damage that a duel deals, until one falls or the fight's time is up.
class PvpDuelTest : public PlayerTest {
protected:
    PvpDuelTest() {
        Random::Seed(1);
        Make<ResourceManager>();
        Node* root = Node::Create("Game");
        game = root->AddComponent<GameManager>();
        mine = Node::Create("Mine", root)->AddComponent<GamePlayerUser>();
        theirs = Node::Create("Theirs", root)->AddComponent<GamePlayerUser>();
        theirs->SetIsEnemy(true);
        Step();
        game->StopAllRoutines();
    }

    /// A generated player's save, as the build wrote it for a bot's stage in one build.
    static std::unique_ptr<EnemyInfoManager> SaveOf(int botId, size_t build) {
        return SaveIn(backend::WorldSaves::FileName(botId, build));
    }

    /// A generated player's save by the name of its file.
    static std::unique_ptr<EnemyInfoManager> SaveIn(const std::string& fileName) {
        const std::string path = std::string(backend::WorldSaves::FOLDER) + "/" + fileName;
        const JsonValue file = JsonValue::Parse(Assets::Read(path));
        auto snapshot = std::make_unique<EnemyInfoManager>();
        EXPECT_TRUE(snapshot->CloudSave().LoadUserDataFromServerAll(file.At("tables"))) << path;
        snapshot->LifeCycle().InitUserData();
        snapshot->TotalStats().UpdateUserBattlePower(false);
        return snapshot;
    }

    /// The power of a save that a player made by playing, as the game's rules compute it.
    static double PlayedPower(const std::string& name) {
        const auto save = Json::Parse<JsonObject>(Assets::Read("tests/" + name + ".json"));
        JsonObject tables;
        for (const auto& [path, record] : save) {
            tables[path] = Compresson::CompressString(Json::Write(record));
        }
        EnemyInfoManager played;
        EXPECT_TRUE(played.CloudSave().LoadUserDataFromServerAll(JsonValue(std::move(tables)))) << name;
        played.LifeCycle().InitUserData();
        return played.TotalStats().UpdateUserBattlePower(false);
    }

    static std::vector<double> PowersAtStep(int stage);

    /// Every stage at which the build wrote saves, the first first.
    static std::vector<int> Steps() {
        std::vector<int> stages(std::begin(backend::WorldSaves::EARLY_STAGES),
                                std::end(backend::WorldSaves::EARLY_STAGES));
        for (const vantel::UserBotData& bot : SharedData().userBotData.Rows()) {
            stages.push_back(bot.maxStage);
        }
        std::ranges::sort(stages);
        return stages;
    }

    /// The file of a build's save at a step, whether a bot's or an early one.
    static std::string StepFile(int stage, size_t build) {
        for (const vantel::UserBotData& bot : SharedData().userBotData.Rows()) {
            if (bot.maxStage == stage) {
                return backend::WorldSaves::FileName(bot.dbId, build);
            }
        }
        return backend::WorldSaves::EarlyFileName(stage, build);
    }

    struct Side {
        GamePlayerUser& fighter;
        GamePlayerUser& other;
        double nextBlow = 0;
    };

    /// Strikes when the side's next blow is due; the blow lands at once.
    void Strike(Side& side, double now) {
        if (now < side.nextBlow) {
            return;
        }
        side.nextBlow = now + 1 / side.fighter.GetAttackSpeed();
        const StatMap totals = side.fighter.Snapshot().TotalStats().GetTotalBattleStatMap();
        MissileData hit{.SkillId = NORMAL_ATTACK, .Owner = &side.fighter, .Target = &side.other};
        hit.DamageToTarget = CommonGame::GetPlayerUserDamage(
            0, NORMAL_ATTACK, totals, side.fighter, side.other, side.fighter.IsEnemy(), hit.DamageType);
        game->PlayerHits().DamageToPlayerUser(&side.fighter, side.other, hit);
    }

    struct Outcome {
        bool isKill = false;
        bool mineWon = false;
        double seconds = 0;
    };

    Outcome Duel(int myBot, size_t myBuild, int theirBot, size_t theirBuild) {
        return Duel(SaveOf(myBot, myBuild), SaveOf(theirBot, theirBuild));
    }

    Outcome Duel(std::unique_ptr<EnemyInfoManager> my, std::unique_ptr<EnemyInfoManager> their) {
        game->SetUserData(std::move(my));
        game->SetEnemyData(std::move(their));
        mine->Init({}, false);
        theirs->Init({}, true);
        Side mySide{*mine, *theirs};
        Side theirSide{*theirs, *mine};
        const double limit = SharedData().pvpConstData->pvpLimitedTimeSeconds;
        for (double now = 0; now < limit; now += TICK_SECONDS) {
            Strike(mySide, now);
            Strike(theirSide, now);
            if (mine->CurHp <= 0 || theirs->CurHp <= 0) {
                return {.isKill = true, .mineWon = theirs->CurHp <= 0, .seconds = now};
            }
        }
        return {.isKill = false,
                .mineWon = mine->CurHp / mine->GetMaxHp() > theirs->CurHp / theirs->GetMaxHp(),
                .seconds = limit};
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    GameManager* game = nullptr;
    GamePlayerUser* mine = nullptr;
    GamePlayerUser* theirs = nullptr;
};

/// The bot of the first step, a new player, whose builds hold alike.
constexpr int FIRST_BOT = 1;
constexpr int BUILDS = static_cast<int>(std::size(backend::WorldSaves::BUILD_NAMES));

TEST_F(PvpDuelTest, GeneratedPlayersGrowWithTheirStageAndDifferByTheirBuild) {
    const std::vector<int> steps = Steps();
    ASSERT_GT(steps.size(), std::size(backend::WorldSaves::EARLY_STAGES) + 2);
    double lastPower = 0;
    double lastHp = 0;
    double firstHp = 0;
    for (const int stage : steps) {
        std::set<double> powers;
        std::set<double> hps;
        for (int build = BUILDS - 1; build >= 0; --build) {
            game->SetUserData(SaveIn(StepFile(stage, static_cast<size_t>(build))));
            mine->Init({}, false);
            powers.insert(game->UserData().TotalStats().GetUserFinalPower());
            hps.insert(mine->GetMaxHp());
        }
        // The steady build is the last one put on.
        const double power = game->UserData().TotalStats().GetUserFinalPower();
        const double hp = mine->GetMaxHp();
        EXPECT_GT(power, lastPower) << "stage " << stage;
        // Hit points rise with the stage, give or take a piece of gear.
        EXPECT_GT(hp, 0.95 * lastHp) << "stage " << stage;
        // The first steps hold too little for their builds to part.
        if (stage > std::ranges::max(backend::WorldSaves::EARLY_STAGES)) {
            EXPECT_EQ(powers.size(), static_cast<size_t>(BUILDS)) << "stage " << stage;
            EXPECT_EQ(hps.size(), static_cast<size_t>(BUILDS)) << "stage " << stage;
        }
        firstHp = firstHp > 0 ? firstHp : hp;
        lastPower = power;
        lastHp = hp;
    }
    EXPECT_GT(lastHp, 50 * firstHp);
}

TEST_F(PvpDuelTest, NearPowersMostlyEndByAKillAndAFarStrongerSideKillsQuickly) {
    const int lastBot = static_cast<int>(SharedData().userBotData.Rows().size());
    int kills = 0;
    int fights = 0;
    for (int bot = FIRST_BOT + 1; bot <= lastBot; bot += 3) {
        for (const int other : {bot, std::min(bot + 1, lastBot)}) {
            const Outcome outcome = Duel(bot, 0, other, 0);
            kills += outcome.isKill ? 1 : 0;
            ++fights;
        }
    }
    // Where most players stand: each early step against the next, and against a striker of its own stage.
    const auto early = std::span(backend::WorldSaves::EARLY_STAGES);
    for (size_t step = 0; step + 1 < early.size(); ++step) {
        const Outcome next = Duel(SaveIn(backend::WorldSaves::EarlyFileName(early[step], 0)),
                                  SaveIn(backend::WorldSaves::EarlyFileName(early[step + 1], 0)));
        const Outcome striker = Duel(SaveIn(backend::WorldSaves::EarlyFileName(early[step], 0)),
                                     SaveIn(backend::WorldSaves::EarlyFileName(early[step], 1)));
        kills += (next.isKill ? 1 : 0) + (striker.isKill ? 1 : 0);
        fights += 2;
    }
    // Near fights are the game's own: the clock decides only a few.
    EXPECT_GE(kills * 4, fights * 3) << kills << " of " << fights;

    const struct {
        int weaker;
        int stronger;
    } far[] = {{2, 8}, {5, 15}, {10, 20}, {14, lastBot}};
    for (const auto& pair : far) {
        const Outcome outcome = Duel(pair.stronger, 0, pair.weaker, 0);
        EXPECT_TRUE(outcome.isKill && outcome.mineWon) << pair.stronger << " against " << pair.weaker;
        EXPECT_LT(outcome.seconds, SharedData().pvpConstData->pvpLimitedTimeSeconds / 2.0) << pair.stronger;
    }
}

/// The powers of every build's save at a stage, whether a bot's or an early one.
std::vector<double> PvpDuelTest::PowersAtStep(int stage) {
    std::vector<double> powers;
    for (size_t build = 0; build < std::size(backend::WorldSaves::BUILD_NAMES); ++build) {
        powers.push_back(SaveIn(StepFile(stage, build))->TotalStats().GetUserFinalPower());
    }
    return powers;
}

TEST_F(PvpDuelTest, GeneratedPlayersAreAboutAsStrongAsPlayersWhoPlayedToTheirStage) {
    // Saves played to their stage, and the generated steps on either side of it.
    const struct {
        const char* save;
        int stepBelow;
        int stepAbove;
    } played[] = {
        {"tutorial_level", 10, 20},      // stage 12
        {"tutorial_castle", 20, 30},     // stage 24
        {"tutorial_quest_bar", 30, 45},  // stage 31
        {"first_hour_onward", 30, 45},   // stage 34
        {"second_hour_raids", 30, 45},   // stage 42
    };
    // Builds of one stage differ, and players more: a played save lies within this factor of the builds.
    constexpr double SPREAD = 2;
    for (const auto& save : played) {
        const double power = PlayedPower(save.save);
        const std::vector<double> below = PowersAtStep(save.stepBelow);
        const std::vector<double> above = PowersAtStep(save.stepAbove);
        EXPECT_GE(power, std::ranges::min(below) / SPREAD) << save.save;
        EXPECT_LE(power, std::ranges::max(above) * SPREAD) << save.save;
    }
}

}  // namespace
}  // namespace ember
