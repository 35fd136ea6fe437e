/*
 * Fills one tab through small setters that return the tab itself, so title, red dot, chosen look
 * and tap can be set in one chained statement. The chosen look goes through `_tabButton` and the
 * tap action through `_button`, two separate controls. Every setter uses its reference directly,
 * so Bind has to run before the first of them.
 */
#include "screens/time_deal/UITimedealTabSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/controls/UITabButton.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(UITimedealTabSlot);

void UITimedealTabSlot::Bind(Bindings& b) {
    b("_tabButton", _tabButton);
    b("_button", _button);
    b("_reddot", _reddot);
    b("_textTitle", _textTitle);
}

UITimedealTabSlot& UITimedealTabSlot::SetTextTitle(const std::string& title) {
    _textTitle->SetText(title);
    return *this;
}

// The template keeps the dot's node off, so it comes and goes with the node.
UITimedealTabSlot& UITimedealTabSlot::SetReddot(bool active) {
    _reddot->SetActive(active);
    _reddot->Show(active);
    return *this;
}

UITimedealTabSlot& UITimedealTabSlot::SetDoClick(bool active) {
    _tabButton->DoClick(active);
    return *this;
}

UITimedealTabSlot& UITimedealTabSlot::SetActive(bool active) {
    // Acts on the tab's own node, whereas SetReddot switches only the dot's.
    GetNode().SetActive(active);
    return *this;
}

UITimedealTabSlot& UITimedealTabSlot::SetOnClick(std::function<void()> onClick) {
    // `onClick` is moved from here and must not be read afterwards.
    _button->ReplaceOnClick(this, std::move(onClick));
    return *this;
}

}  // namespace ember
