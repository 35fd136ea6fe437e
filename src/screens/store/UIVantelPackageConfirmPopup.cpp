/*
 * Asks the player to confirm one product: it shows the rewards, the limit, the sale time and the
 * price for the chosen quantity, then hands that quantity to the caller's callback. It only checks
 * that the player holds enough; taking the payment is left to the callback. SetUI stores the
 * product before anything else, because every other step reads it. OnClose drops the product and
 * stops the countdown, so the functions that can be reached without a product test for it first.
 */
#include "screens/store/UIVantelPackageConfirmPopup.h"

#include <utility>

#include "core/texts/LanguageTexts.h"
#include "core/texts/Localization.h"
#include "core/texts/LocalizationReader.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/GameVariables.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/SharedRowTexts.h"
#include "ui/controls/QuantityController.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId QUANTITY_TEXT{11766};
constexpr TextId LIMIT_TIME_TEXT{8228};
constexpr TextId SALE_ENDED_TEXT{12400};
constexpr double LIMIT_TIME_TICK_SECONDS = 1;
constexpr TimeSpan LEAST_TIME_SHOWN = TimeSpan::FromSeconds(1);
constexpr Vector2 CENTRE{0.5F, 0.5F};
constexpr Color AFFORDABLE_COLOR = Color::White();
constexpr Color UNAFFORDABLE_COLOR = Color::Red();

bool Holds(int itemId, int64_t amount) {
    return UserInfoManager::Instance().Items().CheckItemEnough(itemId, Decimal(amount));
}

}  // namespace

REGISTER_COMPONENT(UIVantelPackageConfirmPopup);

void UIVantelPackageConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_textLimitTime", _textLimitTime);
    b("_textLimitCount", _textLimitCount);
    b("_imageCost", _imageCost);
    b("_textCost", _textCost);
    b("_scrollViewReward", _scrollViewReward);
    b("_buttonBuy", _buttonBuy);
    b("_buttonClose", _buttonClose);
    b("_rectContent", _rectContent);
    b("_quantityController", _quantityController);
    b("_textQuantity", _textQuantity);
    b("_goAdIcon", _goAdIcon);
    // The layout may lack this node, so FillView tests it before use.
    b.Optional("_goAdRemove", _goAdRemove);
    // Bound by name, so that the layout can call it with a new quantity.
    b.Handler("SetQuantityView", &UIVantelPackageConfirmPopup::SetQuantityView);
}

void UIVantelPackageConfirmPopup::SetUI(CommonProductDto dto, PurchaseCallback onPurchase, int minCount,
                                        int maxCount) {
    // Has to come before the quantity is drawn: SetQuantityView returns at once when there is no
    // product.
    _targetPackageDto = std::move(dto);
    _minQuantity = minCount;
    _maxQuantity = maxCount;
    _quantityController->Initialize(minCount, maxCount);
    // Closing works the same for every product, so its action is set once for the life of the
    // popup. The buy action is set at each fill.
    if (!_hasInitOnce) {
        _hasInitOnce = true;
        _buttonClose->SetOnClick(this, &UIVantelPackageConfirmPopup::OnClickClose);
    }
    // Reads the quantity back from the controller after Initialize, so the first price shown
    // belongs to the quantity that a purchase would use.
    SetQuantityView(_quantityController->GetCurrentQuantity());
    FillView(std::move(onPurchase));
    _rectContent->SetPivot(CENTRE);
    _rectContent->SetAnchoredPosition({0, 0});
}

// Only the quantity, the total and its colour are drawn again. The colour is the part that changes
// when the player's holdings do.
void UIVantelPackageConfirmPopup::Redraw() {
    SetQuantityView(_quantityController->GetCurrentQuantity());
}

void UIVantelPackageConfirmPopup::OnClose() {
    _targetPackageDto.reset();
    // The countdown reads the product without a check, so it must not outlive the reset above.
    _limitTimeRoutine.StopAndClear();
}

void UIVantelPackageConfirmPopup::OnClickClose() {
    PopPanel();
}

bool UIVantelPackageConfirmPopup::IsAdPriced() const {
    return _targetPackageDto && _targetPackageDto->priceCurrencyId == GameVariables::ADItemId;
}

// Wide: a large unit price times the quantity passes what an int holds.
int64_t UIVantelPackageConfirmPopup::TotalPrice(int quantity) const {
    // The quantity is widened before the multiplication; widening the result would come too late.
    // 3,000 pieces at 1,000,000 each make 3,000,000,000, and an int ends at 2,147,483,647.
    return _targetPackageDto ? int64_t{quantity} * _targetPackageDto->priceCurrencyAmount : 0;
}

// A product paid for by an ad passes at any quantity, with no look at what the player holds.
// Without a product the answer is false.
bool UIVantelPackageConfirmPopup::CanPay(int quantity) const {
    return IsAdPriced() ||
           (_targetPackageDto && Holds(_targetPackageDto->priceCurrencyId, TotalPrice(quantity)));
}

void UIVantelPackageConfirmPopup::SetQuantityView(int quantity) {
    if (!_targetPackageDto) {
        return;
    }
    _textQuantity->SetText(Localization::Dev(QUANTITY_TEXT, quantity, _maxQuantity));
    _textCost->SetText(ToString(TotalPrice(quantity), "N0"));
    // Red is only a hint. The buy button is not switched off here, and OnClickBuy checks the price
    // again.
    _textCost->SetColor(CanPay(quantity) ? AFFORDABLE_COLOR : UNAFFORDABLE_COLOR);
}

