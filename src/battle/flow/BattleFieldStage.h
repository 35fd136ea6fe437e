#pragma once

#include <cstdint>

namespace ember {

class GameManager;
class GameMonster;

namespace BattleFieldStage {

/// The highest score that a battle field fight posts.
inline constexpr int64_t MaxScore = 9'000'000'000'000'000'000;

/// The live score of the battle field's monster: its full waves, and the share of the current one taken.
int64_t GetBattleFieldScore(GameManager& game);

/// How much more the stage's drain takes at this wave, in a battle field or a world battle field fight.
double DotDamageFactor(int waveLevel);

/// The score of a boss that rises wave after wave, `perWave` a wave; without a boss, no wave is counted.
int64_t ScoreOfWaves(const GameMonster* boss, int perWave);

}  // namespace BattleFieldStage
}  // namespace ember
