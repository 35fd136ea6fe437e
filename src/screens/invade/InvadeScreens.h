#pragma once

// The invasion's popups, as its other screens open them.

#include <memory>

namespace ember {

namespace Player {
class InvadeUserStatusCache;
}  // namespace Player

/// Another player's town, from a history row: its stocks and the raid, or nothing when the backend does not
/// know the character.
void OpenInvadeUserDetailFromHistory(int searchType, int characterId);

/// Another player's town, from a row of the invasion list: the row's cache takes the detail that the popup
/// loads, so the list shows it at its next redraw.
void OpenInvadeUserDetailFromList(std::shared_ptr<Player::InvadeUserStatusCache> cache, int searchType,
                                  int characterId);

/// The sheet of a player that an invasion names, where a picture of it is tapped.
void OpenInvadePlayerSheet(int characterId, int server);

}  // namespace ember
