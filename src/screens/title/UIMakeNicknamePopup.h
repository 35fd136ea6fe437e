#pragma once

#include <functional>
#include <string>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class TextInput;
class UIButton;

/// Lets a new player name the hero, then makes the player's state and the character on the server, and hands
/// the name back. The back key cannot close it.
class UIMakeNicknamePopup : public UIManagedPanel {
public:
    /// Whether the name passes the game's own rule: no spaces, only letters of the game's scripts and digits,
    /// no banned word, and not digits alone.
    static bool CanUseName(std::string_view text);

    void SetUI(std::string authKey, std::function<void(const std::string&)> start);
    void OnBackBtnClick() override {}

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void OnApplicationQuit() override;
    void ValidateInput(const std::string& input);
    void OnConfirmBtnClick();
    Task<> CheckUserName();
    void OnSleeperUserBtnClick();

    Ref<Text> DescText;
    Ref<TextInput> NicknameField;
    Ref<UIButton> StartBtn;
    Ref<Node> _inputFieldServer;

    std::string auth;
    std::function<void(const std::string&)> onStart;
};

}  // namespace ember
