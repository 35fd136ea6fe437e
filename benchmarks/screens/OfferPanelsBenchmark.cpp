#include <benchmark/benchmark.h>

#include "benchmarks/screens/PanelOpening.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

// The store behind the main screen's shop tab and the time deals' popup behind their icon, opened as a late
// player does, until their rows are up. The budget is 50 ms for the first opening, which builds the screen,
// and 16 ms after.

namespace ember {
namespace {

constexpr const char* LATE_PLAYER = "load tests/late_player.json";
/// Short of blue gems, a late player is offered the time deals.
constexpr const char* RED_GEMS_FOR_THE_DEALS = "give 102 1000";

void StoreOpen(benchmark::State& state) {
    TimePanelOpening(
        state,
        [](Driver& driver) {
            RunCommand(driver, LATE_PLAYER);
            RunCommand(driver, "reach text=Shop");
        },
        [](Driver& driver) { RunCommand(driver, "tap text=Shop"); }, "UIStoreView/UIStoreViewGachaSlot");
}

void TimedealPopupOpen(benchmark::State& state) {
    TimePanelOpening(
        state,
        [](Driver& driver) {
            RunCommand(driver, LATE_PLAYER);
            RunCommand(driver, RED_GEMS_FOR_THE_DEALS);
            RunCommand(driver, "reach timeDealIcon");
        },
        [](Driver& driver) { RunCommand(driver, "tap timeDealIcon"); }, "UITimedealProductSlot/_textTitle");
}

BENCHMARK(StoreOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(TimedealPopupOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
