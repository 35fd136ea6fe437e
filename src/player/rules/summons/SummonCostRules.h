#pragma once

#include "player/rules/Rules.h"
#include "tables/types/SummonType.h"

namespace ember {

/// Whether the player can pay for a summon of `count` draws. The cost is set either way, and is the largest
/// integer for a size that is not sold.
class SummonCostRules : public Rules {
public:
    using Rules::Rules;

    /// With tickets if there are enough, or else with the item that replaces them.
    bool CanGacha(SummonType gachaType, int count, int& costAmount, int& costId) const;

    // These never use tickets, and know no size above 35.
    bool CanGachaDoll(int count, int& cost) const { return CanBuy(SummonType::DOLL, count, cost); }
    bool CanGachaRune(int count, int& cost) const { return CanBuy(SummonType::RUNE, count, cost); }
    bool CanGachaSkill(int count, int& cost) const { return CanBuy(SummonType::SKILL, count, cost); }
    bool CanGachaPhantom(int count, int& cost) const { return CanBuy(SummonType::PHANTOM, count, cost); }
    bool CanGachaMonsterRelationship(int count, int& cost) const {
        return CanBuy(SummonType::MONSTER_RELATIONSHIP, count, cost);
    }

private:
    bool CanBuy(SummonType type, int count, int& cost) const;
};

}  // namespace ember
