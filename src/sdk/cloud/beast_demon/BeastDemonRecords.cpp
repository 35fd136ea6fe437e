#include "sdk/cloud/beast_demon/BeastDemonRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void BeastDemonDto::Describe(Fields& f) {
    f("pkId", pkId);
    f("beastDemonId", beastDemonId);
    f("beastDemonType", beastDemonType);
    f("count", count);
    f("grade", grade);
    f("starGrade", starGrade);
    f("isEquipped", isEquipped);
    f("replaceCount", replaceCount);
    f("awakeningAbilitySlot", awakeningAbilitySlot);
}

void BeastDemonawCollectionDto::Describe(Fields& f) {
    f("collectionId", collectionId);
    f("isCleared", isCleared);
    f("isEnrolled", isEnrolled);
}

}  // namespace ember::vantel
