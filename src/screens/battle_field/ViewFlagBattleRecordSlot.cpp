/*
 * Registers the flag battle slot; its behaviour comes from its base templates.
 */
#include "screens/battle_field/ViewFlagBattleRecordSlot.h"

namespace ember {

REGISTER_COMPONENT(ViewFlagBattleRecordSlot);

}  // namespace ember
