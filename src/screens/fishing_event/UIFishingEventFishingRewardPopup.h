#pragma once

#include <functional>

#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UITweenAlpha;
class UITweenScale;

/// The catch just made: the fish, the points it gave and the fish coins of its reward.
class UIFishingEventFishingRewardPopup : public UIManagedPanel {
public:
    void SetUI(int fishId, bool isMythic);
    /// Closes the popup after that many seconds of real time, if it is still the top panel then.
    void AutoClose(float sec);
    /// For the catch of an automatic run, which the popup covers: shows a stop that runs `onStop` and closes
    /// the popup. Closing hides it and forgets `onStop`.
    void OfferStop(std::function<void()> onStop);
    void OnClickStopAuto();

    bool isClose = true;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override {}
    void OnMaximize() override {}

private:
    Routine AutoCloseRoutine(float sec);

    Ref<Text> _textTitle;
    Ref<Image> _imageIcon;
    Ref<Text> _fishPoint;
    Ref<Text> _fishCoin;
    Ref<Image> _glowImg;
    Ref<UITweenScale> _uiTweenScale;
    Ref<UITweenAlpha> _uiTweenAlpha;
    Ref<Node> _stopAutoButton;
    std::function<void()> _onStop;
    RoutineSlot _timeCor;
};

}  // namespace ember
