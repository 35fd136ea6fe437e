#pragma once

#include <memory>
#include <vector>

#include "engine/async/Ref.h"

namespace ember {

namespace Player {
class OrbCache;
enum class OrbEquipType;
using OrbList = std::vector<std::shared_ptr<OrbCache>>;
}  // namespace Player

class ViewOrbSetIcon;
class ViewOrbSlot;

/// The orb sockets of a companion and the icons of their sets, as its info popup draws them.
namespace OrbSockets {

/// The companion whose sockets are drawn: its kind and id, and for a beast demon its instance, by which its
/// orbs are found; other kinds pass `NO_INSTANCE`.
struct Holder {
    static constexpr int NO_INSTANCE = -1;

    Player::OrbEquipType type;
    int id = 0;
    int pkId = NO_INSTANCE;
};

/// Socket i is open below `orbCount`. An orb shows only on a companion that is `owned`, whose open sockets
/// open the equip picker for their place; the others do nothing.
void Show(const std::vector<Ref<ViewOrbSlot>>& views, const Holder& holder, int orbCount, bool owned);

/// One icon for each set among `equipOrbs`, in their order, orbs of no set left out, as far as there are
/// icons; none when not `owned`.
void ShowSetIcons(const std::vector<Ref<ViewOrbSetIcon>>& icons, const Player::OrbList& equipOrbs,
                  bool owned);

}  // namespace OrbSockets

}  // namespace ember
