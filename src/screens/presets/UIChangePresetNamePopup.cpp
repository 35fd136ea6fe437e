/*
 * Asks for a new name for one of three kinds of object, checks it, sends it to the server and
 * writes it into the local model on success. `Open` stores which object is meant, and the later
 * steps read that. A name that fails the checks leaves the popup open for another try, while any
 * reply from the server closes it.
 */
#include "screens/presets/UIChangePresetNamePopup.h"

#include "core/input/InputManager.h"
#include "core/names/BannedWordManager.h"
#include "core/names/TextFilter.h"
#include "core/texts/Localization.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/models/preset/Preset.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// What a rename's kind names.
enum class NamedObject {
    // The numbers are those that callers pass to `Open` as `presetType`, and the same number goes
    // to the server, so they cannot be renumbered here alone.
    Preset = 0,
    DemonSetting = 1,
    TransportSetting = 2,
};

constexpr int MIN_LENGTH = 2;

constexpr TextId TITLE_TEXT{20849};
constexpr TextId UNUSABLE_NAME_TEXT{10098};
constexpr TextId CHANGED_TEXT{20857};
constexpr TextId REFUSED_TEXT{11375};

}  // namespace

REGISTER_COMPONENT(UIChangePresetNamePopup);

void UIChangePresetNamePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_inputField", _inputField);
    b("_buttonSave", _buttonSave);
    b("_closeButton", _closeButton);
    b("_textTitle", _textTitle);
    b.Handler("OnClickSave", &UIChangePresetNamePopup::OnClickSave);
}

// The two ids serve different sides: `objectId` goes to the server with the rename, and `order`
// finds the cache in the model afterwards. The field is emptied so that the name typed for an
// earlier object does not show.
void UIChangePresetNamePopup::Open(int presetType, int objectId, int order) {
    _presetType = presetType;
    _objectId = objectId;
    _order = order;
    _inputField->SetTextWithoutNotify("");
    _textTitle->SetText(Localization::Dev(TITLE_TEXT));
    PushPanel(*this);
}

bool UIChangePresetNamePopup::CanUseName(std::string_view name) {
    return BannedWordManager::Instance().IsUsableName(name);
}

void UIChangePresetNamePopup::OnClickSave() {
    const std::string text = _inputField->GetText();
    if (Utf16Length(text) < MIN_LENGTH) {
        UINoticeManager::ShowDefaultNotice(UNUSABLE_NAME_TEXT);
        return;
    }
    // The length is not asked again of what the cleaning leaves.
    std::string name = GameExtensions::ToFilteredString(text);
    // The check is made on the cleaned name, which is also the one sent and stored.
    if (!CanUseName(name)) {
        UINoticeManager::ShowDefaultNotice(UNUSABLE_NAME_TEXT);
        return;
    }
    AsyncChangeName(std::move(name));
}

// The name is taken by value because the coroutine still needs it after the reply, when the
// caller's string is gone.
Task<> UIChangePresetNamePopup::AsyncChangeName(std::string name) {
    const InputLock lock(true);
    const vantel::ResponseBase reply =
        co_await Player::Preset::AsyncPresetChangeName(_presetType, _objectId, name);
    if (reply.IsSuccess()) {
        // The cache takes the name before `OnChangePreset` runs, so whatever that call leads to
        // can already read the new one.
        TakeName(name);
        Player::Preset::OnChangePreset();
        UINoticeManager::ShowDefaultNotice(CHANGED_TEXT);
    } else {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    }
    OnBackBtnClick();
}

// Looks the object up by `_order`, not by `_objectId`. A type outside the three kinds changes
// nothing.
void UIChangePresetNamePopup::TakeName(const std::string& name) const {
    switch (static_cast<NamedObject>(_presetType)) {
        case NamedObject::Preset:
            Player::Preset::GetPresetCacheById(_order)->SetPresetName(name);
            return;
        case NamedObject::DemonSetting:
            Player::Preset::GetDemonSettingCacheById(_order)->SetPresetName(name);
            return;
        case NamedObject::TransportSetting:
            Player::Preset::GetTransportSettingCacheById(_order)->SetPresetName(name);
            return;
    }
}

}  // namespace ember
