/*
 * Passes calls on to the special mission popup, looking it up afresh for each call and doing
 * nothing, or answering false, when there is none. The battle HUD's call goes to the mission's
 * model instead.
 */
#include "player/ports/SpecialMissionScreens.h"

#include "battle/ports/BattleHud.h"
#include "player/models/special_mission/SpecialMission.h"
#include "screens/special_mission/UISpecialMissionPopup.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void SpecialMissionScreens::SetActiveIcon(bool active, bool needRedDot) {
    if (const Ref<UISpecialMissionPopup> popup = UIManagedPanel::Get<UISpecialMissionPopup>()) {
        popup->SetActiveIcon(active, needRedDot);
    }
}

bool SpecialMissionScreens::PushSpecialMissionPopup() {
    // True means that the popup was found and its push asked for, not that it opened: its OnReady
    // may still call the opening off.
    if (!UIManagedPanel::Get<UISpecialMissionPopup>()) {
        return false;
    }
    PushPanel<UISpecialMissionPopup>();
    return true;
}

bool SpecialMissionScreens::IsPopupInView() {
    const Ref<UISpecialMissionPopup> popup = UIManagedPanel::Get<UISpecialMissionPopup>();
    return popup && popup->GetNode().ActiveInHierarchy();
}

void SpecialMissionScreens::SayRefused() {
    if (const Ref<UISpecialMissionPopup> popup = UIManagedPanel::Get<UISpecialMissionPopup>()) {
        popup->OnRefused();
    }
}

void BattleHud::ShowSpeicalMissionPopUp() {
    Player::SpecialMission::ShowPopup();
}

}  // namespace ember
