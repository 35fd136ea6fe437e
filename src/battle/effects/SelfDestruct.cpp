/*
 * Schedules the destruction of its node once, at start, after the bound delay, unless that is 0.
 */
#include "battle/effects/SelfDestruct.h"

#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(SelfDestruct);

void SelfDestruct::Bind(Bindings& b) {
    b("selfdestruct_in", selfdestruct_in);
}

void SelfDestruct::OnStart() {
    if (selfdestruct_in != 0) {
        GetNode().DestroyAfter(selfdestruct_in);
    }
}

}  // namespace ember
