#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "screens/presets/PresetObjectRows.h"
#include "sdk/cloud/preset/PresetRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class DemonSettingCache;
class PresetCache;
class TransportSettingCache;
}  // namespace Player

class Text;
class UIPresetSettingPopupSlot;
class UIReuseScrollView;

/// Every demon setting or every transport setting, and which of them one preset uses. A member's card opens
/// the setting's detail on that member.
class UIPresetSettingPopup : public UIManagedPanel {
public:
    void Open(PresetType presetType, std::shared_ptr<Player::PresetCache> presetCache);
    void SetUI() { RefreshUI(); }
    /// Keeps the list where it is; also runs on every change of the presets.
    void RefreshUI();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    /// The settings' members, names and which is in use; the list keeps its place.
    void Redraw() override { RefreshUI(); }

private:
    void SetUp();
    int OnGetSlotCount() const;
    void OnUpdateSlot(int index, UIPresetSettingPopupSlot& row);
    void FillDemonSlot(UIPresetSettingPopupSlot& row,
                       const std::shared_ptr<Player::DemonSettingCache>& setting);
    void FillTransportSlot(UIPresetSettingPopupSlot& row,
                           const std::shared_ptr<Player::TransportSettingCache>& setting);
    /// The use button of a row, whose setting is in use or not.
    void ShowChangeButton(UIPresetSettingPopupSlot& row, bool inUse, std::function<void()> equip) const;
    void EquipDemon(const std::shared_ptr<Player::DemonSettingCache>& setting);
    void EquipTransport(const std::shared_ptr<Player::TransportSettingCache>& setting);
    /// On success the preset takes the setting's order through `takeOrder`.
    Task<> AsyncEquip(Task<vantel::ResponsePresetUpdateList> request, std::function<void()> takeOrder);

    Ref<Node> _closeButton;
    Ref<Text> _textTitle;
    Ref<UIReuseScrollView> _settingReuseScrollView;

    PresetType _presetType = PresetType::DemonPower;
    std::shared_ptr<Player::PresetCache> _presetCache;
    /// The model's own lists.
    const std::vector<std::shared_ptr<Player::DemonSettingCache>>* _demonSettingCaches = nullptr;
    const std::vector<std::shared_ptr<Player::TransportSettingCache>>* _transportSettingCaches = nullptr;
    bool _init = false;
};

}  // namespace ember
