/*
 * Places the player at stage index 0 on every call, without reading progress.
 */
#include "services/ports/Player.h"

namespace ember {

int CurrentStageIndex() {
    return 0;
}

}  // namespace ember
