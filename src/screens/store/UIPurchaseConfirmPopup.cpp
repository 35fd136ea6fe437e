/*
 * Shows one item with its price and lets the player choose a count by buttons or slider. `SetUI`
 * stores the offer and starts at a count of 1; both inputs then change `curCount`, clamp it, and
 * redraw the total and the look of the confirm button. Confirming passes the count to the stored
 * callback and leaves the popup open. A second component here is the button for the ad-removal
 * pass, which hides its own node when there is nothing to offer.
 */
#include "screens/store/UIPurchaseConfirmPopup.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/passes/PassRules.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/passes/AdPassOffer.h"
#include "screens/store/PurchaseCount.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId FREE_TEXT{10740};
constexpr TextId BUY_TEXT{932086};
constexpr TextId CLAIM_TEXT{951060};
constexpr TextId COUNT_TEXT{11766};
constexpr TextId PASS_HELD_TEXT{932090};

}  // namespace

REGISTER_COMPONENT(UIPurchaseConfirmPopup);
REGISTER_COMPONENT(UIShowADRemove);

void UIPurchaseConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("IconRect", IconRect);
    b("IconImage", IconImage);
    b("TitleText", TitleText);
    b("DescRect", DescRect);
    b("DescText", DescText);
    b("ContentsRt", ContentsRt);
    b("CountRect", CountRect);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("CashText", CashText);
    b("CountSlider", CountSlider);
    b("CountText", CountText);
    b("ADicon", ADicon);
    b("LimitRect", LimitRect);
    b("LimitCountText", LimitCountText);
    b("ConfirmRect", ConfirmRect);
    b("ConfirmBtn", ConfirmBtn);
    b.Handler("OnCountBtnClick", &UIPurchaseConfirmPopup::OnCountBtnClick);
    b.Handler("OnSliderGaugeChange", &UIPurchaseConfirmPopup::OnSliderGaugeChange);
    b.Handler("OnConfirmBtnClick", &UIPurchaseConfirmPopup::OnConfirmBtnClick);
}

void UIPurchaseConfirmPopup::SetUI(int64_t newItemId, Decimal newItemCount, int newMaxCount,
                                   int64_t newPaidItemId, Decimal newPaidItemCount,
                                   ConfirmCallback newConfirmCallback) {
    itemId = newItemId;
    itemCount = newItemCount;
    maxCount = newMaxCount;
    paidItemId = newPaidItemId;
    paidItemCount = newPaidItemCount;
    confirmCallback = std::move(newConfirmCallback);
    // A count left from an earlier offer could lie above the new maximum, so each offer starts
    // over at 1.
    curCount = 1;
    RefreshUI();
}

void UIPurchaseConfirmPopup::ChangePriceByAD(bool newShowAD) {
    showAD = newShowAD;
    RefreshUI();
}

void UIPurchaseConfirmPopup::RefreshUI() {
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(itemId);
    // Without an item row nothing is redrawn, neither the price nor the count.
    if (!item) {
        return;
    }
    // The bar is taken down in `OnMinimize` and `OnClose`; since `OnMaximize` refreshes, it comes
    // back with the popup.
    PopupStatusBar::ShowCurrency(*this, paidItemId);

    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, item->ResName);
    TitleText->SetText(Localization::Dev(item->Name));
    DescText->SetText(Localization::Dev(item->Desc));
    ContentsRt->SetAnchoredPosition(Vector2());
    ShowPrice();
    UpdateCountUI();
    UpdateCountSliderUI();
}

