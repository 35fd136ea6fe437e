#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Census.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

// What the late save holds after a long play of careless taps: its nodes and its live heap (nodes, heap_mb),
// and what grew over a second stretch of turns in the screens that the first had built
// (grown_in_built_screens). A screen is built on its first opening and kept until the scene ends, so the
// first two grow with the screens opened and then level off; the third stays near nothing unless something
// that is already built keeps growing.

namespace ember {
namespace {

constexpr double KB_PER_MB = 1024;
constexpr uint64_t SEED = 1;
constexpr const char* LATE_SAVE = "load tests/late_game.json";
constexpr const char* STRETCH = "monkey 1000";

int GrownInBuiltScreens(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
    int grown = 0;
    for (const auto& [screen, nodes] : before) {
        if (const auto later = after.find(screen); later != after.end() && later->second > nodes) {
            grown += later->second - nodes;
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
        const std::map<std::string, int> built = Census::NodesByScreen();
        RunCommand(driver, STRETCH);
        grown = GrownInBuiltScreens(built, Census::NodesByScreen());
        census = Census::Take();
        driver.Finish();
    }
    state.counters["nodes"] = census.nodes;
    state.counters["heap_mb"] = static_cast<double>(census.heapKb) / KB_PER_MB;
    state.counters["grown_in_built_screens"] = grown;
}
BENCHMARK(LongPlayOnTheLateSave)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
