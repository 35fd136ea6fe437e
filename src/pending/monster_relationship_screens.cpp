/*
 * Reports no monster relationship panel, and the show call keeps to that by doing nothing.
 */
#include "screens/monster_relationships/MonsterRelationshipScreens.h"

namespace ember::MonsterRelationshipScreens {

bool HasMonsterRelationshipPanel() {
    return false;
}

void ShowMonsterRelationshipPanel() {}

}  // namespace ember::MonsterRelationshipScreens
