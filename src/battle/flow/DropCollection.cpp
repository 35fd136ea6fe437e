/*
 * Turns drops lying on the stage into items, equipment or health for the player. GetDroppedItems
 * walks the list for drops within reach, has DropItemToPlayer grant each one, then adds it to the
 * stage's tally and tells the quests and the HUD. CreateDropItem fills that same list, which
 * doubles as a pool: inactive entries are reused before a new one is made.
 */
#include "battle/flow/DropCollection.h"

#include <cmath>

#include "battle/GameManager.h"
#include "battle/actors/GameDropItem.h"
#include "battle/actors/GamePlayer.h"
#include "battle/ports/BattleHud.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "player/UserInfoManager.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

constexpr float PICK_UP_REACH = 0.1F;
constexpr float ALARM_RISE = 0.15F;
constexpr int FIRST_EQUIPMENT_TYPE = 101;
constexpr float FLASH_SECONDS = 0.15F;
constexpr const char* DROP_TEMPLATE = "GameDropItem";

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// A stage without rows gives the default source, so the grant still goes ahead.
LogSourceType SourceOfCurrentStage(int64_t stageId) {
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(stageId);
    return rows ? CommonGame::GetSourceTypeByThemeData(rows->theme) : LogSourceType{};
}

}  // namespace

void DropCollection::GetDroppedItems(bool forced) {
    if (!game.Player) {
        return;
    }
    const Vector3 playerPosition = game.Player->GetNode().Position();
    // A pick-up can make a new drop, so walk by index.
    for (size_t i = 0; i < game.dropItemList.size(); ++i) {
        GameDropItem& item = *game.dropItemList[i];
        // Only x is compared, with no limit behind: with the demon at 2.0, everything left of 2.1
        // is taken, however far back.
        if (item.IsGained || !(forced || item.GetNode().Position().x < playerPosition.x + PICK_UP_REACH)) {
            continue;
        }
        // Copied before the grant, so that the steps after it use this drop's values even if its
        // object is reused on the way.
        const int64_t itemId = item.ItemId;
        const int64_t count = item.ItemCount;
        DropItemToPlayer(item);
        AddDropItemToMap(itemId, count);
        if (itemId == GameVariables::AppleOfLifeId) {
            User().Stages().ReceiveFirstReward(game.CurStageId());
        }
        // Counts pick-ups, not units: a drop of 50 adds 1.
        User().Quests().AddQuest(QuestType::GET_ITEM_COUNT, 1);
        BattleHud::AddDropItemAlarm(itemId, count, playerPosition + Vector3{0, ALARM_RISE, 0});
    }
}

void DropCollection::DropItemToPlayer(GameDropItem& item) {
    if (item.IsGained) {
        return;
    }
    item.GainItem();
    const int64_t id = item.ItemId;
    const int64_t count = item.ItemCount;
    // Blood returns here, ahead of the table lookup and the drop event, so it raises no event.
    if (id == GameVariables::DevilBloodItemId) {
        HealWithDevilBlood(count);
        return;
    }
    const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(id);
    if (!row) {
        return;
    }
    const LogSourceType source = SourceOfCurrentStage(game.CurStageId());
    if (static_cast<int>(row->Type) < FIRST_EQUIPMENT_TYPE) {
        User().Items().AddItemCount(id, count, source);
    } else {
        // Each piece is a piece of its own.
        for (int64_t piece = 0; piece < count; ++piece) {
            User().Equipment().AddEquipment(id, 0, source, true);
        }
    }
    UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{id, count});
}

void DropCollection::HealWithDevilBlood(int64_t count) {
    GamePlayer& player = game.ThePlayer();
    const double bonus = User().TotalStats().GetTotalBattleStat(StatType::RESTORATION_OF_POTION);
    const auto drops = static_cast<double>(count);
    // The bonus is a percentage and its fraction is cut off: 50 drops at a bonus of 25 heal 50 +
    // trunc(12.5) = 62.
    const double heal = drops + std::trunc(bonus * drops / 100);
    const double before = player.CurHp;
    player.AddHp(heal);
    BattleHud::ShowPlayerGaugeBarEffect();
    player.Flash(1, 0, FLASH_SECONDS);
    // The number shown is the measured change in hit points, not the computed heal.
    BattleHud::ShowDamage(DamageFontType::NORMAL_HEAL, player.CurHp - before,
                          player.GetNode().Position() + Vector3{0, player.Top(), 0}, &player.GetNode());
}

void DropCollection::AddDropItemToMap(int64_t itemId, Decimal count) {
    if (itemId == GameVariables::DevilBloodItemId) {
        return;
    }
    game.getDropItemMap[itemId] += count;
}

GameDropItem& DropCollection::CreateDropItem(Vector3 position) {
    GameDropItem* item = nullptr;
    for (GameDropItem* pooled : game.dropItemList) {
        if (!pooled->ActiveSelf()) {
            item = pooled;
            break;
        }
    }
    if (!item) {
        // The template is tried first; without it, or when it yields nothing, a bare node gets the
        // component. Either way the new drop joins the pool.
        item = Templates::Exists(DROP_TEMPLATE)
                   ? Templates::Instantiate<GameDropItem>(DROP_TEMPLATE, game.RootDropItems)
                   : nullptr;
        if (!item) {
            item = Node::Create(DROP_TEMPLATE, game.RootDropItems)->AddComponent<GameDropItem>();
        }
        game.dropItemList.push_back(item);
    }
    // Only activity and position are set here, for new and reused drops alike; the item id and
    // count are not.
    item->SetActive(true);
    item->GetNode().SetPosition(position);
    return *item;
}

}  // namespace ember
