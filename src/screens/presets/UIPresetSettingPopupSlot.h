#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;
class UIButton;
class ViewPresetObjectSlot;

/// One demon or transport setting in the list of settings: its name, its rename and use buttons and its
/// three members. Each setter returns the row.
class UIPresetSettingPopupSlot : public Component {
public:
    using OnClick = std::function<void()>;

    UIPresetSettingPopupSlot& SetTextName(const std::string& text);
    /// A null action leaves the button without a handler.
    UIPresetSettingPopupSlot& SetOnClickEdit(OnClick action);
    UIPresetSettingPopupSlot& SetActive(bool flag);
    void OnClickEdit();

    Ref<UIButton> UIButtonChanage;
    std::vector<Ref<ViewPresetObjectSlot>> ViewPresetObjectSlots;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textSettingName;
    Ref<Button> _buttonEdit;
    OnClick onClickEdit;
};

}  // namespace ember
