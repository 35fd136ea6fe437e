#pragma once

#include "screens/chat/UIChatDetailPanel.h"

namespace ember {

/// The chat of the main view opens in that channel: the town's, or the gate's while a gate is open.
void SetChatChannel(ChatPanelType type);

/// The labyrinth building redraws from the models, when the town has it.
void RedrawLabyrinthPanel();

}  // namespace ember
