#pragma once

#include <optional>
#include <vector>

#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// What the server keeps of this feature for a player, as the load of another player brings it.

namespace ember::vantel {

/// One special appearance.
struct SpecialAppearanceDto {
    int specialAppearanceId = 0;
    int count = 0;
    int level = 0;

    void Describe(Fields& f);
};

/// The looks that the player holds.
struct ResponseGetSpecialAppearanceList : ResponseBase {
    std::vector<SpecialAppearanceDto> specialAppearances;

    void Describe(Fields& f);
};

/// The look after one more level.
struct ResponseUpgradeSpecialAppearance : ResponseBase {
    std::optional<SpecialAppearanceDto> currentSpecialAppearance;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
