#include "player/ports/FeatureModels.h"

namespace ember::FeatureModels {

std::optional<PresetTabs> EquippedPresetTabs() {
    return std::nullopt;
}

void InitSpecialMission() {}

void InitLuckyPig() {}

void InitStarterPackage() {}

void InitAdRemovePackage() {}

void InitNewUserGuideEvent() {}

void InitMissionPassMission() {}

void OpenLuckyPig() {}

void CheckInstantPackageIcon() {}

}  // namespace ember::FeatureModels
