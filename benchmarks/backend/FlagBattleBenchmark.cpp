#include <benchmark/benchmark.h>

#include "backend/common/Server.h"
#include "backend/routes/FlagBattles.h"
#include "benchmarks/backend/SeasonSettlement.h"

// The battle field's flags over the world at its full size: every region's flag held by one of the world's
// troops, and the first call after a day away, which plays the day's hourly attacks on each and fills the
// holders' storage.

namespace ember::backend {
namespace {

constexpr uint64_t SEED = 1;
constexpr TimeSpan AWAY = TimeSpan::FromDays(1);
constexpr int REGION_COUNT = 4;

void HoldEveryFlag(Context& context) {
    const FlagBattles::Field field = FlagBattles::BattleFieldOf(context, Server::ID);
    const std::vector<Row> troops =
        context.db.Rows("SELECT id FROM shock_troops WHERE is_world = 1 AND server = ? ORDER BY id LIMIT ?",
                        {Server::ID, REGION_COUNT});
    for (int region = 0; region < REGION_COUNT && !troops.empty(); ++region) {
        FlagBattles::OfferFreeFlag(context, field, region,
                                   troops[static_cast<size_t>(region) % troops.size()].Int("id"),
                                   context.now);
    }
}

void PlayFlagsDay(benchmark::State& state) {
    TimeSeasonSettlement(
        state, SEED,
        [](LocalBackend& backend, VirtualClock& clock) {
            backend.Operate(HoldEveryFlag);
            clock.Advance(AWAY);
        },
        [](Context& context) {
            FlagBattles::Advance(context, FlagBattles::BattleFieldOf(context, Server::ID));
        });
}
BENCHMARK(PlayFlagsDay)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace ember::backend
