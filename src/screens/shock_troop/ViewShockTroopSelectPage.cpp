/*
 * Offers a player without a troop the search and the founding of one, while the work stays with
 * the caller, who gets the text input and the result list by reference and supplies both button
 * actions.
 */
#include "screens/shock_troop/ViewShockTroopSelectPage.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

REGISTER_COMPONENT(ViewShockTroopSelectPage);

void ViewShockTroopSelectPage::Bind(Bindings& b) {
    b("_buttonCreate", _buttonCreate);
    b("_buttonSearch", _buttonSearch);
    b("_goEmpty", _goEmpty);
    b("ShockTroopSearchItemListView", _shockTroopSearchItemListView);
    b("InputFieldShockTroopName", _inputFieldShockTroopName);
}

ViewShockTroopSelectPage& ViewShockTroopSelectPage::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewShockTroopSelectPage& ViewShockTroopSelectPage::SetOnClickCreate(std::function<void()> action) {
    _buttonCreate->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewShockTroopSelectPage& ViewShockTroopSelectPage::SetOnClickSearch(std::function<void()> action) {
    _buttonSearch->ReplaceOnClick(this, std::move(action));
    return *this;
}

// Does not follow the list by itself: an empty result needs true, and the next result with entries
// needs false.
ViewShockTroopSelectPage& ViewShockTroopSelectPage::SetActiveEmpty(bool active) {
    _goEmpty->SetActive(active);
    return *this;
}

}  // namespace ember
