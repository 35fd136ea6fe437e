#pragma once

#include <functional>
#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/base/TimeSpan.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIButton;

/// Tells the player that the servers are under maintenance, and counts down to its announced end. The two
/// buttons do what the caller gives them; once the countdown ends, a hint asks the player to try again.
class UIMaintenancePopup : public UIManagedPanel {
public:
    void SetUI(TimeSpan remainTime, std::function<void()> onLeftClick, std::function<void()> onRightClick);
    void StopTimer();

    void Bind(Bindings& b) override;

    /// The game cannot go on during maintenance, so the popup stays: without it the title would offer
    /// nothing to tap. Its own buttons lead on.
    void OnBackBtnClick() override {}

private:
    void OnCreate() override;
    void OnClose() override;
    Task<> CountDown(TimeSpan remainTime, CancellationToken token);
    void ShowTime(TimeSpan remainTime);

    Ref<Text> MessageText;
    Ref<UIButton> BtnLeft;
    Ref<UIButton> BtnRight;
    Ref<Text> BtnTextLeft;
    Ref<Text> BtnTextRight;
    Ref<Node> RetryConnect;

    std::optional<CancellationSource> _timerCts;
    CancellationToken _token;
};

}  // namespace ember
