#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

#include "backend/LocalBackend.h"
#include "backend/world/World.h"
#include "engine/base/Clock.h"
#include "tests/support/TemporaryFolder.h"

namespace ember::backend {

/// Times the first call after a season's end over the world at its full size. Each iteration starts a fresh
/// backend, which `prepare` brings to the season's end on the clock it is given; only `settle` is timed.
inline void TimeSeasonSettlement(benchmark::State& state, uint64_t seed,
                                 const std::function<void(LocalBackend&, VirtualClock&)>& prepare,
                                 const std::function<void(Context&)>& settle) {
    VirtualClock clock;
    for (auto iteration : state) {
        state.PauseTiming();
        std::optional<TemporaryFolder> folder;
        folder.emplace();
        std::optional<LocalBackend> backend;
        backend.emplace(BackendOptions{.dataFolder = folder->Path(), .seed = seed, .worldSize = World::SIZE});
        prepare(*backend, clock);
        state.ResumeTiming();

        backend->Operate(settle);

        state.PauseTiming();
        backend.reset();
        folder.reset();
        state.ResumeTiming();
    }
}

}  // namespace ember::backend
