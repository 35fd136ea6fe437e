#pragma once

#include <cstdint>

// Who must hear that a stage starts or was cleared.

namespace ember {

/// Sets the game manager's `AutoStageBossMode`.
void TurnOnAutoStageBossMode();
/// The game manager's `AutoStageBossMode` and `EndPanelOn`.
bool IsAutoStageBossMode();
bool IsEndPanelOn();
/// Lowers `EndPanelOn` once the entry panel it asked for is back.
void ClearEndPanelOn();

/// Starts the session's `AsyncPostClearMission` for `NormalStageClear`, with no currency.
void PostNormalStageClearMission(int clearCount, int eventTotal);

/// `CheckTimeAttackMissionOnClearStage` of the `UITimeAttackPopup`, if there is one.
void CheckTimeAttackPopupOnClearStage();

/// `GameManager.CurStageId`: the stage being played, or 0.
int64_t CurrentStageId();

/// `InstantPackageManager.TriggerValue` for `AdventureStageClear`, saving: may offer a package for a first
/// clear.
void TriggerStageClearPackage(int64_t stageId);

}  // namespace ember
