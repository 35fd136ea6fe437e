#pragma once

#include <functional>

#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Slider;
class Text;

/// The ad of the placeholder network: it plays for a few seconds, then says that the reward is earned. Closed
/// before the end, it earns nothing. Whoever played it hears once, at the close, how it went. Like a
/// network's own window it takes presses while the game's input is locked, as it often is while an ad is
/// awaited.
class UIPlaceholderAdPopup : public UIManagedPanel {
public:
    static constexpr float PLAY_SECONDS = 5;

    void Play(std::function<void(bool rewarded)> onClosed);
    bool IsWatched() const { return isWatched; }

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    Routine Countdown();
    void ShowTimeLeft(float secondsLeft);

    Ref<Text> stateText;
    Ref<Slider> progress;
    RoutineSlot countdown;
    std::function<void(bool)> onClosed;
    bool isWatched = false;
};

}  // namespace ember
