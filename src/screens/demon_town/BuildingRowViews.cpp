/*
 * Fills the small rows that describe a building: its effects, its production, upgrade conditions
 * and currency amounts. The rows keep no figures of their own; a caller passes the values and they
 * go straight into the bound texts. Effects and production share Compare, which formats a current
 * and a next value and leaves it to CurrentAndNextText to join them when the next one is higher.
 */
#include "screens/demon_town/BuildingRowViews.h"

#include <cmath>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/StatTexts.h"

namespace ember {

REGISTER_COMPONENT(ViewBuildingEffectSlot);
REGISTER_COMPONENT(ViewBuildingProductionSlot);
REGISTER_COMPONENT(ViewUpgradeConditionSlot);
REGISTER_COMPONENT(ViewCurrency);
REGISTER_COMPONENT(ViewCurrencyCircleSlot);

namespace {

constexpr TextId AUTO_MINING_OFF_TEXT{21023};
constexpr TextId AUTO_MINING_ON_TEXT{21024};
constexpr TextId OUTPUT_PER_MINUTE_TEXT{21132};
constexpr TextId CAPACITY_TEXT{21133};
constexpr TextId OUTPUT_PER_MINUTES_TEXT{21134};
constexpr int SECONDS_PER_MINUTE = 60;
// Below two whole minutes the text without a number is used.
constexpr int SINGLE_MINUTE_BELOW = 2;
constexpr double HUNDREDTHS = 100;
// Table values come as floats, a hair below what the table wrote (0.29 is 0.2899999); the cut forgives that.
constexpr double FLOAT_SLACK = 1e-4;

std::string Plain(double value) {
    return CommonUI::GetFigureText(value);
}

/// Cut, not rounded, to two decimals.
std::string CutToHundredths(double value) {
    // The slack is added after scaling and follows the sign of the value. 0.2899999 becomes
    // 28.99999, then 29.00009, and is cut to 29, giving 0.29; 0.296 becomes 29.6001 and also gives
    // 0.29. A negative value is pushed away from zero in the same way, so -0.2899999 gives -0.29.
    return Plain(std::trunc(value * HUNDREDTHS + std::copysign(FLOAT_SLACK, value)) / HUNDREDTHS);
}

// Whether there is a gain is decided on the numbers as passed, before they are formatted. The
// formatter is a plain function pointer, so a capturing lambda will not fit.
std::string Compare(double current, double next, std::string (*format)(double)) {
    return CurrentAndNextText(format(current), format(next), next > current);
}

}  // namespace

void OpenSlotItemInfo(UIItemSlot& slot) {
    GameExtensions::SetOnClickItemSlot(slot.ItemId(), slot.MailType(), slot.ItemCount(), slot.Upgrade());
}

std::string CurrentAndNextText(const std::string& current, const std::string& next, bool isMore) {
    // An equal or lower next value shows the current text alone. With a gain, 3 and 5 give "3  ▶
    // 5", where the arrow and the 5 are coloured.
    if (!isMore) {
        return current;
    }
    return Format("{0}  <color=#61d78a>▶  {1}</color>", current, next);
}

void ViewBuildingEffectSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textName", _textName);
    b("_textVaiue", _textVaiue);
}

// The percent flag has no influence on the text; the values are shown as they come, cut to two
// decimals.
void ViewBuildingEffectSlot::SetUI(StatType statType, double curValue, double nextValue, bool /*isPercent*/) {
    _textName->SetText(CommonUI::GetStatTitleText(statType));
    _textVaiue->SetText(Compare(curValue, nextValue, CutToHundredths));
}

void ViewBuildingEffectSlot::SetAutoMiningUI(double value) {
    _textName->SetText(CommonUI::GetStatTitleText(StatType::AUTO_MINING));
    // The value works as a switch: 0 reads as off, 1 and above as on.
    _textVaiue->SetText(Localization::Dev(value < 1 ? AUTO_MINING_OFF_TEXT : AUTO_MINING_ON_TEXT));
}

void ViewBuildingProductionSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textOutputName", _textOutputName);
    b("_textOutputVaiue", _textOutputVaiue);
    b("_textMaxAmountName", _textMaxAmountName);
    b("_textMaxAmount", _textMaxAmount);
    b("UIItemSlot", UIItemSlot_);
}

void ViewBuildingProductionSlot::SetCurrencyUI(int currencyId, double curOutput, double nextOuput,
                                               double curMaxAmount, double nextMaxAmount, float seconds) {
    // Whole minutes, rounded down: 150 seconds give 2 and the text that names the number, while 90
    // seconds give 1 and 30 give 0, both of which use the single-minute text. Just the label
    // depends on this; the output figures are not converted.
    const int minutes = static_cast<int>(std::floor(seconds / SECONDS_PER_MINUTE));
    _textOutputName->SetText(minutes < SINGLE_MINUTE_BELOW
                                 ? Localization::Dev(OUTPUT_PER_MINUTE_TEXT)
                                 : Localization::Dev(OUTPUT_PER_MINUTES_TEXT, minutes));
    _textMaxAmountName->SetText(Localization::Dev(CAPACITY_TEXT));
    // Output and capacity use Plain, so unlike the effects they are not cut to two decimals here.
    _textOutputVaiue->SetText(Compare(curOutput, nextOuput, Plain));
    _textMaxAmount->SetText(Compare(curMaxAmount, nextMaxAmount, Plain));
    UIItemSlot_->SetUI(currencyId, 0, OpenSlotItemInfo);
}

void ViewUpgradeConditionSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textCondition", _textCondition);
}

void ViewUpgradeConditionSlot::SetTextCondition(std::string_view text) {
    _textCondition->SetText(text);
}

void ViewCurrency::Bind(Bindings& b) {
    Component::Bind(b);
    b("ImageCurrency", ImageCurrency);
    b("TextAmount", TextAmount);
}

void ViewCurrencyCircleSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textAmount", _textAmount);
    b("ImageIcon", ImageIcon);
    b("ImageFill", ImageFill);
}

void ViewCurrencyCircleSlot::SetTextAmount(Decimal amount) {
    CommonUI::SetCostText(_textAmount, amount);
}

}  // namespace ember
