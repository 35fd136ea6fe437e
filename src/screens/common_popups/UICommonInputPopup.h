#pragma once

#include <functional>
#include <string>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class TextInput;
class UIButton;

/// Asks for one line of text, such as the name of a preset. The opener pushes it, then calls `SetUI`.
class UICommonInputPopup : public UIManagedPanel {
public:
    /// In UTF-16 units, as the game's other names: what it asks for is a name shown in a row.
    static constexpr int NAME_LENGTH = 12;

    /// `onConfirm` reads the text from the popup's field.
    void SetUI(std::string_view titleText, std::string_view descText, std::string_view defaultInputText,
               std::function<void(UICommonInputPopup&)> onConfirm);

    const std::string& InputText() const;

    void Bind(Bindings& b) override;

private:
    void OnConfirmBtnClick();

    Ref<Text> TitleText;
    Ref<Text> DescText;
    Ref<TextInput> UserInputField;
    Ref<UIButton> ConfirmBtn;

    std::function<void(UICommonInputPopup&)> onConfirm;
};

}  // namespace ember
