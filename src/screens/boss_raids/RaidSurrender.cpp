/*
 * Tells whether the first raid boss in the monster list has taken damage, and shows the notice for
 * a refusal itself.
 */
#include "screens/hud/RaidSurrender.h"

#include "battle/GameManager.h"
#include "battle/actors/GameMonsterBossRaid1.h"
#include "ui/notices/UINoticeManager.h"

namespace ember::RaidSurrender {
namespace {

constexpr TextId NO_RAID_BOSS_TEXT{9904};
constexpr TextId NO_DAMAGE_YET_TEXT{9568};

}  // namespace

bool HasRaidBossTakenDamage() {
    for (GameMonster* monster : GameManager::Instance().MonsterList()) {
        if (const auto* boss = dynamic_cast<const GameMonsterBossRaid1*>(monster)) {
            // Less than one point counts as no damage: 0 is refused, 1 passes.
            if (boss->AccDamage < 1) {
                UINoticeManager::ShowDefaultNotice(NO_DAMAGE_YET_TEXT);
                return false;
            }
            return true;
        }
    }
    // Reached only when the list holds no raid boss.
    UINoticeManager::ShowDefaultNotice(NO_RAID_BOSS_TEXT);
    return false;
}

}  // namespace ember::RaidSurrender
