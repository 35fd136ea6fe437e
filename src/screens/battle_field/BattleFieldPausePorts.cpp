/*
 * Pauses the battle field fight around its surrender question and hands other calls to the fight's
 * view when there is one. ConfirmBattleFieldSurrender keeps the running time scale in
 * BattleField::LastTimeScale, sets IsStop and stops time. Both answers of its popup, GiveUp and
 * KeepFighting, go through ResumeFight, which undoes the pause. Closing the fight hides the view
 * and may lead back to the map.
 */
#include "battle/GameManager.h"
#include "battle/flow/BattleFieldStage.h"
#include "battle/flow/StageSelection.h"
#include "battle/ports/BattleHud.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "player/models/battle_field/BattleField.h"
#include "player/ports/BattleFieldScreens.h"
#include "player/ports/WorldBattleFieldScreens.h"
#include "screens/battle_field/BattleFieldFightScreens.h"
#include "screens/battle_field/UIBattleFieldConfirmPopup.h"
#include "screens/battle_field/UIBattleFieldReservationPopup.h"
#include "screens/battle_field/UIBattleFieldView.h"
#include "screens/battle_field/UIStopTimer.h"
#include "screens/hud/RaidSurrender.h"
#include "ui/ports/BackKey.h"

// What the fight, the map and the game panel ask of the battle field fight's view and its pause.

namespace ember {
namespace {

using Player::BattleField;

constexpr TextId SURRENDER_TEXT{12414};
constexpr const char* SCORE_FORMAT = "N0";

// Runs the call at once, or not at all without a view; lambdas passed here may therefore capture
// by reference.
template <class Call>
void WithView(Call call) {
    if (UIBattleFieldView* view = UIBattleFieldView::Find()) {
        call(*view);
    }
}

// Relies on the scale stored when the pause began: a fight that ran at 2 goes on at 2, not at 1.
void ResumeFight() {
    Time::SetTimeScale(*BattleField::LastTimeScale);
    *BattleField::IsStop = false;
}

// Time runs again before the surrender, so what follows the fight does not start at scale 0.
void GiveUp() {
    ResumeFight();
    GameManager::Instance().Selection().SurrenderGame();
}

// The score was stored for the question only, so it is cleared when the fight goes on; GiveUp
// leaves it in place.
void KeepFighting() {
    ResumeFight();
    *BattleField::Score = 0;
}

}  // namespace

namespace BattleHud {

void ShowBattleFieldView() {
    WithView([](UIBattleFieldView& view) { view.Show(); });
}

void HideBattleFieldView() {
    WithView([](UIBattleFieldView& view) { view.Hide(); });
}

void HideBattleFieldStopTimer() {
    WithView([](UIBattleFieldView& view) { view.StopTimer().Hide(); });
}

// Without a view the answer is false: a missing timer does not count as run out.
bool IsBattleFieldStopTimerOut() {
    const UIBattleFieldView* view = UIBattleFieldView::Find();
    return view && view->StopTimer().IsTimeOut();
}

void CloseBattleFieldConfirmPopup() {
    WithView([](UIBattleFieldView& view) { view.GetUIBattleFieldConfirmPopup().Close(); });
}

}  // namespace BattleHud

namespace BattleFieldFightScreens {

// Without a view no countdown starts, and onTimeOut is not called.
void ShowStopTimer(float seconds, TextId text, std::function<void()> onTimeOut) {
    WithView(
        [&](UIBattleFieldView& view) { view.StopTimer().Show(seconds, Localization::Dev(text), onTimeOut); });
}

void CloseInFightPopups() {
    WithView([](UIBattleFieldView& view) {
        view.GetUIBattleFieldReservationPopup().Close();
        view.GetUIBattleFieldConfirmPopup().Close();
    });
}

}  // namespace BattleFieldFightScreens

// The reservation popup comes first: if it is open, this call closes it and leaves the confirm
// popup alone. Otherwise the confirm popup decides the result.
bool AnswerBattleFieldQuestion() {
    UIBattleFieldView* view = UIBattleFieldView::Find();
    if (!view) {
        return false;
    }
    UIBattleFieldReservationPopup& reservation = view->GetUIBattleFieldReservationPopup();
    if (reservation.IsOpen()) {
        reservation.Close();
        return true;
    }
    return view->GetUIBattleFieldConfirmPopup().AnswerBackKey();
}

namespace {

/// Nothing more of the fight shows; the map opens again when the fight came from it.
void CloseFight(bool isWorld) {
    BattleHud::HideBattleFieldView();
    BattleHud::HideBattleFieldStopTimer();
    GameManager& game = GameManager::Instance();
    // The flag is cleared after use, so closing again does not reopen the map until it is set
    // anew.
    if (game.EndPanelOn) {
        if (isWorld) {
            BattleHud::OpenWorldBattleFieldPanel(true, true);
        } else {
            BattleHud::OpenBattleFieldPanel(true, true);
        }
        game.EndPanelOn = false;
    }
}

}  // namespace

void BattleFieldScreens::CloseBattleFieldFight() {
    CloseFight(false);
}

void WorldBattleFieldScreens::CloseWorldBattleFieldFight() {
    CloseFight(true);
}

namespace RaidSurrender {

void ConfirmBattleFieldSurrender() {
    UIBattleFieldView* view = UIBattleFieldView::Find();
    // Leaves before anything is paused, since without the popup no answer would set time running
    // again.
    if (!view) {
        return;
    }
    *BattleField::IsStop = true;
    *BattleField::LastTimeScale = Time::TimeScale();
    // The scale must be stored before this line, or ResumeFight would restore 0 and the fight
    // would stand still.
    Time::SetTimeScale(0);
    const double score = static_cast<double>(BattleFieldStage::GetBattleFieldScore(GameManager::Instance()));
    *BattleField::Score = score;
    view->GetUIBattleFieldConfirmPopup().Open(
        Localization::Dev(SURRENDER_TEXT, ToString(score, SCORE_FORMAT)), BtnType::TWO_BTN, nullptr, GiveUp,
        KeepFighting, false, "");
}

}  // namespace RaidSurrender

}  // namespace ember
