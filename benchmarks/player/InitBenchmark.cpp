#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stages/StageRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/save/SaveNames.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/TestEngine.h"

namespace ember {
namespace {

constexpr int LEVEL = 1000;
constexpr int PIECE_COUNT = 2000;
constexpr int COPIES_OF_EACH = 10;

void GiveItems(PlayerState& player) {
    std::vector<int64_t> equipmentIds;
    for (const ItemInfoData& item : TableManager::ItemInfoTable().Values()) {
        if (IsEquipmentItemType(item.Type)) {
            equipmentIds.push_back(item.Id);
        } else {
            player.Items().SetItem(item.Id, COPIES_OF_EACH);
        }
    }

    for (int count = 0; count < PIECE_COUNT; ++count) {
        const int upgrade = Random::Range(0, GameVariables::MaxEquipmentUpgrade);
        player.Equipment().AddEquipment(equipmentIds[count % equipmentIds.size()], upgrade,
                                        LogSourceType::none);
    }
}

void GiveOneOfEverySummon(PlayerState& player) {
    for (const int64_t id : TableManager::SkillInfoTable().Keys()) {
        player.Skills().AddSkill(id);
    }
    for (const int64_t id : TableManager::SkillStoneInfoTable().Keys()) {
        player.SkillStones().AddSkillStone(id);
    }
    for (const int64_t id : TableManager::DollInfoTable().Keys()) {
        player.Dolls().AddDoll(id, 1);
    }
    for (const int64_t id : TableManager::RuneInfoTable().Keys()) {
        player.Runes().AddRune(id, 0);
    }
}

void PlayToTheEnd(PlayerState& player) {
    player.LifeCycle().MakeNewData("");
    player.LifeCycle().InitUserData();
    player.Character().SetUserLevel(LEVEL);

    for (const int64_t id : TableManager::StageInfoTable().Keys()) {
        player.Stages().AddClearStage(id);
    }
    for (int round = 0; round < COPIES_OF_EACH; ++round) {
        GiveOneOfEverySummon(player);
    }
    GiveItems(player);
}

std::unique_ptr<PlayerState> LoadFromSaveOf(const PlayerState& player) {
    auto loaded = std::make_unique<PlayerState>(std::make_unique<RecordingServices>());
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        std::ignore = loaded->LoadDataFromJson(type, player.GetUserSaveData(type));
    }
    return loaded;
}

/// The budget is 20 ms. Each round starts from a fresh load, with nothing cached.
void InitLateGameUserData(benchmark::State& state) {
    TestEngine engine;
    vantel::VantelStaticData::Get().SetShared(SharedTables());
    LoadShippedTables();
    LoadShippedTexts();

    PlayerState veteran(std::make_unique<RecordingServices>());
    PlayToTheEnd(veteran);
    state.counters["pieces"] = veteran.Records().equipmentMap.Count();

    std::unique_ptr<PlayerState> player;
    for (auto _ : state) {
        state.PauseTiming();
        player = LoadFromSaveOf(veteran);
        state.ResumeTiming();

        player->LifeCycle().InitUserData();
    }
}
BENCHMARK(InitLateGameUserData)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace ember
