/*
 * Lists all demon or all transport settings for one preset and lets the player equip, rename or
 * edit each of them. Open stores the type and the preset, SetUp binds the list once, and the
 * list's callbacks then pick the row filler by type. A row's clicks lead to the rename popup, to
 * the detail popup or to an equip request. Both kinds of equip end in AsyncEquip, which updates
 * the preset only after a successful reply.
 */
#include "screens/presets/UIPresetSettingPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/models/preset/Preset.h"
#include "screens/presets/UIChangePresetNamePopup.h"
#include "screens/presets/UIPresetSettingDetailPopup.h"
#include "screens/presets/UIPresetSettingPopupSlot.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The kinds of the rename popup.
constexpr int DEMON_SETTING_NAME = 1;
constexpr int TRANSPORT_SETTING_NAME = 2;

constexpr TextId TITLE_TEXT{20841};
constexpr TextId DEMON_POWER_TEXT{20837};
constexpr TextId TRANSPORT_TEXT{20838};
// The two labels of a row's button, chosen by whether the preset already uses that setting.
constexpr TextId IN_USE_TEXT{20833};
constexpr TextId CHANGE_TEXT{20842};
constexpr TextId SAVED_TEXT{20858};
constexpr TextId REFUSED_TEXT{11375};

void OpenRename(int kind, int objectId, int order) {
    // When Get returns no popup, the click has no effect; OpenDetail does the same.
    if (const Ref<UIChangePresetNamePopup> popup = UIManagedPanel::Get<UIChangePresetNamePopup>()) {
        popup->Open(kind, objectId, order);
    }
}

// The setting's type selects the matching Open overload of the detail popup, so one template
// serves both kinds. The live setting is passed on, and a save there writes into the object that
// this list shows.
template <class Setting>
void OpenDetail(PresetSettingType kind, const std::shared_ptr<Setting>& setting) {
    if (const Ref<UIPresetSettingDetailPopup> popup = UIManagedPanel::Get<UIPresetSettingDetailPopup>()) {
        popup->Open(kind, setting);
    }
}

}  // namespace

REGISTER_COMPONENT(UIPresetSettingPopup);

void UIPresetSettingPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_closeButton", _closeButton);
    b("_textTitle", _textTitle);
    b("_settingReuseScrollView", _settingReuseScrollView);
}

// The type and the preset must be stored before SetUp, because the first refresh in there may
// already ask for the count and fill rows from them.
void UIPresetSettingPopup::Open(PresetType presetType, std::shared_ptr<Player::PresetCache> presetCache) {
    _presetType = presetType;
    _presetCache = std::move(presetCache);
    SetUp();
    RefreshUI();
    PushPanel(*this);
}

void UIPresetSettingPopup::SetUp() {
    // These point at the model's own collections, not at copies, so a refresh reads their current
    // content. They are taken again at each opening, before the early return below.
    _demonSettingCaches = &*Player::Preset::DemonSettingCaches;
    _transportSettingCaches = &*Player::Preset::TransportSettingCaches;
    const TextId kind = _presetType == PresetType::DemonPower ? DEMON_POWER_TEXT : TRANSPORT_TEXT;
    // The name of the kind is looked up first and passed into the title text as its argument.
    _textTitle->SetText(Localization::Dev(TITLE_TEXT, Localization::Dev(kind)));
    // The list is bound only at the first opening. The callbacks check the type on every call, so
    // the same binding works when the popup is opened later for the other kind.
    if (_init) {
        return;
    }
    _settingReuseScrollView->Init<UIPresetSettingPopupSlot>(this, &UIPresetSettingPopup::OnUpdateSlot,
                                                            &UIPresetSettingPopup::OnGetSlotCount);
    _settingReuseScrollView->Refresh(true);
    _init = true;
}

void UIPresetSettingPopup::RefreshUI() {
    // Does nothing until SetUp has bound the list. The refresh is done without a reset, unlike the
    // one that follows the binding.
    if (_init) {
        _settingReuseScrollView->Refresh(false);
    }
}

// Tests for the type in the same way as OnUpdateSlot; if the two differed, an index from one
// collection could be out of range in the other, where at() throws.
int UIPresetSettingPopup::OnGetSlotCount() const {
    const size_t count =
        _presetType == PresetType::Transport ? _transportSettingCaches->size() : _demonSettingCaches->size();
    return static_cast<int>(count);
}

void UIPresetSettingPopup::OnUpdateSlot(int index, UIPresetSettingPopupSlot& row) {
    if (_presetType == PresetType::Transport) {
        FillTransportSlot(row, _transportSettingCaches->at(index));
    } else {
        FillDemonSlot(row, _demonSettingCaches->at(index));
    }
}

