/*
 * Passes a cleared stage and the icon's setup on to the time attack popup, if there is one.
 */
#include "player/ports/TimeAttackScreens.h"

#include "player/ports/StageFlow.h"
#include "screens/time_attack/UITimeAttackPopup.h"

namespace ember {

void CheckTimeAttackPopupOnClearStage() {
    if (const Ref<UITimeAttackPopup> popup = UIManagedPanel::Get<UITimeAttackPopup>()) {
        popup->CheckTimeAttackMissionOnClearStage();
    }
}

void TimeAttackScreens::InitTimeAttackIcon() {
    const Ref<UITimeAttackPopup> popup = UIManagedPanel::Get<UITimeAttackPopup>();
    // One value serves as both arguments below, so an active mission brings the red dot with it.
    const bool active = popup && popup->HasActiveTimeAttackMission();
    if (popup) {
        popup->SetActiveIcon(active, active);
    }
}

}  // namespace ember
