#pragma once

#include <memory>
#include <vector>

#include "player/models/orbs/Orb.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIReuseScrollView;
class ViewOrbSlot;

/// The owned orbs that may go into one orb slot of one companion: the slot's own orb first, then the free
/// orbs of the kinds that the companion does not hold yet, by grade. A tap opens the orb to equip it.
class UIOrbInventoryPopup : public UIManagedPanel {
public:
    using OrbList = Player::OrbList;

    void Open(Player::OrbEquipType orbEquipType, int equipId, int equipIndex, int equipPkId,
              OrbList orbCaches);
    /// Whether the companion holds no orb of that orb's kind.
    bool CheckedEquipOrbType(const Player::OrbCache& orbCache) const;

    const OrbList& Listed() const { return _orbCaches; }

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    /// The orbs that may go into the slot now, in their order; the list keeps its place.
    void Redraw() override;

private:
    /// Draws the list; `resetList` puts it at its top, as an opening does.
    void Draw(bool resetList);
    /// The orbs the target holds, as its cache has them; the list given at opening without one.
    const OrbList& HeldOrbs() const;
    bool IsOnThisSlot(const Player::OrbCache& orb) const;
    void OnUpdateOrb(int index, ViewOrbSlot& slot);
    int OnGetOrbCount() const { return static_cast<int>(_orbCaches.size()); }

    Ref<Node> _textEmpty;
    Ref<UIReuseScrollView> _orbListView;

    Player::OrbEquipType _orbEquipType = Player::OrbEquipType::None;
    int _equipId = -1;
    int _equipIndex = -1;
    int _equipPkId = -1;
    OrbList _equipOrbCaches;
    OrbList _orbCaches;
    bool _isInitialized = false;
};

}  // namespace ember
