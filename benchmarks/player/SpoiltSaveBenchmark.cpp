#include <benchmark/benchmark.h>

#include <chrono>

#include "session/save/SaveNames.h"
#include "tests/support/LateGamePlayer.h"
#include "tests/support/SpoiltSaves.h"
#include "tests/support/TestEngine.h"

namespace ember {
namespace {

using namespace SpoiltSaves;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The longest that one case took, and which it was.
struct Slowest {
    double milliseconds = 0;
    std::string name;

    void Take(double time, const Case& spoilt) {
        if (time > milliseconds) {
            milliseconds = time;
            name = spoilt.Name();
        }
    }
};

/// The late game's save with each number spoilt in turn, as the tests sweep it. The budget is 50 ms for the
/// slowest of them to load and be read, as the player's and as an opponent's: a save that another player
/// uploaded stalls nobody who opens its profile or fights it.
void LoadSpoiltSaves(benchmark::State& state) {
    TestEngine engine;
    LoadShippedGame();
    const Save save = LateGame();
    std::vector<Case> cases;
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        std::ranges::move(CasesOf(save, type), std::back_inserter(cases));
    }

    Slowest player;
    Slowest opponent;
    for (auto _ : state) {
        for (const Case& spoilt : cases) {
            const Save copy = Spoilt(save, spoilt);
            Clock::time_point start = Clock::now();
            benchmark::DoNotOptimize(PlayAsThePlayer(copy));
            player.Take(MillisecondsSince(start), spoilt);

            start = Clock::now();
            benchmark::DoNotOptimize(PlayAsAnOpponent(copy));
            opponent.Take(MillisecondsSince(start), spoilt);
        }
    }
    state.counters["cases"] = static_cast<double>(cases.size());
    state.counters["slowest_player_ms"] = player.milliseconds;
    state.counters["slowest_opponent_ms"] = opponent.milliseconds;
    state.SetLabel("player: " + player.name + "; opponent: " + opponent.name);
}
BENCHMARK(LoadSpoiltSaves)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace ember
