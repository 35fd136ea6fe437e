#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Text;

/// The budget of real seconds for which a battle field fight may stand paused. It counts down only while the
/// fight is stopped, and at zero the fight is given up. Every pause is charged at least one whole second.
class UIStopTimer : public Component {
public:
    enum class StopTimerState {
        STOP = 0,
        START = 1,
    };

    /// Starts the countdown afresh; the action runs once when it reaches zero.
    void Show(float seconds, std::string desc, std::function<void()> callback);
    /// Stops counting; what was left and whether it ran out stay as they were.
    void Hide();
    /// A pause that began at `pSeconds` and did not reach a new whole second costs that second.
    void DecrementSecond(float pSeconds);

    bool IsTimeOut() const { return _isTimeOut; }
    float Seconds() const { return _seconds; }
    StopTimerState GetStopTimerState() const { return _stopTimerState; }
    bool IsActive() const { return _isActive; }

    void Bind(Bindings& b) override;

private:
    Routine StartTimerRoutine();
    void SetRemainText(float seconds);
    /// Leaving the app and coming back both stop the fight and offer the automatic end.
    void OnApplicationPause(bool paused) override;

    Ref<Node> _goWrap;
    Ref<Text> _textRemainTime;
    Ref<Text> _textDesc;
    std::function<void()> _callback;
    RoutineSlot startTimerRoutine;
    float _seconds = 0;
    bool _isActive = false;
    bool _isTimeOut = false;
    StopTimerState _stopTimerState = StopTimerState::STOP;
    std::set<int> secondSet;
};

}  // namespace ember
