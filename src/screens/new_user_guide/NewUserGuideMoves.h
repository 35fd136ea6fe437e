#pragma once

#include "tables/shared/MissionRows.h"

namespace ember {
class UINewUserGuideEventPopup;
}

/// The guide's way from a quest to where it is done, with a finger on the button to press.
namespace ember::NewUserGuideMoves {

/// `MoveContent` of the popup: opens the quest type's screen and points at its button.
void MoveContent(UINewUserGuideEventPopup& popup, vantel::MissionPassMissionType questType);
/// Takes the finger away, if one is shown.
void RemoveFinger();

}  // namespace ember::NewUserGuideMoves
