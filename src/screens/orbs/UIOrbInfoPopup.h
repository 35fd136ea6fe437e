#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "player/models/orbs/Orb.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class RectTransform;
class Text;
class UIButton;
class UICraftingOrbPopupSlot;
class ViewOrbSlot;

/// One orb: its card, name, effects, set and counts. For an owned orb it equips and unequips it, locks it,
/// decomposes it and leads to its enchant, crafting, scroll and set popups; for the pickers of the hidden
/// temple, alchemy and scrolls it hands the orb back.
class UIOrbInfoPopup : public UIManagedPanel {
public:
    using OrbCache = Player::OrbCache;
    using OrbList = Player::OrbList;

    static constexpr float NO_DATA_HEIGHT = 1150;
    static constexpr float ACTION_HEIGHT = 1340;
    static constexpr float BAG_HEIGHT = 1240;

    void Open(std::shared_ptr<OrbCache> orbCache, bool hasOrb, Player::OrbEquipType orbEquipType, int equipId,
              int equipIndex, bool hasData, Player::OrbDetailType orbDetailType, int index, int equipPkId,
              OrbList orbCaches);

    void OnClickLeft(int index);
    void OnClickRight(int index);
    void OnClickLock();
    void OnClickEquip();
    void OnClickUnEquip();
    void OnClickDecompose();
    void OnClickSelected();

    const std::shared_ptr<OrbCache>& Shown() const { return _orbCache; }
    /// How tall the frame is for what the popup was opened with.
    float FrameHeight() const;
    /// Demon gems that decomposing the orb gives.
    static int DecomposeAmount(const OrbCache& orb);

    void Bind(Bindings& b) override;

protected:
    /// The orb's card, level, tries, lock, effects and buttons, from the orb as the last list holds it; the
    /// orb browsed to stays.
    void Redraw() override;

private:
    void RefreshArrows();
    void RefreshCard();
    void RefreshButtons();
    void RefreshEffects();
    bool ShowsDetail() const { return _hasOrb || _hasData; }
    bool IsPickerDetail() const;
    void OnClickEquipButton();
    void OnClickEnchant();
    void OnClickCrafting();
    void OnClickSetIcon();
    void OnClickScroll();
    void OnClickLeftButton() { OnClickLeft(_currentIndex); }
    void OnClickRightButton() { OnClickRight(_currentIndex); }
    void Browse(int index);
    /// The orb that the target holds at the slot, or null.
    std::shared_ptr<OrbCache> OrbAtSlot(Player::OrbSlots& holder) const;
    bool SlotTakesOrb(Player::OrbSlots& holder) const;
    Task<> TryLock();
    Task<> TryEquip();
    Task<> FailEquip();
    Task<> TryUnEquip();
    Task<> TryDecompose();
    void AfterEquipChange();

    Ref<UIButton> _uiButtonLeft;
    Ref<UIButton> _uiButtonRight;
    Ref<Text> _textTitle;
    Ref<ViewOrbSlot> _selectOrbSlot;
    Ref<Node> _buttonEquip;
    Ref<Text> _textEquip;
    Ref<Node> _buttonLock;
    Ref<UIButton> _uIButtonLock;
    Ref<Node> _buttonSelect;
    Ref<Image> _imageSetIcon;
    Ref<Node> _goSetIcon;
    Ref<UICraftingOrbPopupSlot> _equipEffectSlot;
    std::vector<Ref<UICraftingOrbPopupSlot>> _enchantEquipEffectSlots;
    Ref<UICraftingOrbPopupSlot> _activeEffectSlot;
    Ref<UICraftingOrbPopupSlot> _deActiveEffectSlot;
    Ref<Node> _goBottom;
    Ref<Text> _textEnchantableCount;
    Ref<Text> _textExchangeableCount;
    Ref<Node> _goExchange;
    Ref<RectTransform> _rectTransform;

    std::shared_ptr<OrbCache> _orbCache;
    bool _hasOrb = false;
    Player::OrbEquipType _orbEquipType = Player::OrbEquipType::None;
    int _equipId = -1;
    int _equipIndex = -1;
    bool _hasData = false;
    Player::OrbDetailType _orbDetailType = Player::OrbDetailType::Equip;
    int _currentIndex = 0;
    int _equipPkId = -1;
    OrbList _orbCaches;
};

}  // namespace ember