// Picks one of three looks: ad, free, or a price in a currency. The ad wins over the other two,
// and an item id of 0 means free. Each look also switches off the widgets of the others, because
// the same popup may have shown another one before.
void UIPurchaseConfirmPopup::ShowPrice() {
    // A gift is claimed, not bought.
    ConfirmBtn->SetBtnText(!showAD && paidItemId == 0 ? CLAIM_TEXT : BUY_TEXT);
    if (showAD) {
        ADicon->SetActive(true);
        CostImage->SetActive(false);
        CostText->SetActive(false);
        CashText->SetActive(false);
        return;
    }
    if (paidItemId == 0) {
        CashText->SetActive(true);
        CashText->SetText(Localization::Dev(FREE_TEXT));
        ADicon->SetActive(false);
        CostImage->SetActive(false);
        CostText->SetActive(false);
        return;
    }
    const ItemInfoData* paidItem = TableManager::ItemInfoTable().GetValue(paidItemId);
    if (!paidItem) {
        return;
    }
    CostImage->SetActive(true);
    CostText->SetActive(true);
    ADicon->SetActive(false);
    CashText->SetActive(false);
    ResourceManager::SetSprite(CostImage, ResourceType::ATLAS_PUBLIC, paidItem->ResName);
    CommonUI::SetCostText(CostText, TotalPrice());
}

void UIPurchaseConfirmPopup::UpdateCountUI() {
    // `curCount` is never below 1, so a maximum of 0 is handled here to make the label read 0 of 0
    // and not 1 of 0.
    const int shown = maxCount == 0 ? 0 : curCount;
    CountText->SetText(Localization::Dev(COUNT_TEXT, ToString(shown, "n0"), ToString(maxCount, "n0")));
    // The total follows the count: a price of 50 and a count of 3 show 150.
    CommonUI::SetCostText(CostText, TotalPrice());
    UpdateConfirmLook();
}

void UIPurchaseConfirmPopup::UpdateConfirmLook() {
    // The look says whether the chosen count is affordable, so it follows every change of the count.
    const bool canPay =
        showAD || UserInfoManager::Instance().Items().CheckItemEnough(paidItemId, TotalPrice());
    // This sets only the button's look. `OnConfirmBtnClick` tests no price, so the callback has to
    // check again before it pays.
    ConfirmBtn->DoClick(canPay);
}

void UIPurchaseConfirmPopup::UpdateCountSliderUI() {
    // Set without the change event, so that a count chosen by button is not worked out again from
    // the slider's value. A count of 3 out of 10 puts the slider at 0.3.
    CountSlider->SetValueWithoutNotify(PurchaseCount::SliderValue(curCount, maxCount));
}

void UIPurchaseConfirmPopup::ClampCount() {
    curCount = PurchaseCount::Clamp(curCount, maxCount);
}

void UIPurchaseConfirmPopup::OnCountBtnClick(int step) {
    curCount = PurchaseCount::Step(curCount, step, maxCount);
    // Must come before the redraws, which read `curCount`. From 8 of 10, the button for ten gives
    // 18, which is cut to 10 here.
    ClampCount();
    UpdateCountUI();
    UpdateCountSliderUI();
}

void UIPurchaseConfirmPopup::OnSliderGaugeChange() {
    curCount = PurchaseCount::FromSlider(CountSlider->Value(), maxCount);
    ClampCount();
    // The slider is not written back, so it stays where the player dragged it while the count is
    // rounded. With a maximum of 3, a value of 0.4 gives a count of 1, and the slider stays at
    // 0.4.
    UpdateCountUI();
}

void UIPurchaseConfirmPopup::OnConfirmBtnClick() {
    if (confirmCallback) {
        confirmCallback(curCount);
    }
}

// The ad-removal button

void UIShowADRemove::Bind(Bindings& b) {
    b.Handler("OnClickShowADRemove", &UIShowADRemove::OnClickShowADRemove);
}

// This only ever hides the node; nothing in this component shows it again. `IsState` is asked
// first, so the passes are read only when it holds.
void UIShowADRemove::LateUpdate() {
    // Hidden too while nothing sells the pass, so that it never leads nowhere.
    if (!UserInfoManager::IsState() || UserInfoManager::Instance().Passes().HasAdsPass() ||
        !CanOfferAdPass()) {
        GetNode().SetActive(false);
    }
}

void UIShowADRemove::OnClickShowADRemove() {
    // Asked again on the click, since the pass may have been gained after the last `LateUpdate`.
    if (UserInfoManager::Instance().Passes().HasAdsPass()) {
        UINoticeManager::ShowDefaultNotice(PASS_HELD_TEXT);
        return;
    }
    OfferAdPass(Callback(this, [this] { GetNode().SetActive(false); }));
}

void UIPurchaseConfirmPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UIPurchaseConfirmPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
