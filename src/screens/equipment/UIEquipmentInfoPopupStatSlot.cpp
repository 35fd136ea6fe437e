/*
 * Fills one row of a stat list by switching on just the elements that the wanted form needs. The
 * stat forms start with ShowOnlyTitle and the free text starts with HideValues, so a recycled row
 * first loses what its last use left visible. Hidden texts keep their old strings, so a form has
 * to write each text it switches on. Nothing checks the bound elements for null, so Bind must have
 * run before any other call.
 */
#include "screens/equipment/UIEquipmentInfoPopupStatSlot.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/StatTexts.h"

namespace ember {

namespace {

constexpr TextId NEW_STAT_TEXT{22033};
// The colours are markup inside the strings, so the mark changes colour without touching the
// Text's own colour; {0} takes an amount that is already formatted.
constexpr const char* DECREASE_ICON = "<color=#FFA6A6>▼ </color>";
constexpr const char* DECREASE_VALUE = "<color=#FFA6A6>{0}</color>";
constexpr const char* INCREASE_ICON = "<color=#5CE201>▲ </color>";
constexpr const char* INCREASE_VALUE = "<color=#5CE201>{0}</color>";
constexpr const char* GREEN_OPEN = "<color=#5CE201>";
constexpr const char* COLOR_CLOSE = "</color>";

}  // namespace

REGISTER_COMPONENT(UIEquipmentInfoPopupStatSlot);

void UIEquipmentInfoPopupStatSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("TitleText", TitleText);
    b("StatTextCenter", StatTextCenter);
    b("StatTextLeft", StatTextLeft);
    b("StatTextRight", StatTextRight);
    b("CenterTitleText", CenterTitleText);
    b("ArrowObj", ArrowObj);
    b("BaseStatText", BaseStatText);
    b("ChangeStatObj", ChangeStatObj);
    b("ChangeTextIcon", ChangeTextIcon);
    b("ChangeStatText", ChangeStatText);
}

void UIEquipmentInfoPopupStatSlot::SetUI(StatType type, double value) {
    ShowOnlyTitle(type);
    StatTextCenter->GetNode().SetActive(true);
    StatTextCenter->SetText(CommonUI::GetCutFigureText(value));
}

// The raw numbers are compared, not their texts, so two values that differ get the arrow even if
// they would be written alike.
void UIEquipmentInfoPopupStatSlot::SetUI(StatType type, double left, double right) {
    if (left == right) {
        SetUI(type, left);
        return;
    }
    ShowOnlyTitle(type);
    StatTextLeft->GetNode().SetActive(true);
    StatTextRight->GetNode().SetActive(true);
    ArrowObj->SetActive(true);
    StatTextLeft->SetText(CommonUI::GetCutFigureText(left));
    StatTextRight->SetText(CommonUI::GetCutFigureText(right));
}

// The mark follows the change type alone; the sign of the amount is not looked at. With INCREASE
// and an amount written as "15", the icon text gets the green ▲ and the value text gets
// "<color=#5CE201>15</color>".
void UIEquipmentInfoPopupStatSlot::SetUI(StatType type, double value, StatChangeType pStatChangeType,
                                         double pChangeValue) {
    ShowOnlyTitle(type);
    BaseStatText->GetNode().SetActive(true);
    BaseStatText->SetText(CommonUI::GetCutFigureText(value));

    const std::string change = CommonUI::GetFigureText(pChangeValue);
    switch (pStatChangeType) {
        case StatChangeType::DECREASE:
            ChangeTextIcon->SetText(DECREASE_ICON);
            ChangeStatText->SetText(Format(DECREASE_VALUE, change));
            break;
        case StatChangeType::INCREASE:
            ChangeTextIcon->SetText(INCREASE_ICON);
            ChangeStatText->SetText(Format(INCREASE_VALUE, change));
            break;
        case StatChangeType::NEW:
            // A recycled row may still hold an arrow from its last use, so the icon is emptied
            // here. A new stat shows a word in place of the amount.
            ChangeTextIcon->SetText("");
            ChangeStatText->SetText(GREEN_OPEN + Localization::Dev(NEW_STAT_TEXT) + COLOR_CLOSE);
            break;
        default:
            // Leaves before the change mark is switched on, so any other type shows the title and
            // the base value only.
            return;
    }
    ChangeStatObj->SetActive(true);
}

void UIEquipmentInfoPopupStatSlot::SetCenterTitleText(const std::string& titleStr, Color color) {
    HideValues();
    // HideValues leaves the title alone, so this form has to hide it itself.
    TitleText->GetNode().SetActive(false);
    CenterTitleText->GetNode().SetActive(true);
    CenterTitleText->SetText(titleStr);
    CenterTitleText->SetColor(color);
}

// Hidden texts are resized too, so the size holds for whichever form the row takes next.
void UIEquipmentInfoPopupStatSlot::SetFontSize(int fontSize) {
    for (const Ref<Text>& text : AllTexts()) {
        text->SetFontSize(static_cast<float>(fontSize));
    }
}

void UIEquipmentInfoPopupStatSlot::SetBold(bool isBold) {
    SetFontStyle(isBold ? FontStyle::BOLD : FontStyle::NORMAL);
}

void UIEquipmentInfoPopupStatSlot::SetFontStyle(FontStyle style) {
    // ITALIC alone therefore turns bold off, and BOLD_AND_ITALIC looks the same as BOLD.
    const bool isBold = style == FontStyle::BOLD || style == FontStyle::BOLD_AND_ITALIC;
    for (const Ref<Text>& text : AllTexts()) {
        text->SetBold(isBold);
    }
}

void UIEquipmentInfoPopupStatSlot::ShowOnlyTitle(StatType type) {
    HideValues();
    // The centred form may have switched the title off on the row's last use.
    TitleText->GetNode().SetActive(true);
    CommonUI::SetStatTitleText(TitleText, type);
}

// The change icon and its value are not switched one by one; they are governed through
// ChangeStatObj.
void UIEquipmentInfoPopupStatSlot::HideValues() {
    StatTextCenter->GetNode().SetActive(false);
    StatTextLeft->GetNode().SetActive(false);
    StatTextRight->GetNode().SetActive(false);
    CenterTitleText->GetNode().SetActive(false);
    ArrowObj->SetActive(false);
    BaseStatText->GetNode().SetActive(false);
    ChangeStatObj->SetActive(false);
}

// A text added to the row must be listed here as well, or it will not follow SetFontSize and
// SetFontStyle.
std::vector<Ref<Text>> UIEquipmentInfoPopupStatSlot::AllTexts() const {
    return {TitleText,       StatTextCenter, StatTextLeft,   StatTextRight,
            CenterTitleText, BaseStatText,   ChangeTextIcon, ChangeStatText};
}

}  // namespace ember
