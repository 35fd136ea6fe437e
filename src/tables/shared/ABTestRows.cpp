/*
 * Ties each member of an A/B test to its JSON name through one Describe call. The quoted name
 * belongs to the data format: a member can be renamed freely as long as its string stays.
 */
#include "tables/shared/ABTestRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ABTestData::Describe(Fields& f) {
    f("id", id);
    f("defaultKey", defaultKey);
    f("experimentKey", experimentKey);
    f("isWaitUntilCondition", isWaitUntilCondition);
    f("maxServerCreatedMinutes", maxServerCreatedMinutes);
    f("maxStage", maxStage);
    f("maxUserCreatedMinutes", maxUserCreatedMinutes);
    f("maxUserLevel", maxUserLevel);
    // Version bounds are strings, so an empty one leaves them open, where the numeric maximums use
    // 0 or less.
    f("maxVersion", maxVersion);
    f("minServerCreatedMinutes", minServerCreatedMinutes);
    f("minStage", minStage);
    f("minUserCreatedMinutes", minUserCreatedMinutes);
    f("minUserLevel", minUserLevel);
    f("minVersion", minVersion);
    f("startClientVersions", startClientVersions);
    f("tag", tag);
    f("targetLanguages", targetLanguages);
    f("targetServerIds", targetServerIds);
    f("testState", testState);
    f("winnerKey", winnerKey);
}

}  // namespace ember::vantel
