#pragma once

#include <memory>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember::Player {
class CarriageCache;
class BeastDemonCache;
}  // namespace ember::Player

namespace ember {

class Text;
class UIReuseScrollView;
class UITabButton;
class ViewBeastDemonSlot;
class ViewCarriageSlot;

/// The transport set: every carriage of the game, and the player's beast demons with every kind of
/// pieces, each opening its info popup, with the bag and the ways to the beast demon screens.
class UICarriagePanel : public UIManagedPanel {
public:
    enum class TabType {
        NONE = -1,
        CARRIAGE = 0,
        BEASTDEMON = 1
    };

    /// On the carriage tab.
    void Open();
    void SetUI();
    /// Builds the tab shown anew; each list keeps its place.
    void RefreshUI();
    void OnTabBtnClick(int index);
    void OnClickDetailStatInfoBtnClick();

    TabType CurTabType() const { return curTabType; }
    const std::vector<std::shared_ptr<Player::CarriageCache>>& CarriageRows() const {
        return _carriageCaches;
    }
    const std::vector<std::shared_ptr<Player::BeastDemonCache>>& BeastDemonRows() const {
        return _beastDemonCaches;
    }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The tab's cards, their marks and the bag's count, from the carriages and beast demons held now; the
    /// tab and the list's place stay.
    void Redraw() override { RefreshUI(); }

private:
    void Init();
    void OnClickHelp();
    void OnClickOrbStat();
    void OnClickCollection();
    void OnClickSummon();
    void OnClickPromote();
    void OnClickBagExpansion();
    void ShowTabs();
    void BuildCarriageRows();
    void BuildBeastDemonRows();
    void RefreshBagCount();

    void OnUpdateCarriage(int index, ViewCarriageSlot& card);
    void OnUpdateBeastDemon(int index, ViewBeastDemonSlot& card);
    void OnClickBeastDemon(int index, ViewBeastDemonSlot& card);
    int CarriageCount() const { return static_cast<int>(_carriageCaches.size()); }
    int BeastDemonCount() const { return static_cast<int>(_beastDemonCaches.size()); }

    std::vector<Ref<UITabButton>> _uITabButtons;
    std::vector<Ref<Node>> _uITabLock;
    Ref<UIReuseScrollView> _carriageListView;
    Ref<UIReuseScrollView> _beastDemonListView;
    Ref<Node> _goEmpty;
    Ref<Node> _buttonOrbStat;
    Ref<Node> _goBeastDemonButtons;
    Ref<Node> _buttonBeastDemonCollection;
    Ref<Node> _buttonBeastDemonSummon;
    Ref<Node> _buttonBeastDemonPromote;
    Ref<Text> _textBagCount;

    TabType curTabType = TabType::CARRIAGE;
    bool _isInitialized = false;
    std::vector<std::shared_ptr<Player::CarriageCache>> _carriageCaches;
    std::vector<std::shared_ptr<Player::BeastDemonCache>> _beastDemonCaches;
};

}  // namespace ember
