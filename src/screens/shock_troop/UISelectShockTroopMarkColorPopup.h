#pragma once

#include "player/models/shock_troop/ShockTroop.h"
#include "screens/guild/MarkColorPopup.h"

namespace ember {

/// The troop's marks: those the troop panel holds, else the tables'.
using ShockTroopMarkColorSource = MarkColorSource<Player::ShockTroop::MarkMap>;

/// The colour picker of one layer of the troop mark editor: see `MarkColorPopup`.
class UISelectShockTroopMarkColorPopup : public MarkColorPopup<ShockTroopMarkColorSource> {};

}  // namespace ember
