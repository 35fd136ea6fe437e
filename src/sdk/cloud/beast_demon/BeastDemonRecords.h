#pragma once

#include "engine/json/JsonValue.h"

namespace ember {
class Fields;
}

// What the server keeps of this feature for a player, as the load of another player brings it.

namespace ember::vantel {

/// One beast demon. Its awakening slots stay JSON until their feature reads them.
struct BeastDemonDto {
    int pkId = 0;
    int beastDemonId = 0;
    int beastDemonType = 0;
    int count = 0;
    int grade = 0;
    int starGrade = 0;
    bool isEquipped = false;
    int replaceCount = 0;
    JsonValue awakeningAbilitySlot;

    void Describe(Fields& f);
};

/// One collection of beast demons.
struct BeastDemonawCollectionDto {
    int collectionId = 0;
    bool isCleared = false;
    bool isEnrolled = false;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
