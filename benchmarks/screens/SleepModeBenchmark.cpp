#include <benchmark/benchmark.h>

#include "benchmarks/DeviceLanguage.h"
#include "benchmarks/LanguageTurns.h"
#include "engine/graphics/Screen.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

// A frame of the fight, drawn, in the main scene and under the sleep screen. Sleep mode saves the battery:
// the world is no longer drawn, and a frame whose sleep screen has not changed is shown again undrawn. The
// counter says how many of the frames were drawn afresh. The fight's frame in Korean, with its texts in
// other fonts, stays within a tenth of the English one (korean_over_english).

namespace ember {
namespace {

// The quick menu is longer than its list, so sleep mode lies below the fold, where a player scrolls to it.
constexpr const char* SCROLL_TO_SLEEP_MODE = "scroll BtnListView -10";
constexpr int MEASURED_FRAMES = 600;
// Each round times one English and one Korean fight.
constexpr int LANGUAGE_ROUNDS = 7;

StartOptions OptionsIn(const TemporaryFolder& folder, SystemLanguage language) {
    SetDeviceLanguage(language);
    return {.dataFolder = folder.Path(), .seed = 3};
}

void DrawFrame(Driver& driver) {
    driver.Step();
    Screen::Draw();
}

void DrawnFrames(benchmark::State& state, bool isAsleep) {
    const TemporaryFolder folder;
    Driver driver(OptionsIn(folder, SystemLanguage::English), DEFAULT_DISPLAY_SIZE);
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
        DrawFrame(driver);
    }
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(Screen::RenderedFrames() - drawn),
                                                 benchmark::Counter::kAvgIterations);
    driver.Finish();
}

/// The processor time of the first frames of a fresh fight on a device in that language, on this thread,
/// which runs the fight and draws it: the process's clock would also count the local backend's work.
double FightSeconds(SystemLanguage language) {
    const TemporaryFolder folder;
    Driver driver(OptionsIn(folder, language), DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    const double start = ThreadSeconds();
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        DrawFrame(driver);
    }
    const double spent = ThreadSeconds() - start;
    driver.Finish();
    return spent;
}

void FightFrame(benchmark::State& state) {
    DrawnFrames(state, false);
}

/// In processor time, the fastest of fights that take turns in one process.
void FightFrameInKorean(benchmark::State& state) {
    CompareKoreanWithEnglish(state, FightSeconds, LANGUAGE_ROUNDS, LanguagePick::Fastest);
}

void SleepModeFrame(benchmark::State& state) {
    DrawnFrames(state, true);
}

BENCHMARK(FightFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(MEASURED_FRAMES);
BENCHMARK(FightFrameInKorean)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(SleepModeFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(MEASURED_FRAMES);

}  // namespace
}  // namespace ember
