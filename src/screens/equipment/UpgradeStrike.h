#pragma once

#include "engine/async/Ref.h"
#include "engine/scene/Routine.h"

namespace ember {

class Node;

/// The look of a change to one piece that can go wrong: the piece and its material draw together, a bolt of
/// lightning strikes the piece, and both go back. Input is locked meanwhile. Await it from a routine of the
/// screen, which then stops it with itself.
namespace UpgradeStrike {

Routine Play(Ref<Node> piece, Ref<Node> material, bool playSound);

}  // namespace UpgradeStrike

}  // namespace ember
