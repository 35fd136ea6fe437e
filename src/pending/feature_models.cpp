#include "player/ports/FeatureModels.h"

namespace ember::FeatureModels {

void InitNewUserGuideEvent() {}

void CheckInstantPackageIcon() {}

}  // namespace ember::FeatureModels
