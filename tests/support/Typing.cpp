/*
 * Counts the present text before the first press and gives that many backspaces a frame of their
 * own, so the new text arrives in a later frame.
 */
#include "tests/support/Typing.h"

#include <utility>

#include "engine/widgets/Input.h"
#include "engine/widgets/TextInput.h"
#include "tests/support/TestEngine.h"

namespace ember {

void Retype(TestEngine& engine, TextInput& field, std::string typed) {
    field.Focus();
    for (size_t left = field.GetText().size(); left > 0; --left) {
        Input::InjectKey(Input::Key::Backspace);
    }
    engine.Step();
    Input::InjectText(std::move(typed));
    engine.Step();
}

}  // namespace ember
