#pragma once

#include <cstdint>

#include "battle/damage/MissileData.h"
#include "player/stats/StatMap.h"

namespace ember {

class GamePlayerUser;

namespace CommonGame {

/// The kinds of content handicap of a fight between players.
enum class ContentDebuffType {
    DECREASE_DAMAGE = 0,
    DECREASE_DEFENSE = 1
};

/// One blow of a fighter on the other, before the hit-point scale of such fights.
double GetPlayerUserDamage(int64_t stageId, int64_t skillId, const StatMap& totalStatMap,
                           GamePlayerUser& attacker, GamePlayerUser& defender, bool isEnemy,
                           DamageType& type);

/// A blow's base damage on the logarithmic scale of fights between players (`pvpConstData.logBase`).
double GetLogDamage(double rawDamage);

/// The multiplier of a content's handicap on one side; 1 where there is none.
double GetContentDebuffValue(int64_t stageId, ContentDebuffType type, bool isEnemy, bool isFixedDmg);

/// What the demon town invasion's pass adds to the final damage of one side; 0 without the pass.
double InvadeFinalDamageBonus(bool isUserSide, bool isAutoDefence);

}  // namespace CommonGame
}  // namespace ember
