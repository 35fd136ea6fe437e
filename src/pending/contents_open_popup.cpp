/*
 * Leaves the panel it is given untouched and answers false for it, whichever panel it is.
 */
#include "ui/ports/BackKey.h"

namespace ember {

bool CloseContentsOpenPopup(UIManagedPanel&) {
    return false;
}

}  // namespace ember
