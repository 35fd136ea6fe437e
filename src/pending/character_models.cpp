/*
 * Creates no guide event and touches no model.
 */
#include "player/ports/CharacterModels.h"

namespace ember::CharacterModels {

void CreateNewUserGuideEvent() {}

}  // namespace ember::CharacterModels
