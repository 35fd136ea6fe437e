#pragma once

#include "engine/async/Ref.h"
#include "tables/wording/CustomGradeColor.h"

namespace ember {
class Graphic;
}

namespace ember::CommonUI {

constexpr const char* GradeColorSaveKey = "commonui_grade_color_save_key";

/// In the player's own colours. Grade 0 counts as grade 1.
Color GetGradeColor(int grade, float alpha = 1);
/// The target keeps its alpha.
void SetGradeColor(Ref<Graphic> target, int grade);
Color GetDifficultyColor(int difficulty);

/// What is stored, or the defaults when there is nothing that can be read.
CustomGradeColor LoadCustomGradeColor();
/// Takes effect at once.
void SaveCustomGradeColor(const CustomGradeColor& gradeColor);
/// Those of the theme.
CustomGradeColor GetDefaultGradeColor();

}  // namespace ember::CommonUI
