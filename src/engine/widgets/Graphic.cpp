/*
 * Binds the colour and hit flag that derived widgets share.
 */
#include "engine/widgets/Graphic.h"

#include "engine/scene/Bindings.h"

namespace ember {

void Graphic::Bind(Bindings& b) {
    b("color", color);
    b("hitTarget", hitTarget);
}

}  // namespace ember
