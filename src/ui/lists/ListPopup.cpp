/*
 * Binds the popup's widgets after those of its panel, and lets the close button pop it. BindClose
 * needs the bound button, so it must come after Bind.
 */
#include "ui/lists/ListPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void ListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
    b("_buttonClose", _buttonClose);
    b("_goEmptyGuide", _goEmptyGuide);
}

void ListPopup::BindClose() {
    _buttonClose->SetOnClick(this, &ListPopup::OnClickClose);
}

void ListPopup::OnClickClose() {
    PopPanel();
}

}  // namespace ember
