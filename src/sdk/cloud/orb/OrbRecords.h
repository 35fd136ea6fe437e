#pragma once

namespace ember {
class Fields;
}

// What the server keeps of this feature for a player, as the load of another player brings it.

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

}  // namespace ember::vantel
