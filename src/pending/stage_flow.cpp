#include "player/ports/StageFlow.h"

namespace ember {

void PostNormalStageClearMission(int, int) {}

void CheckTimeAttackPopupOnClearStage() {}

void TriggerStageClearPackage(int64_t) {}

}  // namespace ember
