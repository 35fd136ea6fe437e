/*
 * Writes a title and a help text into two bound widgets, both of which must be bound before
 * `SetUI` runs.
 */
#include "ui/popups/UIHelpPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(UIHelpPopup);

void UIHelpPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("textTitle", textTitle);
    b("textHelp", textHelp);
}

void UIHelpPopup::SetUI(std::string_view title, std::string_view help) {
    textTitle->SetText(title);
    textHelp->SetText(help);
}

}  // namespace ember
