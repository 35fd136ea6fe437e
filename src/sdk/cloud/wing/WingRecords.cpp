#include "sdk/cloud/wing/WingRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void WingDto::Describe(Fields& f) {
    f("wingId", wingId);
    f("count", count);
    f("level", level);
}

}  // namespace ember::vantel
