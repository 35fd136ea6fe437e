#include "player/ports/FeatureModels.h"

namespace ember::FeatureModels {

void InitSpecialMission() {}

void InitLuckyPig() {}

void InitStarterPackage() {}

void InitAdRemovePackage() {}

void InitNewUserGuideEvent() {}

void InitMissionPassMission() {}

void OpenLuckyPig() {}

void CreateLuckyPig() {}

void CheckInstantPackageIcon() {}

std::optional<int> CurrencyObtainTypeOf(int64_t) {
    return std::nullopt;
}

}  // namespace ember::FeatureModels
