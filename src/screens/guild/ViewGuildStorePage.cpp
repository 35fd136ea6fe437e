/*
 * Wires the store tab's list and switches the tab on or off; whoever takes the list through the
 * accessor fills it.
 */
#include "screens/guild/ViewGuildStorePage.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

REGISTER_COMPONENT(ViewGuildStorePage);

void ViewGuildStorePage::Bind(Bindings& b) {
    b("GuildStoreItemListView", _guildStoreItemListView);
}

ViewGuildStorePage& ViewGuildStorePage::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

}  // namespace ember
