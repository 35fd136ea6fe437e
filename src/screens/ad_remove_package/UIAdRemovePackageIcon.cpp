#include "screens/ad_remove_package/UIAdRemovePackageIcon.h"

#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/ad_remove_package/AdRemovePackage.h"
#include "screens/ad_remove_package/UIAdRemoveDiscountPopup.h"
#include "tables/shared/ShopRows.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

namespace AdRemovePackage = Player::AdRemovePackage;

constexpr TextId DISCOUNT_TEXT{32117};
constexpr const char* PERCENT_FORMAT = "{0}%";
constexpr double TICK_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(UIAdRemovePackageIcon);

void UIAdRemovePackageIcon::Bind(Bindings& b) {
    UIShortCutBtnBase::Bind(b);
    b.Optional("_imageIcon", _imageIcon);
    b("_textDiscount", _textDiscount);
}

void UIAdRemovePackageIcon::SetActiveIcon(bool active, bool needRedDot) {
    if (!active) {
        SetActive(false);
        return;
    }
    if (const vantel::AdRemovePackageData* row = AdRemovePackage::GetPackageData()) {
        _textDiscount->SetText(Localization::Dev(DISCOUNT_TEXT, Format(PERCENT_FORMAT, row->worthValue)));
    }
    if (!_hasInitOnce) {
        _hasInitOnce = true;
        SetOnClick(this, &UIAdRemovePackageIcon::OnClickIcon);
    }
    SetActiveRedDot(needRedDot);
    SetActive(true);
    StartCountdown();
}

void UIAdRemovePackageIcon::OnClickIcon() {
    if (Ref<UIAdRemoveDiscountPopup> popup = PushPanel<UIAdRemoveDiscountPopup>()) {
        popup->SetUI();
    }
}

void UIAdRemovePackageIcon::StartCountdown() {
    RestartRoutine(_countdownRoutine, CountdownRoutine(AdRemovePackage::GetRemainTime()));
    SetLeftTimeText("");
}

// The first step runs as the routine starts, before the text is cleared: the text shows from the second on.
Routine UIAdRemovePackageIcon::CountdownRoutine(TimeSpan left) {
    const DateTime end = TimeManager::ServerTimeKstNow() + left;
    while (GameExtensions::GetLeftTimeSpan(end) > TimeSpan{}) {
        SetLeftTimeText(GameExtensions::GetLeftTimeString(end));
        co_await WaitSeconds(TICK_SECONDS);
    }
    SetLeftTimeText("");
    if (AdRemovePackage::IsEventEnd()) {
        SetActive(false);
    }
}

}  // namespace ember
