/*
 * Builds a rich player by feeding the ids of the loaded tables to the rules. The fresh data comes
 * first, then the level and the stages, then the summons and items, and last what is put on, since
 * equipping walks the records that the earlier steps filled. The tables must be loaded before any
 * of this.
 */
#include "tests/support/LateGamePlayer.h"

#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stages/StageRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember {

void LateGamePlayer::PlayToTheEnd(PlayerState& player) const {
    player.LifeCycle().MakeNewData("");
    player.LifeCycle().InitUserData();
    player.Character().SetUserLevel(level);

    for (const int64_t id : TableManager::StageInfoTable().Keys()) {
        player.Stages().AddClearStage(id);
    }
    // Each round gives one copy of each summon, so with `copiesOfEach` at 10 a doll is added ten
    // times, one at a time.
    for (int round = 0; round < copiesOfEach; ++round) {
        GiveOneOfEverySummon(player);
    }
    GiveItems(player);
    EquipSome(player);
}

// Each kind keeps the last that was put on.
void LateGamePlayer::EquipSome(PlayerState& player) const {
    const PlayerRecords& records = player.Records();
    for (const int64_t dbKey : records.equipmentMap.Keys()) {
        player.Equipment().EquipEquipment(dbKey);
    }
    for (const int64_t dbKey : records.runeMap.Keys()) {
        // The result is dropped, so whatever the rules answer, the loop goes on to the next rune.
        // The dolls below are treated alike.
        std::ignore = player.RuneEquipment().EquipRune(dbKey);
    }
    for (const int64_t dollId : records.dollMap.Keys()) {
        std::ignore = player.Dolls().EquipDoll(dollId);
    }
}

void LateGamePlayer::GiveOneOfEverySummon(PlayerState& player) const {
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

void LateGamePlayer::GiveItems(PlayerState& player) const {
    std::vector<int64_t> equipmentIds;
    for (const ItemInfoData& item : TableManager::ItemInfoTable().Values()) {
        // Equipment is set aside because it is owned as single pieces, each with its own upgrade,
        // while other items are just a count.
        if (IsEquipmentItemType(item.Type)) {
            equipmentIds.push_back(item.Id);
        } else {
            player.Items().SetItem(item.Id, copiesOfEach);
        }
    }

    for (int count = 0; count < pieceCount; ++count) {
        // One draw is made for each piece, so a seed gives the same upgrades only while the draws
        // before this one stay the same.
        const int upgrade = Random::Range(0, GameVariables::MaxEquipmentUpgrade);
        // Walks round the list until there are enough pieces: with three ids, the counts 0 to 4
        // take the ids at 0, 1, 2, 0 and 1. The item table has to hold at least one piece of
        // equipment.
        player.Equipment().AddEquipment(equipmentIds[count % equipmentIds.size()], upgrade,
                                        LogSourceType::none);
    }
}

void LoadShippedGame() {
    vantel::VantelStaticData::Get().SetShared(SharedTables());
    LoadShippedTables();
    LoadShippedTexts();
}

}  // namespace ember
