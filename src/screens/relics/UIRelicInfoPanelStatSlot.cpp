/*
 * Fills one stat row, either with a single value or with a step from one value to the next. Both
 * ways cut the raw numbers to two decimals and then work on the cut ones. Each call also sets the
 * difference text, its colour and the tweener, so a row that is filled again keeps nothing of its
 * last showing. Bind must have linked the four refs first, as they are used without a null test.
 */
#include "screens/relics/UIRelicInfoPanelStatSlot.h"

#include <cmath>

#include "core/math/Numbers.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "tables/GameVariables.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/StatTexts.h"
#include "ui/tweens/TweenBase.h"

namespace ember {

namespace {

constexpr int SHOWN_DECIMALS = 2;
constexpr const char* NO_CHANGE = "-";

double Cut(double value) {
    return Common::GetTruncateValue(value, SHOWN_DECIMALS);
}

}  // namespace

REGISTER_COMPONENT(UIRelicInfoPanelStatSlot);

void UIRelicInfoPanelStatSlot::Bind(Bindings& b) {
    b("TitleText", TitleText);
    b("ValueText", ValueText);
    b("DiffText", DiffText);
    b("DiffTextTweener", DiffTextTweener);
}

void UIRelicInfoPanelStatSlot::SetUI(StatType type, double value) {
    CommonUI::SetStatTitleText(TitleText, type);
    ValueText->SetText(CommonUI::GetFigureText(Cut(value)));
    DiffTextTweener->SetEnabled(false);
    DiffText->SetText(NO_CHANGE);
    CommonUI::SetCustomColor(DiffText, CustomColorType::BRIGHT_GRAY);
}

void UIRelicInfoPanelStatSlot::SetUI(StatType type, double current, double next) {
    CommonUI::SetStatTitleText(TitleText, type);
    const double now = Cut(current);
    const double later = Cut(next);
    // Only a higher next value is coloured here; a drop stays plain and is marked by the
    // difference text alone.
    const std::string shownNext = later > now
                                      ? CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen,
                                                                   CommonUI::GetFigureText(later))
                                      : CommonUI::GetFigureText(later);
    ValueText->SetText(Localization::Dev("{0} > <b>{1}</b>", CommonUI::GetFigureText(now), shownNext));

    // Taken from the cut values: 1.231 to 1.239 is 1.23 twice, so the difference is 0 and the row
    // shows no change, while 1.5 to 2.25 gives 0.75.
    const double difference = Cut(later - now);
    if (difference == 0) {
        DiffText->SetText(NO_CHANGE);
        CommonUI::SetCustomColor(DiffText, CustomColorType::BRIGHT_GRAY);
        DiffTextTweener->SetEnabled(false);
        return;
    }
    const bool isGain = difference > 0;
    // The arrow carries the sign, so the figure is given as an absolute value.
    DiffText->SetText(
        Localization::Dev(isGain ? "▲{0}" : "▼{0}", CommonUI::GetFigureText(std::abs(difference))));
    CommonUI::SetCustomColor(DiffText, isGain ? CustomColorType::BRIGHT_GREEN : CustomColorType::DARK_RED);
    DiffTextTweener->SetEnabled(true);
    DiffTextTweener->StartTween();
}

}  // namespace ember
