/*
 * Draws one row either as a stat with its grade or as a line of text, and reports a tap by passing
 * itself to the stored callback. The receiver reads the index, stat and grade from the row, so
 * both setters rewrite these together with the visible parts, which lets a row be reused.
 */
#include "screens/crafting/UICraftingEquipmentOptionPopupSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"

namespace ember {

REGISTER_COMPONENT(UICraftingEquipmentOptionPopupSlot);

void UICraftingEquipmentOptionPopupSlot::Bind(Bindings& b) {
    b("GradeImage", GradeImage);
    b("StatTitleText", StatTitleText);
    b("GradeTitleText", GradeTitleText);
    b("EmptyOptionText", EmptyOptionText);
    b("NotUsedStatTextObj", NotUsedStatTextObj);
    b.Handler("OnSlotClick", &UICraftingEquipmentOptionPopupSlot::OnSlotClick);
}

void UICraftingEquipmentOptionPopupSlot::SetUI(int index, StatType type, int grade, OnOptionClick onClick) {
    onOptionClick = std::move(onClick);
    Index = index;
    CurStatType = type;
    CurGrade = grade;
    GradeImage->GetNode().SetActive(true);
    StatTitleText->GetNode().SetActive(true);
    GradeTitleText->GetNode().SetActive(true);
    EmptyOptionText->GetNode().SetActive(false);
    CommonUI::SetStatTitleText(StatTitleText, type);
    CommonUI::SetGradeString(GradeTitleText, grade);
    CommonUI::SetGradeColor(GradeTitleText, grade);
    CommonUI::SetGradeColor(GradeImage, grade);
}

void UICraftingEquipmentOptionPopupSlot::SetEmptyUI(int index, std::string_view text, OnOptionClick onClick) {
    onOptionClick = std::move(onClick);
    Index = index;
    // A tap on an empty row reports these two values, which the picker passes on as the choice
    // that clears.
    CurStatType = StatType::NONE;
    CurGrade = 0;
    GradeImage->GetNode().SetActive(false);
    StatTitleText->GetNode().SetActive(false);
    GradeTitleText->GetNode().SetActive(false);
    EmptyOptionText->GetNode().SetActive(true);
    EmptyOptionText->SetText(text);
    // SetUI does not touch this mark, so a caller that uses it sets it again afterwards.
    NotUsedStatTextObj->SetActive(false);
}

void UICraftingEquipmentOptionPopupSlot::OnSlotClick() {
    // The handler may set this row up anew and replace the member, so a copy is run.
    if (const OnOptionClick handler = onOptionClick) {
        handler(*this);
    }
}

void UICraftingEquipmentOptionPopupSlot::SetNotUsedStatText(bool active) {
    NotUsedStatTextObj->SetActive(active);
}

}  // namespace ember
