#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tables/types/AchievementType.h"
#include "tables/types/MissionType.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;
struct UserLevelMissionInfo;

/// One goal of the missions panel: a daily mission, an achievement or a level mission, with its reward, its
/// progress and the button that takes it. The panel fills it again as the player progresses; only the time
/// left of a bonus runs by the row's own timer.
class UIMissionInfoPanelSlot : public Component {
public:
    using SlotCallback = std::function<void(UIMissionInfoPanelSlot&)>;

    void SetDayMissionUI(MissionType type, SlotCallback refresh, SlotCallback reward);
    void SetAchievementUI(AchievementType type, SlotCallback refresh, SlotCallback reward);
    void SetLevelMissionUI(int64_t dbKey, SlotCallback refresh, SlotCallback reward);

    void UpdateDayMissionCountUI();
    void UpdateAchievementCountUI();
    void UpdateLevelMissionCountUI();
    void OnRewardBtnClick();
    void ShowFx();

    MissionType CurDayMissionType() const { return curDayMissionType; }
    AchievementType CurAchievementType() const { return curAchievementType; }
    int64_t AchievementMissionId() const { return achievementMissionId; }
    int64_t MissionDBKey() const { return missionDBKey; }

    void Bind(Bindings& b) override;

private:
    void SetKeys(MissionType day, AchievementType achievement, int64_t achievementId, int64_t dbKey);
    void ShowReward(int64_t itemId, Decimal count);
    void ShowButton(bool isReceived, bool canReceive);
    void SetGauge(double fill, bool isAdReward);
    void ShowLevelMissionCount(const UserLevelMissionInfo& mission);
    void AskRefresh();
    Routine TickLevelMission();

    Ref<UIItemSlot> ItemSlot;
    Ref<Text> MissionTitleText;
    Ref<Image> FrontGaugeImage;
    Ref<Text> GaugeText;
    Ref<UIButton> RewardBtn;
    Ref<Node> RewardCompleteText;
    Ref<Node> AdIcon;
    Ref<Node> GetRewardText;

    MissionType curDayMissionType = MissionType::NONE;
    AchievementType curAchievementType{};
    int64_t achievementMissionId = 0;
    int64_t missionDBKey = 0;
    SlotCallback onRefreshList;
    SlotCallback onReward;
    RoutineSlot timerRoutine;
    /// The receipt's effect on this row, which passes by itself.
    Ref<Node> flash;
};

}  // namespace ember
