#include "sdk/cloud/ego/EgoRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void EgoDto::Describe(Fields& f) {
    f("egoId", egoId);
    f("count", count);
    f("level", level);
}

}  // namespace ember::vantel
