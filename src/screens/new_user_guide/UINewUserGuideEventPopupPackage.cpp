/*
 * Runs the product page from loading a day's shop to settling a purchase. AsyncSetPackageData
 * reads the shop and, once that succeeds, sets the selected day and shop type that ProductName and
 * RebuildPackageCaches rely on. The list draws its rows from _packageCaches. A tap passes the
 * checks in OnClickProduct, goes through the confirm popup and reaches Purchase, which touches the
 * local count and balance only after the sale went through. Product, shop type and row travel with
 * the tap, so what is bought does not depend on the day then in view.
 */
#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/content_shop/ContentShopProducts.h"
#include "screens/content_shop/UIContentShopPopup.h"
#include "screens/new_user_guide/UINewUserGuideEventPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/store/CommonProductDto.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/GameVariables.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

// The product page: each day sells the products of its own content shop, for red gems mostly, delivered by
// the server into the mailbox.

namespace ember {
namespace {

using Product = Player::ContentShopProductCache;
using namespace ContentShopProducts;

// Day 0 maps to this type and each later day to the next value, so the event's shop types have to
// stay consecutive in the enum.
constexpr int FIRST_SHOP_TYPE = static_cast<int>(vantel::ShopType::NewUserEvent1);
constexpr TextId STEP_LOCK_TEXT{21379};
constexpr TextId REFUSED_TEXT{11375};
constexpr TextId SOLD_OUT_TEXT{10804};
constexpr TextId LEVEL_NEEDED_TEXT{11809};
constexpr TextId PURCHASED_TITLE_TEXT{10356};
constexpr TextId ANALYTICS_EVENT_TEXT{32094};
constexpr float RESULT_DELAY_SECONDS = 0.1F;
constexpr int MIN_UNITS = 1;

/// Held units over the price, within what the limit leaves; a balance past 32 bits is neither cut nor
/// wrapped.
int MaxUnits(const Product& product) {
    // With 250 held, a price of 100 and 1 purchase left, 2 units are affordable but the result is
    // 1.
    const int64_t held = UserInfoManager::Instance().Items().GetItemCount(product.CostKey()).ToInt64();
    // A price of zero yields zero units here instead of a division by zero.
    const int64_t affordable = product.CostValue() == 0 ? 0 : held / product.CostValue();
    const int64_t left = product.MaxPurchaseCount() - Purchased(product);
    // The floor of zero covers a count already past the limit: a limit of 3 with 4 bought leaves
    // -1, which becomes 0.
    return static_cast<int>(std::max<int64_t>(0, std::min(affordable, left)));
}

// Inverse of the mapping in AsyncSetPackageData; the day is zero-based, so texts add 1.
int DayOf(vantel::ShopType shopType) {
    return static_cast<int>(shopType) - FIRST_SHOP_TYPE;
}

}  // namespace

/// A refused read says so and leaves the page and the day in view as they were.
Task<> UINewUserGuideEventPopup::AsyncSetPackageData(int day) {
    const CancellationToken reading = _packageReading.Restart();
    const auto shopType = static_cast<vantel::ShopType>(day + FIRST_SHOP_TYPE);
    bool isHeard = false;
    try {
        // A thrown Error and an unsuccessful answer end up on the same refused path below.
        isHeard = (co_await Player::Shop::AsyncGetContentShopProduct(shopType)).IsSuccess();
    } catch (const Error&) {
        isHeard = false;
    }
    // Tested before the result, so a read that was cancelled while waiting neither shows a notice
    // nor moves the popup to its day.
    if (reading.IsCancellationRequested()) {
        co_return;
    }
    if (!isHeard) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    // Day and shop type are set before the calls below: the rebuild reads the shop type, and the
    // rows take the day into their names.
    _selectDay = day;
    _shopType = shopType;
    ShowTab(EventPage::Package);
    RebuildPackageCaches();
    RefreshUI(true);
}

void UINewUserGuideEventPopup::RebuildPackageCaches() {
    _packageCaches = ActiveProducts(_shopType);
}

int UINewUserGuideEventPopup::OnGetRedGemProductCount() const {
    return static_cast<int>(_packageCaches.size());
}

/// The day's number and the row's in Roman numerals: the third product of the second day reads 2 and III.
std::string UINewUserGuideEventPopup::ProductName(int index, const Product& product) const {
    return Localization::Dev(product.NameLmk(), _selectDay + 1, CommonUI::ToRoman(index + 1));
}

void UINewUserGuideEventPopup::OnUpdateRedGemProduct(int index, UIContentShopProductSlot& slot) {
    // A row outside the cached products is hidden rather than read out of bounds.
    if (index < 0 || static_cast<size_t>(index) >= _packageCaches.size()) {
        slot.SetActive(false);
        return;
    }
    // The click handler keeps its own shared pointer, so the product stays alive after
    // _packageCaches is rebuilt.
    const std::shared_ptr<Product> product = _packageCaches[static_cast<size_t>(index)];
    slot.SetProduct(*product, ProductName(index, *product)).SetOnClick([this, product, index] {
        OnClickProduct(product, index);
    });
}

// The checks run in a fixed order and the first that fails shows its notice and ends the tap, so a
// product that is both sold out and too expensive reports only that it is sold out. The balance is
// checked for a single unit; MaxUnits sets the upper bound for the confirm.
void UINewUserGuideEventPopup::OnClickProduct(std::shared_ptr<Product> product, int position) {
    if (IsSoldOut(*product)) {
        UINoticeManager::ShowDefaultNotice(SOLD_OUT_TEXT);
        return;
    }
    if (IsLevelLocked(*product)) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(LEVEL_NEEDED_TEXT, product->MinLevel()));
        return;
    }
    // One reading of the clock serves both the sale check and the notice, so the text cannot
    // disagree with the decision.
    const DateTime now = TimeManager::ServerTimeKstNow();
    if (!IsOnSale(*product, now)) {
        UINoticeManager::ShowDefaultNotice(CommonUI::OffSaleText(SaleStart(*product), now));
        return;
    }
    if (!product->GetProductViewActive()) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(STEP_LOCK_TEXT, ConditionName(*product)));
        return;
    }
    if (!UserInfoManager::Instance().Items().CheckItemEnough(product->CostKey(), product->CostValue())) {
        CommonUI::ShowLackOfResourceNotice(product->CostKey());
        return;
    }
    const Ref<UIVantelPackageConfirmPopup> confirm = PushPanel<UIVantelPackageConfirmPopup>();
    if (!confirm) {
        return;
    }
    // The confirm buys from the shop that it showed, though another day's products come in under it.
    confirm->SetUI(
        ConfirmationOf(*product, ProductName(position, *product)),
        [this, product, shopType = _shopType, position](int amount) {
            (void)Purchase(product, shopType, position, amount);
        },
        MIN_UNITS, MaxUnits(*product));
}

