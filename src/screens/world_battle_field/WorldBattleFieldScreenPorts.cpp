#include "battle/ports/BattleHud.h"
#include "engine/scene/Node.h"
#include "player/ports/WorldBattleFieldScreens.h"
#include "screens/battle_field/UISelectBattleFieldPopup.h"
#include "screens/world_battle_field/UIWorldBattleFieldIcon.h"
#include "screens/world_battle_field/UIWorldBattleFieldPanel.h"
#include "screens/world_battle_field/UIWorldBattleFieldRecordListPopup.h"
#include "screens/world_battle_field/WorldBattleFieldScreens.h"
#include "ui/panels/UIPanelStackManager.h"

// What the world battle field's model asks of the screens.

namespace ember {

/// The selection popup decides whether the icon shows.
void WorldBattleFieldScreens::SetUIWorldBattleFieldIcon() {
    BattleHud::SetUIWorldBattleFieldIcon();
}

void WorldBattleFieldScreens::OpenRecordList() {
    PushPanel<UIWorldBattleFieldRecordListPopup>();
}

void WorldBattleFieldScreens::SetActiveIcon(bool active) {
    if (UIWorldBattleFieldIcon* icon = Node::FindComponent<UIWorldBattleFieldIcon>(Inactive::INCLUDE)) {
        icon->SetActiveIcon(active);
    }
}

void BattleHud::OpenWorldBattleFieldPanel(bool isOpen, bool isDetail) {
    if (const Ref<UIWorldBattleFieldPanel> map = UIManagedPanel::Get<UIWorldBattleFieldPanel>()) {
        map->Open(isOpen, isDetail);
    }
}

void BattleHud::SetUIWorldBattleFieldIcon() {
    // The main scene from the title only: a scene without the signed-in player has no icon to set.
    if (!Node::FindComponent<UIWorldBattleFieldIcon>(Inactive::INCLUDE)) {
        return;
    }
    if (const Ref<UISelectBattleFieldPopup> selection = UIManagedPanel::Get<UISelectBattleFieldPopup>()) {
        selection->SetUIWorldBattleFieldIcon();
    }
}

}  // namespace ember
