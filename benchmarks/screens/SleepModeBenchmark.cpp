#include <benchmark/benchmark.h>

#include "engine/graphics/Screen.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScriptLine.h"

// A frame of the fight, drawn, in the main scene and under the sleep screen. Sleep mode saves the battery:
// the world is no longer drawn, and a frame whose sleep screen has not changed is shown again undrawn. The
// counter says how many of the frames were drawn afresh.

namespace ember {
namespace {

void Run(Driver& driver, const std::string& text) {
    ScriptLine line(text);
    FindCommand(line.Word()).run(driver, line);
}

void DrawnFrames(benchmark::State& state, bool isAsleep) {
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE);
    Run(driver, "enter");
    if (isAsleep) {
        Run(driver, "tap text=Menu");
        Run(driver, "wait 1");
        Run(driver, "tap \"text=Sleep mode\"");
        Run(driver, "wait 2");
    }
    const int64_t drawn = Screen::RenderedFrames();
    for (auto iteration : state) {
        driver.Step();
        Screen::Draw();
    }
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(Screen::RenderedFrames() - drawn),
                                                 benchmark::Counter::kAvgIterations);
    driver.Finish();
}

void FightFrame(benchmark::State& state) {
    DrawnFrames(state, false);
}

void SleepModeFrame(benchmark::State& state) {
    DrawnFrames(state, true);
}

BENCHMARK(FightFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK(SleepModeFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace
}  // namespace ember
