/*
 * Closes a popup when a press lands outside it while it is active.
 */
#include "ui/effects/PopupCloser.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Input.h"

namespace ember {

REGISTER_COMPONENT(PopupCloser);

void PopupCloser::Bind(Bindings& b) {
    b("popup", popup);
}

void PopupCloser::Update() {
    if (Input::WasPressed() && popup->ActiveSelf() && !IsPointerOverPopup()) {
        ClosePopup();
    }
}

bool PopupCloser::IsPointerOverPopup() const {
    // One hit inside the popup's tree keeps it open; a press that hits nothing closes it.
    return std::ranges::any_of(Input::HitsAt(Input::PointerPosition()),
                               [this](const Node* hit) { return hit->IsChildOf(popup); });
}

}  // namespace ember
