#include "screens/soul/CompanionSlotViews.h"

#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/GameVariables.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(ViewBeastDemonSlot);
REGISTER_COMPONENT(ViewWingEffectSlot);

void ViewBeastDemonSlot::Bind(Bindings& b) {
    BindCard(b);
    b("ImageGrade", ImageGrade);
    b("ImageIcon", ImageIcon);
    b("ImageGauge", ImageGauge);
    b("_textName", _textName);
    b("_goGauge", _goGauge);
    b("_goEmptyIcon", _goEmptyIcon);
    b("_goIcon", _goIcon);
    b("_goSelect", _goSelect);
    b("_goRelease", _goRelease);
    b("_goEffect", _goEffect);
    b("_goPieceIcon", _goPieceIcon);
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetActiveRelease(bool flag) {
    _goRelease->SetActive(flag);
    return *this;
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetActiveIcon(bool flag) {
    _goIcon->SetActive(flag);
    return *this;
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetActiveEmptyIcon(bool flag) {
    _goEmptyIcon->SetActive(flag);
    return *this;
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetActiveSelect(bool flag) {
    _goSelect->SetActive(flag);
    return *this;
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetActiveGauge(bool flag) {
    _goGauge->SetActive(flag);
    return *this;
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetTextEffect(bool flag) {
    _goEffect->SetActive(flag);
    return *this;
}

ViewBeastDemonSlot& ViewBeastDemonSlot::SetActivePieceIcon(bool flag) {
    _goPieceIcon->SetActive(flag);
    return *this;
}

void ViewWingEffectSlot::Bind(Bindings& b) {
    b("_textName", _textName);
    b("_textVaiue", _textVaiue);
    b("_textDiff", _textDiff);
    b("_goArrow", _goArrow);
}

void ViewWingEffectSlot::SetUI(const std::string& name, double value, const std::string& format) {
    _textName->SetText(name);
    _textVaiue->SetText(value > 0 ? ToString(CommonUI::GetEffectValue(value, format), format)
                                  : std::string{});
    _textDiff->SetColor(CommonUI::GetCustomColor(CustomColorType::BRIGHT_GRAY));
    _textDiff->SetText(std::string_view{});
    _goArrow->SetActive(false);
}

void ViewWingEffectSlot::SetUI(const std::string& name, double curValue, double nextValue,
                               const std::string& format) {
    const double current = CommonUI::GetEffectValue(curValue, format);
    const double next = CommonUI::GetEffectValue(nextValue, format);
    _textName->SetText(name);
    _textVaiue->SetText(ToString(current, format));
    const std::string nextText = ToString(next, format);
    _textDiff->SetText(next > current
                           ? CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, nextText)
                           : nextText);
    _goArrow->SetActive(true);
}

}  // namespace ember
