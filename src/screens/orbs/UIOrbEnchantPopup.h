#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class OrbCache;
}

class Image;
class Text;
class UIButton;
class UICraftingOrbPopupSlot;
class ViewOrbSlot;

/// Raises an owned orb's enchant level by one a try, for a fixed price. The server rolls the try; a failure
/// uses up one of the orb's enchant tries.
class UIOrbEnchantPopup : public UIManagedPanel {
public:
    void Open(std::shared_ptr<Player::OrbCache> orbCache);
    void OnClickUpgrade();

    /// "Success rate 75%" and the warning under it, from a rate that is a fraction.
    static std::string RateText(double rate);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// A window above, as the gem store, took the status bar away with it.
    void OnMaximize() override;
    /// The orb's card, level, tries and price, from the orb as the last list holds it, and the status bar
    /// while the popup is in front.
    void Redraw() override;

private:
    void RefreshCard();
    void RefreshCost(bool isMax);
    Task<> TryEnchant();
    void ShowStatusBar() const;

    Ref<ViewOrbSlot> _selectOrbSlot;
    Ref<UIButton> _uiButtonUpgrade;
    Ref<Text> _textUpgrade;
    Ref<Image> _imageUpgradeCost;
    Ref<Text> _textUpgradeCost;
    Ref<Text> _textUpgradeDesc;
    Ref<Text> _textEnchantableCount;
    Ref<UICraftingOrbPopupSlot> _equipEffectSlot;
    std::vector<Ref<UICraftingOrbPopupSlot>> _enchantEquipEffectSlots;

    std::shared_ptr<Player::OrbCache> _orbCache;
};

}  // namespace ember
