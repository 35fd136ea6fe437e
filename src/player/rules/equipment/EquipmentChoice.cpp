/*
 * Decides which of two pieces of equipment is better. WeighEquipment gathers the measures of a
 * piece once, and IsBetterEquipment compares two such candidates, going on to the next measure
 * only when the one before is equal: score, power, grade, then prices, crafted stats and sockets.
 */
#include "player/rules/equipment/EquipmentChoice.h"

#include <cmath>

#include "player/PlayerState.h"
#include "player/records/ItemRecords.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/ItemRows.h"

namespace ember {

namespace {

constexpr double WEIGHT_FACTOR = 9;
constexpr double GRADE_BASE = 10;
constexpr double UPGRADE_FACTOR = 2;

bool HasFewerSockets(const EquipmentCandidate& a, const EquipmentCandidate& best) {
    return a.piece->CraftingStatIdList.size() < best.piece->CraftingStatIdList.size();
}

/// Pieces above the safe upgrade are told apart by their sockets.
bool IsBetterBySockets(const EquipmentCandidate& c, const EquipmentCandidate& best) {
    if (c.craftedValue != best.craftedValue) {
        return c.craftedValue > best.craftedValue;
    }
    // Equal sockets count as better, so a full tie goes to c.
    return !HasFewerSockets(c, best);
}

}  // namespace

EquipmentCandidate WeighEquipment(PlayerState& state, const UserEquipmentInfo& piece,
                                  const ItemInfoData& row) {
    // The candidate points at the piece and its row, so both must outlive it. A weight of 20,
    // grade 3 and upgrade 5 score 9 * 20 + 1,000 + 2 * 5 = 1,190.
    return {.piece = &piece,
            .row = &row,
            .exchangePrice = state.Exchange().GetUserEquipmentExchangePrice(piece.DBKey),
            .disassembleReward = state.Crafting().GetDisassembleEquipmentReward(piece.DBKey),
            .craftedValue = ExchangeRules::GetCraftingStatValue(piece),
            .power = state.Equipment().GetEquipPower(piece.DBKey, piece.Upgrade),
            .score = WEIGHT_FACTOR * row.Weight + std::pow(GRADE_BASE, row.Grade) +
                     UPGRADE_FACTOR * piece.Upgrade};
}

// Comparing a candidate with itself gives true, so this is no strict order and must not be handed
// to std::sort.
bool IsBetterEquipment(const EquipmentCandidate& c, const EquipmentCandidate& best) {
    if (c.score != best.score) {
        return c.score > best.score;
    }
    if (c.power != best.power) {
        return c.power > best.power;
    }
    if (c.row->Grade != best.row->Grade) {
        return c.row->Grade > best.row->Grade;
    }
    if (c.row->Id == best.row->Id) {
        if (c.exchangePrice != best.exchangePrice) {
            return c.exchangePrice > best.exchangePrice;
        }
        const int safe = GameVariables::SafeEquipmentUpgrade;
        if (c.piece->Upgrade > safe || best.piece->Upgrade > safe) {
            return IsBetterBySockets(c, best);
        }
        return c.piece->Upgrade >= best.piece->Upgrade;
    }
    // Between different items, a lower value in either price rules c out. A higher disassemble
    // reward then wins at once, while a higher exchange price alone still leaves the choice to the
    // crafted stats and sockets.
    if (c.disassembleReward < best.disassembleReward || c.exchangePrice < best.exchangePrice) {
        return false;
    }
    if (c.disassembleReward > best.disassembleReward) {
        return true;
    }
    return IsBetterBySockets(c, best);
}

}  // namespace ember
