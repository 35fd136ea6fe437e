#include "player/models/new_user_guide/NewUserGuideEvent.h"
#include "player/ports/CharacterModels.h"
#include "player/ports/FeatureModels.h"

// Where the rest of the game reaches the new-user guide event.

namespace ember {

void FeatureModels::InitNewUserGuideEvent() {
    Player::NewUserGuideEvent::Init();
}

void CharacterModels::CreateNewUserGuideEvent() {
    Player::NewUserGuideEvent::CreateEvent();
}

}  // namespace ember
