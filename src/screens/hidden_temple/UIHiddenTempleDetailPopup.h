#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class AltarCache;
class AltarLevelCache;
}  // namespace Player

class Text;
class UIButton;
class UIReuseScrollView;
class ViewHiddenTempleAltar;
class ViewHiddenTempleEffectSlot;
class ViewHiddenTempleOrbSlot;

/// One altar of the hidden temple: its levels and what each adds, the orbs that the chosen level takes, and
/// the offering of the next level's orbs, which the server takes to raise the altar. Arrows walk the altars
/// of the same page.
class UIHiddenTempleDetailPopup : public UIManagedPanel {
public:
    /// `index` is the altar's place among `altarIds`, its page's altars; `isOpen` pushes the popup.
    void Open(std::shared_ptr<Player::AltarCache> cache, int index, std::vector<int> altarIds, bool isOpen);
    void SetUI();
    void RefreshUI(bool reset);
    void ChangeUI() { RefreshUI(true); }
    void OnClickLeft(int index);
    void OnClickRight(int index);
    void OnClickLevel(int level);
    /// Offers the chosen orbs; the popup is drawn anew whatever the answer.
    Task<> TryUpgradeAsync();

    int SelectLevel() const { return _selectLevel; }
    const std::shared_ptr<Player::AltarCache>& Altar() const { return _currentAltarCache; }

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    /// The altar's level, the levels' effects and the chosen level's orbs; the level chosen, the orbs picked
    /// and the lists' place stay.
    void Redraw() override;

private:
    void Init();
    void DrawAltar();
    void OnClickUpgrade();
    void OnClickArrowLeft() { OnClickLeft(_currentAltarIndex); }
    void OnClickArrowRight() { OnClickRight(_currentAltarIndex); }
    void OnClickOrbInven();
    void ClearSelection();
    int LevelCount() const { return static_cast<int>(_altarLevelCaches.size()); }
    void OnUpdateStatList(int index, ViewHiddenTempleEffectSlot& slot);
    int OnGetStatCount() const { return LevelCount(); }
    void OnUpdateOrbList(int index, ViewHiddenTempleOrbSlot& slot);
    int OnGetOrbCount() const;

    Ref<ViewHiddenTempleAltar> _viewHiddenTempleAltar;
    Ref<Text> _textTitle;
    Ref<UIReuseScrollView> _statListView;
    Ref<UIReuseScrollView> _orbListView;
    Ref<UIButton> _uiButtonLeft;
    Ref<UIButton> _uiButtonRight;

    std::vector<int> _altarIds;
    int _currentAltarIndex = 0;
    std::shared_ptr<Player::AltarCache> _currentAltarCache;
    std::vector<std::shared_ptr<Player::AltarLevelCache>> _altarLevelCaches;
    int _selectLevel = 0;
    std::shared_ptr<Player::AltarLevelCache> _currentAltarLevelCache;
    bool _isLevelUp = false;
    bool _isInitialized = false;
};

}  // namespace ember
