/*
 * Gives a Fields object the members of the carriage types, each starting with its base type's
 * members and then adding its own.
 */
#include "tables/shared/CarriageRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void CarriageConstData::Describe(Fields& f) {
    ContentGate::Describe(f);
    f("notiGrade", notiGrade);
    f("notiMentionMemberIds", notiMentionMemberIds);
}

void CarriageData::Describe(Fields& f) {
    CollectibleData::Describe(f);
    f("isLock", isLock);
    f("orbCount", orbCount);
}

void CarriageUpgradeData::Describe(Fields& f) {
    // This call in turn runs CollectibleUpgradeData::Describe, so id and level arrive from two
    // layers down.
    CompanionUpgradeData::Describe(f);
    f("carriageId", carriageId);
    f("carriageSkillId", carriageSkillId);
}

}  // namespace ember::vantel
