#pragma once

#include <cstdint>

namespace ember {

class TextInput;

/// Writes a figure back into its field. A field that the player has emptied to type afresh stays empty while
/// it has the keyboard, so that it holds just what they type; the end of the edit then writes the figure.
void ShowFigureIn(TextInput& input, int64_t figure);

}  // namespace ember
