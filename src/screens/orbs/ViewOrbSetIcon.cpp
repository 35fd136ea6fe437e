/*
 * Shows a set's icon and hands a tap on it to one stored callback, which a later setter call
 * replaces.
 */
#include "screens/orbs/ViewOrbSetIcon.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace ember {

REGISTER_COMPONENT(ViewOrbSetIcon);

void ViewOrbSetIcon::Bind(Bindings& b) {
    b("_imageSetIcon", _imageSetIcon);
    b.Handler("OnClickIcon", &ViewOrbSetIcon::OnClickIcon);
}

ViewOrbSetIcon& ViewOrbSetIcon::SetOnClickSeticon(std::function<void()> callback) {
    onClick = std::move(callback);
    return *this;
}

ViewOrbSetIcon& ViewOrbSetIcon::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

void ViewOrbSetIcon::OnClickIcon() {
    // Calling a copy keeps the callable alive while it runs, even if it replaces onClick itself.
    if (const std::function<void()> callback = onClick) {
        callback();
    }
}

}  // namespace ember
