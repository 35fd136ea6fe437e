#include "player/ports/FeatureModels.h"

namespace ember::FeatureModels {

void InitLuckyPig() {}

void InitNewUserGuideEvent() {}

void OpenLuckyPig() {}

void CreateLuckyPig() {}

void CheckInstantPackageIcon() {}

}  // namespace ember::FeatureModels
