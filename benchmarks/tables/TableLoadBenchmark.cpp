/*
 * Times the loading of the game's tables and the making of their caches by two routes that share
 * one loop. One route names each table as coming from the holders; the other names none and writes
 * a cache file for each beforehand. The loop steps the engine until the load's callback has run,
 * and only then makes the caches.
 */
#include <benchmark/benchmark.h>

#include "core/files/LegacyDataFile.h"
#include "core/files/SympleEncrypt.h"
#include "engine/platform/Files.h"
#include "tables/PublishedFiles.h"
#include "tables/TableManager.h"
#include "tests/support/TestEngine.h"

// The budget for either is 150 ms.

namespace ember {
namespace {

void LoadTablesAndMakeCaches(benchmark::State& state, TestEngine& engine, const TableNames& fromHolders) {
    for (auto iteration : state) {
        // The rows of a reload are kept, so each round starts from a fresh run.
        state.PauseTiming();
        engine.Restart();
        auto* manager = Node::Create("Tables")->AddComponent<TableManager>();
        state.ResumeTiming();

        bool isLoaded = false;
        manager->LoadTable(fromHolders, {}, [&] { isLoaded = true; });
        if (!engine.StepUntil([&] { return isLoaded; })) {
            state.SkipWithError("The tables did not load");
            return;
        }
        TableManager::MakeCacheTable();
    }
}

void LoadTablesFromHolders(benchmark::State& state) {
    TestEngine engine;
    const auto& names = TableManager::GameTableNames();
    LoadTablesAndMakeCaches(state, engine, {names.begin(), names.end()});
}

void LoadTablesFromCacheFiles(benchmark::State& state) {
    TestEngine engine;
    for (const std::string& name : TableManager::GameTableNames()) {
        // Written once, ahead of the loop, so that building the files is not timed and each round
        // finds the same ones.
        Files::Write(LegacyDataFile::CachePath(name), PublishedFiles::Build(name, SympleEncrypt::Keys()));
    }
    LoadTablesAndMakeCaches(state, engine, {});
}

BENCHMARK(LoadTablesFromHolders)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadTablesFromCacheFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ember
