/*
 * Binds the parts of one content row and offers chained setters for its name and visibility, while
 * the dropdown and the icon are public for the owning list to fill.
 */
#include "screens/presets/UIPresetContentSettingPopupSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(UIPresetContentSettingPopupSlot);

void UIPresetContentSettingPopupSlot::Bind(Bindings& b) {
    b("DropdownPreset", DropdownPreset);
    b("ImageIcon", ImageIcon);
    b("_textContentName", _textContentName);
}

UIPresetContentSettingPopupSlot& UIPresetContentSettingPopupSlot::SetTextName(const std::string& text) {
    _textContentName->SetText(text);
    return *this;
}

// Switches the node of the whole row, so its dropdown, icon and name go with it.
UIPresetContentSettingPopupSlot& UIPresetContentSettingPopupSlot::SetActive(bool flag) {
    GetNode().SetActive(flag);
    return *this;
}

}  // namespace ember
