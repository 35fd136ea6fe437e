#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "tables/shared/ContentGate.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// What a covenant weakens.
NAMED_ENUM(ContentDebuffType,
    Undefined = -1,
    DECREASE_DAMAGE = 0,
    DECREASE_DEFENSE = 1,
);

/// The slots, period, reward and debuffs of the covenant of blood.
struct CovenantofBloodConstData : ContentGate {
    float battleDuration = 0;
    float battleValidateTime = 0;
    float canSkipTime = 0;
    int contractPeriod = 0;
    int dailyBattleCount = 0;
    std::vector<float> debuffByCovenantCount;  // added to a factor of 1
    std::vector<ContentDebuffType> debuffTypes;
    int fireCoolTime = 0;
    double log = 0;
    int maxRewardMinutes = 0;  // accrual cap: once this many minutes have accrued the reward is full
    int maxRewardStage = 0;
    int maxSlots = 0;
    int minRewardMinutes = 0;  // the reward can be received only after this many minutes have accrued
    std::vector<int> questDialogues;
    int recommendResultCount = 0;
    int recordLoadCount = 0;
    int refreshSeconds = 0;         // between two refreshes of the search list
    float rewardDivisionValue = 0;  // the reward rate is the best stage divided by this
    float rewardPercentage = 0;     // share withheld from the reward, 0 to 1
    int searchResultCount = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
