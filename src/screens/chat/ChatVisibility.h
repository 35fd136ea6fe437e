#pragma once

#include "sdk/cloud/chat/ChatRecords.h"

namespace ember {

/// Whether a line may show in the window and the mini chat: a kind that the player reads, of a content that
/// is open, and for a tester no line the game itself announced.
bool IsShownToPlayer(const vantel::ChatDto& line);

}  // namespace ember
