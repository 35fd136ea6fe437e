/*
 * Forwards requests from static calls to one popup list held by the singleton.
 */
#include "screens/common_popups/UIInputTextPopupManager.h"

#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(UIInputTextPopupManager);

void UIInputTextPopupManager::Bind(Bindings& b) {
    // The prefab goes straight into the list, so binding has to come before the first popup is
    // asked for.
    b.Optional("InputTextPopupPrefab", inputTextPopupList.prefab);
}

Ref<UIInputTextPopup> UIInputTextPopupManager::CreateInputTextPopup(std::string_view titleText,
                                                                    std::string_view btnText,
                                                                    UIInputTextPopup::Action btnClick,
                                                                    int category) {
    return Instance().inputTextPopupList.Create(titleText, btnText, std::move(btnClick), category);
}

// A caller that needs one particular popup should keep the reference it got on creation.
Ref<UIInputTextPopup> UIInputTextPopupManager::GetNowInputTextPopup() {
    return Instance().inputTextPopupList.Newest();
}

}  // namespace ember
