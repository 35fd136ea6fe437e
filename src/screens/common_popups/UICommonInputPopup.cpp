/*
 * Prompts for one line of text and, on confirm, hands the popup itself to the opener's callback.
 * `SetUI` replaces both the callback and the field's text. An empty field keeps the popup open.
 */
#include "screens/common_popups/UICommonInputPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId EMPTY_INPUT_TEXT{11739};

}  // namespace

REGISTER_COMPONENT(UICommonInputPopup);

void UICommonInputPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TitleText", TitleText);
    b("DescText", DescText);
    b("UserInputField", UserInputField);
    b("ConfirmBtn", ConfirmBtn);
    b.Handler("OnConfirmBtnClick", &UICommonInputPopup::OnConfirmBtnClick);
}

void UICommonInputPopup::SetUI(std::string_view titleText, std::string_view descText,
                               std::string_view defaultInputText,
                               std::function<void(UICommonInputPopup&)> newOnConfirm) {
    onConfirm = std::move(newOnConfirm);
    TitleText->SetText(titleText);
    DescText->SetText(descText);
    UserInputField->SetCharacterLimit(NAME_LENGTH);
    UserInputField->SetText(defaultInputText);
}

const std::string& UICommonInputPopup::InputText() const {
    return UserInputField->GetText();
}

void UICommonInputPopup::OnConfirmBtnClick() {
    // Only zero length counts as empty; a single space still reaches the callback.
    if (InputText().empty()) {
        UINoticeManager::ShowDefaultNotice(EMPTY_INPUT_TEXT);
        return;
    }
    // A copy is run, so a callback that calls `SetUI` again does not replace the function it is
    // running in.
    if (const std::function<void(UICommonInputPopup&)> confirm = onConfirm) {
        confirm(*this);
    }
    // Closing comes last because the callback still reads the popup's field.
    OnBackBtnClick();
}

}  // namespace ember
