/*
 * Draws one starter package, sells it for currency or through the store, and then leads on to the
 * next one. SetUI must find the package's row before anything is drawn or bought. Both ways of
 * paying meet in OnPurchased, which closes the popup and starts a follow-up that does not depend
 * on it. PaysWithCurrency is asked again at the tap, so the route follows what the player holds
 * then, not what was held at the last draw.
 */
#include "screens/starter_package/UIStarterPackagePopup.h"

#include <string>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Callback.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/PlayerState.h"
#include "player/UserInfoManager.h"
#include "player/models/starter_package/StarterPackage.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "sdk/cloud/currency/CurrencyRecords.h"
#include "services/analytics/SingularEventManager.h"
#include "services/store/QXIAPManager.h"
#include "session/save/LocalSaveDataType.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

namespace StarterPackage = Player::StarterPackage;
using vantel::StarterPackageData;

constexpr TextId REMAIN_TIME_TEXT{952104};
constexpr TextId NO_TIME_TEXT{10605};
constexpr TextId CONFIRM_TEXT{22361};
constexpr TextId GOODS_ARRIVED_TEXT{9682};
constexpr TextId REFUSED_TEXT{11375};
constexpr const char* PERCENT_FORMAT = "{0}%";
constexpr const char* PURCHASE_EVENT = "pu_starter_package";
constexpr double REOPEN_DELAY_SECONDS = 1;
constexpr float PERCENT = 100;

bool Holds(int itemId, int amount) {
    return UserInfoManager::Instance().Items().CheckItemEnough(itemId, Decimal(amount));
}

// The worth is a percentage of the price: a price of 500 with a worth of 300 gives 500 * 300 / 100
// = 1500.
Decimal WorthOf(Decimal price, float worthValue) {
    return price * Decimal(worthValue) / Decimal(PERCENT);
}

}  // namespace

REGISTER_COMPONENT(UIStarterPackagePopup);

void UIStarterPackagePopup::Bind(Bindings& b) {
    TimedOfferPopup::Bind(b);
    b("_textTitle", _textTitle);
    b("_textDesc", _textDesc);
    b("_textSubTitle", _textSubTitle);
    b("_imagePackage", _imagePackage);
    b("_rewardSlots", _rewardSlots);
}

void UIStarterPackagePopup::SetUI(int packageId) {
    // Runs before the row is looked up, so it happens even for an id that has no row.
    StarterPackage::CheckEventRedDot(packageId);
    const StarterPackageData* row = SharedData().starterPackageData.Find(&StarterPackageData::id, packageId);
    if (!row) {
        return;
    }
    packageData = row;
    // SetUI may be called again on the same popup, while the buttons need binding only once.
    BindButtonsOnce();
    RefreshUI();
}

void UIStarterPackagePopup::OnOfferClosed() {
    StarterPackage::UpdateIcon();
}

// The text is set to its no-time wording first, since the countdown has nothing left to show; the
// popup then closes by the same path as its back button.
void UIStarterPackagePopup::OnRemainTimeOver() {
    _textRemainTime->SetText(Localization::Dev(REMAIN_TIME_TEXT, Localization::Dev(NO_TIME_TEXT)));
    OnBackBtnClick();
}

void UIStarterPackagePopup::RefreshUI() {
    // The countdown starts here and not in Redraw, so a redraw after the currency changes leaves
    // the running time alone.
    StartRemainTime(REMAIN_TIME_TEXT, StarterPackage::GetRemainTime(packageData->id));
    Redraw();
}

void UIStarterPackagePopup::Redraw() {
    // A redraw can be asked for while no package has been found yet.
    if (!packageData) {
        return;
    }
    const StarterPackageData& row = *packageData;
    _textTitle->SetText(Localization::Dev(row.nameLmk));
    _textSubTitle->SetText(Localization::Dev(row.subTitleLmk));
    _textDesc->SetText(Localization::Dev(row.descLmk));
    ResourceManager::SetSprite(_imagePackage, ResourceType::ATLAS_PUBLIC, row.resName);
    ShowSticker(row.worthValue > 0, Format(PERCENT_FORMAT, row.worthValue));
    ShowRewards();
    ShowPrice();
}

void UIStarterPackagePopup::ShowRewards() {
    const std::vector<vantel::MailBundleDto> rewards =
        GameExtensions::GetMailBundleDtoArrayById(packageData->rewardMailBundleId);
    // Slots and rewards are matched by index: with five slots and three rewards, slots 3 and 4 are
    // hidden. Rewards beyond the last slot are not drawn.
    for (size_t i = 0; i < _rewardSlots.size(); ++i) {
        const bool shown = i < rewards.size();
        _rewardSlots[i]->GetNode().SetActive(shown);
        if (!shown) {
            continue;
        }
        // A copy, because the tap handler below captures it and outlives the rewards vector of
        // this call.
        const vantel::MailBundleDto reward = rewards[i];
        _rewardSlots[i]->SetUI(
            reward.itemId, Decimal(reward.itemCount), reward.itemUpgrade,
            [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); },
            static_cast<MailType>(reward.mailType));
    }
}

