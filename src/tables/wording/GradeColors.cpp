/*
 * Supplies grade and difficulty colours from one cached set, which is loaded on first use from the
 * stored preferences or else from the theme. Saving replaces the cache, writes the preferences and
 * then announces the change, so later colour requests see the new set without reading storage
 * again.
 */
#include "tables/wording/GradeColors.h"

#include "core/log/DebugWrapper.h"
#include "core/save/SecuredPrefs.h"
#include "core/states/StateChanges.h"
#include "engine/base/Resettable.h"
#include "engine/json/Json.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Theme.h"

namespace ember::CommonUI {

namespace {

constexpr int HIGHEST_DIFFICULTY = 9;

// Empty until the first GetGradeColor or save.
Resettable<std::optional<CustomGradeColor>> customGradeColor;

std::optional<CustomGradeColor> ReadStoredColors() {
    if (!SecuredPrefs::HasKey(GradeColorSaveKey)) {
        return std::nullopt;
    }

    try {
        return Json::Parse<std::optional<CustomGradeColor>>(SecuredPrefs::GetString(GradeColorSaveKey));
    } catch (const std::exception&) {
        // Only a matter of taste is lost, and the next save mends it.
        return std::nullopt;
    }
}

}  // namespace

Color GetGradeColor(int grade, float alpha) {
    std::optional<CustomGradeColor>& colors = *customGradeColor;
    if (!colors) {
        colors = LoadCustomGradeColor();
    }
    // The set is filled by now, since loading falls back to the theme's defaults. Grades count
    // from 1, hence the mapping of 0.
    return colors->GetColor(grade == 0 ? 1 : grade).WithAlpha(alpha);
}

void SetGradeColor(Ref<Graphic> target, int grade) {
    // The alpha must be passed along, because the default of 1 would make a faded target opaque.
    target->SetColor(GetGradeColor(grade, target->Alpha()));
}

Color GetDifficultyColor(int difficulty) {
    if (difficulty < 1 || difficulty > HIGHEST_DIFFICULTY) {
        DebugWrapper::LogErrorFormat("{0} 는 알 수 없는 난이도", difficulty);
        return Color::White();
    }
    // Difficulties above the number of grades share the highest grade's colour.
    return GetGradeColor(std::min(difficulty, CustomGradeColor::GRADE_COUNT));
}

CustomGradeColor LoadCustomGradeColor() {
    const auto stored = ReadStoredColors();
    return stored ? *stored : GetDefaultGradeColor();
}

void SaveCustomGradeColor(const CustomGradeColor& gradeColor) {
    *customGradeColor = gradeColor;
    // The cache set above decides what shows now; this copy is what a later load finds.
    SecuredPrefs::SetString(GradeColorSaveKey, Json::Write(gradeColor));
    // A taste kept on the device, which no save record carries: the screens in view take the new colours.
    StateChanges::Note();
}

CustomGradeColor GetDefaultGradeColor() {
    CustomGradeColor colors;
    // Grades run from 1 to GRADE_COUNT inclusive, and the theme's colour names follow them:
    // "grade1", "grade2" and so on.
    for (int grade = 1; grade <= CustomGradeColor::GRADE_COUNT; ++grade) {
        colors.SetColor(grade, Theme::ColorOf(Format("grade{0}", grade)));
    }
    return colors;
}

}  // namespace ember::CommonUI
