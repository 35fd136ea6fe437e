#pragma once

#include <optional>
#include <vector>

#include "sdk/cloud/DemonGrowthRecords.h"
#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// What the server keeps of the wings and the demon wing, as the wing list, the integrated load and the load
// of another player bring it.

namespace ember::vantel {

/// One wing.
struct WingDto {
    int wingId = 0;
    int count = 0;
    int level = 0;

    void Describe(Fields& f);
};

/// The demon wing, which grows the wings.
struct DemonWingDto : DemonGrowthDto {
    DemonWingDto() = default;
    /// Only the grade and the level, which is all that the stat rules read.
    DemonWingDto(int grade, int level) : DemonGrowthDto{.grade = grade, .level = level} {}
};

/// Every wing that the character owns, the one it wears and the one whose look it shows.
struct ResponseGetWingList : ResponseBase {
    std::vector<WingDto> wings;
    std::optional<WingDto> equippedWing;
    /// A `wingId` below -1 shows the equipped wing's own look.
    std::optional<WingDto> equippedLookWing;

    void Describe(Fields& f);
};

/// The wing after its upgrade.
struct ResponseUpgradeWing : ResponseBase {
    std::optional<WingDto> currentWing;

    void Describe(Fields& f);
};

struct ResponseGetDemonWing : ResponseBase {
    std::optional<DemonWingDto> demonWing;

    void Describe(Fields& f);
};

/// The demon wing after an investment, and the wing that its level granted, if any.
struct ResponseApplyDemonWing : ResponseBase {
    std::optional<DemonWingDto> currentDemonWing;
    std::optional<WingDto> rewardedWing;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
