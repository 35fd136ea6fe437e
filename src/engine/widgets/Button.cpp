/*
 * Binds `clicked` as "click", after the settings that `Control` binds.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(Button);

void Button::Bind(Bindings& b) {
    Control::Bind(b);
    b("click", clicked);
}

}  // namespace ember
