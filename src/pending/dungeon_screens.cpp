#include "screens/dungeons/DungeonScreens.h"

namespace ember {

void DungeonScreens::OpenSoulTowerDungeonPanel() {}

void DungeonScreens::OpenBossRaidPanel() {}

}  // namespace ember
