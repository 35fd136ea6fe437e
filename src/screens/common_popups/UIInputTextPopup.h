#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class TextInput;
class UIButton;

/// A popup that asks for a title and a longer text, with optional help lines above and below. Each request
/// gets a fresh one from `UIInputTextPopupManager`, which is destroyed once it closes.
class UIInputTextPopup : public UIManagedPanel {
public:
    /// The title, the text and the category that the opener gave.
    using Action = std::function<void(const std::string&, const std::string&, int)>;

    void SetUI(std::string_view titleText, std::string_view btnText, Action btnClick, int category);
    void SetTitle(std::string_view title);
    void SetDetail(std::string_view detail);
    void SetUpperText(std::string_view text);
    void SetUnderText(std::string_view text);
    /// Makes the button close the popup first when `popPanel`, then run the action.
    void AddListener(std::function<void()> onClick, bool popPanel);

    /// Runs the action with both texts, once neither is blank.
    void OnClick();

    void Bind(Bindings& b) override;

private:
    Ref<Text> TitleText;
    Ref<Text> UpperText;
    Ref<Text> UnderText;
    Ref<TextInput> TitleInput;
    Ref<TextInput> DetailInput;
    Ref<UIButton> btn;
    Ref<Text> buttonText;

    Action action;
    int category = 0;
    std::function<void()> listener;
};

}  // namespace ember
