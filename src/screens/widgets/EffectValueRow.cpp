/*
 * Fills a row from an effect's stored numbers, which both SetUI overloads first turn into shown
 * values with the same format string. The one-value form empties the next value and hides the
 * arrow that the two-value form shows, so a row that showed both can be refilled with one.
 */
#include "screens/widgets/EffectValueRow.h"

#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "tables/GameVariables.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/tweens/UITweens.h"

namespace ember {

void EffectValueRow::Bind(Bindings& b) {
    b("_textName", _textName);
    b("_textVaiue", _textVaiue);
    b("_textDiff", _textDiff);
    b("_goArrow", _goArrow);
    b("DiffTextTweener", DiffTextTweener);
}

void EffectValueRow::SetUI(const std::string& name, double value, const std::string& format) {
    const double shown = CommonUI::GetEffectValue(value, format);
    _textName->SetText(name);
    // The test is on the converted value: 0 or less gives an empty text instead of a written zero.
    _textVaiue->SetText(shown > 0 ? ToString(shown, format) : std::string{});
    DiffTextTweener->SetEnabled(false);
    CommonUI::SetCustomColor(_textDiff, CustomColorType::BRIGHT_GRAY);
    _textDiff->SetText(std::string_view{});
    _goArrow->SetActive(false);
}

void EffectValueRow::SetUI(const std::string& name, double curValue, double nextValue,
                           const std::string& format) {
    const double current = CommonUI::GetEffectValue(curValue, format);
    const double next = CommonUI::GetEffectValue(nextValue, format);
    _textName->SetText(name);
    _textVaiue->SetText(ToString(current, format));
    const std::string nextText = ToString(next, format);
    // Only a strict rise is wrapped in bright green; an equal or lower next value keeps the text's
    // own colour.
    _textDiff->SetText(next > current
                           ? CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, nextText)
                           : nextText);
    _goArrow->SetActive(true);
}

}  // namespace ember
