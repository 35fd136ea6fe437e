#pragma once

#include <memory>

#include "player/models/orbs/OrbCache.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class AltarLevelCache;
}

class UIReuseScrollView;
class ViewOrbSlot;

/// The free orbs that may be offered in one place of an altar level; a tap opens the orb, whose select button
/// places it.
class UIHiddenTempleOrbInventoryPopup : public UIManagedPanel {
public:
    void Open(std::shared_ptr<Player::AltarLevelCache> altarLevelCache, int selectLevel);

    const Player::OrbList& Listed() const { return _orbCaches; }

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    /// The free orbs that fit the place, as the last list holds them; the list keeps its place.
    void Redraw() override;

private:
    /// `reset` puts the list at its top, as an opening does.
    void ShowList(bool reset);
    /// The altar's requirement at the chosen place for one of its arrays, -1 for any.
    int Wanted(const std::vector<int>& values) const;
    void OnUpdateOrb(int index, ViewOrbSlot& slot);
    int OnGetOrbCount() const { return static_cast<int>(_orbCaches.size()); }

    Ref<Node> _textEmpty;
    Ref<UIReuseScrollView> _orbListView;

    Player::OrbList _orbCaches;
    std::shared_ptr<Player::AltarLevelCache> _currentAltarLevelCache;
    int _selectLevel = 0;
    bool _isInitialized = false;
};

}  // namespace ember
