#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Census.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

// What the late save holds after a long play of careless taps: its nodes and its live heap (nodes, heap_mb),
// and what the screens that grew over a second stretch of turns grew by again over a third
// (kept_growing_in_built_screens). A screen is built on its first opening and kept until the scene ends, so
// the first two grow with the screens opened and then level off. A built screen also grows once when the play
// first opens one of its other tabs; only a screen that grows over two stretches in a row keeps growing.

namespace ember {
namespace {

constexpr double KB_PER_MB = 1024;
constexpr uint64_t SEED = 1;
constexpr const char* LATE_SAVE = "load tests/late_game.json";
constexpr const char* STRETCH = "monkey 1000";

using NodesByScreen = std::map<std::string, int>;

int GrowthOf(const std::string& screen, const NodesByScreen& before, const NodesByScreen& after) {
    const auto earlier = before.find(screen);
    const auto later = after.find(screen);
    if (earlier == before.end() || later == after.end()) {
        return 0;
    }
    return later->second - earlier->second;
}

int KeptGrowingInBuiltScreens(const NodesByScreen& first, const NodesByScreen& second,
                              const NodesByScreen& third) {
    int grown = 0;
    for (const auto& entry : first) {
        const std::string& screen = entry.first;
        const int secondGrowth = GrowthOf(screen, first, second);
        const int thirdGrowth = GrowthOf(screen, second, third);
        if (secondGrowth > 0 && thirdGrowth > 0) {
            grown += thirdGrowth;
        }
    }
    return grown;
}

void LongPlayOnTheLateSave(benchmark::State& state) {
    Census census;
    int grown = 0;
    for (auto iteration : state) {
        const TemporaryFolder folder;
        Driver driver({.dataFolder = folder.Path(), .seed = SEED}, DEFAULT_DISPLAY_SIZE);
        RunCommand(driver, "enter");
        RunCommand(driver, LATE_SAVE);
        RunCommand(driver, STRETCH);
        const NodesByScreen built = Census::NodesByScreen();
        RunCommand(driver, STRETCH);
        const NodesByScreen second = Census::NodesByScreen();
        census = Census::Take();
        RunCommand(driver, STRETCH);
        grown = KeptGrowingInBuiltScreens(built, second, Census::NodesByScreen());
        driver.Finish();
    }
    state.counters["nodes"] = census.nodes;
    state.counters["heap_mb"] = static_cast<double>(census.heapKb) / KB_PER_MB;
    state.counters["kept_growing_in_built_screens"] = grown;
}
BENCHMARK(LongPlayOnTheLateSave)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
