/*
 * Binds one mark layer's two positions to their JSON names.
 */
#include "sdk/cloud/GroupMarkRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void GuildMarkUnitDto::Describe(Fields& f) {
    f("markId", markId);
    f("colorId", colorId);
}

}  // namespace ember::vantel
