#include <benchmark/benchmark.h>

#include "backend/LocalBackend.h"
#include "backend/routes/Guilds.h"
#include "backend/world/World.h"
#include "tests/support/TemporaryFolder.h"

// The guilds of the world at its full size: what reading one and their strongest costs the backend.

namespace ember::backend {
namespace {

constexpr uint64_t SEED = 1;
constexpr int PAGE = 10;

/// A world guild with all its members, as its own members read it.
void ReadWorldGuild(benchmark::State& state) {
    const TemporaryFolder folder;
    LocalBackend backend({.dataFolder = folder.Path(), .seed = SEED, .worldSize = World::SIZE});
    std::vector<int> guilds;
    backend.Operate([&](Context& context) { guilds = Guilds::WorldGuildIds(context); });
    size_t next = 0;
    for (auto iteration : state) {
        backend.Operate(
            [&](Context& context) { benchmark::DoNotOptimize(Guilds::Find(context, guilds[next])); });
        next = (next + 1) % guilds.size();
    }
}
BENCHMARK(ReadWorldGuild)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// The strongest guilds of a server, over the index on experience, with their emblems and counts.
void ReadStrongestGuilds(benchmark::State& state) {
    const TemporaryFolder folder;
    LocalBackend backend({.dataFolder = folder.Path(), .seed = SEED, .worldSize = World::SIZE});
    for (auto iteration : state) {
        backend.Operate([&](Context& context) {
            for (const Row& row : context.db.Rows(
                     "SELECT id FROM guilds WHERE server = 1 ORDER BY exp DESC, id LIMIT ?", {PAGE})) {
                benchmark::DoNotOptimize(Guilds::Find(context, row.Int("id")));
            }
        });
    }
}
BENCHMARK(ReadStrongestGuilds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace ember::backend
