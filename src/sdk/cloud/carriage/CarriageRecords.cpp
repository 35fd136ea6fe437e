#include "sdk/cloud/carriage/CarriageRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void CarriageDto::Describe(Fields& f) {
    f("carriageId", carriageId);
    f("count", count);
    f("level", level);
}

}  // namespace ember::vantel
