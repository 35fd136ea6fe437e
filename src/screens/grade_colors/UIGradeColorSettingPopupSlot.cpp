/*
 * Draws one grade's name and two images in its colour, and passes the grade to the handler given
 * by its owner when tapped. The colour is applied in SetUI alone, so a changed colour shows after
 * the next call.
 */
#include "screens/grade_colors/UIGradeColorSettingPopupSlot.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"

namespace ember {
namespace {

constexpr TextId GRADE_NAME_TEXT{10324};

}  // namespace

REGISTER_COMPONENT(UIGradeColorSettingPopupSlot);

void UIGradeColorSettingPopupSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("GradeImage1", GradeImage1);
    b("GradeImage2", GradeImage2);
    b("GradeText", GradeText);
    b.Handler("OnSelectBtnClick", &UIGradeColorSettingPopupSlot::OnSelectBtnClick);
}

void UIGradeColorSettingPopupSlot::SetUI(int grade, std::function<void(int)> newOnSelectClick) {
    Grade = grade;
    onSelectClick = std::move(newOnSelectClick);
    CommonUI::SetGradeColor(GradeImage1, grade);
    CommonUI::SetGradeColor(GradeImage2, grade);
    CommonUI::SetGradeColor(GradeText, grade);
    GradeText->SetText(Localization::Dev(GRADE_NAME_TEXT, CommonUI::GetGradeString(grade)));
}

void UIGradeColorSettingPopupSlot::OnSelectBtnClick() {
    // Calls a copy, so the running function stays alive even if the handler leads to a SetUI that
    // replaces the stored one. An empty handler makes the tap do nothing.
    if (const std::function<void(int)> select = onSelectClick) {
        select(Grade);
    }
}

}  // namespace ember