/// The server sells first; the price is spent here only once it has, and the goods come by mail.
Task<> UINewUserGuideEventPopup::Purchase(std::shared_ptr<Product> product, vantel::ShopType shopType,
                                          int position, int amount) {
    // When the buy fails, nothing local has changed yet: count, balance and red dot all stay as
    // they are.
    if (!co_await AsyncBuy(shopType, product, amount)) {
        co_return;
    }
    if (const Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
        const Delivery delivery = Deliver(*product, amount);
        result->SetItemUI(delivery.rewards, Localization::Dev(PURCHASED_TITLE_TEXT), delivery.message,
                          RESULT_DELAY_SECONDS, true, false);
    }
    // Raised before the rebuild and the refresh, which would otherwise run on the old count.
    product->PurchaseCount += amount;
    // Rebuilds for the shop now in view, which may differ from the shopType bought from if the
    // player changed the day meanwhile.
    RebuildPackageCaches();
    _reuseScrollViewPackage->Refresh(true);

    // Widened before multiplying, since price times amount can exceed 32 bits: 50,000 times 50,000
    // is 2,500,000,000.
    const int64_t spent = int64_t{product->CostValue()} * amount;
    UserInfoManager::Instance().Items().UseItem(product->CostKey(), Decimal(spent),
                                                LogSourceType::newUserEvent);
    // Only purchases paid in gems are logged. The name is built from the Korean texts whatever
    // language the player uses, so one product keeps one event name, and its day comes from the
    // shop bought from, not from _selectDay.
    if (product->CostKey() == GameVariables::GemItemId) {
        const std::string eventName = Format(
            "[{0}]_{1}",
            Localization::GetForceLanguageValue(LocalizationLanguage::Korean, ANALYTICS_EVENT_TEXT),
            Format(Localization::GetForceLanguageValue(LocalizationLanguage::Korean, product->NameLmk()),
                   DayOf(shopType) + 1, CommonUI::ToRoman(position + 1)));
        FirebaseLogger::Instance().LogInAppPurchaseByRedGem(product->Id(), static_cast<int>(spent), amount,
                                                            eventName);
    }
    _mailRedDot->SetActive(true);
}

}  // namespace ember
