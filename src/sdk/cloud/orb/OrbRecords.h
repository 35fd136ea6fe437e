#pragma once

#include <vector>

#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// What the server keeps of the player's orbs, as the orb list, the integrated load and the load of another
// player bring it, and what its orb calls answer.

namespace ember::vantel {

/// One orb, and where it is set.
struct OrdDto {
    int orbPkId = 0;
    int equippedObjectType = 0;
    int equippedObjectId = 0;
    int equippedObjectPkId = 0;
    int equippedPositionIndex = 0;
    int setEffectId = 0;
    int grade = 0;
    bool isLocked = false;
    bool isEquipped = false;
    int orbId = 0;
    int enchantLevel = 0;
    int enchantableCount = 0;
    int exchangeableCount = 0;
    int craftedEquippedEffectId = 0;
    int craftedUnequippedEffectId = 0;

    void Describe(Fields& f);
};

/// Every orb that the character owns, in the server's order.
struct ResponseGetOrbList : ResponseBase {
    std::vector<OrdDto> orbList;

    void Describe(Fields& f);
};

/// One orb's enchant try.
struct EnchantResults {
    int orbPkId = 0;
    bool isSuccess = false;

    void Describe(Fields& f);
};

/// One entry per orb sent.
struct ResponseOrbEnchant : ResponseBase {
    std::vector<EnchantResults> enchantResult;

    void Describe(Fields& f);
};

/// The orb's lock after the change.
struct ResponseOrbLock : ResponseBase {
    bool lockState = false;

    void Describe(Fields& f);
};

/// One orb's new crafted effects.
struct CraftingResults {
    bool isSuccess = false;
    int orbPkId = 0;
    int craftedEquippedEffectId = 0;
    int craftedUnequippedEffectId = 0;

    void Describe(Fields& f);
};

/// One entry per orb sent.
struct ResponseOrbCrafting : ResponseBase {
    std::vector<CraftingResults> craftingResult;

    void Describe(Fields& f);
};

/// The orb after the scroll took effect.
struct ResponseUseOrbScroll : ResponseBase {
    OrdDto scrollResult;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
