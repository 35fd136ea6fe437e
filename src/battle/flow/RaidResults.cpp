#include <ranges>

#include "battle/GameManager.h"
#include "battle/actors/GameMonsterBossRaid5.h"
#include "battle/ports/BattleHud.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/stages/StageRules.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"

// The end of a boss raid: its result, or straight back to the adventure.

namespace ember {
namespace {

GameMonsterBossRaid1* FindRaidBoss(const std::vector<GameMonster*>& monsters) {
    for (GameMonster* monster : monsters) {
        if (auto* boss = dynamic_cast<GameMonsterBossRaid1*>(monster)) {
            return boss;
        }
    }
    return nullptr;
}

}  // namespace

void GameManager::ShowBossRaidResultPopup() {
    GameMonsterBossRaid1* boss = FindRaidBoss(monsterList);
    if (!boss) {
        return;
    }
    UserInfoManager& user = UserInfoManager::Instance();
    // The festival's boss pays only while the festival lasts.
    if (dynamic_cast<GameMonsterBossRaid5*>(boss) && !user.Contents().IsThanksGivingEventTime()) {
        UIEventManager::Call(UIEventType::EVENT_STAGE_SELECT,
                             StageSelectEventData{user.Stages().GetPrevAdventureStageId(), true, 0});
        return;
    }
    BattleHud::ShowBossRaidResultPopup(curStageId, boss->AccDamage);
}

}  // namespace ember
