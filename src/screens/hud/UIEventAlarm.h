#pragma once

#include <functional>
#include <vector>

#include "core/resources/ResourceType.h"
#include "engine/scene/Component.h"
#include "screens/ad_buffs/EventAlarmType.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {

class Image;
class Text;
class UIShortCutBtnBase;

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
    void OnEnable() override;
    /// Hides the icon when its boon is not running, else shows it with this sprite and counts down.
    void Refresh(bool isRunning, std::string_view sprite, ResourceType atlas = ResourceType::ATLAS_PUBLIC);
    Routine Countdown();

    Ref<Image> IconImage;
    Ref<Text> TimeText;
    EventAlarmType curType = EventAlarmType::AD_PASS;
    /// Until the row names its boon, there is nothing to count down.
    bool hasType = false;
    RoutineSlot timerRoutine;
    ClickHandler onClick;
};

/// The row of boon timers in the game panel, and one on the sleep screen. A tap on an icon, or on the buff
/// button beside the row, opens the list of buffs. It follows the buffs and the hot time with the state.
class UIEventAlarm : public UIStateFollower {
public:
    /// The sleep screen passes false: its icons only tell the time.
    void SetUI(bool showBuffPopup);
    void RefreshUI();
    void OnAlarmClick(EventAlarmType type);

    void Bind(Bindings& b) override;

private:
    void OnStart() override;
    /// Only once its screen has set it up: a scene without the game's tables, as a gallery, shows none.
    void Redraw() override;
    void OpenBuffPopup();

    Ref<UIShortCutBtnBase> _buffIcon;
    std::vector<Ref<UIEventAlarmIcon>> IconList;
    bool showBuffPopup = false;
    bool isSetUp = false;
};

}  // namespace ember
