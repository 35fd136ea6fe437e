#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class TextInput;
class UIShockTroopPanel;

/// Founds a shock troop, or renames the player's troop. The name must pass the length, character and
/// banned-word rules before anything is sent; a new troop gets a random mark.
class UICreateShockTroopPopup : public UIManagedPanelWith<int> {
public:
    static constexpr int CREATE = 0;
    static constexpr int RENAME = 1;

    void OnClickCreate();
    void OnClickClose();
    /// Whether the text may be a troop's name: no space, only the characters of names, no banned word.
    static bool CanUseName(std::string_view text);

    /// A random part of each layer, and a random colour for each, from the troops' mark table.
    static std::vector<int> RandomGuildMark();
    static std::vector<int> RandomGuildMarkColor();

    Task<> AsyncCreateShockTroop(std::string shockTroopName);
    Task<> AsyncChangeShockTroopName(std::string shockTroopName);

    void Bind(Bindings& b) override;

protected:
    void OnOpen(int attachment) override;
    void OnClose() override {}

private:
    void Init();
    void AfterAccepted();

    Ref<TextInput> _inputField;
    Ref<Button> _createButton;
    Ref<Button> _closeButton;
    Ref<Text> _textTitle;
    Ref<UIShockTroopPanel> _uIShockTroopPanel;
    int _type = CREATE;
    bool _init = false;
};

}  // namespace ember
