#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "benchmarks/DeviceLanguage.h"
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
constexpr double NANOSECONDS_PER_SECOND = 1e9;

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

/// The processor time of this thread, which runs the fight and draws it: on a shared machine the wall clock
/// also counts other people's work, and the process's clock the local backend's.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / NANOSECONDS_PER_SECOND;
}

/// The processor time of the first frames of a fresh fight on a device in that language.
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

/// Two fights measured apart, each in a process of its own, differ by whatever else the machine did
/// meanwhile. So the two languages take turns in one process, on the processor clock, after a fight in each
/// has loaded what a process loads once, and each goes first in every other round. Other work only ever adds
/// to a fight's time, so the figure compares the fastest fight of each language.
void FightFrameInKorean(benchmark::State& state) {
    std::vector<double> english;
    std::vector<double> korean;
    for (auto iteration : state) {
        FightSeconds(SystemLanguage::English);
        FightSeconds(SystemLanguage::Korean);
        for (int round = 0; round < LANGUAGE_ROUNDS; ++round) {
            if (round % 2 == 0) {
                english.push_back(FightSeconds(SystemLanguage::English));
                korean.push_back(FightSeconds(SystemLanguage::Korean));
            } else {
                korean.push_back(FightSeconds(SystemLanguage::Korean));
                english.push_back(FightSeconds(SystemLanguage::English));
            }
        }
    }
    state.counters["korean_over_english"] = std::ranges::min(korean) / std::ranges::min(english);
}

void SleepModeFrame(benchmark::State& state) {
    DrawnFrames(state, true);
}

BENCHMARK(FightFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(MEASURED_FRAMES);
BENCHMARK(FightFrameInKorean)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(SleepModeFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(MEASURED_FRAMES);

}  // namespace
}  // namespace ember
