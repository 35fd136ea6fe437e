#include <benchmark/benchmark.h>

#include <optional>

#include "benchmarks/DeviceLanguage.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LastingClock.h"
#include "tools/drive/NodeQuery.h"

// A player who comes back, from the title to the main scene against the local backend. The game's clock is
// virtual, so its fixed animations and pauses cost only their frames: what is measured is the work. The
// budget is 200 ms, also for a player who comes back after ten minutes, when the world has grown, and a
// Korean player's start stays within a tenth of an English one's.

namespace ember {
namespace {

constexpr double PATIENCE_SECONDS = 120;

/// Long enough for the world to grow at the next start.
constexpr TimeSpan AWAY = TimeSpan::FromMinutes(10);

/// Moves the folder's clock on while the game is down.
void StayAway(const std::string& dataFolder, TimeSpan away) {
    LastingClock clock(dataFolder);
    clock.Advance(away);
}

/// Starts the game again and again on one folder, each time after `away` with the game down.
void MeasureSecondStarts(benchmark::State& state, TimeSpan away,
                         SystemLanguage language = SystemLanguage::English) {
    const TemporaryFolder folder;
    const StartOptions options{.dataFolder = folder.Path(), .seed = 3};
    SetDeviceLanguage(language);
    std::optional<Driver> driver(std::in_place, options, DEFAULT_DISPLAY_SIZE);
    RunCommand(*driver, "enter");
    for (auto iteration : state) {
        // The quit of the run before, with its last upload, is not the start's work.
        state.PauseTiming();
        driver->Finish();
        driver.reset();
        if (away > TimeSpan()) {
            StayAway(folder.Path(), away);
        }
        SetDeviceLanguage(language);
        state.ResumeTiming();

        driver.emplace(options, DEFAULT_DISPLAY_SIZE);
        if (!driver->WaitUntil([] { return !FindNodes("mainView").empty(); }, PATIENCE_SECONDS)) {
            state.SkipWithError("the second start did not reach the main scene");
            break;
        }
    }
    driver->Finish();
}

void SecondStart(benchmark::State& state) {
    MeasureSecondStarts(state, TimeSpan());
}
BENCHMARK(SecondStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void SecondStartInKorean(benchmark::State& state) {
    MeasureSecondStarts(state, TimeSpan(), SystemLanguage::Korean);
}
BENCHMARK(SecondStartInKorean)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void SecondStartAfterTenMinutes(benchmark::State& state) {
    MeasureSecondStarts(state, AWAY);
}
BENCHMARK(SecondStartAfterTenMinutes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace ember
