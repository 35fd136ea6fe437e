#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Fields.h"

namespace ember {

/// One group of mysteric powers.
struct UserMystericPowerInfo {
    int GroupNo = 0;
    int AcquireCount = 0;
    OrderedMap<int64_t, int> LevelMap;  // By power id.

    void Describe(Fields& f);
};

/// One dark power, and the passive chosen for it.
struct UserDarkPowerInfo {
    int64_t DarkPowerId = 0;
    int SelectedPassiveIndex = 0;

    void Describe(Fields& f);
};

/// What is saved as `DARK_POWER_TAB`.
struct UserDarkPowerSaveData {
    int curEquippedPassiveTabIndex = 0;
    OrderedMap<int, OrderedMap<int64_t, UserDarkPowerInfo>> savedEquippedPassiveMap;  // By tab, then id.

    bool IsValidData() const;

    void Describe(Fields& f);
};

/// One group of potions. A run lasts from one reset to the next.
struct UserPotionGroupInfoData {
    int GroupNo = 0;
    int Upgrade = 0;
    int TotalTryCount = 0;  // Over all runs.
    int TryCount = 0;
    std::vector<int> ResultList;  // The results of this run, drawn beforehand.

    void Describe(Fields& f);
};

/// One kind of food.
struct UserFoodInfoData {
    int64_t Id = 0;
    int Count = 0;
    int Level = 0;

    UserFoodInfoData() = default;
    UserFoodInfoData(int64_t id, int count);

    void Describe(Fields& f);
};

}  // namespace ember
