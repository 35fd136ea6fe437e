#include "screens/dungeons/DungeonScreens.h"

namespace ember {

void DungeonScreens::OpenSoulTowerDungeonPanel() {}

void DungeonScreens::OpenBossRaidPanel() {}

void DungeonScreens::OpenOrdealDungeonPanel(std::function<void()>) {}

void DungeonScreens::OpenOldDungeonPanel() {}

}  // namespace ember
