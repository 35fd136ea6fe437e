#pragma once

#include <deque>

#include "engine/base/Random.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "tables/GameVariables.h"
#include "tests/support/PlayerTest.h"

namespace ember {

/// Draws that are given in advance; the last one repeats.
class FixedDraws final : public RandomSource {
public:
    explicit FixedDraws(std::deque<double> draws) : draws(std::move(draws)) {}

    double NextDouble() override {
        const double draw = draws.front();
        if (draws.size() > 1) {
            draws.pop_front();
        }
        return draw;
    }

private:
    std::deque<double> draws;
};

/// A player with the shipped equipment: item 10100 + grade is the weapon of that grade, 10200 + grade the
/// helmet and 10300 + grade the armour.
class EquipmentTest : public PlayerTest {
protected:
    static constexpr int64_t WEAPON_1 = 10101;
    static constexpr int64_t WEAPON_3 = 10103;
    static constexpr int64_t WEAPON_5 = 10105;
    static constexpr int64_t WEAPON_6 = 10106;
    static constexpr int64_t HELMET_1 = 10201;
    static constexpr int64_t GOLD = GameVariables::GoldItemId;

    /// Every draw from now on gives this, between 0 and 1.
    static void DrawAlways(double draw) { Random::SetSource(std::make_unique<FixedDraws>(std::deque{draw})); }
    static void DrawInTurn(std::deque<double> draws) {
        Random::SetSource(std::make_unique<FixedDraws>(draws));
    }

    int64_t AddPiece(int64_t itemId, int upgrade = 0) {
        return state.Equipment().AddEquipment(itemId, upgrade, LogSourceType::store, false)->DBKey;
    }

    UserEquipmentInfo& Piece(int64_t dbKey) { return records.equipmentMap.At(dbKey); }
};

}  // namespace ember
