#include <benchmark/benchmark.h>

#include "core/save/Compresson.h"
#include "engine/base/Random.h"
#include "engine/platform/Encoding.h"
#include "player/records/PlayerRecords.h"
#include "player/save/SaveCodec.h"
#include "session/save/SaveNames.h"

namespace ember {
namespace {

constexpr int PIECE_COUNT = 2000;
constexpr int RUNE_COUNT = 500;
constexpr int CLEARED_STAGE_COUNT = 5000;

PlayerRecords LateGameRecords() {
    Random::Seed(1);
    PlayerRecords records;
    int64_t& key = records.userStatInfo.SavedDBKey;

    for (int count = 0; count < PIECE_COUNT; ++count) {
        key += Random::Range(1, 50);
        UserEquipmentInfo piece(key, Random::Range(10000, 10400), Random::Range(0, 12), 0);
        piece.CraftingStatIdList = {Random::Range(0, 300), Random::Range(0, 300)};
        records.equipmentMap.Add(key, piece);
    }
    for (int count = 0; count < RUNE_COUNT; ++count) {
        UserRuneInfo rune(Random::Range(1, 60), ++key);
        rune.StatLevelMap = {{StatType::ADD_STR, Random::Range(1, 9)},
                             {StatType::ADD_HP, Random::Range(1, 9)}};
        records.runeMap.Add(key, rune);
    }
    for (int count = 0; count < CLEARED_STAGE_COUNT; ++count) {
        records.userStageInfo.ClearStageSet.Add(10010010 + count * 10);
    }
    return records;
}

void BuildAndCompressAllRecords(benchmark::State& state) {
    const PlayerRecords records = LateGameRecords();
    for (auto _ : state) {
        for (const LocalSaveDataType type : SaveNames::AllTypes()) {
            benchmark::DoNotOptimize(Compresson::CompressString(SaveCodec::Write(records, type)));
        }
    }
}
BENCHMARK(BuildAndCompressAllRecords)->Unit(benchmark::kMillisecond);

/// The yardstick for the one above, which should take at most twice as long.
void GzipAllRecordsAlone(benchmark::State& state) {
    const PlayerRecords records = LateGameRecords();
    std::vector<std::string> texts;
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        texts.push_back(SaveCodec::Write(records, type));
    }

    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(Encoding::Gzip(text));
        }
    }
}
BENCHMARK(GzipAllRecordsAlone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
