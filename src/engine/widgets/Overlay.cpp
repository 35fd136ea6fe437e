/*
 * Registers Overlay as a component and binds its `over` setting.
 */
#include "engine/widgets/Overlay.h"

#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(Overlay);

void Overlay::Bind(Bindings& b) {
    b("over", over);
}

}  // namespace ember
