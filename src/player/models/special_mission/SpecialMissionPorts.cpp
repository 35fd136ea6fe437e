#include "player/models/special_mission/SpecialMission.h"
#include "player/ports/FeatureModels.h"
#include "player/ports/SpiritBlessing.h"

// Where the rest of the game reaches the special mission model.

namespace ember {

void FeatureModels::InitSpecialMission() {
    Player::SpecialMission::Init();
}

void CreateSpecialMission() {
    Player::SpecialMission::Create();
}

void ShowSpecialMissionPopup() {
    Player::SpecialMission::ShowPopup();
}

}  // namespace ember
