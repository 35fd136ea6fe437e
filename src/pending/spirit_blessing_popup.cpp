/*
 * Recognises no panel as the spirit blessing popup, so the answer never depends on the argument.
 */
#include "ui/ports/BackKey.h"

namespace ember {

bool IsSpiritBlessingPopup(const UIManagedPanel&) {
    return false;
}

}  // namespace ember
