#include "player/ports/CharacterModels.h"

namespace ember::CharacterModels {

void CreateAdRemoveEvent() {}

void CreateNewUserGuideEvent() {}

double GetVipBuffValue(StatType) {
    return 0;
}

}  // namespace ember::CharacterModels
