#pragma once

#include "tables/shared/CompanionRows.h"
#include "tables/shared/ContentGate.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// When special appearances open.
struct SpecialAppearanceConstData : ContentGate {};

/// A look that gives stat effects for being owned.
struct SpecialAppearanceData : CollectibleData {
    int appearanceType = 0;
    bool isSpecialAppearance = false;

    void Describe(Fields& f);
};

/// One level of a special appearance.
struct SpecialAppearanceUpgradeData : CollectibleUpgradeData {
    int appearanceId = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
