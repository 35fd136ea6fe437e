/*
 * Ignores the stage id, so clearing a stage triggers no package offer from here.
 */
#include "player/ports/StageFlow.h"

namespace ember {

void TriggerStageClearPackage(int64_t) {}

}  // namespace ember
