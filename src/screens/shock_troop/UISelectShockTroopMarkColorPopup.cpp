/*
 * Fits the shared colour picker to the troop's marks: it supplies the mark table and the colours,
 * and hands a chosen colour back to the mark editor.
 */
#include "screens/shock_troop/UISelectShockTroopMarkColorPopup.h"

#include "screens/guild/MarkColorPopupImpl.h"
#include "screens/shock_troop/UISelectShockTroopMarkPopup.h"
#include "screens/shock_troop/UIShockTroopPanel.h"

namespace ember {

using Player::ShockTroop;

template <>
ShockTroop::MarkMap ShockTroopMarkColorSource::Map() {
    const Ref<UIShockTroopPanel> panel = UIManagedPanel::Get<UIShockTroopPanel>();
    return panel ? panel->Marks() : ShockTroop::BuildMarkMap();
}

template <>
Color ShockTroopMarkColorSource::ColorAt(const ShockTroop::MarkMap& map, int colorId) {
    // Shares the editor's lookup, so both show the same colour for an id, white included when the
    // id is unknown.
    return UISelectShockTroopMarkPopup::ColorAt(map, colorId);
}

template <>
void ShockTroopMarkColorSource::HandToEditor(int layer, int color) {
    // Without an editor there is nothing to update, and the choice is dropped.
    if (const Ref<UISelectShockTroopMarkPopup> editor = UIManagedPanel::Get<UISelectShockTroopMarkPopup>()) {
        editor->RefreshColorUI(layer, color);
    }
}

template class MarkColorPopup<ShockTroopMarkColorSource>;
REGISTER_COMPONENT(UISelectShockTroopMarkColorPopup);

}  // namespace ember
