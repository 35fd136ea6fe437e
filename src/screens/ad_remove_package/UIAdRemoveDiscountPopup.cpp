/*
 * Sells the ad pass at a discount, for in-game currency or through the app store. SetUI takes the
 * package row and starts the countdown; Redraw then paints what depends on that row and on the
 * player's balance. HoldsPrice picks the route both for the price shown and for the press on
 * purchase. The currency route grants the pass itself, while the store route leaves that to the
 * store's own grant; both close the popup and end in SettleOffer.
 */
#include "screens/ad_remove_package/UIAdRemoveDiscountPopup.h"

#include <memory>
#include <string>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Callback.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/ad_remove_package/AdRemovePackage.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/passes/PassRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/passes/ViewSeasonPassListSlot.h"
#include "services/analytics/SingularEventManager.h"
#include "services/store/QXIAPManager.h"
#include "session/save/LocalSaveDataType.h"
#include "tables/GameVariables.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/Icons.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

namespace AdRemovePackage = Player::AdRemovePackage;
using Player::SeasonPass;
using Player::SeasonPassCache;
using vantel::SeasonPassType;

constexpr TextId REMAIN_TIME_TEXT{31976};
constexpr TextId STICKER_TEXT{31998};
constexpr TextId AD_PASS_BOUGHT_TEXT{10241};
constexpr const char* PERCENT_FORMAT = "{0}%";
constexpr const char* PURCHASE_EVENT = "pu_ad_remove";
constexpr const char* SPEND_TAG_FORMAT = "SEASON_PASS_{0}";
constexpr int ONE_PASS = 1;

/// Null while the passes have no row for it.
const SeasonPassCache* AdPass() {
    // Find gives a pointer to the map's shared pointer, null when the type has no entry. The raw
    // pointer handed back owns nothing, so callers ask again at each use and don't keep it.
    const std::shared_ptr<SeasonPassCache>* pass =
        SeasonPass::SeasonPassByTypeMap->Find(SeasonPassType::AdPass);
    return pass ? pass->get() : nullptr;
}

// The undiscounted price is the pass's; without its row, the offer's own.
int BasePriceAmount(const vantel::AdRemovePackageData& row) {
    const SeasonPassCache* pass = AdPass();
    return pass ? pass->BasePriceCurrencyAmount() : row.priceAmount;
}

// Pairs with BasePriceAmount for the store route: the product whose local price stands as the
// undiscounted one. When the pass has no row both prices come from the offer's product, so they
// read the same.
std::string BaseProductId(const vantel::AdRemovePackageData& row) {
    const SeasonPassCache* pass = AdPass();
    return pass ? pass->BaseProductId() : row.inAppProductId;
}

std::string ColoredText(const std::string& colorKey, const std::string& text) {
    return "<color=" + colorKey + ">" + text + "</color>";
}

}  // namespace

REGISTER_COMPONENT(UIAdRemoveDiscountPopup);

void UIAdRemoveDiscountPopup::Bind(Bindings& b) {
    TimedOfferPopup::Bind(b);
    b("_viewSeasonPassListSlot", _viewSeasonPassListSlot);
}

// The row must be stored before RefreshUI, because the drawing and price methods read it from the
// member. Buttons are bound only once a row is there, and a later call with a new row just
// redraws.
void UIAdRemoveDiscountPopup::SetUI() {
    const vantel::AdRemovePackageData* row = AdRemovePackage::GetPackageData();
    if (!row) {
        return;
    }
    packageData = row;
    BindButtonsOnce();
    RefreshUI();
}

void UIAdRemoveDiscountPopup::OnOfferClosed() {
    AdRemovePackage::UpdateIcon();
}

// The popup stays open at the end, and its purchase still works.
void UIAdRemoveDiscountPopup::OnRemainTimeOver() {
    _textRemainTime->SetText("");
}

// Reads packageData without a check, so callers make sure first that a row is set. It asks for the
// balance at each call, so the answer can change between a redraw and a press.
bool UIAdRemoveDiscountPopup::HoldsPrice() const {
    return UserInfoManager::Instance().Items().CheckItemEnough(packageData->priceId,
                                                               Decimal(packageData->priceAmount));
}

// The full refresh, run from SetUI. The countdown and the title picture are started here and not
// in Redraw, so a repaint after a balance change neither restarts the clock nor loads the picture
// again.
void UIAdRemoveDiscountPopup::RefreshUI() {
    StartRemainTime(REMAIN_TIME_TEXT, AdRemovePackage::GetRemainTime());
    Redraw();
    if (const SeasonPassCache* adPass = AdPass()) {
        _viewSeasonPassListSlot->LoadTitlePicture(adPass->RenewalTitleResName());
    }
}

void UIAdRemoveDiscountPopup::Redraw() {
    // Redraw is also open to the base class, so it can come before SetUI has found a row.
    if (!packageData) {
        return;
    }
    ShowPassEntry();
    // The sticker shows only for a worth above zero: 30 gives "30%" inside the sticker text, and 0
    // hides it.
    ShowSticker(packageData->worthValue > 0,
                Localization::Dev(STICKER_TEXT, Format(PERCENT_FORMAT, packageData->worthValue)));
    ShowPrice();
}

