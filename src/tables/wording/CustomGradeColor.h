#pragma once

#include <array>

#include "engine/base/Color.h"

namespace ember {

class Fields;

/// An opaque colour, as it is stored.
struct CustomColor {
    float r = 0;
    float g = 0;
    float b = 0;

    CustomColor() = default;
    CustomColor(float r, float g, float b) : r(r), g(g), b(b) {}
    explicit CustomColor(Color color) : CustomColor(color.r, color.g, color.b) {}

    Color GetColor() const { return {r, g, b}; }

    void Describe(Fields& f);
};

/// The colours of the six grades, which the player can change. They start white.
class CustomGradeColor {
public:
    static constexpr int GRADE_COUNT = 6;

    CustomGradeColor();
    explicit CustomGradeColor(const std::array<Color, GRADE_COUNT>& byGrade);

    void SetColor(int grade, Color color);
    /// Grade 7 shares the colour of grade 6. What is no grade is transparent.
    Color GetColor(int grade) const;

    void Describe(Fields& f);

private:
    std::array<CustomColor, GRADE_COUNT> colors;
};

}  // namespace ember
