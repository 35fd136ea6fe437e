#pragma once

#include <cstdint>

namespace ember {

class GameManager;

namespace EventDungeonStage {

/// The live score of the event dungeon's boss: its full waves, and the share of the current one taken.
int64_t GetEventDungeonScore(GameManager& game);

}  // namespace EventDungeonStage
}  // namespace ember
