#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/resources/ResourceType.h"
#include "engine/async/Task.h"
#include "screens/presets/PresetObjectRows.h"
#include "sdk/cloud/preset/PresetRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class BeastDemonCache;
class CarriageCache;
class DemonSettingCache;
class EgoCache;
class SoulCache;
class TransportSettingCache;
class WingCache;
}  // namespace Player

class DemonPowerCard;
class Text;
class UIReuseScrollView;
class ViewPresetObjectSlot;
class ViewBeastDemonSlot;
class ViewCarriageSlot;
class ViewEgoSlot;
class ViewSoulSlot;
class ViewWingSlot;

/// Edits the members of one demon or transport setting: a pick changes a copy, and only a save sends the
/// whole setting and gives the live one the copy's members.
class UIPresetSettingDetailPopup : public UIManagedPanel {
public:
    void Open(PresetSettingType kind, std::shared_ptr<Player::DemonSettingCache> setting);
    void Open(PresetSettingType kind, std::shared_ptr<Player::TransportSettingCache> setting);
    void SetUI() { RefreshUI(); }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    /// The members that the setting being edited holds, and the owned ones of the kind in view; the picks
    /// not yet saved, the kind and the list's place stay.
    void Redraw() override;

private:
    void SetUp(const std::string& title);
    void RefreshUI();
    void FillTopRow();
    void OnClickMember(PresetSettingType kind);
    void ShowPickedList();
    void RebuildPickedList(bool reset);
    void ShowEmptyMarkers() const;

    void OnUpdateSoul(int index, ViewSoulSlot& slot);
    void OnUpdateWing(int index, ViewWingSlot& slot);
    void OnUpdateEgo(int index, ViewEgoSlot& slot);
    void OnUpdateCarriage(int index, ViewCarriageSlot& slot);
    void OnUpdateBeastDemon(int index, ViewBeastDemonSlot& slot);
    /// A null cache is the release entry, which empties the member.
    template <class Cache>
    void FillCard(DemonPowerCard& card, const std::shared_ptr<Cache>& cache, ResourceType atlas,
                  bool hasOutline);
    void PickMember(int id, int pkId);

    void OnClickSave();
    Task<> AsyncSave();
    Task<vantel::ResponsePresetUpdateList> SendCopy() const;
    void TakeCopy() const;

    Ref<Node> _closeButton;
    Ref<Node> _buttonSave;
    Ref<Text> _textTitle;
    Ref<Node> _goDemonSetting;
    std::vector<Ref<ViewPresetObjectSlot>> _viewDemonPowerSlots;
    Ref<Node> _goTransportSetting;
    std::vector<Ref<ViewPresetObjectSlot>> _viewTransportSlots;
    Ref<UIReuseScrollView> _soulReuseScrollView;
    Ref<UIReuseScrollView> _wingReuseScrollView;
    Ref<UIReuseScrollView> _egoReuseScrollView;
    Ref<UIReuseScrollView> _carriageReuseScrollView;
    Ref<UIReuseScrollView> _beastDemonReuseScrollView;
    Ref<Node> _goSoulEmpty;
    Ref<Node> _goWingEmpty;
    Ref<Node> _goEgoEmpty;
    Ref<Node> _goCarriageEmpty;
    Ref<Node> _goBeastDemonEmpty;

    PresetType _presetType = PresetType::DemonPower;
    PresetSettingType _presetSettingType = PresetSettingType::Soul;
    std::shared_ptr<Player::DemonSettingCache> _demonSettingCache;
    std::shared_ptr<Player::TransportSettingCache> _transportSettingCache;
    std::shared_ptr<Player::DemonSettingCache> _tempDemonSettingCache;
    std::shared_ptr<Player::TransportSettingCache> _tempTransportSettingCache;
    std::vector<std::shared_ptr<Player::SoulCache>> _soulCaches;
    std::vector<std::shared_ptr<Player::WingCache>> _wingCaches;
    std::vector<std::shared_ptr<Player::EgoCache>> _egoCaches;
    std::vector<std::shared_ptr<Player::CarriageCache>> _carriageCaches;
    std::vector<std::shared_ptr<Player::BeastDemonCache>> _beastDemonCaches;
    bool _init = false;
};

}  // namespace ember
