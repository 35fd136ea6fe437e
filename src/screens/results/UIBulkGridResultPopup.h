#pragma once

#include <functional>

#include "screens/results/UIBulkUpgradeResultPopup.h"

namespace ember {

/// The result grid of repeated draws and timed contents, which may close itself after a countdown and then
/// runs its confirm callback.
class UIBulkGridResultPopup : public UIBulkUpgradeResultPopup {
public:
    /// After the fill: counts down that many seconds of real time, then closes.
    void SetTimer(float seconds);
    void StopTimer();
    /// After the fill, which clears it.
    void SetConfirmButtonEvent(std::function<void()> callback) { _callback = std::move(callback); }

    bool IsCountingDown() const { return timerRoutine.IsRunning(); }
    /// The results in view of a run that has stopped offer neither its stop nor a next draw.
    void OfferNoMoreDraws();

    void OnBackBtnClick() override;
    void OnClickStopAutoGacha() override;

protected:
    void OnClose() override;

private:
    Routine CountDown(float seconds);

    RoutineSlot timerRoutine;
};

/// The result grid of a dungeon clear, before the game moves on: it always counts down, and in automatic mode
/// says that the next stage follows.
class UIBulkStageMoveResultPopup : public UIBulkUpgradeResultPopup {
public:
    void SetItemUI(const std::vector<DropItemData>& rewards, const std::string& title,
                   const std::string& desc, bool isAuto, std::function<void()> onClose, float delaySeconds,
                   bool showFx);
    /// Closing it closes every panel.
    void SetStageMoveItemUI(const std::vector<DropItemData>& rewards, const std::string& title,
                            const std::string& desc, bool isAuto, float delaySeconds, bool showFx);

    bool IsCountingDown() const { return timerRoutine.IsRunning(); }

    void OnBackBtnClick() override;
    void Bind(Bindings& b) override;

protected:
    void OnClose() override;

private:
    Routine CountDown();

    Ref<Node> _goNextStageText;
    std::function<void()> onStageMove;
    RoutineSlot timerRoutine;
};

}  // namespace ember
