#pragma once

#include "screens/hud/UIEventIcon.h"

namespace ember {

/// The main screen's shortcut to the lucky pig, with the time that the event has left. The lucky pig's model
/// shows and hides it.
class UILuckyPigIcon : public UIEventIcon {
public:
    /// Shown: set up, red dot as given, countdown restarted. Hidden otherwise.
    void SetActiveIcon(bool active, bool needRedDot);
    void StartTimer() override;

protected:
    /// No countdown runs while the main screen is hidden, so it starts again when the icon comes back.
    void OnEnable() override;
    /// The red dot is the model's, which a reread record or a change of the red-dot option turns.
    void Redraw() override;

private:
    void OnClick() override;
    void OnCountdownEnd() override;
};

}  // namespace ember
