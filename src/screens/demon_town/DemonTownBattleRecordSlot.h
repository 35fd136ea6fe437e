#pragma once

#include "screens/arena/BattleRecordSlot.h"

namespace ember {

/// What a fight of the town's records shows of its two sides, left and right: names, the winner's mark, the
/// debuffs each carried, the hit points each had left, the portraits and how long ago it ended. The
/// invasion's and the labyrinth's slots add their own on top; the setters chain and return the slot itself.
template <class Self>
class DemonTownBattleRecordSlot : public WoundedBattleRecordSlot<Self, BattleRecordSlot<Self>> {};

}  // namespace ember
