#include "player/ports/StageFlow.h"

namespace ember {

void TurnOnAutoStageBossMode() {}

void PostNormalStageClearMission(int, int) {}

void CheckTimeAttackPopupOnClearStage() {}

void TriggerStageClearPackage(int64_t) {}

int64_t CurrentStageId() {
    return 0;
}

}  // namespace ember
