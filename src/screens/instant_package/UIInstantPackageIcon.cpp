#include "screens/instant_package/UIInstantPackageIcon.h"

namespace ember {

REGISTER_COMPONENT(UIInstantPackageIcon);

}  // namespace ember
