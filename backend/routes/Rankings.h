#pragma once

#include <string>

#include "backend/framework/Context.h"

/// The ranking boards. The game sends no scores for the stage and the boss raids: they are read from its
/// saves. Of two equal scores the earlier ranks higher, and a banned account is on no board.
namespace ember::backend::Rankings {

/// A score of 0 or less takes the character off the board.
void SetScore(Context& context, const std::string& board, int characterId, double score);

}  // namespace ember::backend::Rankings
