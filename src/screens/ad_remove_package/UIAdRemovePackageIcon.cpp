/*
 * Shows the running discount on the game panel and opens its popup on a press. SetActiveIcon is
 * the one way to show it here; Redraw only ever hides it, and the countdown comes from the
 * timed-offer base.
 */
#include "screens/ad_remove_package/UIAdRemovePackageIcon.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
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
    // Without a package row the discount text keeps what it had, and the icon is still shown with
    // the time left. A worth of 30 goes into the text as "30%".
    if (const vantel::AdRemovePackageData* row = AdRemovePackage::GetPackageData()) {
        _textDiscount->SetText(Localization::Dev(DISCOUNT_TEXT, Format(PERCENT_FORMAT, row->worthValue)));
    }
    ShowIcon(needRedDot, AdRemovePackage::GetRemainTime());
}

void UIAdRemovePackageIcon::OnClickIcon() {
    if (Ref<UIAdRemoveDiscountPopup> popup = PushPanel<UIAdRemoveDiscountPopup>()) {
        popup->SetUI();
    }
}

// An icon already hidden is left alone, so the event is asked about only while there is something
// to hide.
void UIAdRemovePackageIcon::Redraw() {
    if (IsActive() && !AdRemovePackage::IsActiveEvent()) {
        SetActive(false);
    }
}

bool UIAdRemovePackageIcon::IsOfferOver() const {
    return AdRemovePackage::IsEventEnd();
}

}  // namespace ember
