#include <benchmark/benchmark.h>

#include "backend/LocalBackend.h"
#include "backend/routes/FinalTower.h"
#include "backend/world/World.h"
#include "tests/support/TemporaryFolder.h"

// The final tower's global ranking over the world at its full size, without the HTTP around it.

namespace ember::backend {
namespace {

constexpr uint64_t SEED = 1;
constexpr int PAGE = 50;

void ReadFinalTowerRanking(benchmark::State& state) {
    const TemporaryFolder folder;
    LocalBackend backend({.dataFolder = folder.Path(), .seed = SEED, .worldSize = World::SIZE});
    int start = 0;
    for (auto iteration : state) {
        backend.Operate([&](Context& context) {
            const int characterId = World::FIRST_CHARACTER_ID + start;
            benchmark::DoNotOptimize(FinalTower::Ranking(context, characterId, start, start + PAGE - 1));
        });
        start = (start + PAGE) % World::SIZE;
    }
}
BENCHMARK(ReadFinalTowerRanking)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace ember::backend
