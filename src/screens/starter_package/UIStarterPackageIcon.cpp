#include "screens/starter_package/UIStarterPackageIcon.h"

#include "core/resources/ResourceManager.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Routine.h"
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

constexpr double TICK_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(UIStarterPackageIcon);

void UIStarterPackageIcon::Bind(Bindings& b) {
    UIShortCutBtnBase::Bind(b);
    b("_imageIcon", _imageIcon);
}

void UIStarterPackageIcon::SetActiveIcon(bool active, int packageId, bool needRedDot) {
    _packageId = packageId;
    if (active) {
        if (!_hasInitOnce) {
            _hasInitOnce = true;
            SetOnClick(this, &UIStarterPackageIcon::OnClickIcon);
        }
        SetActiveRedDot(needRedDot);
        SetActive(true);
        StartCountdown();
    } else {
        SetActive(false);
    }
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

void UIStarterPackageIcon::StartCountdown() {
    SetLeftTimeText("");
    StartRoutine(_countdownRoutine, CountdownRoutine(StarterPackage::GetRemainTime(_packageId)));
}

// The first step runs as the routine starts, before the text is cleared: the text shows from the second on.
Routine UIStarterPackageIcon::CountdownRoutine(TimeSpan left) {
    const DateTime end = TimeManager::ServerTimeKstNow() + left;
    while (GameExtensions::GetLeftTimeSpan(end) > TimeSpan{}) {
        co_await WaitSeconds(TICK_SECONDS);
        SetLeftTimeText(GameExtensions::GetLeftTimeString(end));
    }
    SetLeftTimeText("");
    if (StarterPackage::IsEventEnd(_packageId)) {
        SetActive(false);
    }
}

}  // namespace ember
