#include "player/ports/CompanionScreens.h"
#include "services/ports/ChatSender.h"

// A rare companion is announced in chat: the line carries its kind and id, and each reader names it.

namespace ember {

void CompanionScreens::SendDemonPowerSystemMessage(SummonItemType kind, int id) {
    constexpr int NO_UPGRADE = 0;
    ChatSender::SendDemonPowerSystemMessage(static_cast<vantel::VantelSummonItemType>(kind), id, NO_UPGRADE);
}

}  // namespace ember
