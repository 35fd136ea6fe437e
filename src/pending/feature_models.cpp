/*
 * Returns straight away from the instant package icon check, leaving any icon as it is.
 */
#include "player/ports/FeatureModels.h"

namespace ember::FeatureModels {

void CheckInstantPackageIcon() {}

}  // namespace ember::FeatureModels
