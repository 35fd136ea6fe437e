#pragma once

#include "screens/demon_town/DemonTownBattleRecordSlot.h"

namespace ember {

/// One gate fight of the labyrinth: the attacker on the left, the defender on the right, with their names,
/// who won, the debuffs each carried, the hit points each had left and how long ago it ended.
class ViewDemonTownLabyrinthBattleRecordSlot
    : public DemonTownBattleRecordSlot<ViewDemonTownLabyrinthBattleRecordSlot> {};

}  // namespace ember
