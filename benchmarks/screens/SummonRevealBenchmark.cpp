#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "benchmarks/summon/LargestSummon.h"
#include "player/UserInfoManager.h"
#include "screens/summon/UISummonPopup.h"
#include "tables/GameVariables.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "ui/panels/UIPanelStackManager.h"

// The summon popup after the largest summon of the store, from its opening until its last card is turned and
// has settled, in the running game: each frame of it, logic and drawing, must stay within 16 ms.

namespace ember {
namespace {

constexpr int SEED = 3;
constexpr int FRAMES_PER_SECOND = 60;
/// The cards go on moving after the reveal has turned the last: the frames watched are at least these.
constexpr int SETTLING_FRAMES = 3 * FRAMES_PER_SECOND;
/// Far more frames than the slowest reveal takes, so that one that never ends fails the run.
constexpr int MOST_FRAMES = 60 * FRAMES_PER_SECOND;

struct Reveal {
    double slowestFrameMs = 0;
    int frames = 0;
};

/// Opens the popup on the summon's results and steps until it has revealed them all and its cards have
/// settled.
Reveal RevealSummon(Driver& driver, SummonType type, const std::vector<SummonData>& results) {
    const Ref<UISummonPopup> popup = PushPanel<UISummonPopup>();
    Reveal reveal;
    if (!popup) {
        return reveal;
    }
    popup->SetUI(type, GameVariables::BlueGemItemId, results);
    do {
        const auto start = std::chrono::steady_clock::now();
        driver.Step();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        reveal.slowestFrameMs = std::max(reveal.slowestFrameMs, spent.count());
        ++reveal.frames;
    } while ((popup->IsRevealing() || reveal.frames < SETTLING_FRAMES) && reveal.frames < MOST_FRAMES);
    return reveal;
}

void LargestSummonReveal(benchmark::State& state, SummonType type) {
    const TemporaryFolder folder;
    Driver driver({.dataFolder = folder.Path(), .seed = SEED}, DEFAULT_DISPLAY_SIZE);
    RunCommand(driver, "enter");
    Reveal slowest;
    for (auto iteration : state) {
        state.PauseTiming();
        const std::vector<SummonData> results = DrawLargestSummon(UserInfoManager::Instance(), type);
        state.ResumeTiming();
        const Reveal reveal = RevealSummon(driver, type, results);
        if (results.empty() || reveal.frames == 0 || reveal.frames == MOST_FRAMES) {
            state.SkipWithError("the summon was not revealed");
            break;
        }
        if (reveal.slowestFrameMs > slowest.slowestFrameMs) {
            slowest = reveal;
        }
        state.PauseTiming();
        PopPanel();
        driver.Step();
        state.ResumeTiming();
    }
    driver.Finish();
    state.counters["slowest_frame_ms"] = slowest.slowestFrameMs;
    state.counters["frames"] = slowest.frames;
}

BENCHMARK_CAPTURE(LargestSummonReveal, Dolls, SummonType::DOLL)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(LargestSummonReveal, Runes, SummonType::RUNE)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(LargestSummonReveal, Skills, SummonType::SKILL)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace ember
