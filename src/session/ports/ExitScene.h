#pragma once

#include "engine/base/TextId.h"

namespace ember {

/// `GameManager::MoveToRestartGameScene`: ends play and shows the message, with one button that quits.
void MoveToRestartGameScene(TextId message);

}  // namespace ember
