#include "core/ports/Player.h"

namespace ember {

void RefreshConnectionTimes() {}

bool IsKnownAppearance(int) {
    return false;
}

}  // namespace ember
