#include <benchmark/benchmark.h>

#include "core/save/Compresson.h"
#include "engine/base/Random.h"
#include "engine/platform/Encoding.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/save/SaveCodec.h"
#include "session/save/SaveNames.h"
#include "tests/support/LateGamePlayer.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/TestEngine.h"

namespace ember {
namespace {

/// Every record of a late-game player, as the rules left them. The fixture object lives for the whole
/// program, so the engine and the player are made for each run alone.
class LateGameSave : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        engine = std::make_unique<TestEngine>();
        LoadShippedGame();
        Random::Seed(1);
        player = std::make_unique<PlayerState>(std::make_unique<RecordingServices>());
        LateGamePlayer().PlayToTheEnd(*player);
        player->LifeCycle().InitUserData();
    }

    void TearDown(benchmark::State&) override {
        player.reset();
        engine.reset();
    }

    const PlayerRecords& Records() const { return player->Records(); }

private:
    std::unique_ptr<TestEngine> engine;
    std::unique_ptr<PlayerState> player;
};

BENCHMARK_DEFINE_F(LateGameSave, BuildAndCompressAllRecords)(benchmark::State& state) {
    for (auto _ : state) {
        for (const LocalSaveDataType type : SaveNames::AllTypes()) {
            benchmark::DoNotOptimize(Compresson::CompressString(SaveCodec::Write(Records(), type)));
        }
    }
}
BENCHMARK_REGISTER_F(LateGameSave, BuildAndCompressAllRecords)->Unit(benchmark::kMillisecond);

/// The yardstick for the one above, which should take at most twice as long.
BENCHMARK_DEFINE_F(LateGameSave, GzipAllRecordsAlone)(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        texts.push_back(SaveCodec::Write(Records(), type));
    }

    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(Encoding::Gzip(text));
        }
    }
}
BENCHMARK_REGISTER_F(LateGameSave, GzipAllRecordsAlone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