// Expects a stored product and reads it unchecked; SetUI calls it only after storing one.
void UIVantelPackageConfirmPopup::FillView(PurchaseCallback onPurchase) {
    const bool adPriced = IsAdPriced();
    _onPurchase = std::move(onPurchase);
    _buttonBuy->SetOnClick(this, &UIVantelPackageConfirmPopup::OnClickBuy);
    // An ad has no amount to show, so its icon takes the place of both the price image and the
    // price text.
    _imageCost->GetNode().SetActive(!adPriced);
    _textCost->GetNode().SetActive(!adPriced);
    _goAdIcon->SetActive(adPriced);
    if (_goAdRemove) {
        _goAdRemove->SetActive(adPriced);
    }
    CommonUI::SetCostImage(_imageCost, _targetPackageDto->priceCurrencyId);
    ShowTitle();
    ShowLimitCount();
    RefreshRewards();
    if (!_targetPackageDto->HasEndTime()) {
        // The popup is reused: an earlier product's sale time must not stand for one that has none.
        _textLimitTime->SetText("");
    } else if (ActiveInHierarchy()) {
        // As the popup may be filled again while it is open, the countdown of the earlier product
        // is stopped before the new one starts.
        _limitTimeRoutine.StopAndClear();
        StartRoutine(_limitTimeRoutine, LimitTimeRoutine());
    }
}

void UIVantelPackageConfirmPopup::ShowTitle() {
    const CommonProductDto& dto = *_targetPackageDto;
    const auto languageIndex = static_cast<size_t>(LocalizationReader::LanguageIndex());
    // A forced name wins over all others. Next comes the name at the index of the current
    // language, and last the text id. With two localized names and a language index of 2, the
    // index is out of range and the text id is used.
    if (!dto.forceName.empty()) {
        _textTitle->SetText(dto.forceName);
    } else if (languageIndex < dto.localizedNames.size()) {
        _textTitle->SetText(dto.localizedNames[languageIndex]);
    } else {
        _textTitle->SetText(Localization::Dev(dto.nameLmk));
    }
}

void UIVantelPackageConfirmPopup::ShowLimitCount() {
    const CommonProductDto& dto = *_targetPackageDto;
    const std::string format = KvUtill::GetPurchaseConditionStringByResetType(dto.sellType);
    // The sell type chooses the wording, which receives what is left and the total. With 5 on sale
    // and 2 bought, these are 3 and 5.
    _textLimitCount->SetText(Format(format, dto.sellCount - dto.currentPurchasedCount, dto.sellCount));
}

void UIVantelPackageConfirmPopup::RefreshRewards() {
    _scrollViewReward->Init<UIItemSlot>(this, &UIVantelPackageConfirmPopup::OnUpdateReward,
                                        &UIVantelPackageConfirmPopup::OnGetRewardCount);
    _scrollViewReward->Refresh(false);
}

int UIVantelPackageConfirmPopup::OnGetRewardCount() const {
    // Gives 0 once the product is dropped, so a list that asks after closing finds no rewards to
    // read.
    return _targetPackageDto ? static_cast<int>(_targetPackageDto->mailBundles.size()) : 0;
}

void UIVantelPackageConfirmPopup::OnUpdateReward(int index, UIItemSlot& slot) {
    const bool inRange = index >= 0 && index < OnGetRewardCount();
    // The list reuses its slots, so one that was hidden for an index past the end has to be
    // switched on again for a valid one.
    slot.GetNode().SetActive(inRange);
    if (!inRange) {
        return;
    }
    // A copy, because the click action below keeps it. A reference into the product would dangle
    // once OnClose or the next SetUI replaces it.
    const vantel::MailBundleDto bundle = _targetPackageDto->mailBundles[static_cast<size_t>(index)];
    slot.SetUI(
        bundle.itemId, Decimal(bundle.itemCount), bundle.itemUpgrade,
        [bundle](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(bundle); },
        static_cast<MailType>(bundle.mailType));
}

// The end and the server's Korean time are compared as they stand, tick for tick.
Routine UIVantelPackageConfirmPopup::LimitTimeRoutine() {
    while (true) {
        const DateTime end = _targetPackageDto->SellEndTime();
        // Less than one whole second counts as ended: at 0.9 seconds the loop stops, while at
        // exactly one second the time is still shown.
        if (GameExtensions::GetLeftTimeSpan(end) < LEAST_TIME_SHOWN) {
            break;
        }
        _textLimitTime->SetText(Localization::Dev(
            LIMIT_TIME_TEXT, CommonUI::GetRemainTimeText(end - TimeManager::ServerTimeKstNow())));
        co_await WaitSeconds(LIMIT_TIME_TICK_SECONDS);
    }
    _textLimitTime->SetText(Localization::Dev(SALE_ENDED_TEXT));
    // Closing is the last step because it gives up the product that the loop reads; nothing may
    // use the product after it.
    CloseWithAbove();
}

void UIVantelPackageConfirmPopup::OnClickBuy() {
    if (!_targetPackageDto) {
        return;
    }
    const int quantity = _quantityController->GetCurrentQuantity();
    // Checked at the moment of the tap, since the holdings may have changed after the price was
    // last coloured.
    if (!CanPay(quantity)) {
        CommonUI::ShowLackOfResourceNotice(_targetPackageDto->priceCurrencyId);
        return;
    }
    // The callback and the quantity are both taken into locals before the popup closes, so they
    // hold even if the callback fills this same popup again.
    PurchaseCallback onPurchase = _onPurchase;
    // Popped before the callback runs. A panel that the callback opens would otherwise be on top
    // and be the one closed.
    PopPanel();
    if (onPurchase) {
        onPurchase(quantity);
    }
}

}  // namespace ember
