#include "player/models/ad_remove_package/AdRemovePackage.h"
#include "player/models/starter_package/StarterPackage.h"
#include "player/ports/CharacterModels.h"
#include "player/ports/FeatureModels.h"
#include "player/ports/SpiritBlessing.h"

// Where the start of play, the training's end and the user level reach the two package models.

namespace ember {

void FeatureModels::InitStarterPackage() {
    Player::StarterPackage::Init();
}

void FeatureModels::InitAdRemovePackage() {
    Player::AdRemovePackage::Init();
}

void CharacterModels::CreateAdRemoveEvent() {
    Player::AdRemovePackage::CreateEvent();
}

void CreateStarterPackageEvent() {
    Player::StarterPackage::CreateEvent();
}

}  // namespace ember
