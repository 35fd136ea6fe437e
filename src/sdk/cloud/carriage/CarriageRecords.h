#pragma once

#include <optional>
#include <vector>

#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// What the server keeps of this feature for a player, as the load of another player brings it.

namespace ember::vantel {

/// One carriage.
struct CarriageDto {
    int carriageId = 0;
    int count = 0;
    int level = 0;

    void Describe(Fields& f);
};

/// Every carriage that the character holds, and the one it rides.
struct ResponseGetCarriageList : ResponseBase {
    std::vector<CarriageDto> carriages;
    std::optional<CarriageDto> equippedCarriage;

    void Describe(Fields& f);
};

/// The carriage after its upgrade.
struct ResponseUpgradeCarriage : ResponseBase {
    std::optional<CarriageDto> currentCarriage;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
