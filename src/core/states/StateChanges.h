#pragma once

#include <cstdint>

/// The one notice that the player's state has changed, which screens follow. Whatever changes what a screen
/// may show passes through a point that notes it: a record marked for saving (every rule's change, an item or
/// currency among them), an option set, a server's answer read, a delayed rule's call, the day's turn. The
/// notice is only a count: a screen drawn at an older count is out of date, however many changes came since.
namespace ember::StateChanges {

void Note();

/// How many changes have been noted since the start.
uint64_t Count();

}  // namespace ember::StateChanges
