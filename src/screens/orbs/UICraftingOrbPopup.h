#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class OrbCache;
}

namespace vantel {
struct OrbCraftingData;
}

class Image;
class Text;
class UICraftingOrbPopupSlot;
class UIReuseScrollView;
class UITabButton;
class ViewOrbCraftingChanceInfo;
class ViewOrbSlot;

/// Crafts an owned orb: the server draws its two extra effects again, one that counts while its companion is
/// the equipped one and one that counts while it is not, for a price set by the orb's grade.
class UICraftingOrbPopup : public UIManagedPanel {
public:
    void Open(std::shared_ptr<Player::OrbCache> orbCache);
    void OnClickCreafting();
    void OnInfoBtnClick();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// A window above, as the gem store, took the status bar away with it.
    void OnMaximize() override;
    /// The orb's card, its two crafted effects and the price, from the orb as the last list holds it, and the
    /// status bar while the popup is in front; a flash in flight runs on.
    void Redraw() override;

private:
    /// The crafting row of the orb's grade, or null.
    const vantel::OrbCraftingData* CraftingRow() const;
    Task<> TryCrafting();
    void ShowStatusBar() const;
    /// Flashes the row for a moment in the grade of its new effect; `held` keeps the row's last flash.
    static void Flash(UICraftingOrbPopupSlot& slot, int effectId, Ref<Node>& held);

    Ref<ViewOrbSlot> _selectOrbSlot;
    Ref<Image> _imageCraftingCost;
    Ref<Text> _textCraftingCost;
    Ref<UICraftingOrbPopupSlot> _activeEffectSlot;
    Ref<UICraftingOrbPopupSlot> _deActiveEffectSlot;
    Ref<Node> _activeFlash;
    Ref<Node> _deActiveFlash;

    std::shared_ptr<Player::OrbCache> _orbCache;
};

/// The crafted effects that an orb of each kind and of one grade can draw, with their chances, for either of
/// the two crafted effects.
class UIOrbCraftingChanceInfoPopup : public UIManagedPanel {
public:
    enum class TabType {
        Active = 0,
        DeActive = 1
    };

    void SetOrb(std::shared_ptr<Player::OrbCache> orbCache) { _orbCache = std::move(orbCache); }
    void OnTabBtnClick(int index);

    TabType CurrentTab() const { return curTabType; }

    void Bind(Bindings& b) override;

private:
    void OnUpdateItem(int index, ViewOrbCraftingChanceInfo& row);
    int OnGetItemCount() const;

    Ref<UIReuseScrollView> SlotListView;
    std::vector<Ref<UITabButton>> _uITabButtons;

    TabType curTabType = TabType::Active;
    std::shared_ptr<Player::OrbCache> _orbCache;
    bool _isInitialized = false;
};

}  // namespace ember
