/*
 * Returns at once from a request for the soul tower dungeon panel, opening nothing.
 */
#include "screens/dungeons/DungeonScreens.h"

namespace ember {

void DungeonScreens::OpenSoulTowerDungeonPanel() {}

}  // namespace ember
