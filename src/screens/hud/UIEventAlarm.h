#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
class UIShortCutBtnBase;

/// The boons whose time runs out, one icon each; an icon shows the boon of its own number.
enum class EventAlarmType {
    AD_PASS = 0,
    MONTHLY_PASS = 1,
    VIP_BUFF = 2,
    POTION_GOLD_BUFF = 3,
    POTION_EXP_BUFF = 4,
    POTION_ITEM_BUFF = 5,
    AD_GOLD_BUFF = 6,
    AD_EXP_BUFF = 7,
    NEWBIE_EXP_BUFF = 8,
    NEWBIE_GOLD_BUFF = 9,
    HOT_TIME = 10,
    NEW_SERVER_EXP_BUFF = 11,
    NEW_SERVER_GOLD_BUFF = 12,
};

inline constexpr int EVENT_ALARM_TYPE_COUNT = 13;

/// One boon of the alarm row: its icon and the time left, counted down once a real second. It hides itself
/// when the boon ends.
class UIEventAlarmIcon : public Component {
public:
    using ClickHandler = std::function<void(EventAlarmType)>;

    /// Time left of a boon without an end, in ticks.
    static constexpr int64_t ENDLESS_TICKS = 1000LL * 24 * 60 * 60 * 10'000'000;

    /// The wording of a time left: "-" without an end, else its coarsest whole unit.
    static std::string FormatTimeLeft(int64_t remainTicks);
    /// The ticks left of the boon; `ENDLESS_TICKS` for one without an end.
    static int64_t RemainTicks(EventAlarmType type);

    void SetUI(EventAlarmType type, ClickHandler onClick);
    void OnAlarmBtnClick();

    void RefreshAdPassUI();
    void RefreshMonthlyPassUI();
    void RefreshVipUI();
    void RefreshBuffEffectUI();
    void RefreshHotTimeUI();

    EventAlarmType CurType() const { return curType; }

    void Bind(Bindings& b) override;

private:
    /// Hides the icon when its boon is not running, else shows it with this sprite and counts down.
    void Refresh(bool isRunning, std::string_view sprite);
    Routine Countdown();

    Ref<Image> IconImage;
    Ref<Text> TimeText;
    EventAlarmType curType = EventAlarmType::AD_PASS;
    RoutineSlot timerRoutine;
    ClickHandler onClick;
};

/// The row of boon timers in the game panel, and one on the sleep screen. A tap on an icon, or on the buff
/// button beside the row, opens the list of buffs.
class UIEventAlarm : public Component {
public:
    /// The sleep screen passes false: its icons only tell the time.
    void SetUI(bool showBuffPopup);
    void RefreshUI();
    void OnAlarmClick(EventAlarmType type);

    void Bind(Bindings& b) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OpenBuffPopup();

    Ref<UIShortCutBtnBase> _buffIcon;
    std::vector<Ref<UIEventAlarmIcon>> IconList;
    bool showBuffPopup = false;
};

}  // namespace ember
