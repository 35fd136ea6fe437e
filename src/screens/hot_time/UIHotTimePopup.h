#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

/// One buff of the list: its name, its size in percent and a sprite of the public atlas.
struct HottimeBuffData {
    std::string name;
    double value = 0;
    std::string resName;
};

class Button;
class Text;
class UIButton;
class UIBuffSlot;
class UIHotTimeIcon;
class UIReuseScrollView;
class ViewProfileSlot;

/// The hot time: who grants the buff, its gold and experience sizes, the starts left today, its time, and the
/// button that starts it. A guide tells when the day's starts come back, in Korean or in the device's time.
class UIHotTimePopup : public UIManagedPanel {
public:
    /// Sets itself up once, shows the guide in server time, and fetches the status before it opens.
    void Open();
    Task<> TryOpen(bool isOpen);
    void SetUI();
    /// Through the game panel's icon, when it has one.
    void SetActiveIcon(bool active, bool needRedDot);
    void OnClickHotTimeStart();
    Task<> AsyncHotTimeStart();
    UIButton& ButtonReceive() const { return *_buttonReceive; }

    void Bind(Bindings& b) override;

protected:
    /// The giver, the starts left and the button, from the status as the server last gave it; the
    /// countdowns run on, and the one to the day's turn starts again after it.
    void Redraw() override;

private:
    void DrawStatus();
    void InitOnce();
    void OnNewDay();
    void OnClickHelp();
    void OnClickChangeTime();
    void ShowGuide();
    void OnUpdateBuffSlot(int index, UIBuffSlot& slot);
    Routine BuffCountdown();
    Routine ResetCountdown();

    Ref<UIReuseScrollView> _rewardScrollView;
    Ref<Text> _textTitle;
    Ref<Text> _textName;
    Ref<Text> _textDesc;
    Ref<Text> _textTime;
    Ref<Text> _textCount;
    Ref<ViewProfileSlot> _viewProfileSlot;
    Ref<UIButton> _buttonReceive;
    Ref<Button> _buttonClose;
    Ref<Node> _goBlessingHotTime;
    Ref<Button> _buttonHelp;
    Ref<Node> _goIcon;
    Ref<Node> _goBlessingIcon;
    Ref<Node> _goRewardBack;
    Ref<Node> _goBlessingRewardBack;
    Ref<Text> _textGuide;
    Ref<Button> _buttonChangeTime;
    Ref<Text> _textTimeType;
    Ref<Text> _textInitTime;
    Ref<UIHotTimeIcon> _hotTimeIcon;
    bool _iconLooked = false;
    bool _hasOnceInit = false;
    RoutineSlot IeTimerCor;
    RoutineSlot initTimerCor;
    bool _isReceive = false;
    /// A start is on its way to the server; a second tap would ask for another use.
    bool _isStarting = false;
    std::vector<HottimeBuffData> _hottimeBuffDatas;
    bool _isLocalTime = false;
};

}  // namespace ember
