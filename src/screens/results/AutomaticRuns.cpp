/*
 * Tells whether the automatic boss mode is on and the current stage is of a given content, and
 * hands a result popup the callback that cancels both automatic modes.
 */
#include "screens/results/AutomaticRuns.h"

#include <optional>

#include "battle/GameManager.h"
#include "battle/flow/StageSelection.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/StageKinds.h"

namespace ember::AutomaticRuns {
namespace {

void StopRun() {
    // Looked up when the callback runs, not when the stop is offered; without a manager there is
    // nothing to cancel.
    if (GameManager* game = GameManager::Find()) {
        game->Selection().CancelAutoStageBossMode();
        game->Selection().CancelAutoPlayMode();
    }
}

}  // namespace

bool IsRunOf(ThemeContentsType content) {
    const GameManager* game = GameManager::Find();
    if (!game || !game->AutoStageBossMode()) {
        return false;
    }
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(game->CurStageId());
    // A stage id without rows belongs to no content, so the answer is false.
    return rows && rows->ContentsType() == content;
}

void OfferStop(UIBulkUpgradeResultPopup& popup) {
    popup.OfferStop(StopRun);
}

}  // namespace ember::AutomaticRuns
