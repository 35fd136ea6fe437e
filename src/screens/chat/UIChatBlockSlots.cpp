/*
 * Handles the rows of blocked nicknames, the popup that adds one, and the toggle rows of the chat
 * settings. The two slot types hold no rules: their owner fills them through setters that return
 * the slot, so calls can be chained, and hears of clicks and toggles through the handlers it
 * stored. The popup does its own work, from the text field through the checks to ChatBlocks.
 */
#include "screens/chat/UIChatBlockSlots.h"

#include "core/names/TextFilter.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "player/PlayerState.h"
#include "player/UserInfoManager.h"
#include "player/records/ChatRecords.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/chat/ChatBlockRules.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId NICKNAME_TOO_SHORT_TEXT{8669};
constexpr TextId OWN_NICKNAME_TEXT{11810};

}  // namespace

REGISTER_COMPONENT(UIChatBlockSlot);
REGISTER_COMPONENT(UIChatBlockAddPopup);
REGISTER_COMPONENT(UIChatSettingSlot);

void UIChatBlockSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_wrap", _wrap);
    b("_nicknameText", _nicknameText);
    b.Handler("OnClickRemove", &UIChatBlockSlot::OnClickRemove);
}

UIChatBlockSlot& UIChatBlockSlot::SetActive(bool active) {
    // Switches the wrapper inside the slot and not the slot's own node, unlike UIChatSettingSlot.
    _wrap->SetActive(active);
    return *this;
}

UIChatBlockSlot& UIChatBlockSlot::SetNicknameText(std::string_view text) {
    _nicknameText->SetText(text);
    return *this;
}

UIChatBlockSlot& UIChatBlockSlot::SetOnClick(std::function<void()> handler) {
    onClick = std::move(handler);
    return *this;
}

void UIChatBlockSlot::OnClickRemove() {
    // Calling an empty std::function throws, so a slot without a handler ignores the click.
    if (onClick) {
        onClick();
    }
}

void UIChatBlockAddPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_nicknameField", _nicknameField);
    b.Handler("OnClickAdd", &UIChatBlockAddPopup::OnClickAdd);
    b.Handler("OnClickClose", &UIChatBlockAddPopup::OnClickClose);
}

void UIChatBlockAddPopup::OnOpen() {
    // Clears what was typed the last time, without raising the field's change event.
    _nicknameField->SetTextWithoutNotify("");
}

void UIChatBlockAddPopup::OnClickClose() {
    PopPanel();
}

void UIChatBlockAddPopup::OnClickAdd() {
    // Measured after the filter, which only removes: what it strips, such as "#$%", would block an empty
    // name.
    const std::string nickname = GameExtensions::ToFilteredString(_nicknameField->GetText());
    // Counted in UTF-16 units and not in bytes, so a Korean letter of three UTF-8 bytes counts as
    // one. A refused name leaves the popup open for another try.
    if (Utf16Length(nickname) < MIN_NICKNAME_LENGTH) {
        UINoticeManager::ShowDefaultNotice(NICKNAME_TOO_SHORT_TEXT);
        return;
    }
    PlayerState& player = UserInfoManager::Instance();
    if (nickname == player.Account().GetUserName()) {
        UINoticeManager::ShowDefaultNotice(OWN_NICKNAME_TEXT);
        return;
    }
    // Only a typed name is known here, so NO_CHARACTER stands in for the character and the block
    // goes by nickname.
    player.ChatBlocks().AddChatBlock(vantel::ChatDto::NO_CHARACTER, nickname, true);
    PopPanel();
}

void UIChatSettingSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_toggle", _toggle);
    b("_nameText", _nameText);
    b.Handler("OnChangeToggle", &UIChatSettingSlot::OnChangeToggle);
}

UIChatSettingSlot& UIChatSettingSlot::SetOnChangeToggle(std::function<void(bool)> handler) {
    onChange = std::move(handler);
    return *this;
}

UIChatSettingSlot& UIChatSettingSlot::SetToggleWithoutNotify(bool on) {
    // Sets the state without an event, so filling the row does not run the handler as if the
    // player had toggled it.
    _toggle->SetIsOnWithoutNotify(on);
    return *this;
}

UIChatSettingSlot& UIChatSettingSlot::SetNameText(std::string_view text) {
    _nameText->SetText(text);
    return *this;
}

UIChatSettingSlot& UIChatSettingSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

void UIChatSettingSlot::OnChangeToggle(bool on) {
    if (onChange) {
        onChange(on);
    }
}

}  // namespace ember
