#pragma once

#include "battle/ExitMessage.h"
#include "engine/base/TextId.h"
#include "engine/scene/Scenes.h"

namespace ember {

/// Whether play has ended for the exit scene, which shows this message above its button that quits.
inline bool HasLeftPlayWith(TextId message) {
    return Scenes::ActiveName() == "GetOutScene" && *GetOutSceneLmk == message;
}

/// What the exit scene says when the server has not confirmed a spend of paid gems.
constexpr TextId PURCHASE_NOT_CONFIRMED_TEXT{99108};

}  // namespace ember
