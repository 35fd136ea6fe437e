#include "battle/ports/BattleHud.h"
#include "player/ports/WorldBattleFieldScreens.h"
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

}  // namespace ember
