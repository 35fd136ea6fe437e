#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <vector>

#include "battle/GameManager.h"
#include "battle/actors/GameDropItem.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GameMonsterBossRaid1.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/effects/UIDamageFontManager.h"
#include "battle/flow/DropCollection.h"
#include "battle/flow/HitQueue.h"
#include "battle/flow/StageStarts.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/models/ego/EgoCache.h"
#include "player/models/soul/SoulCache.h"
#include "player/models/wing/WingCache.h"
#include "player/rules/stages/StageRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/shared/CompanionRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ThemeContentsType.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

// The fight in the main scene, with the heads-up display live and nothing drawn: an hour of a new player's
// fight must run at least 350 times faster than it is played, and a frame of a crowded fight must take
// 0.5 ms or less of logic at the 99th percentile, in processor time (p99_cpu_ms) and on an idle machine in
// wall time (p99_ms) too; so must a frame of a boss raid, with its boss groggy and a crowd of summons, and a
// frame of a fight between two late players, and of the crowded fight with a soul whose skill fires at every
// blow.

namespace ember {
namespace {

constexpr double HOUR_SECONDS = 3600;
constexpr int MONSTERS = 100;
constexpr int HITS = 500;
constexpr int NUMBERS = 200;
constexpr int DROPS = 300;
constexpr int MEASURED_FRAMES = 600;
constexpr double PERCENTILE = 0.99;
constexpr double MILLISECONDS_PER_SECOND = 1e3;
constexpr double NANOSECONDS_PER_MILLISECOND = 1e6;
constexpr double NANOSECONDS_PER_SECOND = 1e9;
// Far enough ahead that no hit lands and no drop is picked up while the frames are measured.
constexpr float HIT_DELAY_SECONDS = 1e6f;
constexpr float DROPS_AHEAD = 50;
constexpr int64_t FIRST_MINION = 110;
constexpr float MONSTER_SPACING = 0.3f;
constexpr double UNBREAKABLE_HP = 1e15;

/// The processor time of every thread, the local backend's too.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / NANOSECONDS_PER_SECOND;
}

/// The target is read in processor time (times_real_time_cpu), which holds on a shared machine.
void HourOfFighting(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = 5}, DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    for (auto iteration : state) {
        const double processorStart = ProcessSeconds();
        const auto start = std::chrono::steady_clock::now();
        driver.Wait(HOUR_SECONDS);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.counters["times_real_time"] = HOUR_SECONDS / spent.count();
        state.counters["times_real_time_cpu"] = HOUR_SECONDS / (ProcessSeconds() - processorStart);
    }
    driver.Finish();
}
BENCHMARK(HourOfFighting)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

/// Fills the stage with monsters that do not fall, hits that wait, drops ahead and numbers over the fight.
/// Gives the number of hits queued.
size_t Crowd(GameManager& game, const benchmark::State& state) {
    // They stand in a line from just before the demon, ahead of the stage's own.
    std::vector<GameMonster*>& monsters = game.MonsterList();
    const float front = game.ThePlayer().GetNode().LocalPosition().x + MONSTER_SPACING;
    std::vector<GameMonster*> crowd;
    for (int each = 0; each < state.range(0); ++each) {
        GameMonster* monster = game.Stages().CreateMonster(FIRST_MINION, 1, false, each);
        monster->SetPosition(front + MONSTER_SPACING * static_cast<float>(each), 0, 0);
        monster->CurHp = monster->EstimatedHp = monster->MaxHp = UNBREAKABLE_HP;
        crowd.push_back(monster);
    }
    monsters.insert(monsters.begin(), crowd.begin(), crowd.end());
    size_t hits = 0;
    for (int each = 0; each < state.range(1); ++each) {
        hits += game.Hits().AttackMonster(0, 0, 0, 0, HIT_DELAY_SECONDS).size();
    }
    const Vector3 player = game.ThePlayer().GetNode().Position();
    for (int each = 0; each < state.range(3); ++each) {
        game.Drops()
            .CreateDropItem(player + Vector3{DROPS_AHEAD + 0.01f * static_cast<float>(each), 0, 0})
            .SetItem(GameVariables::GoldItemId, 1, false);
    }
    return hits;
}

