/*
 * Passes what the fight asks of its display on to the UIPVPPanel, canvas, camera or result popup
 * looked up at the moment of the call, so no pointer to them is kept between calls. The three
 * constants come from static functions of the panel and need no instance. The panel's steps depend
 * on one another, so SetUpPvpHud keeps them in one fixed order.
 */
#include "battle/ports/BattleHud.h"
#include "core/camera/CameraHandler.h"
#include "screens/pvp/UIPVPPanel.h"
#include "screens/pvp/UIPVPStart.h"
#include "screens/pvp/UIPvpResultPopup.h"
#include "ui/panels/UICanvas.h"

// What a fight between players asks of its display. Without a display, as in a fight with no drawing, the
// intro ends at once and nothing is shown.

namespace ember::BattleHud {

namespace {

template <class Call>
void WithPanel(Call call) {
    if (UIPVPPanel* panel = UIPVPPanel::Find()) {
        call(*panel);
    }
}

}  // namespace

double PvpIncreaseBase() {
    return UIPVPPanel::increaseBase();
}

double PvpPowBase() {
    return UIPVPPanel::powBase();
}

bool DebuffBeforeCalculation() {
    return UIPVPPanel::DebuffBeforeCalculation();
}

void InitPvpGaugeBar(double curHp, double maxHp, double barrier, bool isEnemy) {
    WithPanel([&](UIPVPPanel& panel) { panel.InitPlayerGaugeBar(curHp, maxHp, barrier, isEnemy); });
}

void SetPVPUI(bool isShown) {
    if (const UICanvas* canvas = UICanvas::Find()) {
        canvas->SetPVPUI(isShown);
    }
    // The canvas is switched before the camera is framed. A camera without a ResolutionRt is left
    // alone, since FrameFight saves and swaps that very reference.
    CameraHandler* camera = CameraHandler::Find();
    if (camera && camera->ResolutionRt) {
        WithPanel([&](UIPVPPanel& panel) { panel.FrameFight(*camera, isShown); });
    }
}

void SetUpPvpHud(double userHp, double enemyHp, ThemeContentsType type) {
    WithPanel([&](UIPVPPanel& panel) {
        // SetUI hides the debuff icons of both sides, so SetDebuffUI has to come after it or its
        // icons would vanish again.
        panel.InitPlayerHpLine(userHp, enemyHp);
        panel.SetUI();
        panel.SetDebuffUI(type);
        panel.SetBlack();
        panel.UpdateHpText();
    });
}

void ShowPvpIntro(std::function<void()> onClose) {
    UIPVPPanel* panel = UIPVPPanel::Find();
    // The callback then runs before this function returns, so a caller must be ready for that.
    if (!panel) {
        onClose();
        return;
    }
    panel->PVPStart().Show(std::move(onClose));
}

void FadeOutPvpHud(float seconds) {
    WithPanel([&](UIPVPPanel& panel) { panel.FadeOut(seconds); });
}

void ShowPvpStartStageText(int64_t stageId) {
    WithPanel([&](UIPVPPanel& panel) { panel.ShowStartStageText(stageId); });
}

void SetPvpSkipButton(bool isShown) {
    WithPanel([&](UIPVPPanel& panel) { panel.SetActiveSkipButton(isShown); });
}

// The unnamed flag is ignored; the panel picks the gauge from the current PVPState.
void FillPvpGaugeBar(bool, float delay, float seconds, float ratio) {
    WithPanel([&](UIPVPPanel& panel) { panel.FillPlayerGaugeBar(delay, seconds, ratio); });
}

void ShowPvpResultPopup(bool isSurrender, ThemeContentsType type) {
    if (Ref<UIPvpResultPopup> popup = UIManagedPanel::Get<UIPvpResultPopup>()) {
        popup->GetNode().SetActive(true);
        popup->SetUI(isSurrender, type);
    }
}

}  // namespace ember::BattleHud
