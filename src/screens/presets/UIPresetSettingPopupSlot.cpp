/*
 * Fills one row of the settings list through chained setters, and passes a tap on its edit button
 * to whichever action the row was given last.
 */
#include "screens/presets/UIPresetSettingPopupSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/presets/ViewPresetObjectSlot.h"
#include "ui/controls/UIButton.h"

namespace ember {

REGISTER_COMPONENT(UIPresetSettingPopupSlot);

void UIPresetSettingPopupSlot::Bind(Bindings& b) {
    b("UIButtonChanage", UIButtonChanage);
    b("ViewPresetObjectSlots", ViewPresetObjectSlots);
    b("_textSettingName", _textSettingName);
    b("_buttonEdit", _buttonEdit);
    b.Handler("OnClickEdit", &UIPresetSettingPopupSlot::OnClickEdit);
}

UIPresetSettingPopupSlot& UIPresetSettingPopupSlot::SetTextName(const std::string& text) {
    _textSettingName->SetText(text);
    return *this;
}

UIPresetSettingPopupSlot& UIPresetSettingPopupSlot::SetOnClickEdit(OnClick action) {
    onClickEdit = std::move(action);
    return *this;
}

void UIPresetSettingPopupSlot::OnClickEdit() {
    // A row that has been given no action, or a null one, ignores the tap; calling an empty
    // std::function would throw.
    if (onClickEdit) {
        onClickEdit();
    }
}

UIPresetSettingPopupSlot& UIPresetSettingPopupSlot::SetActive(bool flag) {
    // This switches the whole row's node, not one control in it.
    GetNode().SetActive(flag);
    return *this;
}

}  // namespace ember
