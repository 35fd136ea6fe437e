#include "backend/common/GroupUnits.h"

#include "backend/framework/Database.h"

namespace ember::backend::GroupUnits {

vantel::GroupUnitDto Of(const Row& group, int maxMemberCount, int currentMemberCount) {
    return {.id = group.Int("id"),
            .languageDivisionServerId = group.Int("server"),
            .joinType = group.Int("join_type"),
            .name = group.Text("name"),
            .hostCharacterId = group.Int("host"),
            .maxMemberCount = maxMemberCount,
            .currentMemberCount = currentMemberCount,
            .exp = group.Int("exp"),
            .notice = group.Text("notice"),
            .createdTime = group.IsoTime("created"),
            .updatedTime = group.IsoTime("updated")};
}

}  // namespace ember::backend::GroupUnits
