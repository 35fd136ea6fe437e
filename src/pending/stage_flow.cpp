#include "player/ports/StageFlow.h"

namespace ember {

void CheckTimeAttackPopupOnClearStage() {}

void TriggerStageClearPackage(int64_t) {}

}  // namespace ember
