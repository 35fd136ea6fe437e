#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class TextInput;
class Toggle;

/// One blocked player in the chat window's block tab, with the button that unblocks.
class UIChatBlockSlot : public Component {
public:
    UIChatBlockSlot& SetActive(bool active);
    UIChatBlockSlot& SetNicknameText(std::string_view text);
    UIChatBlockSlot& SetOnClick(std::function<void()> handler);

    void Bind(Bindings& b) override;

private:
    void OnClickRemove();

    Ref<Node> _wrap;
    Ref<Text> _nicknameText;
    std::function<void()> onClick;
};

/// Blocks a player by the nickname alone, whether or not anyone bears it.
class UIChatBlockAddPopup : public UIManagedPanel {
public:
    void OnClickAdd();
    void OnClickClose();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;

private:
    static constexpr int MIN_NICKNAME_LENGTH = 2;

    Ref<TextInput> _nicknameField;
};

/// One group of channels in the chat window's settings tab, with its switch.
class UIChatSettingSlot : public Component {
public:
    UIChatSettingSlot& SetOnChangeToggle(std::function<void(bool)> handler);
    UIChatSettingSlot& SetToggleWithoutNotify(bool on);
    UIChatSettingSlot& SetNameText(std::string_view text);
    UIChatSettingSlot& SetActive(bool active);

    void Bind(Bindings& b) override;

private:
    void OnChangeToggle(bool on);

    Ref<Toggle> _toggle;
    Ref<Text> _nameText;
    std::function<void(bool)> onChange;
};

}  // namespace ember
