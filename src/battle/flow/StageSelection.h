#pragma once

#include <cstdint>

#include "engine/async/Object.h"
#include "tables/types/ThemeContentsType.h"
#include "ui/events/EventData.h"

namespace ember {

class GameManager;
struct StageInfoData;

/// Decides whether a stage that a screen asks for may be entered, and counts repeat auto play.
class StageSelection : public Object {
public:
    explicit StageSelection(GameManager& game) : game(game) {}

    void OnSelectStage(const StageSelectEventData& eventData);
    void StartNextStage(int64_t nextStageId, bool closePanelAll);
    /// The stage with the next number in the current stage's theme, or 0.
    int64_t FindNextStageWithStageNo() const;

    void AddAutoPlayCount();
    bool IsAutoPlayMode() const;
    void CancelAutoPlayMode();
    void CancelAutoStageBossMode();

    void SurrenderGame();
    void SkipGame();
    void ShowGoogleReviewPopup();

    /// Tells with the lock's own notice why the stage is shut: its land is locked, or the stage that opens it
    /// is not cleared. False when it is open. Every entry to a stage asks this first.
    static bool RefuseLockedStage(const StageInfoData& stage);

private:
    static bool IsFreeContent(ThemeContentsType type);
    void StartPromotion(const StageInfoData& next, bool isRetry);
    /// The castle's question, whose yes starts the stage.
    void AskSiege(int64_t stageId, bool closePanelAll);

    GameManager& game;
};

}  // namespace ember
