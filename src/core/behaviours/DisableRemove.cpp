/*
 * Destroys the node from the disable callback, so hiding it is final.
 */
#include "core/behaviours/DisableRemove.h"

namespace ember {

REGISTER_COMPONENT(DisableRemove);

void DisableRemove::OnDisable() {
    GetNode().Destroy();
}

}  // namespace ember
