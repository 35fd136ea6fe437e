#include "ui/ports/BackKey.h"

namespace ember {

bool CloseDemonTownBuilding(UIManagedPanel&) {
    return false;
}

}  // namespace ember
