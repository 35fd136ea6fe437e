#include "screens/ad_remove_package/AdRemovePackageScreens.h"

namespace ember::AdRemovePackageScreens {

void OpenAdRemoveDiscountPopup() {}

}  // namespace ember::AdRemovePackageScreens
