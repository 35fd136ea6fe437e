/*
 * Counts down a budget of seconds in real time while the game's time scale is zero or below, shows
 * it rounded up, and runs the callback at the end. Show resets the state and restarts the routine,
 * Hide stops it, and DecrementSecond takes a further second from the same `_seconds`. When the app
 * is paused or resumed during a battle field, the open panels are cleared and the reservation
 * popup is opened.
 */
#include "screens/battle_field/UIStopTimer.h"

#include <cmath>

#include "battle/GameManager.h"
#include "battle/flow/StageStarts.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/UIBattleFieldConfirmPopup.h"
#include "screens/battle_field/UIBattleFieldReservationPopup.h"
#include "screens/battle_field/UIBattleFieldView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::BattleField;
using Player::WorldBattleField;

constexpr TextId SECONDS_TEXT{10605};

// Rounds up, so 2.1 shows as 3 and 0 appears only when nothing is left.
int WholeSeconds(float seconds) {
    return static_cast<int>(std::ceil(seconds));
}

}  // namespace

REGISTER_COMPONENT(UIStopTimer);

void UIStopTimer::Bind(Bindings& b) {
    b("_goWrap", _goWrap);
    b("_textRemainTime", _textRemainTime);
    b("_textDesc", _textDesc);
}

void UIStopTimer::Show(float seconds, std::string desc, std::function<void()> callback) {
    _callback = std::move(callback);
    _stopTimerState = StopTimerState::STOP;
    _isActive = true;
    _isTimeOut = false;
    _seconds = seconds;
    _goWrap->SetActive(true);
    // A new budget may be charged for every whole second again.
    secondSet.clear();
    _textDesc->SetText(desc);
    SetRemainText(_seconds);
    RestartRoutine(startTimerRoutine, StartTimerRoutine());
}

void UIStopTimer::Hide() {
    _isActive = false;
    startTimerRoutine.StopAndClear();
    _goWrap->SetActive(false);
}

Routine UIStopTimer::StartTimerRoutine() {
    while (_seconds > 0) {
        if (Time::TimeScale() <= 0) {
            // START means that the countdown runs, which is while the game itself stands still.
            _stopTimerState = StopTimerState::START;
            SetRemainText(_seconds);
            // Scaled time does not advance at a time scale of zero, so the unscaled step is
            // needed.
            _seconds -= Time::UnscaledDeltaTime();
        } else {
            _stopTimerState = StopTimerState::STOP;
        }
        co_await NextFrame();
    }
    SetRemainText(0);
    // Set before the callback, so that IsTimeOut already holds when the callback asks.
    _isTimeOut = true;
    if (_callback) {
        _callback();
    }
}

void UIStopTimer::DecrementSecond(float pSeconds) {
    const int whole = WholeSeconds(_seconds);
    if (secondSet.contains(whole)) {
        return;
    }
    // A pause from 9.6 to 9.2 stays within 10 when rounded up, so one second is charged and 8.2 is
    // left. From 9.6 to 8.8 it goes from 10 to 9, and nothing is added.
    if (whole == WholeSeconds(pSeconds)) {
        secondSet.insert(whole);
        _seconds -= 1;
    }
    SetRemainText(_seconds > 0 ? _seconds : 0);
}

void UIStopTimer::SetRemainText(float seconds) {
    _textRemainTime->SetText(Localization::Dev(SECONDS_TEXT, WholeSeconds(seconds)));
}

void UIStopTimer::OnApplicationPause(bool /*paused*/) {
    if (!*BattleField::IsBattleField && !*WorldBattleField::IsWorldBattleField) {
        return;
    }
    GameManager* game = GameManager::Find();
    UIBattleFieldView* view = UIBattleFieldView::Find();
    if (!game || !view || !game->Stages().CanStartStage(false)) {
        return;
    }
    UIPanelStackManager::Instance().PopPanelAll();
    view->GetUIBattleFieldConfirmPopup().Close();
    *BattleField::Score = 0;
    view->GetUIBattleFieldReservationPopup().Open();
}

}  // namespace ember
