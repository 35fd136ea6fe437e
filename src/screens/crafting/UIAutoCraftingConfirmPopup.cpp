/*
 * Lets the user choose when auto crafting stops and hands that choice to whoever opened the popup.
 * SetUI must come first: it names the piece and loads the choice saved last time. The slider and
 * the percent buttons both change one ratio, from which the price shown is worked out anew each
 * time. The confirm button saves and closes, while the start button saves, closes and then calls
 * the opener back.
 */
#include "screens/crafting/UIAutoCraftingConfirmPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/wording/Appraisal.h"
#include "tables/wording/AmountTexts.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId PRICE_TEXT{10304};
constexpr TextId NO_PRICE_TEXT{10316};
/// The percent buttons that set the share outright rather than adding to it.
constexpr int PERCENT_TO_NONE = 0;
// A marker, not an amount: it is compared before any division, so it never counts as 999 percent.
constexpr int PERCENT_TO_ALL = 999;
constexpr float PERCENT = 100;

}  // namespace

REGISTER_COMPONENT(UIAutoCraftingConfirmPopup);

void UIAutoCraftingConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("CheckObj1", CheckObj1);
    b("CheckObj2", CheckObj2);
    b("GaugeSlider", GaugeSlider);
    b("BluegemPriceText", BluegemPriceText);
    b.Handler("OnConfirmBtnClick", &UIAutoCraftingConfirmPopup::OnConfirmBtnClick);
    b.Handler("OnStartAutoCraftingClick", &UIAutoCraftingConfirmPopup::OnStartAutoCraftingClick);
    b.Handler("OnSlideGauge", &UIAutoCraftingConfirmPopup::OnSlideGauge);
    b.Handler("OnPercentBtnClick", &UIAutoCraftingConfirmPopup::OnPercentBtnClick);
    b.Handler("OnOptionTypeBtnClick", &UIAutoCraftingConfirmPopup::OnOptionTypeBtnClick);
}

void UIAutoCraftingConfirmPopup::SetUI(int64_t dbKey, OnStartCrafting onStart) {
    onStartCrafting = std::move(onStart);
    DBKey = dbKey;
    const AutoCraftingOptionData saved = CommonGame::GetAutoCraftingOptionData();
    OptionType = saved.OptionType;
    priceRatio = saved.PriceRatio;
    RefreshUI();
}

void UIAutoCraftingConfirmPopup::RefreshUI() {
    ShowOptionType();
    ShowPrice();
}

// One mark is lit and the other put out together; a type other than these two leaves both as they
// were.
void UIAutoCraftingConfirmPopup::ShowOptionType() {
    if (OptionType == AutoCraftingOptionType::DEFAULT) {
        CheckObj1->SetActive(true);
        CheckObj2->SetActive(false);
    } else if (OptionType == AutoCraftingOptionType::SELL_PRICE) {
        CheckObj1->SetActive(false);
        CheckObj2->SetActive(true);
    }
}

void UIAutoCraftingConfirmPopup::ShowPrice() {
    // Set without notifying, since a notice would come back through OnSlideGauge into this method.
    GaugeSlider->SetValueWithoutNotify(priceRatio);
    BluegemPriceText->SetText(Localization::Dev(PRICE_TEXT, CommonUI::GetCostText(GetClampedPrice())));
}

// The price is worked out from the piece as it is now, not stored. With a best price of 2000 and a
// ratio of 0.25 it is 500. A piece that is no longer found gives zero, which
// OnStartAutoCraftingClick refuses as a price goal.
Decimal UIAutoCraftingConfirmPopup::GetClampedPrice() const {
    UserInfoManager& user = UserInfoManager::Instance();
    const UserEquipmentInfo* piece = user.Equipment().GetUserEquipmentInfo(DBKey);
    if (!piece) {
        return Decimal();
    }
    const int socketCount = user.Crafting().GetEquipmentSocketCount(DBKey);
    return CommonGame::GetMaxItemSellPrice(user, piece->ItemId, piece->Upgrade, socketCount) *
           Decimal(priceRatio);
}

void UIAutoCraftingConfirmPopup::OnSlideGauge(float value) {
    priceRatio = value;
    ShowPrice();
}

void UIAutoCraftingConfirmPopup::OnPercentBtnClick(int percent) {
    if (percent == PERCENT_TO_NONE) {
        priceRatio = 0;
    } else if (percent == PERCENT_TO_ALL) {
        priceRatio = 1;
    } else {
        // The other buttons add to the ratio: 0.5 and a button of 10 give 0.6.
        priceRatio += static_cast<float>(percent) / PERCENT;
    }
    // Steps can overshoot: 0.95 and a button of 10 make 1.05, which is cut back to 1.
    priceRatio = std::clamp(priceRatio, 0.0f, 1.0f);
    ShowPrice();
}

// The button passes the number of the enum value. The choice is only held here; it reaches the
// device when the user confirms or starts.
void UIAutoCraftingConfirmPopup::OnOptionTypeBtnClick(int type) {
    OptionType = static_cast<AutoCraftingOptionType>(type);
    ShowOptionType();
}

void UIAutoCraftingConfirmPopup::OnConfirmBtnClick() {
    CommonGame::SaveAutoCraftingOptionData(OptionType, priceRatio);
    OnBackBtnClick();
}

void UIAutoCraftingConfirmPopup::OnStartAutoCraftingClick() {
    // A goal of zero would be met by any price, so it is refused and the popup stays open. The
    // option goal uses no price and passes even with the slider at zero.
    if (OptionType == AutoCraftingOptionType::SELL_PRICE && GetClampedPrice() == Decimal()) {
        UINoticeManager::ShowDefaultNotice(NO_PRICE_TEXT);
        return;
    }
    CommonGame::SaveAutoCraftingOptionData(OptionType, priceRatio);
    // Copied before the popup closes, so the call below does not hang on what closing does to the
    // field. The callback gets the popup itself and can still read the chosen type and price from
    // it.
    const OnStartCrafting start = onStartCrafting;
    OnBackBtnClick();
    if (start) {
        start(*this);
    }
}

}  // namespace ember
