#pragma once

namespace ember::CommonUI {

struct GuildLevel {
    int level = 1;
    /// The experience at which the guild leaves the level. At the top, that of the level below.
    int needExp = 0;
};

GuildLevel GetGuildLevel(float exp);
/// The hit points of the guild bosses up to `level`, of which the last has lost `damagePercent`.
double GetGuildBossHp(int level, double damagePercent);

}  // namespace ember::CommonUI
