#include "screens/relics/UIRelicInfoPanelStatSlot.h"

#include <cmath>

#include "core/math/Numbers.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "tables/GameVariables.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/StatTexts.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

constexpr int SHOWN_DECIMALS = 2;
constexpr const char* NO_CHANGE = "-";

std::string Number(double value) {
    return ToString(Common::GetTruncateValue(value, SHOWN_DECIMALS));
}

}  // namespace

REGISTER_COMPONENT(UIRelicInfoPanelStatSlot);

void UIRelicInfoPanelStatSlot::Bind(Bindings& b) {
    b("TitleText", TitleText);
    b("ValueText", ValueText);
    b("DiffText", DiffText);
    b("DiffTextTweener", DiffTextTweener);
}

void UIRelicInfoPanelStatSlot::SetUI(StatType stat, double value) {
    CommonUI::SetStatTitleText(TitleText, stat);
    ValueText->SetText(Number(value));
    ShowNoChange();
}

void UIRelicInfoPanelStatSlot::SetUI(StatType stat, double current, double next) {
    CommonUI::SetStatTitleText(TitleText, stat);
    const double shownCurrent = Common::GetTruncateValue(current, SHOWN_DECIMALS);
    const double shownNext = Common::GetTruncateValue(next, SHOWN_DECIMALS);
    std::string nextText = ToString(shownNext);
    if (shownNext > shownCurrent) {
        nextText = CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, nextText);
    }
    ValueText->SetText(Format("{0} > <b>{1}</b>", ToString(shownCurrent), nextText));

    const double difference = Common::GetTruncateValue(next - current, SHOWN_DECIMALS);
    if (difference == 0) {
        ShowNoChange();
        return;
    }
    const bool rose = difference > 0;
    DiffText->SetText(Format(rose ? "▲{0}" : "▼{0}", ToString(std::abs(difference))));
    DiffText->SetColor(
        CommonUI::GetCustomColor(rose ? CustomColorType::BRIGHT_GREEN : CustomColorType::DARK_RED));
    DiffTextTweener->SetEnabled(true);
    DiffTextTweener->StartTween();
}

void UIRelicInfoPanelStatSlot::ShowNoChange() {
    DiffTextTweener->SetEnabled(false);
    DiffText->SetText(NO_CHANGE);
    DiffText->SetColor(CommonUI::GetCustomColor(CustomColorType::BRIGHT_GRAY));
}

}  // namespace ember
