#pragma once

namespace ember::vantel {
struct ResponseArenaBattleEnd;
}

/// What the end of an arena fight asks of the screens above the fight.
namespace ember::ArenaResult {

/// Shows the live `UIArenaResultPopup` with the server's answer to the end; nothing when there is none.
void ShowArenaResultPopup(const vantel::ResponseArenaBattleEnd& answer, bool isServerArena);

}  // namespace ember::ArenaResult
