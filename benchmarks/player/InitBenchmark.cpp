/*
 * Times the initialisation of a late-game player just loaded from a save. One veteran is played to
 * the end once, and every round copies it through its save data into a new player.
 */
#include <benchmark/benchmark.h>

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "session/save/SaveNames.h"
#include "tests/support/LateGamePlayer.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TestEngine.h"

namespace ember {
namespace {

std::unique_ptr<PlayerState> LoadFromSaveOf(const PlayerState& player) {
    auto loaded = std::make_unique<PlayerState>(std::make_unique<RecordingServices>());
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        // The result is dropped, so a failed load does not stop the run; it could show in "loaded
        // pieces" differing from "pieces".
        std::ignore = loaded->LoadDataFromJson(type, player.GetUserSaveData(type));
    }
    return loaded;
}

/// The budget is 20 ms. Each round starts from a fresh load, with nothing cached.
void InitLateGameUserData(benchmark::State& state) {
    TestEngine engine;
    LoadShippedGame();

    PlayerState veteran(std::make_unique<RecordingServices>());
    LateGamePlayer().PlayToTheEnd(veteran);
    state.counters["pieces"] = veteran.Records().equipmentMap.Count();

    std::unique_ptr<PlayerState> player;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous round's player is also destroyed here, while the clock is paused.
        player = LoadFromSaveOf(veteran);
        state.ResumeTiming();

        player->LifeCycle().InitUserData();
    }
    state.counters["loaded pieces"] = player->Records().equipmentMap.Count();
    state.counters["power"] = player->Records().userStatInfo.UserPower;
}
BENCHMARK(InitLateGameUserData)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace ember
