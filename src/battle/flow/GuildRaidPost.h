#pragma once

// What the guild raid's fight reports: the level that the boss reached, as the level rows' index, the share
// of that level's hit points taken, and the fight's damage.

namespace ember {

struct GuildRaidPost {
    int bossLevel = 0;
    double damagePercent = 0;
    double score = 0;
};

/// The report of a boss that stands at `monsterLevel` with `curHp` left after `accDamage`. A level beyond the
/// rows counts as the last one, wholly taken.
GuildRaidPost GuildRaidPostOf(int monsterLevel, double curHp, double accDamage);

}  // namespace ember
