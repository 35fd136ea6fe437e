#include <benchmark/benchmark.h>

#include <optional>

#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"

// A player who comes back, from the title to the main scene against the local backend. The game's clock is
// virtual, so its fixed animations and pauses cost only their frames: what is measured is the work. The
// budget is 200 ms.

namespace ember {
namespace {

constexpr double PATIENCE_SECONDS = 120;

void SecondStart(benchmark::State& state) {
    const TemporaryFolder folder;
    const StartOptions options{.dataFolder = folder.Path(), .seed = 3};
    std::optional<Driver> driver(std::in_place, options, DEFAULT_DISPLAY_SIZE);
    RunCommand(*driver, "enter");
    for (auto iteration : state) {
        // The quit of the run before, with its last upload, is not the start's work.
        state.PauseTiming();
        driver->Finish();
        driver.reset();
        state.ResumeTiming();

        driver.emplace(options, DEFAULT_DISPLAY_SIZE);
        if (!driver->WaitUntil([] { return !FindNodes("mainView").empty(); }, PATIENCE_SECONDS)) {
            state.SkipWithError("the second start did not reach the main scene");
            break;
        }
    }
    driver->Finish();
}
BENCHMARK(SecondStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace ember
