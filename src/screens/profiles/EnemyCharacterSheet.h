#pragma once

#include <cstdint>

// The sheet of another player, which the rankings open from a row.

namespace ember::EnemyCharacterSheet {

/// Whether the sheet can be opened at all.
bool IsAvailable();
/// `UIEnemyCharacterInfoPopup.OnClickUserInfo`: another player's sheet, of a player or of a bot.
void OnClickUserInfo(int64_t characterId, int serverId, bool isBot);

}  // namespace ember::EnemyCharacterSheet
