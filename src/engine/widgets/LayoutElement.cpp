/*
 * Holds the arithmetic of alignment, insets and size limits, and reads those settings from
 * template text. The ParseSetting overloads pass numbers through Theme::Distance, so names and
 * plain numbers take the same path.
 */
#include "engine/widgets/LayoutElement.h"

#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"
#include "engine/widgets/SettingWords.h"
#include "engine/widgets/Theme.h"

namespace ember {

float LeadingShare(Alignment alignment) {
    if (alignment == Alignment::Start) {
        return 0;
    }
    // Stretch, Between and Evenly also count as half, so a stretched child held back by its
    // maximum sits in the middle of its slot.
    return alignment == Alignment::End ? 1 : 0.5f;
}

Rect Insets::Shrink(const Rect& rect) const {
    const Vector2 size = rect.Size() - Total();
    // The origin is the bottom left corner, so the bottom inset moves y. A width of 10 with 8 on
    // either side becomes 0, not -6.
    return {rect.x + left, rect.y + bottom, std::max(size.x, 0.f), std::max(size.y, 0.f)};
}

float SizeRule::Limit(float size) const {
    return Is(Length::Mode::Fixed) ? length.value : Clamp(size, min, max);
}

void ParseSetting(std::string_view text, Alignment& alignment) {
    using enum Alignment;
    static constexpr SettingWord<Alignment> WORDS[] = {
        {"start", Start},     {"left", Start},      {"top", Start},     {"center", Center},
        {"middle", Center},   {"end", End},         {"right", End},     {"bottom", End},
        {"stretch", Stretch}, {"between", Between}, {"evenly", Evenly},
    };
    alignment = ParseWord(text, WORDS);
}

void ParseSetting(std::string_view text, Insets& insets) {
    const auto words = SplitWords(text);
    if (words.size() != 4) {
        // "8 4" gives 8 at the left and right and 4 at the top and bottom. Three words end in the
        // ParseError of ParseDistances.
        const Vector2 sides = ParseDistances(text);
        insets = {sides.x, sides.y, sides.x, sides.y};
        return;
    }
    insets = {Theme::Distance(words[0]), Theme::Distance(words[1]), Theme::Distance(words[2]),
              Theme::Distance(words[3])};
}

void ParseSetting(std::string_view text, Length& length) {
    if (text == "auto") {
        length = {};
    } else if (text == "fit") {
        length = Length::Fit();
    } else if (text == "fill") {
        length = Length::Fill();
    } else {
        length = Length::Fixed(Theme::Distance(text));
    }
}

Vector2 ParseDistances(std::string_view text) {
    const auto words = SplitWords(text);
    if (words.empty() || words.size() > 2) {
        throw ParseError(text, "one or two distances");
    }
    return {Theme::Distance(words.front()), Theme::Distance(words.back())};
}

}  // namespace ember
