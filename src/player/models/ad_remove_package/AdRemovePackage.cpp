/*
 * Picks the ad-removal product a player sees and runs the timed discount on it. Init turns the A/B
 * variation into the two values kept here, the product id and the discount flag, and until it has
 * run they stand for the ordinary product without a discount. CreateEvent then writes the offer's
 * start, end and on flag into the offer rules, and the other functions work out their answers from
 * those saved times and the server's KST clock.
 */
#include "player/models/ad_remove_package/AdRemovePackage.h"

#include "core/time/TimeManager.h"
#include "engine/base/Resettable.h"
#include "player/UserInfoManager.h"
#include "player/models/ab_test/VantelZovuriManager.h"
#include "player/ports/PackageScreens.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/OfferRules.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ABTestRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/ContentsLockType.h"

namespace ember::Player::AdRemovePackage {
namespace {

using vantel::ABTestVariationKey;
using vantel::AdRemovePackageData;

constexpr int AD_REMOVE_TEST_ID = 7;
constexpr const char* STANDARD_PRODUCT = "zr_adremove";
constexpr const char* PRODUCT_OF_B = "zr_adremove_4400";
constexpr const char* PRODUCT_OF_C = "zr_adremove_3300";

Resettable<std::string> _productId{STANDARD_PRODUCT};
Resettable<bool> _isDiscount{false};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Null when the table has no row for the product. OpenEvent and CreateEvent then do nothing, and
// GetPackageData hands the null on.
const AdRemovePackageData* RowOf(const std::string& productId) {
    return SharedData().adRemovePackageData.Find(&AdRemovePackageData::inAppProductId, productId);
}

/// A discount player whose level has reached the row.
bool IsOffered(const AdRemovePackageData& row) {
    return *_isDiscount && User().Character().GetUserLevel() >= row.minLevel;
}

}  // namespace

const AdRemovePackageData* GetPackageData() {
    // The saved flag stays set after the offer has run out, so the time window is checked as well.
    // Without that check the discounted product would stay in effect for good.
    if (User().Offers().IsAdRemoveDiscountOn() && IsActiveEvent()) {
        return RowOf(*_productId);
    }
    return RowOf(STANDARD_PRODUCT);
}

bool IsActiveEvent() {
    // A player with the ad pass active has no running discount, even inside the saved window.
    if (!User().Contents().CheckContentsActivate(ContentsLockType::ADREMOVE_DISCOUNT_PACKAGE, false) ||
        User().Buffs().IsAdPassActivated()) {
        return false;
    }
    const DateTime now = TimeManager::ServerTimeKstNow();
    const DateTime start = User().Offers().GetAdRemoveDiscountStartTime();
    const DateTime end = User().Offers().GetAdRemoveDiscountEndTime();
    // Both ends count as running. The last test turns down an empty window, as from a duration of
    // 0 minutes, where start and end are the same moment.
    return start <= now && now <= end && start < end;
}

void Init() {
    if (!User().Contents().CheckContentsActivate(ContentsLockType::ADREMOVE_DISCOUNT_PACKAGE, false)) {
        return;
    }
    // Without the manager the key is A, which falls to the default case: ordinary product, no
    // discount.
    const VantelZovuriManager* abTest = VantelZovuriManager::Find();
    const ABTestVariationKey key =
        abTest ? abTest->GetVariationKeyById(AD_REMOVE_TEST_ID) : ABTestVariationKey::A;
    switch (key) {
        case ABTestVariationKey::C:
            *_productId = PRODUCT_OF_C;
            break;
        case ABTestVariationKey::B:
            *_productId = PRODUCT_OF_B;
            break;
        default:
            *_productId = STANDARD_PRODUCT;
            break;
    }
    *_isDiscount = key == ABTestVariationKey::B || key == ABTestVariationKey::C;
    // Brings back the icon of an offer begun in an earlier session. The popup belongs to
    // CreateEvent.
    OpenEvent();
}

void OpenEvent() {
    const AdRemovePackageData* row = RowOf(*_productId);
    if (!row || !IsOffered(*row) || !User().Offers().IsAdRemoveDiscountOn() || !IsActiveEvent()) {
        return;
    }
    AdRemovePackageScreens::SetActiveIcon(true, true);
}

void CreateEvent() {
    const AdRemovePackageData* row = RowOf(*_productId);
    // The flag being on means that the offer was already given, so a later level-up cannot restart
    // its clock.
    if (!row || !IsOffered(*row) || User().Offers().IsAdRemoveDiscountOn()) {
        return;
    }
    OfferRules& offers = User().Offers();
    // Read once for both times, so the window is exactly the row's length: 60 minutes from 12:00
    // end at 13:00.
    const DateTime now = TimeManager::ServerTimeKstNow();
    offers.SetAdRemoveDiscountStartTime(now);
    offers.SetAdRemoveDiscountEndTime(now + TimeSpan::FromMinutes(row->eventDuration));
    offers.SetIsAdRemoveDiscountOn(true);
    if (IsActiveEvent()) {
        OpenEvent();
        AdRemovePackageScreens::OpenAdRemoveDiscountPopup();
    }
}

void UpdateIcon() {
    // At the exact end moment IsActiveEvent still holds while no time is left, so the second test
    // takes the icon away.
    AdRemovePackageScreens::SetActiveIcon(IsActiveEvent() && !IsEventEnd(), false);
}

bool IsEventEnd() {
    return GetRemainTime() == TimeSpan{};
}

TimeSpan GetRemainTime() {
    const TimeSpan left = User().Offers().GetAdRemoveDiscountEndTime() - TimeManager::ServerTimeKstNow();
    // Cut off at zero, which lets IsEventEnd test for equality.
    return left < TimeSpan{} ? TimeSpan{} : left;
}

}  // namespace ember::Player::AdRemovePackage