void UIPresetSettingPopup::FillDemonSlot(UIPresetSettingPopupSlot& row,
                                         const std::shared_ptr<Player::DemonSettingCache>& setting) {
    // Usage is matched by order, not by id: a preset that stores order 2 marks the setting whose
    // Order() is 2.
    const bool inUse = _presetCache->PresetDemonSettingOrder() == setting->Order();
    // No kind is given as equipped, since this row has no pick list below it. The callback holds
    // its own shared pointer, so the setting stays alive as long as the row can be clicked.
    const PresetRowLook look{.enableDetail = true,
                             .onDetail = [setting](PresetSettingType kind) { OpenDetail(kind, setting); }};
    FillDemonRow(row.ViewPresetObjectSlots, setting->SoulId(), setting->WingId(), setting->EgoId(), look);
    row.SetTextName(setting->Name())
        .SetOnClickEdit(
            [setting] { OpenRename(DEMON_SETTING_NAME, setting->PresetDemonId(), setting->Order()); })
        .SetActive(true);
    ShowChangeButton(row, inUse, [this, setting] { EquipDemon(setting); });
}

void UIPresetSettingPopup::FillTransportSlot(UIPresetSettingPopupSlot& row,
                                             const std::shared_ptr<Player::TransportSettingCache>& setting) {
    // The preset keeps a separate order for its transport setting, so equipping one kind leaves
    // the mark of the other as it was.
    const bool inUse = _presetCache->PresetTransportSettingOrder() == setting->Order();
    const PresetRowLook look{.enableDetail = true,
                             .onDetail = [setting](PresetSettingType kind) { OpenDetail(kind, setting); }};
    FillTransportRow(row.ViewPresetObjectSlots, setting->CarriageId(), setting->BeastDemonId(),
                     setting->BeastDemonPkId(), look);
    row.SetTextName(setting->Name())
        .SetOnClickEdit(
            [setting] { OpenRename(TRANSPORT_SETTING_NAME, setting->PresetTransportId(), setting->Order()); })
        .SetActive(true);
    ShowChangeButton(row, inUse, [this, setting] { EquipTransport(setting); });
}

void UIPresetSettingPopup::ShowChangeButton(UIPresetSettingPopupSlot& row, bool inUse,
                                            std::function<void()> equip) const {
    UIButton& button = *row.UIButtonChanage;
    // The handler is replaced at every fill, so a row reused for another setting equips the one it
    // now shows.
    button.TargetButton()->SetOnClick(this, std::move(equip));
    button.DoClick(!inUse);
    button.SetBtnText(inUse ? IN_USE_TEXT : CHANGE_TEXT);
}

// An equip is sent also for the setting in use, as the row's button always answers.

void UIPresetSettingPopup::EquipDemon(const std::shared_ptr<Player::DemonSettingCache>& setting) {
    // The preset and the order are copied for the callback, which runs after the reply. Reading
    // _presetCache at that point could hit another preset if the popup had been opened again. The
    // request names both sides by id, while the preset records the order.
    const std::shared_ptr<Player::PresetCache> preset = _presetCache;
    const int order = setting->Order();
    AsyncEquip(Player::Preset::AsyncDemonPresetEquip(preset->PresetId(), setting->PresetDemonId()),
               [preset, order] { preset->SetDemonSettingOrder(order); });
}

void UIPresetSettingPopup::EquipTransport(const std::shared_ptr<Player::TransportSettingCache>& setting) {
    const std::shared_ptr<Player::PresetCache> preset = _presetCache;
    const int order = setting->Order();
    AsyncEquip(Player::Preset::AsyncTransportPresetEquip(preset->PresetId(), setting->PresetTransportId()),
               [preset, order] { preset->SetTransportSettingOrder(order); });
}

// Both parameters are taken by value, so they live in the coroutine's frame while it waits for the
// reply. On a refusal takeOrder is never called and the preset keeps its former setting.
Task<> UIPresetSettingPopup::AsyncEquip(Task<vantel::ResponsePresetUpdateList> request,
                                        std::function<void()> takeOrder) {
    const InputLock lock(true);
    const vantel::ResponsePresetUpdateList reply = co_await std::move(request);
    if (!reply.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    // The new order is stored before the announcement, so that code reacting to the change finds
    // it in the preset. The popup stays open afterwards.
    takeOrder();
    Player::Preset::OnChangePreset();
    UINoticeManager::ShowDefaultNotice(SAVED_TEXT);
}

}  // namespace ember
