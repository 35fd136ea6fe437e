#include "engine/json/JsonValue.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/Laboratory.h"
#include "player/models/demon_town/MagicLab.h"
#include "player/models/demon_town/Mine.h"
#include "player/ports/LoginModels.h"

// What the login asks of the demon town's models. A record that the load lacks reads as a new town's.

namespace ember {

void LoginModels::InitDemonTown(const JsonValue& demonTown) {
    Player::DemonTown::Init(demonTown.As<std::optional<vantel::ResponseGetMyDemonTown>>().value_or(
        vantel::ResponseGetMyDemonTown{}));
}

void LoginModels::InitMine(const JsonValue& mining) {
    Player::Mine::Init(mining.As<std::optional<vantel::ResponseGetDemonTownBuildingMine>>());
}

void LoginModels::InitLaboratory(const JsonValue& laboratory) {
    Player::Laboratory::Init(
        laboratory.As<std::optional<vantel::ResponseGetDemonTownBuildingLaboratory>>().value_or(
            vantel::ResponseGetDemonTownBuildingLaboratory{}));
}

void LoginModels::InitMagicLab(const JsonValue& golem) {
    Player::MagicLab::Init(golem.As<std::optional<vantel::ResponseDemonTownMagicLabGolem>>().value_or(
        vantel::ResponseDemonTownMagicLabGolem{}));
}

}  // namespace ember
