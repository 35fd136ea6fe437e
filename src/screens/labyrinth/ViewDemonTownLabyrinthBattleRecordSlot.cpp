/*
 * Registers the battle record slot, whose behaviour comes from its base template.
 */
#include "screens/labyrinth/ViewDemonTownLabyrinthBattleRecordSlot.h"

namespace ember {

REGISTER_COMPONENT(ViewDemonTownLabyrinthBattleRecordSlot);

}  // namespace ember
