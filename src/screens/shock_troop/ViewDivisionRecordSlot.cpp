/*
 * Fills one row of the distribution record with what its caller passes and decides nothing itself.
 * Bind ties the fields to their named scene objects and has to come first, since the setters go
 * straight through those fields.
 */
#include "screens/shock_troop/ViewDivisionRecordSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"

namespace ember {

REGISTER_COMPONENT(ViewDivisionRecordSlot);

void ViewDivisionRecordSlot::Bind(Bindings& b) {
    b("_textMessage", _textMessage);
    b("_textState", _textState);
    b("_goProfile", _goProfile);
    b("_goSystem", _goSystem);
    b("_buttonProfile", _buttonProfile);
    b("_imageProfile", _imageProfile);
    b("_itemSlot", _itemSlot);
}

ViewDivisionRecordSlot& ViewDivisionRecordSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewDivisionRecordSlot& ViewDivisionRecordSlot::SetTextMessage(const std::string& text) {
    _textMessage->SetText(text);
    return *this;
}

ViewDivisionRecordSlot& ViewDivisionRecordSlot::SetTextState(const std::string& text) {
    _textState->SetText(text);
    return *this;
}

// Toggles only the portrait object. The system's look has its own switch, so a reused row needs
// both calls: true here and false in SetActiveSystem for a member's entry, the reverse for the
// server's.
ViewDivisionRecordSlot& ViewDivisionRecordSlot::SetActiveProfile(bool active) {
    _goProfile->SetActive(active);
    return *this;
}

ViewDivisionRecordSlot& ViewDivisionRecordSlot::SetActiveSystem(bool active) {
    _goSystem->SetActive(active);
    return *this;
}

ViewDivisionRecordSlot& ViewDivisionRecordSlot::SetOnClickProfile(std::function<void()> action) {
    _buttonProfile->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember
