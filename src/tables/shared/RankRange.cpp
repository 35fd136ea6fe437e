/*
 * Hands a rank range to Fields; rangeStart 0 with rangeEnd -1 covers every rank.
 */
#include "tables/shared/RankRange.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void RankRange::Describe(Fields& f) {
    f("id", id);
    f("rangeEnd", rangeEnd);
    f("rangeStart", rangeStart);
}

}  // namespace ember::vantel
