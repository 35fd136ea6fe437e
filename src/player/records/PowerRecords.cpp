/*
 * Stores the records of mysteric powers, dark powers, potions and food under fixed keys.
 */
#include "player/records/PowerRecords.h"

namespace ember {

void UserMystericPowerInfo::Describe(Fields& f) {
    f("GroupNo", GroupNo);
    f("AcquireCount", AcquireCount);
    f("LevelMap", LevelMap);
}

void UserDarkPowerInfo::Describe(Fields& f) {
    f("DarkPowerId", DarkPowerId);
    f("SelectedPassiveIndex", SelectedPassiveIndex);
}

// A selected tab other than 0 is enough, even with no passives saved; tab 0 with an empty map
// counts as no data.
bool UserDarkPowerSaveData::IsValidData() const {
    return curEquippedPassiveTabIndex != 0 || !savedEquippedPassiveMap.empty();
}

void UserDarkPowerSaveData::Describe(Fields& f) {
    f("EquippedPassiveTabIndex", curEquippedPassiveTabIndex);
    f("EquippedDarkPowerMap", savedEquippedPassiveMap);
}

void UserPotionGroupInfoData::Describe(Fields& f) {
    f("G", GroupNo);
    f("U", Upgrade);
    f("T", TotalTryCount);
    f("C", TryCount);
    f("RL", ResultList);
}

// A food made here starts at level 1, whereas a stored one without "L" loads with the default 0.
UserFoodInfoData::UserFoodInfoData(int64_t id, int count) : Id(id), Count(count), Level(1) {}

void UserFoodInfoData::Describe(Fields& f) {
    f("I", Id);
    f("C", Count);
    f("L", Level);
}

}  // namespace ember