// A package without a store product is priced in currency whether or not the player can afford it.
// One with a product uses currency only when enough is held: at a price of 100, holding 100 pays
// with currency and holding 99 goes to the store.
bool UIStarterPackagePopup::PaysWithCurrency() const {
    return packageData->inAppProductId.empty() || Holds(packageData->priceId, packageData->priceAmount);
}

void UIStarterPackagePopup::ShowPrice() {
    const StarterPackageData& row = *packageData;
    if (PaysWithCurrency()) {
        ShowCurrencyPrice(row.priceId, Decimal(row.priceAmount),
                          WorthOf(Decimal(row.priceAmount), row.worthValue));
        return;
    }
    const std::string price = QXIAPManager::Instance().GetLocalPriceString(row.inAppProductId);
    // The store's price comes as text, so the worth is worked out from that string; a worth of 250
    // multiplies it by 2.5.
    ShowCashPrice(price, QXIAPManager::MultiplyFromPriceString(price, Decimal(row.worthValue / PERCENT)));
}

void UIStarterPackagePopup::OnClickPurchase() {
    if (!packageData) {
        return;
    }
    if (PaysWithCurrency()) {
        ConfirmCurrencyPurchase();
        return;
    }
    // The id is taken now, so the store's answer refers to the package that was tapped even if the
    // popup shows another by then.
    const int packageId = packageData->id;
    BuyInStore(packageData->inAppProductId,
               [this, packageId](bool isSuccess) { OnIapFinished(isSuccess, packageId); });
}

void UIStarterPackagePopup::ConfirmCurrencyPurchase() {
    const StarterPackageData& row = *packageData;
    // Reached with too little currency only when the package has no store product; otherwise
    // PaysWithCurrency has just found enough.
    if (!Holds(row.priceId, row.priceAmount)) {
        CommonUI::ShowLackOfResourceNotice(row.priceId);
        return;
    }
    // The confirm button is pressed later, so the handler gets copies of the id and price and does
    // not read packageData, which may have changed.
    const int packageId = row.id;
    const int priceId = row.priceId;
    const int priceAmount = row.priceAmount;
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(CONFIRM_TEXT, Localization::Dev(row.subTitleLmk)), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, packageId, priceId, priceAmount] {
             Task<> purchase = PurchaseWithCurrency(packageId, priceId, priceAmount);
         })});
}

// The server sells first: a refused purchase keeps the currency.
Task<> UIStarterPackagePopup::PurchaseWithCurrency(int packageId, int priceId, int priceAmount) {
    InputLock lock;
    if (!co_await StarterPackage::AsyncPurchase(packageId)) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    UserInfoManager::Instance().Items().UseItem(priceId, Decimal(priceAmount), LogSourceType::none);
    // Released before OnPurchased, whose follow-up takes a lock of its own.
    lock.Release();
    OnPurchased(packageId);
}

void UIStarterPackagePopup::OnIapFinished(bool isSuccess, int packageId) {
    // The store's success comes once the server has mailed the rewards for the receipt.
    if (isSuccess) {
        OnPurchased(packageId);
    }
}

// The popup closes before the follow-up starts, so the next package opens in a popup of its own.
// The follow-up is a free function holding only the id, and can therefore run on after this popup
// is gone.
void UIStarterPackagePopup::OnPurchased(int packageId) {
    SingularEventManager::PurchasePackage(PURCHASE_EVENT);
    OnBackBtnClick();
    UINoticeManager::ShowDefaultNotice(GOODS_ARRIVED_TEXT);
    Task<> afterPurchase = RunStarterPackageAfterPurchase(packageId);
}

Task<> RunStarterPackageAfterPurchase(int packageId) {
    // Held until the coroutine ends, through the delay and the last save.
    InputLock lock;
    // Marked before the next package is chosen and before either upload starts. CashStoreGrant
    // marks a package sold in the store as well.
    StarterPackage::SetPurchased(packageId);
    CloudSaveRules& saves = UserInfoManager::Instance().CloudSave();
    if (const std::optional<int> next = StarterPackage::CreateNextEvent()) {
        StarterPackage::UpdateIcon();
        // Not awaited: the delay begins without waiting for the upload's result. The save at the
        // end is the one that is waited for.
        Task<bool> upload = saves.SaveDataToServer(LocalSaveDataType::ETC);
        co_await DelayRealtime(REOPEN_DELAY_SECONDS);
        // If the contents are locked only the popup is held back; the next package has already
        // been created and the icon updated.
        if (UserInfoManager::Instance().Contents().CheckContentsActivate(ContentsLockType::STARTER_PACKAGE,
                                                                         false)) {
            if (Ref<UIStarterPackagePopup> popup = PushPanel<UIStarterPackagePopup>()) {
                popup->SetUI(*next);
            }
        }
    }
    // Reached with or without a next package, so the icon also follows a purchase that was the
    // last one.
    StarterPackage::UpdateIcon();
    co_await saves.SaveDataToServer(LocalSaveDataType::ETC);
}

}  // namespace ember
