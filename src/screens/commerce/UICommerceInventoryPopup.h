#pragma once

#include <memory>
#include <vector>

#include "player/records/ItemRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIItemSlot;
class UIReuseScrollView;
class UITabButton;
class ViewOrbSlot;

namespace Player {
class OrbCache;
}

/// What the player may put up for sale, in two tabs, orbs and currencies; a pick opens its sale popup unless
/// the player already has as many listings as the VIP level allows.
class UICommerceInventoryPopup : public UIManagedPanel {
public:
    enum class TabType {
        Orb = 0,
        Currency = 1,
    };

    void Open();
    void SetUI();
    void OnTabBtnClick(int index);

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    /// The chosen tab's free orbs or held currencies; the tab and the list's place stay.
    void Redraw() override;

private:
    /// Draws the chosen tab; `reset` puts its list at the top, as a new tab does.
    void Draw(bool reset);
    void ListOrbs();
    void ListCurrencies();
    void OnUpdateOrb(int index, ViewOrbSlot& slot);
    void OnUpdateCurrency(int index, UIItemSlot& slot);
    int OrbCount() const { return static_cast<int>(_orbCaches.size()); }
    int CurrencyCount() const { return static_cast<int>(_sortedItemList.size()); }
    /// Whether one more listing is allowed; tells the player when not.
    static bool CanRegister();

    Ref<Text> _textEmpty;
    Ref<UIReuseScrollView> _orbListView;
    Ref<UIReuseScrollView> _currencyListView;
    std::vector<Ref<UITabButton>> _tabBtns;
    Ref<Node> _goOrbWrap;
    Ref<Node> _goCurrencyWrap;
    std::vector<std::shared_ptr<Player::OrbCache>> _orbCaches;
    std::vector<UserItemInfo> _sortedItemList;
    bool _isInitialized = false;
    TabType _curTabType = TabType::Orb;
};

}  // namespace ember
