#pragma once

#include <string>
#include <vector>

#include "backend/framework/Context.h"

/// The ranking boards. The game sends no scores for the stage and the boss raids: they are read from its
/// saves. Of two equal scores the earlier ranks higher, and a banned account is on no board.
namespace ember::backend::Rankings {

constexpr const char* STAGE_BOARD = "Stage";
/// In the order of the raids.
constexpr const char* BOSS_RAID_BOARDS[] = {"BestBossRaidScore",  "BestBossRaidScore2", "BestBossRaidScore3",
                                            "BestBossRaidScore4", "BestBossRaidScore5", "BestBossRaidScore6"};

/// The rows from place `start` to place `stop`, both counted from 0: their `character` and `score`.
std::vector<Row> Page(Context& context, const std::string& board, int start, int stop);

/// The character's place, counted from 0; -1 for one that is not on the board, which the game, adding 1,
/// shows as no place.
int PlaceOf(Context& context, const std::string& board, int characterId);

/// 0 for a character that is not on the board.
double ScoreOf(Context& context, const std::string& board, int characterId);

/// A score of 0 or less takes the character off the board.
void SetScore(Context& context, const std::string& board, int characterId, double score);

}  // namespace ember::backend::Rankings