// Fills the pass's list slot as a plain display. Without a pass row the slot is hidden, and the
// rest of the popup still draws, with its prices taken from the offer.
void UIAdRemoveDiscountPopup::ShowPassEntry() {
    const SeasonPassCache* adPass = AdPass();
    _viewSeasonPassListSlot->SetActive(adPass != nullptr);
    if (!adPass) {
        return;
    }
    const SeasonPassCache& pass = *adPass;
    const float worth = packageData->worthValue;
    // The slot is the one the season pass list uses, so the parts that don't belong in an offer
    // are switched off: the reward wrap and the percent sticker. The empty click handler leaves
    // the slot's enter button without an action.
    _viewSeasonPassListSlot->SetTitleText(pass.Name())
        .SetSubTitleText(ColoredText(pass.HaxColorkey(), pass.SubName()))
        .SetDurationText(pass.GetStateText())
        .SetActivePassWrap(true)
        .SetActiveRewarWrap(false)
        .SetActive(true)
        .SetActivePercentSticker(false)
        .SetActiveDiscountSticker(worth > 0)
        .SetTextDiscount(Format(PERCENT_FORMAT, worth))
        .SetOnClickEnter({});
}

void UIAdRemoveDiscountPopup::ShowPrice() {
    // Either way the offer's price goes first and the undiscounted one second. Currency amounts
    // come from the rows, while cash prices are the store's local strings, looked up by product
    // id.
    if (HoldsPrice()) {
        ShowCurrencyPrice(packageData->priceId, Decimal(packageData->priceAmount),
                          Decimal(BasePriceAmount(*packageData)));
        return;
    }
    const QXIAPManager& store = QXIAPManager::Instance();
    ShowCashPrice(store.GetLocalPriceString(packageData->inAppProductId),
                  store.GetLocalPriceString(BaseProductId(*packageData)));
}

// Decides the route anew from the balance at the moment of the press. The currency is preferred,
// and the store is asked only when the player can't pay with it.
void UIAdRemoveDiscountPopup::OnClickPurchase() {
    if (!packageData) {
        return;
    }
    if (HoldsPrice()) {
        PurchaseWithCurrency();
        return;
    }
    BuyInStore(packageData->inAppProductId, [this](bool isSuccess) { OnIapFinished(isSuccess); });
}

// A failed or cancelled purchase leaves the popup open and the offer running, so the player can
// try again. On success no pass is granted here, since a second grant would give it twice.
void UIAdRemoveDiscountPopup::OnIapFinished(bool isSuccess) {
    if (!isSuccess) {
        return;
    }
    SingularEventManager::PurchasePackage(PURCHASE_EVENT);
    OnBackBtnClick();
    // The store's grant has given the pass already, once for the receipt.
    (void)SettleOffer();
}

// The pass comes only once the price is paid; a refused spend leaves the popup as it was.
void UIAdRemoveDiscountPopup::PurchaseWithCurrency() {
    // Shared because two places may release it: the callback after a paid spend, and the end of
    // this method after a refused one. The callback's copy keeps the lock alive if it runs after
    // this method has returned.
    auto lock = std::make_shared<InputLock>();
    SingularEventManager::PurchasePackage(PURCHASE_EVENT);
    const SpendOptions options{.tag = Format(SPEND_TAG_FORMAT, EnumName(SeasonPassType::AdPass)),
                               .callback = Callback(this, [this, lock] {
                                   lock->Release();
                                   // The popup closes before the grant. GrantAdPass and
                                   // SettleOffer are both static, so nothing after this step reads
                                   // the popup's own fields.
                                   OnBackBtnClick();
                                   GrantAdPass();
                                   (void)SettleOffer();
                               })};
    const bool spent = UserInfoManager::Instance().Items().UseItem(
        packageData->priceId, Decimal(packageData->priceAmount), LogSourceType::season_pass, options);
    if (!spent) {
        lock->Release();
    }
}

// Activates the pass, tells the player, books one purchase of the pass's store item and sets the
// ads pass flag. It belongs to the currency route only.
void UIAdRemoveDiscountPopup::GrantAdPass() {
    UserInfoManager& user = UserInfoManager::Instance();
    user.Store().ActivateAdPass();
    UINoticeManager::ShowDefaultNotice(AD_PASS_BOUGHT_TEXT);
    user.Store().BuyStoreItem(GameVariables::AdPassStoreId, ONE_PASS);
    user.Passes().SetAdsPass(true);
}

Task<> UIAdRemoveDiscountPopup::SettleOffer() {
    // Lives in the coroutine's frame, so input stays locked until the upload has finished. Callers
    // drop the returned task and don't wait for it.
    const InputLock lock;
    AdRemovePackage::UpdateIcon();
    co_await UserInfoManager::Instance().CloudSave().SaveDataToServer(LocalSaveDataType::ETC);
}

}  // namespace ember
