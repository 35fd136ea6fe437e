/*
 * Derives a guild's level from its experience and the summed hit points of its bosses by walking
 * the shared level tables from their first row.
 */
#include "tables/wording/GuildNumbers.h"

#include "tables/ports/SharedData.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::CommonUI {

GuildLevel GetGuildLevel(float exp) {
    const auto& rows = SharedData().guildLevelData.Rows();

    GuildLevel reached;
    for (const vantel::GuildLevelData& row : rows) {
        reached.needExp = row.needExpForNextLevel;
        // Thresholds are totals, not steps. With 100 and 300 below a top level of 3, 150 gives
        // level 2 and needExp 300; 500 gives level 3, still with 300.
        if (exp < static_cast<float>(reached.needExp)) {
            break;
        }

        ++reached.level;
        if (reached.level >= rows.back().level) {
            break;
        }
    }
    return reached;
}

double GetGuildBossHp(int level, double damagePercent) {
    const auto& bosses = SharedData().guildDungeonLevelData;

    double hp = 0;
    for (int index = 0; index < level; ++index) {
        const bool isLast = index == level - 1;
        // Index 0 is level 1. Bosses of 100 and 200 at level 2 with 25 percent damage give 100 +
        // 150 = 250.
        hp += bosses[index].hp * (isLast ? 1 - damagePercent / 100 : 1);
    }
    return hp;
}

}  // namespace ember::CommonUI
