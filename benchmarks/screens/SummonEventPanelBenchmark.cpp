#include <benchmark/benchmark.h>

#include "benchmarks/screens/PanelOpening.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

// The summon event's panel, opened from its icon on the main screen as a late player does, until its page is
// up: the icon asks the server afresh for the running events each time. The budget is 50 ms for the first
// opening, which builds the panel, and 16 ms after.

namespace ember {
namespace {

constexpr const char* LATE_PLAYER = "load tests/late_player.json";

void SummonEventPanelOpen(benchmark::State& state) {
    TimePanelOpening(
        state,
        [](Driver& driver) {
            RunCommand(driver, LATE_PLAYER);
            RunCommand(driver, "reach _summonEventIconObj/Button");
        },
        [](Driver& driver) { RunCommand(driver, "tap _summonEventIconObj/Button"); },
        "UISummonEventPanel/_goWrap");
}

BENCHMARK(SummonEventPanelOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace ember
