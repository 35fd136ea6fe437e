/*
 * Fills one day tab with what its caller decides; the slot holds no rule about which day is open
 * or chosen. Bind must have resolved the references first, as the setters use them unchecked. Each
 * setter returns the slot, so a row can be set up in one chain.
 */
#include "screens/new_user_guide/ViewDayTabSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(ViewDayTabSlot);

void ViewDayTabSlot::Bind(Bindings& b) {
    b("_goOffLine", _goOffLine);
    b("_goOnLine", _goOnLine);
    b("_goOnMark", _goOnMark);
    b("_goOnSelectMark", _goOnSelectMark);
    b("_textTitle", _textTitle);
    b("_buttonSelect", _buttonSelect);
    b("UIReddot", _uIReddot);
}

ViewDayTabSlot& ViewDayTabSlot::SetTextTitle(const std::string& text) {
    _textTitle->SetText(text);
    return *this;
}

ViewDayTabSlot& ViewDayTabSlot::SetOnClickSelect(std::function<void()> action) {
    // Replacing instead of adding matters because a reused row is set up again and would otherwise
    // keep the handlers of earlier days.
    _buttonSelect->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewDayTabSlot& ViewDayTabSlot::SetActiveOffLine(bool active) {
    _goOffLine->SetActive(active);
    return *this;
}

ViewDayTabSlot& ViewDayTabSlot::SetActiveOnLine(bool active) {
    _goOnLine->SetActive(active);
    return *this;
}

ViewDayTabSlot& ViewDayTabSlot::SetActiveOnMark(bool active) {
    _goOnMark->SetActive(active);
    return *this;
}

ViewDayTabSlot& ViewDayTabSlot::SetActiveSelectMark(bool active) {
    _goOnSelectMark->SetActive(active);
    return *this;
}

ViewDayTabSlot& ViewDayTabSlot::SetActive(bool active) {
    // Switches the slot's own node, and with it the whole tab, unlike the setters above that
    // switch one part.
    GetNode().SetActive(active);
    return *this;
}

}  // namespace ember
