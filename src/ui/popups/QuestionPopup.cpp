/*
 * Gives the popups built on it their message, labels and button actions. A derived `SetUI` calls
 * these after `Bind` has filled the references, which `SetMessage` uses unchecked.
 */
#include "ui/popups/QuestionPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void QuestionPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("MessageText", MessageText);
    b("BtnTextList", BtnTextList);
}

void QuestionPopup::SetMessage(std::string_view message) {
    MessageText->SetText(message);
}

void QuestionPopup::SetBtnLabel(int index, std::string_view text) {
    // `std::ssize` is signed, so a negative index compares correctly; with two labels, index 2 is
    // ignored.
    if (index >= 0 && index < std::ssize(BtnTextList)) {
        BtnTextList[index]->SetText(text);
    }
}

void QuestionPopup::SetBtnLabel(int index, TextId text) {
    SetBtnLabel(index, Localization::Dev(text));
}

void QuestionPopup::AddListener(Button& button, std::function<void()> action, bool popPanel) {
    // An empty action is allowed: the button then only closes the popup.
    button.SetOnClick(this, [action = std::move(action), popPanel] {
        if (popPanel) {
            PopPanel();
        }
        if (action) {
            action();
        }
    });
}

}  // namespace ember
