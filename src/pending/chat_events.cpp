/*
 * Counts nothing when a chat message is entered.
 */
#include "player/ports/ChatEvents.h"

namespace ember {

void CountChatInputForBeastDemonEvent() {}

}  // namespace ember
