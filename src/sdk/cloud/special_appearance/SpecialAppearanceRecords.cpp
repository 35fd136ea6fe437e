#include "sdk/cloud/special_appearance/SpecialAppearanceRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void SpecialAppearanceDto::Describe(Fields& f) {
    f("specialAppearanceId", specialAppearanceId);
    f("count", count);
    f("level", level);
}

}  // namespace ember::vantel
