#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "tables/mail/MailBundleDto.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Animator;
class Button;

/// The jackpot's roulette for a draw that the server has made: it spins until the player stops it, slows to
/// the result, and then shows what the draw gave. It cannot be skipped before the result shows.
class UIFishingEventJackpotRewardPopup : public UIManagedPanel {
public:
    void SetUI(bool pIsWin, std::vector<vantel::MailBundleDto> pReward);
    /// Only the first press counts.
    void StopRoulette();
    void ShowRewardObj();
    void OnBackBtnClick() override;

    bool IsStopping() const { return stopRoulette; }
    bool ShowsResult() const { return showResult; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}

private:
    Routine PlayAndWait();

    Ref<Animator> rouletteObj;
    Ref<Button> rouletteBtn;
    bool isWin = false;
    bool stopRoulette = false;
    std::vector<vantel::MailBundleDto> result;
    bool showResult = false;
    RoutineSlot _timeCor;
};

}  // namespace ember
