/*
 * Answers that no training is running, whatever the game is doing.
 */
#include "ui/ports/BackKey.h"

namespace ember {

bool IsTrainingRunning() {
    return false;
}

}  // namespace ember
