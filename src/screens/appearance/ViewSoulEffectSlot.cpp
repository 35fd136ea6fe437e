/*
 * Fills one effect row from a current and a next value. Both values pass through the same
 * format-dependent conversion before they are compared, so the texts, the direction and the amount
 * rest on the converted numbers. A change is worked out first as a colour, a mark and an amount,
 * which then dress the next value's text and tint the arrow.
 */
#include "screens/appearance/ViewSoulEffectSlot.h"

#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/GameVariables.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {

namespace {

constexpr std::string_view RISE_MARK = "(▲";
constexpr std::string_view FALL_MARK = "(▼";
constexpr std::string_view MARK_END = ")";

/// The colour and the mark of a change; none when the value stays.
struct Change {
    std::string_view color;
    std::string_view mark;
    double amount = 0;
};

// The amount is positive both ways, as the mark carries the direction: 10 to 7 gives the falling
// mark and 3.
std::optional<Change> ChangeBetween(double current, double next) {
    if (next > current) {
        return Change{GameVariables::HexColorString_BrightGreen, RISE_MARK, next - current};
    }
    if (next < current) {
        return Change{GameVariables::HexColorString_BrightRed, FALL_MARK, current - next};
    }
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(ViewSoulEffectSlot);

// The texts and the arrow's node used below are inherited, so the base has to bind as well.
void ViewSoulEffectSlot::Bind(Bindings& b) {
    EffectValueRow::Bind(b);
    b("imageArrow", imageArrow);
}

void ViewSoulEffectSlot::SetDemonPowerUI(const std::string& name, double curValue, double nextValue,
                                         const std::string& format) {
    const double current = CommonUI::GetEffectValue(curValue, format);
    const double next = CommonUI::GetEffectValue(nextValue, format);
    // The row is blanked before it is filled, so a reused row keeps no value of its previous
    // effect.
    _textName->SetText(name);
    _textVaiue->SetText(std::string_view{});
    _textDiff->SetText(std::string_view{});
    _goArrow->SetActive(false);

    std::string difference = ToString(next, format);
    // From 10 to 12 the text becomes "12(▲2)" in green, number format aside; an equal value stays
    // plain and uncoloured.
    if (const std::optional<Change> change = ChangeBetween(current, next)) {
        difference = CommonUI::AddColorToString(change->color, difference + std::string(change->mark) +
                                                                   ToString(change->amount, format) +
                                                                   std::string(MARK_END));
        if (const std::optional<Color> tint = Color::TryParse("#" + std::string(change->color))) {
            imageArrow->SetColor(*tint);
        }
    }
    // An effect that neither side has is its name alone.
    if (current > 0 || next > 0) {
        _textVaiue->SetText(ToString(current, format));
        _textDiff->SetText(difference);
        _goArrow->SetActive(true);
    }
}

}  // namespace ember
