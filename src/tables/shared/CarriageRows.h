#pragma once

#include <string>
#include <vector>

#include "tables/shared/CompanionRows.h"
#include "tables/shared/ContentGate.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// When carriages open.
struct CarriageConstData : ContentGate {
    int notiGrade = 0;
    std::vector<std::string> notiMentionMemberIds;

    void Describe(Fields& f);
};

/// A carriage.
struct CarriageData : CollectibleData {
    bool isLock = false;  // left out of every list
    int orbCount = 0;     // orb slots

    void Describe(Fields& f);
};

/// One level of a carriage.
struct CarriageUpgradeData : CompanionUpgradeData {
    int carriageId = 0;
    int carriageSkillId = 0;  // below 0 for none

    void Describe(Fields& f);
};

}  // namespace ember::vantel
