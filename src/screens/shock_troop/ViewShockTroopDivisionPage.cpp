/*
 * Gives the caller setters for the item name, the remaining amount and the division action, and
 * direct references to the item slot, the list and the other buttons, which the caller fills and
 * wires itself. Bind must have run before any of them is used.
 */
#include "screens/shock_troop/ViewShockTroopDivisionPage.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

REGISTER_COMPONENT(ViewShockTroopDivisionPage);

void ViewShockTroopDivisionPage::Bind(Bindings& b) {
    b("SelectUIItemSlot", _selectUIItemSlot);
    b("_textItemName", _textItemName);
    b("_textRemainAmount", _textRemainAmount);
    // This Button takes the click, while the UIButton bound next is only handed out through
    // UIButtonDivision; they are separate bindings under separate names.
    b("_buttonDivision", _buttonDivision);
    b("UIButtonDivision", _uIButtonDivision);
    b("ButtonDivisionAll", _buttonDivisionAll);
    b("ButtonInit", _buttonInit);
    b("UserListView", _userListView);
}

ViewShockTroopDivisionPage& ViewShockTroopDivisionPage::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewShockTroopDivisionPage& ViewShockTroopDivisionPage::SetTextItemName(const std::string& text) {
    _textItemName->SetText(text);
    return *this;
}

ViewShockTroopDivisionPage& ViewShockTroopDivisionPage::SetTextRemainAmount(const std::string& text) {
    _textRemainAmount->SetText(text);
    return *this;
}

ViewShockTroopDivisionPage& ViewShockTroopDivisionPage::SetOnClickDivision(std::function<void()> action) {
    _buttonDivision->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember
