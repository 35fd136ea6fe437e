/*
 * Drives one foldable layer row whose open state lives in the public IsSelect flag. The row never
 * changes that flag itself: its owner does so, typically from the select handler, and then asks
 * for a redraw.
 */
#include "screens/guild/ViewGuildMarkSettingSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/guild/UIGuildMarkIcon.h"

namespace ember {

REGISTER_COMPONENT(ViewGuildMarkSettingSlot);

void ViewGuildMarkSettingSlot::Bind(Bindings& b) {
    b("_imageColor", _imageColor);
    b("_imageColorBack", _imageColorBack);
    b("_textTitle", _textTitle);
    b("_buttonSelect", _buttonSelect);
    b("_buttonSelectColor", _buttonSelectColor);
    b("_goImageList", _goImageList);
    b("_goUpArrow", _goUpArrow);
    b("_goDownArrow", _goDownArrow);
}

ViewGuildMarkSettingSlot& ViewGuildMarkSettingSlot::SetColor(Color color) {
    // Both images take the same colour, so the swatch and its back cannot drift apart.
    _imageColor->SetColor(color);
    _imageColorBack->SetColor(color);
    return *this;
}

// Reads IsSelect instead of taking an argument, so set the flag first; changing the flag alone
// moves nothing on screen.
ViewGuildMarkSettingSlot& ViewGuildMarkSettingSlot::SetActiveImageList() {
    _goImageList->SetActive(IsSelect);
    _goUpArrow->SetActive(IsSelect);
    _goDownArrow->SetActive(!IsSelect);
    return *this;
}

ViewGuildMarkSettingSlot& ViewGuildMarkSettingSlot::SetOnClickSelect(std::function<void()> action) {
    // The handler is moved on to the button, and the slot keeps no copy of it.
    _buttonSelect->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewGuildMarkSettingSlot& ViewGuildMarkSettingSlot::SetOnClickSelectColor(std::function<void()> action) {
    _buttonSelectColor->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewGuildMarkSettingSlot& ViewGuildMarkSettingSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

}  // namespace ember
