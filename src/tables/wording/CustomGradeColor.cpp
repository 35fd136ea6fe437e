/*
 * Keeps one colour for each grade, set and read by a grade that counts from 1 while the array
 * counts from 0. Alpha is dropped on the way in, so a stored colour reads back opaque.
 */
#include "tables/wording/CustomGradeColor.h"

#include "core/log/DebugWrapper.h"
#include "engine/json/Fields.h"

namespace ember {

void CustomColor::Describe(Fields& f) {
    f("r", r);
    f("g", g);
    f("b", b);
}

CustomGradeColor::CustomGradeColor() {
    colors.fill(CustomColor(Color::White()));
}

CustomGradeColor::CustomGradeColor(const std::array<Color, GRADE_COUNT>& byGrade) {
    std::ranges::transform(byGrade, colors.begin(), [](Color color) { return CustomColor(color); });
}

void CustomGradeColor::SetColor(int grade, Color color) {
    if (grade < 1 || grade > GRADE_COUNT) {
        DebugWrapper::LogErrorFormat("{0} 는 정의되지 않은 등급", grade);
        return;
    }
    colors[grade - 1] = CustomColor(color);
}

Color CustomGradeColor::GetColor(int grade) const {
    // Reading allows one grade more than `SetColor` does.
    if (grade < 1 || grade > GRADE_COUNT + 1) {
        DebugWrapper::LogErrorFormat("{0} 는 정의 되지 않은 등급", grade);
        return Color::Clear();
    }
    // Grade 7 is lowered to 6 and reads index 5, the last.
    return colors[std::min(grade, GRADE_COUNT) - 1].GetColor();
}

void CustomGradeColor::Describe(Fields& f) {
    // The names are the keys of the stored form; renaming one would lose touch with values saved
    // under it.
    f("Grade1Color", colors[0]);
    f("Grade2Color", colors[1]);
    f("Grade3Color", colors[2]);
    f("Grade4Color", colors[3]);
    f("Grade5Color", colors[4]);
    f("Grade6Color", colors[5]);
}

}  // namespace ember
