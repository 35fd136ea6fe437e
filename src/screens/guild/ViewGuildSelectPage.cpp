/*
 * Wires the search page and passes clicks out to its owner. The page runs no search itself: the
 * owner reads the input field, fills the list through the accessors and then decides whether the
 * empty notice shows.
 */
#include "screens/guild/ViewGuildSelectPage.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

REGISTER_COMPONENT(ViewGuildSelectPage);

void ViewGuildSelectPage::Bind(Bindings& b) {
    b("_buttonCreate", _buttonCreate);
    b("_buttonSearch", _buttonSearch);
    b("_goEmpty", _goEmpty);
    b("GuildSearchItemListView", _guildSearchItemListView);
    b("InputFieldGuildName", _inputFieldGuildName);
}

ViewGuildSelectPage& ViewGuildSelectPage::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewGuildSelectPage& ViewGuildSelectPage::SetOnClickCreate(std::function<void()> action) {
    _buttonCreate->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewGuildSelectPage& ViewGuildSelectPage::SetOnClickSearch(std::function<void()> action) {
    _buttonSearch->ReplaceOnClick(this, std::move(action));
    return *this;
}

// Switches the notice alone and does not look at the list, so call it again whenever the results
// change between none and some.
ViewGuildSelectPage& ViewGuildSelectPage::SetActiveEmpty(bool active) {
    _goEmpty->SetActive(active);
    return *this;
}

}  // namespace ember