/// Keeps the numbers over the fight at their count, as they fade and go back to their pool. They rise over
/// the fighters in turn, as blows land all along the line.
void TopUpNumbers(GameManager& game, size_t numbers) {
    UIDamageFontManager& fonts = UIDamageFontManager::Instance();
    static size_t next = 0;
    const std::vector<GameMonster*>& monsters = game.MonsterList();
    for (size_t shown = fonts.ActiveFonts().size(); shown < numbers; ++shown) {
        GameMonster& target = *monsters[next++ % monsters.size()];
        fonts.ShowDamageFont(DamageFontType::NORMAL_DAMAGE, 1234, &target.GetNode(),
                             target.GetNode().Position());
    }
}

/// The processor time of this thread: on a shared machine the wall clock also counts other people's work.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * MILLISECONDS_PER_SECOND +
           static_cast<double>(now.tv_nsec) / NANOSECONDS_PER_MILLISECOND;
}

double Percentile(std::vector<double> values) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(PERCENTILE * static_cast<double>(values.size() - 1))];
}

/// Measures frames of the fight that is under way, each after `prepare` has readied it untimed.
void MeasureFrames(benchmark::State& state, Driver& driver, const std::function<void()>& prepare) {
    std::vector<double> frames;
    std::vector<double> processorFrames;
    for (auto iteration : state) {
        frames.clear();
        processorFrames.clear();
        for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
            const double processorStart = ThreadMilliseconds();
            const auto start = std::chrono::steady_clock::now();
            driver.Step();
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            frames.push_back(spent.count());
            processorFrames.push_back(ThreadMilliseconds() - processorStart);
        }
    }
    state.counters["p99_ms"] = Percentile(frames);
    state.counters["p99_cpu_ms"] = Percentile(processorFrames);
    state.counters["max_ms"] = std::ranges::max(frames);
}

/// Measures frames of the crowd that `Crowd` fills in the fight that is under way.
void MeasureCrowdedFrames(benchmark::State& state, Driver& driver) {
    GameManager& game = GameManager::Instance();
    state.counters["queued_hits"] = static_cast<double>(Crowd(game, state));
    MeasureFrames(state, driver, [&] {
        game.ThePlayer().CurHp = game.ThePlayer().GetMaxHp();
        TopUpNumbers(game, static_cast<size_t>(state.range(2)));
    });
    state.counters["numbers_shown"] =
        static_cast<double>(UIDamageFontManager::Instance().ActiveFonts().size());
}

void CrowdedFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = 5}, DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    driver.WaitUntil([] { return GameManager::Instance().CurState() == GameState::ROUNDING; }, 60);
    MeasureCrowdedFrames(state, driver);
    driver.Finish();
}
BENCHMARK(CrowdedFrame)
    ->Args({MONSTERS, HITS, NUMBERS, DROPS})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

/// The first boss raid, with its boss groggy and a crowd of summons before it.
void CrowdedRaidFrame(benchmark::State& state) {
    constexpr int64_t RAID_OPENING_STAGE = 10030130;
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = 5}, DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    UserInfoManager::Instance().Stages().SetLastAdventureStageId(RAID_OPENING_STAGE);
    UIEventManager::Call(UIEventType::EVENT_STAGE_SELECT,
                         StageSelectEventData{GameVariables::BossRaidStageId1, false, 0});
    driver.WaitUntil(
        [] {
            const GameManager& game = GameManager::Instance();
            return game.ContentsType == ThemeContentsType::BOSS_RAID &&
                   game.CurState() == GameState::ROUNDING;
        },
        60);
    GameManager& game = GameManager::Instance();
    for (GameMonster* monster : game.MonsterList()) {
        if (auto* boss = dynamic_cast<GameMonsterBossRaid1*>(monster)) {
            boss->AddGroggyReachingCount(boss->GetMaxGroggyReachingCount());
        }
    }
    MeasureCrowdedFrames(state, driver);
    driver.Finish();
}
BENCHMARK(CrowdedRaidFrame)
    ->Args({MONSTERS, HITS, NUMBERS, DROPS})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

