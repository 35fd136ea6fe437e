#include <benchmark/benchmark.h>

#include "benchmarks/DeviceLanguage.h"
#include "engine/graphics/Screen.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

// A frame of the fight, drawn, in the main scene and under the sleep screen. Sleep mode saves the battery:
// the world is no longer drawn, and a frame whose sleep screen has not changed is shown again undrawn. The
// counter says how many of the frames were drawn afresh. The fight's frame in Korean, with its texts in
// other fonts, stays within a tenth of the English one.

namespace ember {
namespace {

// The quick menu is longer than its list, so sleep mode lies below the fold, where a player scrolls to it.
constexpr const char* SCROLL_TO_SLEEP_MODE = "scroll BtnListView -10";

void DrawnFrames(benchmark::State& state, bool isAsleep, SystemLanguage language = SystemLanguage::English) {
    const TemporaryFolder folder;
    SetDeviceLanguage(language);
    Driver driver({.dataFolder = folder.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    if (isAsleep) {
        RunCommand(driver, "tap text=Menu");
        RunCommand(driver, "wait 1");
        RunCommand(driver, SCROLL_TO_SLEEP_MODE);
        RunCommand(driver, "reach \"text=Sleep mode\" 5");
        RunCommand(driver, "tap \"text=Sleep mode\"");
        RunCommand(driver, "until \"text=Slide to wake\" 5");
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

void FightFrameInKorean(benchmark::State& state) {
    DrawnFrames(state, false, SystemLanguage::Korean);
}

void SleepModeFrame(benchmark::State& state) {
    DrawnFrames(state, true);
}

BENCHMARK(FightFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK(FightFrameInKorean)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK(SleepModeFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace
}  // namespace ember
