#include "player/ports/FeatureModels.h"

namespace ember::FeatureModels {

void InitStarterPackage() {}

void InitAdRemovePackage() {}

void InitNewUserGuideEvent() {}

void CheckInstantPackageIcon() {}

}  // namespace ember::FeatureModels
