/*
 * Answers from the guild dungeon's level rows in the shared data, turning a level counted from 1
 * into a zero-based row index.
 */
#include "tables/GuildBossLevels.h"

#include "tables/ports/SharedData.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::GuildBossLevels {

int Count() {
    return static_cast<int>(SharedData().guildDungeonLevelData.size());
}

double HpOf(int level) {
    return SharedData().guildDungeonLevelData.Clamped(level - 1).hp;
}

}  // namespace ember::GuildBossLevels
