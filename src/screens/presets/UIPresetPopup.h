#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/graphics/Sprite.h"
#include "sdk/cloud/preset/PresetRecords.h"
#include "tables/types/PromotionType.h"
#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class ContentSettingCache;
class PresetCache;
}  // namespace Player

class Dropdown;
class Image;
class Text;
class UIBattleSkillSlotDraggable;
class UIButton;
class UIPresetContentSettingPopupSlot;
class UIReuseScrollView;
class UITabButton;
class ViewPassiveEffectText;
class ViewPresetObjectSlot;
struct DropdownOption;

/// The loadout presets: one preset at a time with its look, skill tab, passive tab and settings, and on the
/// second tab the preset that each content fights with.
class UIPresetPopup : public UIManagedPanel {
public:
    enum class TabType {
        Preset = 0,
        Content = 1,
    };

    /// Shows the current preset; `onClose` runs when the popup closes, and may be null.
    void Open(std::function<void()> onClose);
    void OnTabBtnClick(int index);
    void OnEquippedSkillTabBtnClick(int index);
    void OnEquippedPassiveTabBtnClick(int index);
    /// The preset tab, its look and its passives' list from the top.
    void RefreshUI();
    void RefreshContentSettingUI();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    /// The chosen preset's skills, passives and settings, and the presets' level locks; the tabs, the preset
    /// and the presets picked for contents stay, an open list of presets stays open, and the look is shown
    /// again only when it changed.
    void Redraw() override;

private:
    void DrawPreset();
    /// Only new options: setting them closes an open list.
    void ShowPresetOptions(Dropdown& dropdown) const;
    void SetUp();
    std::shared_ptr<Player::PresetCache> Selected() const;
    bool IsCurrent() const;
    std::vector<DropdownOption> PresetOptions() const;
    /// Whether the player may pick that preset; says at which level it opens when not.
    static bool CanPick(int index);

    void OnPickPreset(int index);
    void ShowCharacter(const Player::PresetCache& preset);
    void ShowSkills(int index);
    void ShowPassives(int index);
    void ShowSettings(const Player::PresetCache& preset);
    void OnUpdatePassive(int index, ViewPassiveEffectText& row);
    void OnUpdateContent(int index, UIPresetContentSettingPopupSlot& row);

    void OnClickChange();
    void OnClickRename();
    void OnClickDemonSetting();
    void OnClickTransportSetting();
    void OnClickHelp();
    void OnClickContentSave();
    Task<> AsyncEquipPreset(std::shared_ptr<Player::PresetCache> preset);
    Task<> AsyncEquipSkillTab(std::shared_ptr<Player::PresetCache> preset, int index);
    Task<> AsyncEquipPassiveTab(std::shared_ptr<Player::PresetCache> preset, int index);
    Task<> AsyncSaveContents(std::vector<vantel::ContentPresetDto> changes);

    Ref<Text> _textTitle;
    Ref<Dropdown> _dropdownPreset;
    Ref<Node> _buttonPresetNameEdit;
    Ref<Text> _textAppearanceName;
    Ref<Image> _rawImageCharacter;
    Ref<Node> _buttonClose;
    Ref<UIButton> _buttonChange;
    std::vector<Ref<UIBattleSkillSlotDraggable>> _battleSkillList;
    std::vector<Ref<UITabButton>> _skillTabListView;
    Ref<Node> _buttonDemonPowerSetting;
    Ref<Node> _buttonTransportSetting;
    std::vector<Ref<ViewPresetObjectSlot>> _viewDemonPowerSlots;
    std::vector<Ref<ViewPresetObjectSlot>> _viewTransportSlots;
    Ref<Text> _textSkillTitle;
    Ref<Text> _textDemonPowerTitle;
    Ref<Text> _textTransportTitle;
    Ref<Text> _textPassiveTitle;
    Ref<UIReuseScrollView> _contentSettingReuseScrollView;
    std::vector<Ref<UITabButton>> _tabBtns;
    Ref<Node> _goPresetWrap;
    Ref<Node> _goContentWrap;
    Ref<Node> _buttonContentSave;
    Ref<Node> _buttonHelp;
    Sprite _spriteLock;
    Sprite _spriteEmpty;
    Ref<UIReuseScrollView> _passiveReuseScrollView;
    std::vector<Ref<UITabButton>> _passiveTabBtns;
    Ref<Node> _goPassiveEmpty;

    int _selectedIndex = 0;
    TabType _curTabType = TabType::Preset;
    bool _isInitialized = false;
    std::vector<std::shared_ptr<Player::ContentSettingCache>> _contentSettingCaches;
    std::vector<std::shared_ptr<Player::ContentSettingCache>> _tempContentSettingCaches;
    std::vector<PassiveData> sortedPassiveInfoDataList;
    std::optional<PromotionType> shownAppearance;
};

}  // namespace ember
