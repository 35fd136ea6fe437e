#include "sdk/cloud/soul/SoulRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void SoulDto::Describe(Fields& f) {
    f("soulId", soulId);
    f("count", count);
    f("level", level);
    f("expeditionExp", expeditionExp);
    f("expeditionLevel", expeditionLevel);
}

}  // namespace ember::vantel
