/*
 * Keys the members of two picture row types for a Fields object: one row holds a single language's
 * picture, the other a list across languages.
 */
#include "tables/shared/ChanceImageRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void SummonChanceViewData::Describe(Fields& f) {
    f("imgUrl", imgUrl);
    f("index", index);
    f("language", language);
}

void IngameChanceImageData::Describe(Fields& f) {
    f("id", id);
    f("groupId", groupId);
    f("groupIndex", groupIndex);
    f("localizedImageUrls", localizedImageUrls);
    f("memo", memo);
}

}  // namespace ember::vantel
