/*
 * Opens help popups through one maker, from plain text or from text ids, which are looked up first
 * and then take the same path.
 */
#include "ui/popups/UIHelpPopupManager.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(UIHelpPopupManager);

void UIHelpPopupManager::Bind(Bindings& b) {
    b.Optional("HelpPopupPrefab", helpPopups.prefab);
}

Ref<UIHelpPopup> UIHelpPopupManager::CreateHelpPopup(std::string_view title, std::string_view help) {
    return Instance().helpPopups.Create(title, help);
}

Ref<UIHelpPopup> UIHelpPopupManager::CreateHelpPopup(TextId title, TextId help) {
    return CreateHelpPopup(Localization::Dev(title), Localization::Dev(help));
}

Ref<UIHelpPopup> UIHelpPopupManager::GetNowHelpPopup() {
    // Empty when no help popup made here still exists.
    return Instance().helpPopups.Newest();
}

}  // namespace ember
