#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <vector>

#include "benchmarks/DeviceLanguage.h"
#include "benchmarks/LanguageTurns.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LastingClock.h"
#include "tools/drive/NodeQuery.h"

// A player who comes back, from the title to the main scene against the local backend. The game's clock is
// virtual, so its fixed animations and pauses cost only their frames: what is measured is the work. The
// budget is 200 ms, also for a player who comes back after ten minutes, when the world has grown, and a
// Korean player's start stays within a tenth of an English one's (korean_over_english).

namespace ember {
namespace {

constexpr double PATIENCE_SECONDS = 120;
constexpr int SEED = 3;
// Each round starts one English and one Korean player's game again.
constexpr int LANGUAGE_ROUNDS = 15;
// Fresh players who come back after ten minutes. A load spike on a shared machine lasts longer than most of
// their starts, so the fastest is taken: other work only ever adds to a start, a slower start adds to each.
constexpr int PLAYERS_AWAY = 7;
constexpr const char* NOT_STARTED = "the second start did not reach the main scene";

/// Long enough for the world to grow at the next start.
constexpr TimeSpan AWAY = TimeSpan::FromMinutes(10);

/// Moves the folder's clock on while the game is down.
void StayAway(const std::string& dataFolder) {
    LastingClock clock(dataFolder);
    clock.Advance(AWAY);
}

bool ReachesMainScene(Driver& driver) {
    return driver.WaitUntil([] { return !FindNodes("mainView").empty(); }, PATIENCE_SECONDS);
}

/// Starts the game again and again on one folder, at once after it went down.
void MeasureSecondStarts(benchmark::State& state) {
    const TemporaryFolder folder;
    const StartOptions options{.dataFolder = folder.Path(), .seed = SEED};
    const SystemLanguage language = SystemLanguage::English;
    SetDeviceLanguage(language);
    std::optional<Driver> driver(std::in_place, options, DEFAULT_DISPLAY_SIZE);
    RunCommand(*driver, "enter");
    for (auto iteration : state) {
        // The quit of the run before, with its last upload, is not the start's work.
        state.PauseTiming();
        driver->Finish();
        driver.reset();
        SetDeviceLanguage(language);
        state.ResumeTiming();

        driver.emplace(options, DEFAULT_DISPLAY_SIZE);
        if (!ReachesMainScene(*driver)) {
            state.SkipWithError(NOT_STARTED);
            break;
        }
    }
    driver->Finish();
}

void SecondStart(benchmark::State& state) {
    MeasureSecondStarts(state);
}
BENCHMARK(SecondStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

/// A player of the language whose game has started once on the folder.
StartOptions EnteredPlayer(const TemporaryFolder& folder, SystemLanguage language) {
    const StartOptions options{.dataFolder = folder.Path(), .seed = SEED};
    SetDeviceLanguage(language);
    Driver driver(options, DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    driver.Finish();
    return options;
}

/// The processor time of the whole process, since the start reads its texts on a worker and the backend
/// answers on threads of its own. The quit after it is not the start's work.
double SecondStartSeconds(const StartOptions& options, SystemLanguage language) {
    SetDeviceLanguage(language);
    const double start = ProcessSeconds();
    Driver driver(options, DEFAULT_DISPLAY_SIZE);
    if (!ReachesMainScene(driver)) {
        throw DriveError(NOT_STARTED);
    }
    const double spent = ProcessSeconds() - start;
    driver.Finish();
    return spent;
}

/// The median of second starts that take turns in one process, each language on a player of its own.
void SecondStartInKorean(benchmark::State& state) {
    const TemporaryFolder englishFolder;
    const TemporaryFolder koreanFolder;
    const StartOptions english = EnteredPlayer(englishFolder, SystemLanguage::English);
    const StartOptions korean = EnteredPlayer(koreanFolder, SystemLanguage::Korean);
    const auto secondStart = [&](SystemLanguage language) {
        return SecondStartSeconds(language == SystemLanguage::Korean ? korean : english, language);
    };
    CompareKoreanWithEnglish(state, secondStart, LANGUAGE_ROUNDS, LanguagePick::Median);
}
BENCHMARK(SecondStartInKorean)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

/// The wall-clock seconds of one player's second start, `AWAY` after the first, on a world grown meanwhile.
double StartAfterAway() {
    const TemporaryFolder folder;
    const SystemLanguage language = SystemLanguage::English;
    const StartOptions options = EnteredPlayer(folder, language);
    StayAway(folder.Path());
    SetDeviceLanguage(language);
    const auto start = std::chrono::steady_clock::now();
    Driver driver(options, DEFAULT_DISPLAY_SIZE);
    if (!ReachesMainScene(driver)) {
        throw DriveError(NOT_STARTED);
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    driver.Finish();
    return spent.count();
}

void SecondStartAfterTenMinutes(benchmark::State& state) {
    for (auto iteration : state) {
        try {
            std::vector<double> starts;
            for (int player = 0; player < PLAYERS_AWAY; ++player) {
                starts.push_back(StartAfterAway());
            }
            state.SetIterationTime(std::ranges::min(starts));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}
BENCHMARK(SecondStartAfterTenMinutes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace ember
