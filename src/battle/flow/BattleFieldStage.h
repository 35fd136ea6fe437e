#pragma once

#include <cstdint>

namespace ember {

class GameManager;

namespace BattleFieldStage {

/// The highest score that a battle field fight posts.
inline constexpr int64_t MaxScore = 9'000'000'000'000'000'000;

/// The live score of the battle field's monster: its full waves, and the share of the current one taken.
int64_t GetBattleFieldScore(GameManager& game);

}  // namespace BattleFieldStage
}  // namespace ember
