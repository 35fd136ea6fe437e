#pragma once

#include "engine/base/Resettable.h"
#include "engine/base/TextId.h"

namespace ember {

/// The message of the exit scene, set by whoever sends the player there. Negative for the usual one.
inline Resettable<TextId> GetOutSceneLmk{TextId{-1}};

}  // namespace ember
