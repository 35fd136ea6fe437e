#pragma once

#include "engine/base/Decimal.h"

namespace ember {

class PlayerState;
struct ItemInfoData;
struct UserEquipmentInfo;

/// What auto-equip weighs of one piece of equipment, for the character and the boss dolls alike.
struct EquipmentCandidate {
    const UserEquipmentInfo* piece = nullptr;
    const ItemInfoData* row = nullptr;
    Decimal exchangePrice;
    Decimal disassembleReward;
    Decimal craftedValue;
    double power = 0;
    double score = 0;
};

/// Auto-equip looks at no more than this many pieces of one type.
constexpr int MAX_AUTO_EQUIP_CNT = 200;

EquipmentCandidate WeighEquipment(PlayerState& state, const UserEquipmentInfo& piece,
                                  const ItemInfoData& row);

/// Whether the candidate takes the place of the best so far; the first rule that decides, decides, and a
/// candidate that ties on all of them wins.
bool IsBetterEquipment(const EquipmentCandidate& candidate, const EquipmentCandidate& best);

}  // namespace ember
