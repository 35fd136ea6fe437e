#pragma once

#include <string>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class TextInput;
class UIButton;

/// Renames the character. A name is first checked with the server, and only a checked name can be taken.
/// The account's free changes come first; after them each change costs a ticket.
class UIChangeNicknamePopup : public UIManagedPanel {
public:
    /// The local rule of a name: no blank, no character outside the allowed scripts, no banned word, and not
    /// only digits.
    static bool CanUseName(std::string_view text);

    void SetUI();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    /// The free changes left or the tickets held, and the portrait, from the state now; the typed name and
    /// whether it was checked stay.
    void Redraw() override;

private:
    void ValidateInput(const std::string& input);
    void OnInputFieldChanged();
    void CheckUserName();
    void OnConfirmBtnClick();
    void ChangeUserName();
    Task<> AsyncCheckUserName(std::string name);
    Task<> AsyncChangeUserName(std::string name);
    void ShowCost();
    void AfterChange(const std::string& name);

    Ref<Text> DescText;
    Ref<TextInput> NicknameField;
    Ref<UIButton> _buttonCheck;
    Ref<UIButton> _buttonChange;
    Ref<Node> _goFreeText;
    Ref<Node> _goCostImage;
    Ref<Image> _imageCost;
    Ref<Text> _textCost;
    Ref<Image> _imageCharacter;
    Ref<Node> _buttonClose;

    bool _isCheck = false;
    bool _isFree = false;
};

}  // namespace ember
