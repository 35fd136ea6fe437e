#pragma once

#include <cstdint>

#include "battle/damage/MissileData.h"
#include "player/stats/StatMap.h"
#include "tables/types/OrdealDungeonDebuffType.h"

namespace ember {

class GameMonster;
class GamePlayer;
class PlayerState;

namespace CommonGame {

/// One blow of the demon on a monster, with its kind. `useSkillId` 0 is the normal attack. Never negative.
double GetUserDamage(PlayerState& user, int64_t stageId, int64_t useSkillId, const StatMap& totalStatMap,
                     GamePlayer& player, GameMonster& monster, DamageType& type);

/// Compared with a roll between 0 and 1; 1 or more always hits.
double GetAttackerChanceToHit(int attackerLevel, double attackerAcc, int defenderLevel, double defenderEva);

/// True for a stage of the ordeal dungeon, with its handicap.
bool GetOrdealDungeonDebuffValue(PlayerState& user, int64_t stageId, OrdealDungeonDebuffType& debuffType,
                                 double& debuffValue);

}  // namespace CommonGame
}  // namespace ember
