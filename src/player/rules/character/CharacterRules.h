#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The character's level, experience, stat points and promotion.
class CharacterRules : public Rules {
public:
    using Rules::Rules;

    int GetUserLevel() const;
    int64_t GetPromotion() const;
    void UpdateCharacterBaseStat();
    void UpdatePromotionStat();
};

}  // namespace ember
