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
    if (!UIManagedPanel::Get<UISpecialMissionPopup>()) {
        return false;
    }
    PushPanel<UISpecialMissionPopup>();
    return true;
}

void BattleHud::ShowSpeicalMissionPopUp() {
    Player::SpecialMission::ShowPopup();
}

}  // namespace ember
