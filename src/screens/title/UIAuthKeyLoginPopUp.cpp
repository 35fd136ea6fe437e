/*
 * Gathers an auth key and a sign-in provider and passes the key to the callback given to SetUI.
 * Typing keeps authKey in step with the field, a dropdown change writes the provider to the
 * session and the account at once, and the button hands over the key and then closes the popup.
 */
#include "screens/title/UIAuthKeyLoginPopUp.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "sdk/auth/AuthRecords.h"
#include "session/QXVantelManager.h"
#include "ui/controls/UIButton.h"

namespace ember {

REGISTER_COMPONENT(UIAuthKeyLoginPopUp);

void UIAuthKeyLoginPopUp::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("AuthKeyField", AuthKeyField);
    b("StartBtn", StartBtn);
    b("dropDownProvider", dropDownProvider);
    b.Handler("OnValueChange", &UIAuthKeyLoginPopUp::OnValueChange);
    b.Handler("OnChangeDropDown", &UIAuthKeyLoginPopUp::OnChangeDropDown);
    b.Handler("OnClickBtn", &UIAuthKeyLoginPopUp::OnClickBtn);
}

std::optional<vantel::LoginProviderKey> UIAuthKeyLoginPopUp::ProviderKey() const {
    const std::vector<DropdownOption>& options = dropDownProvider->Options();
    const int chosen = dropDownProvider->Value();
    // A list without options, or an index outside it such as -1, yields no provider instead of
    // reading past the vector.
    if (chosen < 0 || chosen >= static_cast<int>(options.size())) {
        return std::nullopt;
    }
    // The option's visible text is what gets parsed, so relabelling an option changes which
    // provider it yields.
    return TryParseEnum<vantel::LoginProviderKey>(options[chosen].text);
}

void UIAuthKeyLoginPopUp::SetUI(std::function<void(const std::string&)> start) {
    onStart = std::move(start);
    authKey.clear();
    AuthKeyField->SetText("");
}

void UIAuthKeyLoginPopUp::OnValueChange(const std::string& text) {
    authKey = text;
}

void UIAuthKeyLoginPopUp::OnChangeDropDown() {
    const std::optional<vantel::LoginProviderKey> key = ProviderKey();
    // A text that names no provider leaves the earlier choice standing in both places.
    if (!key) {
        return;
    }
    QXVantelManager::Instance().SetLoginProviderKey(*key);
    UserInfoManager::Instance().Account().SetLinkedProviderKey(*key);
}

void UIAuthKeyLoginPopUp::OnClickBtn() {
    if (onStart) {
        onStart(authKey);
    }
    OnBackBtnClick();
}

}  // namespace ember
