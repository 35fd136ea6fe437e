/*
 * Keeps a flag and shows the node that matches it; `Toggle` and `Set` are also bound as handlers
 * under their names.
 */
#include "sdk/ui/VantelToggle.h"

#include "engine/scene/Bindings.h"
#include "ui/controls/OnOffLook.h"

namespace ember::vantel {

REGISTER_COMPONENT(VantelToggle);

void VantelToggle::Set(bool flag) {
    IsOn = flag;
    ShowOnOrOff(IsOn, on, off);
}

void VantelToggle::Bind(Bindings& b) {
    b("IsOn", IsOn);
    b.Optional("on", on);
    b.Optional("off", off);
    b.Handler("Toggle", &VantelToggle::Toggle);
    b.Handler("Set", &VantelToggle::Set);
}

}  // namespace ember::vantel
