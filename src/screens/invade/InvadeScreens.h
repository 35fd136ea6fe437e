#pragma once

// The invasion's popups, as its other screens open them.

namespace ember {

/// Another player's town, from a history row: its stocks and the raid, or nothing when the backend does not
/// know the character.
void OpenInvadeUserDetailFromHistory(int searchType, int characterId);

}  // namespace ember
