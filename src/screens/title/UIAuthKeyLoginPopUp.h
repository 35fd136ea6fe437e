#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/panels/UIManagedPanel.h"

namespace ember::vantel {
enum class LoginProviderKey;
}

namespace ember {

class Dropdown;
class TextInput;
class UIButton;

/// A developer's way in: choose a sign-in provider and type an account's auth key.
class UIAuthKeyLoginPopUp : public UIManagedPanel {
public:
    /// The chosen option as a provider; absent for a text that names none.
    std::optional<vantel::LoginProviderKey> ProviderKey() const;

    /// Empties the field. `start` hears the typed key.
    void SetUI(std::function<void(const std::string&)> start);

    /// Takes the chosen provider for the session and links it to the player.
    void OnChangeDropDown();

    void Bind(Bindings& b) override;

private:
    void OnValueChange(const std::string& text);
    void OnClickBtn();

    Ref<TextInput> AuthKeyField;
    Ref<UIButton> StartBtn;
    Ref<Dropdown> dropDownProvider;

    std::function<void(const std::string&)> onStart;
    std::string authKey;
};

}  // namespace ember
