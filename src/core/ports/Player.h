#pragma once

// What the core needs of the player's state and models.

namespace ember {

/// The server's time has arrived. The user state runs `RefreshTotalOfflineTimeMin`, and after it
/// `RefreshLastConnectedGameTime`.
void RefreshConnectionTimes();

/// Whether the special appearances include this one.
bool IsKnownAppearance(int avatarId);

}  // namespace ember
