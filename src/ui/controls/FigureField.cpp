/*
 * Writes the figure as plain decimal digits, without raising the field's own change notification.
 */
#include "ui/controls/FigureField.h"

#include <string>

#include "engine/widgets/TextInput.h"

namespace ember {

void ShowFigureIn(TextInput& input, int64_t figure) {
    if (input.IsFocused() && input.GetText().empty()) {
        return;
    }
    input.SetTextWithoutNotify(std::to_string(figure));
}

}  // namespace ember
