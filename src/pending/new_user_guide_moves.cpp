/*
 * Leaves the guide popup where it is for every quest type, and has no finger pointer to take away.
 */
#include "screens/new_user_guide/NewUserGuideMoves.h"

namespace ember::NewUserGuideMoves {

void MoveContent(UINewUserGuideEventPopup& /*popup*/, vantel::MissionPassMissionType /*questType*/) {}

void RemoveFinger() {}

}  // namespace ember::NewUserGuideMoves
