#pragma once

#include <string>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;

/// A private sale's code and password, shown to its seller to hand to the buyer.
class UICommercePasswordConfirmPopup : public UIManagedPanel {
public:
    /// The caller pushes the popup.
    void SetUI(const std::string& password, const std::string& stringId);

    void Bind(Bindings& b) override;

private:
    void CopyCode();

    Ref<Text> _textCode;
    Ref<Text> _textPassword;
    Ref<Button> _buttonConfirm;
    Ref<Button> _buttonCopy;
    std::string _stringId;
};

}  // namespace ember
