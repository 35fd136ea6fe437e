#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class TextInput;

/// Renames a preset, a demon setting or a transport setting. The name is cleaned and checked here, and the
/// model takes it only once the server has.
class UIChangePresetNamePopup : public UIManagedPanel {
public:
    /// `presetType` 0 is a preset, 1 a demon setting, 2 a transport setting; `order` is where the model keeps
    /// it: the preset's id or the setting's order.
    void Open(int presetType, int objectId, int order);

    /// No blank, only the allowed scripts, and no banned word.
    static bool CanUseName(std::string_view name);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}

private:
    void OnClickSave();
    Task<> AsyncChangeName(std::string name);
    void TakeName(const std::string& name) const;

    Ref<TextInput> _inputField;
    Ref<Node> _buttonSave;
    Ref<Node> _closeButton;
    Ref<Text> _textTitle;

    int _presetType = 0;
    int _objectId = 0;
    int _order = 0;
};

}  // namespace ember
