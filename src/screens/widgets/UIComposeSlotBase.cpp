/*
 * Shows a composition step by switching between two sets of objects: the current and next grade
 * together, or the mythic grade alone. Each grade text takes its wording and its colour from the
 * same grade number.
 */
#include "screens/widgets/UIComposeSlotBase.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"

namespace ember {
namespace {

void SetGradeText(Ref<Text> text, int grade) {
    text->SetText(CommonUI::GetGradeString(grade));
    text->SetColor(CommonUI::GetGradeColor(grade));
}

}  // namespace

void UIComposeSlotBase::Bind(Bindings& b) {
    b("GradeImage", GradeImage);
    b("CurGradeText", CurGradeText);
    b("NextGradeText", NextGradeText);
    b("NextGradeObj", NextGradeObj);
    b("MythObj", MythObj);
    b("MythGradeText", MythGradeText);
}

void UIComposeSlotBase::ShowGrade(int grade, int mythGrade) {
    // With `mythGrade` 7, grade 6 shows 6 and 7 with the image in the colour of 7, the grade being
    // made; grade 7 shows only the mythic text, as no step to 8 exists.
    const bool isMyth = grade == mythGrade;
    NextGradeObj->SetActive(!isMyth);
    MythObj->SetActive(isMyth);
    if (isMyth) {
        SetGradeText(MythGradeText, mythGrade);
        CommonUI::SetGradeColor(GradeImage, mythGrade);
        return;
    }
    SetGradeText(CurGradeText, grade);
    SetGradeText(NextGradeText, grade + 1);
    CommonUI::SetGradeColor(GradeImage, grade + 1);
}

}  // namespace ember
