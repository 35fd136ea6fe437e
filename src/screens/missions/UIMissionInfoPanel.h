#pragma once

#include <functional>
#include <string>
#include <vector>

#include "player/records/MissionRecords.h"
#include "tables/types/AchievementType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIButton;
class UIMissionInfoPanelSlot;
class UIReuseScrollView;
class UIReddot;
class UITabButton;
enum class AdNetworkErrorType;
struct MissionInfoData;

/// Where the rewards of the daily missions, the achievements and the level missions are taken: a tab for
/// each, a row for each goal, and a button that takes all of a tab. A finished level mission offers twice its
/// reward again for an hour, for watching an ad.
class UIMissionInfoPanel : public UIManagedPanel {
public:
    enum class TabType {
        DAY_MISSION = 0,
        ACHIEVEMENT = 1,
        LEVEL_MISSION = 2
    };

    void OnTabBtnClick(int index);
    void SetCurTabType(TabType tab);
    void RefreshUI(bool reset);

    void OnRefreshSlotList(UIMissionInfoPanelSlot& slot);
    void OnReceiveRewardBtnClick(UIMissionInfoPanelSlot& slot);
    void ReceiveAdditionalLevelMissionReward(int64_t dbKey);
    void OnReceiveAllBtnClick();

    TabType CurTabType() const { return curTabType; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The chosen tab's goals, their progress and rewards in their order, and whether all can be taken; the
    /// tab and the list's place stay.
    void Redraw() override;

private:
    void OnUpdateItem(int index, UIMissionInfoPanelSlot& slot);
    int OnGetItemCount() const;

    void RefreshDayMissions();
    void RefreshAchievements();
    void RefreshLevelMissions();
    void ShowTab(TextId title, TextId desc, bool canReceive, bool reset);

    void ReceiveLevelMission(UIMissionInfoPanelSlot& slot);
    void ReceiveAchievement(UIMissionInfoPanelSlot& slot);
    void ReceiveDayMission(UIMissionInfoPanelSlot& slot);
    void WatchAdForLevelMission(int64_t dbKey);
    void OnAdEnded(AdNetworkErrorType error, const std::string& message);
    void GrantAdReward();
    void RefreshAndShowFxOn(const std::function<bool(const UIMissionInfoPanelSlot&)>& isReceivedRow);

    void ReceiveAllLevelMissions();
    void ReceiveAllDayMissions();
    void ReceiveAllAchievements();

    Ref<Text> TitleText;
    Ref<Text> DescText;
    Ref<Text> EmptySlotText;
    Ref<UIReuseScrollView> MissionSlotListView;
    std::vector<Ref<UITabButton>> TabBtnList;
    /// The tabs' red dots, which follow their own kinds.
    std::vector<Ref<UIReddot>> ReddotList;
    Ref<UIButton> ReceiveAllBtn;
    Ref<Node> AdLoadingObj;

    bool receiveReward = false;
    TabType curTabType = TabType::DAY_MISSION;
    std::vector<const MissionInfoData*> sortedMissionList;
    std::vector<AchievementType> sortedAchievementTypeList;
    std::vector<UserLevelMissionInfo> sortedLevelMissionDataList;
    /// The level mission whose ad is playing.
    int64_t adMissionKey = 0;
};

}  // namespace ember
