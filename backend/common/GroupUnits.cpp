/*
 * Builds the record of a group that the game reads from its database row, with the two member
 * counts passed in by the caller.
 */
#include "backend/common/GroupUnits.h"

#include "backend/common/ReadableTexts.h"
#include "backend/framework/Database.h"

namespace ember::backend::GroupUnits {

// The cleaning is done at each read and leaves the row as it was, so code that reads the `notice`
// column directly gets the uncleaned text.
std::string StoredNotice(const Row& group) {
    return ReadableTexts::Lines(group.Text("notice"));
}

vantel::GroupUnitDto Of(const Row& group, int maxMemberCount, int currentMemberCount) {
    return {.id = group.Int("id"),
            .languageDivisionServerId = group.Int("server"),
            .joinType = group.Int("join_type"),
            .name = group.Text("name"),
            .hostCharacterId = group.Int("host"),
            .maxMemberCount = maxMemberCount,
            .currentMemberCount = currentMemberCount,
            .exp = group.Int("exp"),
            .notice = StoredNotice(group),
            .createdTime = group.IsoTime("created"),
            .updatedTime = group.IsoTime("updated")};
}

}  // namespace ember::backend::GroupUnits
