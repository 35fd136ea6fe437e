#pragma once

// The published chances of a draw: a picture per language, kept in the shared static data by group.

namespace ember::Player {

/// Opens the picture of the group's entry at that index in the browser, in the player's language; a path
/// is a picture of the game's site. Nothing happens when the group has no such entry or its address is not
/// a web address.
void ShowChanceByGroupIdAndIndex(int groupId, int index);

}  // namespace ember::Player
