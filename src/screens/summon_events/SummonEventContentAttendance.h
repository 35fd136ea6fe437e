#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "screens/summon_events/ISummonEventPanel.h"
#include "sdk/cloud/summon_events/SummonEventRecords.h"

namespace ember {

class Button;
class Image;
class Text;
class UIButton;
class UIReuseScrollView;
class SummonEventAttendanceSlot;

/// The summon event's attendance page: its days, each with its first reward, the days claimed and the one
/// that can be claimed today. The server decides which day that is; the page asks it again each Korean day.
class SummonEventContentAttendance : public Component, public ISummonEventPanel {
public:
    vantel::SummonEventContentType TargetContentType() const override {
        return vantel::SummonEventContentType::Attendance;
    }
    int TargetSummonEventId() const override { return _targetSummonEventId; }
    void Show(int eventId, std::function<void()> onShown) override;
    void Hide() override;
    void OnReset() override;

    void OnClickAttendance();
    void SetUI(bool resetPosition);
    void UpdateTopBar() const;
    void Close();

    bool HasReceivedAllReward() const;
    bool HasReceivedRewardToday() const;
    bool IsAttendanceComplete() const;

    std::optional<vantel::ResponseGetSummonEventAttendance> CachedGetSummonEventAttendance;

    void Bind(Bindings& b) override;

private:
    /// The server's state says that no day can be claimed now: any negative index, whether today's was
    /// claimed or the pages have ended.
    bool HasNothingToClaim() const;
    Task<> AsyncShow(int eventId, std::function<void()> onShown);
    Task<> AsyncLoad(std::function<void()> onShown);
    Task<> AsyncClaim();
    /// Counts down to the next day's reward until the day turns, or says that none is left to claim.
    void SetAttendanceRemainTimeText();
    Routine NextDayRoutine();
    void ScrollToFirstUnclaimedDay();
    int OnGetCount() const;
    void OnUpdateAttendanceView(int index, SummonEventAttendanceSlot& slot);
    Routine TimerRoutine();

    Ref<Node> _goWrap;
    Ref<UIReuseScrollView> _scrollViewAttendance;
    Ref<Text> _textTitle;
    Ref<Text> _textAttendanceRemainTime;
    Ref<Text> _textRemainTime;
    Ref<Button> _buttonClose;
    Ref<UIButton> _buttonAttendance;
    Ref<Text> _textGuide;
    Ref<Image> _imageSubThumbnail;

    int _targetSummonEventId = -1;
    const vantel::SummonEventData* TargetSummonEventData = nullptr;
    std::vector<const vantel::SummonEventAttendanceData*> _attendanceDatas;
    bool _hasOnceInit = false;
    std::optional<DateTime> _lastCheckTime;
    RoutineSlot timerRoutine;
    RoutineSlot nextDayRoutine;
};

}  // namespace ember
