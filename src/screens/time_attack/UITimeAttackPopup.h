#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"
#include "tables/mail/MailBundleDto.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIButton;
class UIItemSlot;
class UIReuseScrollView;
struct UserTimeAttackData;

/// The time attack: one mission at a time, in the order of their ids, to reach a number of stage clears
/// before its clock runs out. Opening a mission starts its clock; one that ran out may be tried again. It
/// also holds the rule that the stage flow asks after each boss clear.
class UITimeAttackPopup : public UIManagedPanel {
public:
    /// The mission with the lowest id whose reward is not received, or none.
    UserTimeAttackData* GetActiveTimeAttackData() const;
    bool HasActiveTimeAttackMission();
    void SetActiveIcon(bool active, bool needRedDot);
    void CheckTimeAttackMissionOnClearStage();
    void RemoveLastData();
    void Close();

    void Init();

    /// Looked up by id each time, as a new save replaces the records.
    UserTimeAttackData* TargetUserTimeAttackData() const;
    const std::vector<vantel::MailBundleDto>& TargetBundleDtos() const { return targetBundleDtos; }
    bool HasNextMission() const { return hasNextMission; }
    bool HasClearMission() const { return hasClearMission; }
    bool IsOpen() const { return GetNode().ActiveInHierarchy(); }
    /// An active mission exists and was never started.
    bool HasNewMission() const;

    int OnGetRewardCount() const { return static_cast<int>(targetBundleDtos.size()); }
    void OnUpdateReward(int index, UIItemSlot& slot);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The mission's progress, its reward's button and whether it ran out; the clock runs on.
    void Redraw() override;

private:
    void DrawMission(const UserTimeAttackData& mission);
    void OnClickReceive();
    void OnClickRetry();
    void GrantReward(const UserTimeAttackData& mission);
    void CenterRewards();
    Routine TimerCountdown(DateTime end);

    Ref<UIReuseScrollView> _rewardScrollView;
    Ref<Text> _textTime;
    Ref<Text> _textMission;
    Ref<Image> _imageMissionGuage;
    Ref<Text> _textGuage;
    Ref<UIButton> _buttonReceive;
    Ref<Button> _buttonRetry;
    Ref<Button> _buttonClose;
    Ref<Node> _scrollRectContent;
    bool _hasOnceInit = false;
    RoutineSlot IeTimerCor;

    static constexpr int NO_MISSION = -1;
    int targetId = NO_MISSION;
    std::vector<vantel::MailBundleDto> targetBundleDtos;
    bool hasNextMission = true;
    bool hasClearMission = false;
};

}  // namespace ember
