/*
 * Answers that no panel is open, without looking at any.
 */
#include "core/ports/Panels.h"

namespace ember {

bool IsAnyPanelOpen() {
    return false;
}

}  // namespace ember