/// A practice fight of a late player against a world player, measured while both strike and neither falls
/// nor runs out of time.
void PvpFightFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = 5}, DEFAULT_DISPLAY_SIZE);
    for (const char* command : {"enter", "load tests/late_game.json", "wait 3", "open UIRankingInfoPopup",
                                "wait 2", "tap _buttonDetail", "wait 2", "tap _buttonPVP"}) {
        RunCommand(driver, command);
    }
    driver.WaitUntil(
        [] {
            const GameManager& game = GameManager::Instance();
            return game.ContentsType == ThemeContentsType::PVP && game.CurState() == GameState::ROUNDING;
        },
        60);
    GameManager& game = GameManager::Instance();
    const float fullTime = game.GamePlayTimeTick;
    MeasureFrames(state, driver, [&] {
        for (GamePlayerUser* fighter : {game.UserPlayer.Get(), game.EnemyPlayer.Get()}) {
            fighter->CurHp = fighter->GetMaxHp();
        }
        game.GamePlayTimeTick = fullTime;
    });
    state.counters["still_fighting"] = game.CurState() == GameState::ROUNDING;
    driver.Finish();
}
BENCHMARK(PvpFightFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// The crowded fight with every companion that fights riding along: a soul whose stacking skill restarts its
/// routine at every blow, a beast demon whose quickening skill comes back every second, and the top wing and
/// ego of the shipped tables with their own skills. The carriage only carries the demon and fights not.
void CrowdedCompanionFrame(benchmark::State& state) {
    constexpr const char* SKILLS = R"([{"id": 0, "soulSkillType": 2, "coolTime": 5, "subCoolTime": 0.1,
                                        "skillParams": [0, 3, 0.05, 5, 4, 0.5]},
                                       {"id": 1, "soulSkillType": 48},
                                       {"id": 2, "soulSkillType": 44, "coolTimeIndex": -1},
                                       {"id": 3, "soulSkillType": 58}])";
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = 5}, DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    driver.WaitUntil([] { return GameManager::Instance().CurState() == GameState::ROUNDING; }, 60);
    // In place: the models that the start built point into the tables.
    vantel::VantelStaticData::Get().Shared().soulSkillData.Replace(
        Json::Parse<std::vector<vantel::SoulSkillData>>(SKILLS));
    vantel::SoulUpgradeData level;
    level.soulSkillId = 0;
    vantel::BeastDemonUpgradeData grade;
    grade.skillId = 1;
    grade.skillParams = {1, 0.6f, 0.2f};
    vantel::WingUpgradeData wing;
    wing.wingId = 6;
    wing.soulSkillId = 2;
    wing.skillParams = {0.18f, 0.1f, 0.09f, 0.05f, 0.05f, 5, 0.02f, 0.18f, 10};
    vantel::EgoUpgradeData ego;
    ego.egoId = 6;
    ego.soulSkillId = 3;
    ego.skillParams = {20, 1.2f, 2, 4, 6, 0.32f, 3};
    GamePlayer& player = GameManager::Instance().ThePlayer();
    player.Soul.SetSoulUpgradeCache(Player::SoulUpgradeCache(level), &player);
    player.BeastDemon.SetBeastDemonUpgradeCache(Player::BeastDemonUpgradeCache(grade), &player);
    player.Wing.SetWingUpgradeCache(Player::WingUpgradeCache(wing), &player);
    player.Ego.SetEgoUpgradeCache(Player::EgoUpgradeCache(ego), &player);
    MeasureCrowdedFrames(state, driver);
    player.Soul.Hide();
    player.BeastDemon.Hide();
    player.Wing.Hide();
    player.Ego.Hide();
    driver.Finish();
}
BENCHMARK(CrowdedCompanionFrame)
    ->Args({MONSTERS, HITS, NUMBERS, DROPS})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace ember
