/*
 * Fits the shared colour picker to guild marks: its colours come from GuildMarkPicture, and the
 * chosen one goes to the open mark editor.
 */
#include "screens/guild/UISelectGuildMarkColorPopup.h"

#include "screens/guild/MarkColorPopupImpl.h"
#include "screens/guild/UISelectGuildMarkPopup.h"

namespace ember {

template <>
GuildMarkMap GuildMarkColorSource::Map() {
    return GuildMarkPicture::BuildMarkMap();
}

template <>
Color GuildMarkColorSource::ColorAt(const GuildMarkMap& map, int colorId) {
    return GuildMarkPicture::ColorAt(map, colorId);
}

template <>
void GuildMarkColorSource::HandToEditor(int layer, int color) {
    // With no editor to be found, the choice is dropped.
    if (const Ref<UISelectGuildMarkPopup> editor = UIManagedPanel::Get<UISelectGuildMarkPopup>()) {
        editor->RefreshColorUI(layer, color);
    }
}

// Must follow the specialisations above, which have to be declared before anything instantiates
// them.
template class MarkColorPopup<GuildMarkColorSource>;
REGISTER_COMPONENT(UISelectGuildMarkColorPopup);

}  // namespace ember
