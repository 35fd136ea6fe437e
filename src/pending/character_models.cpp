#include "player/ports/CharacterModels.h"

namespace ember::CharacterModels {

void CreateAdRemoveEvent() {}

void CreateNewUserGuideEvent() {}

}  // namespace ember::CharacterModels
