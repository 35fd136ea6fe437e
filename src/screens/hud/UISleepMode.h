#pragma once

#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"
#include "ui/events/EventData.h"

namespace ember {

class Button;
class Camera;
class CanvasGroup;
class Node;
class Graphic;
class Slider;
class Text;
class UIEventAlarm;
class UIItemSlot;
class UIReuseScrollView;
class UITopStatusBar;

/// The battery-saving screen of idle play. The stages go on while the world is not drawn and all sound is
/// muted; a dark screen shows the stage, the clock, the battery, the time slept and what dropped meanwhile.
/// Sliding the slider to its end wakes the game. A second, wholly dark variant can be switched on.
class UISleepMode : public Component {
public:
    /// Seconds that a released slider stays before it slides back.
    static constexpr float ResetTime = 1;
    static constexpr Color SLEEP_CLEAR_COLOR{0.08f, 0.08f, 0.08f, 1};

    struct Drop {
        int64_t itemId = 0;
        Decimal count;
    };

    void StartSleepMode();
    void RefreshUI();
    void OnHideBtnClick();
    void OnSliderValueChange();
    void PushPointerDown();
    void PushPointerUp();
    Slider& GetPushSlider() const;
    bool IsScreenHided() const { return isHideMode; }
    void SaveHideScreenMode(bool hide) { isHideMode = hide; }
    bool IsSleepMode() const { return isSleepMode; }
    const std::vector<Drop>& DroppedItems() const { return sortedDropItemList; }

    void OnDropItemEvent(const DropItemEventData& data);

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnUpdateItem(int index, UIItemSlot& slot);
    int OnGetItemCount() const;
    void ShowInfo(bool isShown);
    void TrackSliderPress();
    /// What lies whole under the sleep screen, in its canvas: the earlier layers and the main screen's own
    /// earlier parts. They go on living, only they are not drawn, so a still sleep screen costs little.
    std::vector<Node*> CoveredNodes() const;
    void DrawCovered(bool isDrawn);

    Routine OpeningRoutine();
    Routine ClockRoutine();
    Routine ResetRoutine();
    Routine WakeRoutine();

    Ref<Node> DefaultObj;
    Ref<Node> HideScreenObj;
    Ref<Text> StageNameText;
    Ref<Text> BatteryText;
    Ref<Text> SleepTimeText;
    Ref<Text> TimeText;
    Ref<UIEventAlarm> EventAlarm;
    Ref<UITopStatusBar> uITopStatusBar;
    Ref<Button> HideBtn;
    Ref<Text> HideBtnText;
    Ref<Camera> MainCamera;
    Ref<Slider> PushSlider;
    Ref<Slider> PushSliderInMode2;
    std::vector<Ref<Graphic>> GraphicList;
    Ref<UIReuseScrollView> DropItemListView;

    bool isSleepMode = false;
    bool isHideMode = false;
    bool isPressingSlider = false;
    float resetTimer = 0;
    /// Seconds: a float would round away most of a frame's time after a few hours asleep.
    double totalSleepTime = 0;
    std::vector<Drop> sortedDropItemList;
    /// The screen's colour before sleep, given back on waking.
    Color awakeClearColor;
    /// The fades of the covered parts before sleep, given back on waking.
    std::vector<std::pair<Ref<CanvasGroup>, float>> coveredFades;

    RoutineSlot openingRoutine;
    RoutineSlot resetRoutine;
    RoutineSlot wakeRoutine;
    RoutineSlot clockRoutine;
};

/// Watches for touches on the main screen and starts sleep mode after ten minutes without one, when the
/// player has switched automatic sleep on.
class UITouchDetector : public Component {
public:
    static constexpr float MaxNoTouchTime = 600;
    /// Real seconds after it is enabled before it starts to listen.
    static constexpr double SETUP_SECONDS = 2;

    float NoTouchTime() const { return noTouchTime; }
    void SetNoTouchTime(float seconds) { noTouchTime = seconds; }

    void OnUpdateAutoSleepMode();
    void AutoSleepMode();

    void Bind(Bindings& b) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Routine SetUp();

    Ref<UISleepMode> SleepMode;
    bool isAutoSleepMode = false;
    float noTouchTime = 0;
    RoutineSlot setUpRoutine;
};

}  // namespace ember
