/*
 * Starts a player at level 1, which UserStatSaveData::IsValidData needs.
 */
#include "player/records/PlayerRecords.h"

namespace ember {

PlayerRecords::PlayerRecords() {
    userStatInfo.Level = 1;
    userStatInfo.AppearanceType = 1;
    phantomGroupData.GachaLevel = 1;
}

}  // namespace ember
