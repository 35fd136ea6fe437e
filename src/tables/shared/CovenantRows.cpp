/*
 * Hands the covenant's settings, gate conditions first, to a `Fields` visitor under their key
 * names.
 */
#include "tables/shared/CovenantRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void CovenantofBloodConstData::Describe(Fields& f) {
    // `Describe` is not virtual and this one hides the base's, so without this call the level and
    // server day would be left out.
    ContentGate::Describe(f);
    f("battleDuration", battleDuration);
    f("battleValidateTime", battleValidateTime);
    f("canSkipTime", canSkipTime);
    f("contractPeriod", contractPeriod);
    f("dailyBattleCount", dailyBattleCount);
    // An entry of -0.1 gives a factor of 0.9.
    f("debuffByCovenantCount", debuffByCovenantCount);
    f("debuffTypes", debuffTypes);
    f("fireCoolTime", fireCoolTime);
    f("log", log);
    f("maxRewardMinutes", maxRewardMinutes);
    f("maxRewardStage", maxRewardStage);
    f("maxSlots", maxSlots);
    f("minRewardMinutes", minRewardMinutes);
    f("questDialogues", questDialogues);
    f("recommendResultCount", recommendResultCount);
    f("recordLoadCount", recordLoadCount);
    f("refreshSeconds", refreshSeconds);
    // A best stage of 300 divided by 100 gives a rate of 3.
    f("rewardDivisionValue", rewardDivisionValue);
    // A share of 0.2 leaves 0.8 of the reward.
    f("rewardPercentage", rewardPercentage);
    f("searchResultCount", searchResultCount);
}

}  // namespace ember::vantel
