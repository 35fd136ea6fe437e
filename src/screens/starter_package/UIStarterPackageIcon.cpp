/*
 * Shows one package on the game panel and opens its popup when tapped. The package id kept by
 * SetActiveIcon is what the tap and the end-of-offer check both use later.
 */
#include "screens/starter_package/UIStarterPackageIcon.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "player/models/starter_package/StarterPackage.h"
#include "screens/starter_package/UIStarterPackagePopup.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

namespace StarterPackage = Player::StarterPackage;
using vantel::StarterPackageData;

}  // namespace

REGISTER_COMPONENT(UIStarterPackageIcon);

void UIStarterPackageIcon::Bind(Bindings& b) {
    UIShortCutBtnBase::Bind(b);
    b("_imageIcon", _imageIcon);
}

void UIStarterPackageIcon::SetActiveIcon(bool active, int packageId, bool needRedDot) {
    // Stored before ShowIcon, so that IsOfferOver already answers for the new package if it is
    // asked from there.
    _packageId = packageId;
    if (active) {
        ShowIcon(needRedDot, StarterPackage::GetRemainTime(_packageId));
    } else {
        SetActive(false);
    }
    // The picture is set for a hidden icon as well; an id with no row keeps the former picture.
    if (const StarterPackageData* row =
            SharedData().starterPackageData.Find(&StarterPackageData::id, packageId)) {
        ResourceManager::SetSprite(_imageIcon, ResourceType::ATLAS_PUBLIC, row->iconResName);
    }
}

void UIStarterPackageIcon::OnClickIcon() {
    if (Ref<UIStarterPackagePopup> popup = PushPanel<UIStarterPackagePopup>()) {
        popup->SetUI(_packageId);
    }
}

bool UIStarterPackageIcon::IsOfferOver() const {
    return StarterPackage::IsEventEnd(_packageId);
}

}  // namespace ember
