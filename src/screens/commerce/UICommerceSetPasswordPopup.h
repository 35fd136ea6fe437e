#pragma once

#include <functional>
#include <string>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class TextInput;

/// The six-digit password of a private sale, typed masked or in the clear, handed to the sale on confirm.
class UICommerceSetPasswordPopup : public UIManagedPanel {
public:
    static constexpr size_t PASSWORD_LENGTH = 6;

    /// The caller pushes the popup.
    void SetUI(std::function<void(std::string)> onPassword);
    void OnClickConfirm();
    void ChangeViewMode(bool masked);

    void Bind(Bindings& b) override;

private:
    void KeepDigits(const std::string& typed);

    Ref<TextInput> passwordInput;
    Ref<Button> viewButton;
    Ref<Image> viewImage;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;
    bool initFlag = false;
    bool inputPassworldMode = true;
    std::function<void(std::string)> callBack;
};

}  // namespace ember
