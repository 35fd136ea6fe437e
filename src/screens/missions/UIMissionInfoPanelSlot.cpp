/*
 * Fills one row with a daily mission, an achievement or a level mission, and keeps its gauge and
 * button in step with the player's records. Each fill stores the goal's keys and the two
 * callbacks, draws the title and reward, and ends in the matching count update, which reads the
 * records again by those keys. Only a level mission with an additional reward on offer runs the
 * timer, which repeats its count update every second. The row grants nothing itself: a click goes
 * to the reward callback, and an outdated row asks for a refresh through the other.
 */
#include "screens/missions/UIMissionInfoPanelSlot.h"

#include "core/texts/Localization.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"
#include "player/UserInfoManager.h"
#include "player/records/MissionRecords.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/widgets/CountGauge.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/MissionTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/ports/Wording.h"

namespace ember {
namespace {

constexpr int64_t SECONDS_PER_MINUTE = 60;
constexpr TextId MINUTES_GAUGE_TEXT{951050};

/// The play time counts seconds, and its title speaks of minutes: so its gauge does too, in whole minutes.
std::string DayMissionGauge(MissionType type, int64_t value, int64_t target) {
    const int64_t reached = CommonUI::CountUpToGoal(value, target);
    if (type == MissionType::PLAY_TIME) {
        // Integer division drops the part of a minute: 90 seconds reached of a target of 600 give
        // 1 and 10.
        return Localization::Dev(MINUTES_GAUGE_TEXT, reached / SECONDS_PER_MINUTE,
                                 target / SECONDS_PER_MINUTE);
    }
    return Format("{0}/{1}", reached, target);
}

constexpr TextId ADDITIONAL_REWARD_TITLE_TEXT{10603};
constexpr TextId REMAIN_TIME_TEXT{10495};

constexpr double TIMER_SECONDS = 1;
/// Play time is counted in ticks and shown in minutes.
constexpr int64_t TICKS_PER_MINUTE = 600'000'000;
/// The additional reward's bar runs down over the hour that the reward lasts.
constexpr double ADDITIONAL_GAUGE_TICKS = TimeSpan::TICKS_PER_HOUR;
constexpr const char* GAUGE_COLOR = "good";
constexpr const char* AD_GAUGE_COLOR = "faint";

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

double Ratio(double value, double goal) {
    // A goal of zero or less gives an empty bar instead of a division by zero. Otherwise the share
    // is capped at 1: 30 of 40 gives 0.75, and 50 of 40 gives 1.
    return goal <= 0 ? 0 : std::min(1.0, value / goal);
}

}  // namespace

REGISTER_COMPONENT(UIMissionInfoPanelSlot);

void UIMissionInfoPanelSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("ItemSlot", ItemSlot);
    b("MissionTitleText", MissionTitleText);
    b("FrontGaugeImage", FrontGaugeImage);
    b("GaugeText", GaugeText);
    b("RewardBtn", RewardBtn);
    b("RewardCompleteText", RewardCompleteText);
    b("AdIcon", AdIcon);
    b("GetRewardText", GetRewardText);
    b.Handler("OnRewardBtnClick", &UIMissionInfoPanelSlot::OnRewardBtnClick);
}

void UIMissionInfoPanelSlot::SetKeys(MissionType day, AchievementType achievement, int64_t achievementId,
                                     int64_t dbKey) {
    // A row that the list fills for another goal leaves the effect of the last behind; a redraw of the same
    // goal lets it run.
    const bool isSameGoal =
        day == curDayMissionType && achievement == curAchievementType && dbKey == missionDBKey;
    // The achievement id takes no part in the comparison, so an achievement whose record moves on
    // to another id still counts as the same goal and keeps its flash.
    if (!isSameGoal) {
        CommonUI::DropFlashFx(GetNode(), flash);
    }
    // The keys change only after the comparison above, which needs those of the previous goal.
    curDayMissionType = day;
    curAchievementType = achievement;
    achievementMissionId = achievementId;
    missionDBKey = dbKey;
}

void UIMissionInfoPanelSlot::ShowReward(int64_t itemId, Decimal count) {
    // The reward is only shown here; a tap on it does nothing.
    ItemSlot->SetUI(itemId, count, {});
}

// Either the button or the completed text is visible, not both. Whether the reward can be taken
// matters only while the button is shown.
void UIMissionInfoPanelSlot::ShowButton(bool isReceived, bool canReceive) {
    RewardBtn->GetNode().SetActive(!isReceived);
    RewardCompleteText->SetActive(isReceived);
    if (!isReceived) {
        RewardBtn->DoClick(canReceive);
    }
}

void UIMissionInfoPanelSlot::SetGauge(double fill, bool isAdReward) {
    FrontGaugeImage->SetFillAmount(static_cast<float>(fill));
    // The colour is set on each call, because a reused row may still carry that of the other kind
    // of reward.
    FrontGaugeImage->SetColor(Theme::ColorOf(isAdReward ? AD_GAUGE_COLOR : GAUGE_COLOR));
}

void UIMissionInfoPanelSlot::SetDayMissionUI(MissionType type, SlotCallback refresh, SlotCallback reward) {
    // A reused row may still run the countdown of a level mission, which has no place on a daily
    // mission.
    timerRoutine.StopAndClear();
    SetKeys(type, {}, 0, 0);
    onRefreshList = std::move(refresh);
    onReward = std::move(reward);

    const MissionInfoData* row = TableManager::MissionInfoTable().GetValue(static_cast<int64_t>(type));
    // A missing mission row or reward item ends the fill here, before any widget is touched.
    if (!row || !TableManager::ItemInfoTable().GetValue(row->RewardId)) {
        return;
    }
    // Both are set each time, because the row may last have shown an additional reward with its ad
    // icon.
    GetRewardText->SetActive(true);
    AdIcon->SetActive(false);
    ShowReward(row->RewardId, Decimal(row->RewardValue));
    MissionTitleText->SetText(Localization::Dev(row->Name));
    SetGauge(0, false);
    UpdateDayMissionCountUI();
}

// Needs the key that SetDayMissionUI stores. After that it can run alone, since bar, text and
// button are all worked out anew from the record.
void UIMissionInfoPanelSlot::UpdateDayMissionCountUI() {
    const MissionInfoData* row =
        TableManager::MissionInfoTable().GetValue(static_cast<int64_t>(curDayMissionType));
    if (!row) {
        return;
    }
    const int64_t value = Player().DayMissions().GetDayMissionValue(curDayMissionType);
    SetGauge(Ratio(static_cast<double>(value), row->Value), false);
    GaugeText->SetText(DayMissionGauge(curDayMissionType, value, row->Value));
    ShowButton(Player().DayMissions().IsDayMissionRewardReceived(curDayMissionType), value >= row->Value);
}

void UIMissionInfoPanelSlot::SetAchievementUI(AchievementType type, SlotCallback refresh,
                                              SlotCallback reward) {
    timerRoutine.StopAndClear();
    SetKeys(MissionType::NONE, type, 0, 0);
    onRefreshList = std::move(refresh);
    onReward = std::move(reward);

    const UserAchievementInfo* record = Player().Achievements().GetUserAchivementInfo(type);
    const AchievementInfoData* row =
        record ? TableManager::AchievementInfoTable().GetValue(record->Id) : nullptr;
    if (!row) {
        return;
    }
    // The id is known only once the record and its table row are found; until then it stays at the
    // 0 given to SetKeys.
    achievementMissionId = record->Id;
    ShowReward(row->RewardId, Decimal(row->RewardCount));
    GetRewardText->SetActive(true);
    AdIcon->SetActive(false);
    MissionTitleText->SetText(Localization::Dev(row->Title));
    UpdateAchievementCountUI();
}

void UIMissionInfoPanelSlot::UpdateAchievementCountUI() {
    const UserAchievementInfo* record = Player().Achievements().GetUserAchivementInfo(curAchievementType);
    const AchievementInfoData* row =
        record ? TableManager::AchievementInfoTable().GetValue(record->Id) : nullptr;
    if (!row) {
        return;
    }
    int64_t value = record->AchievementValue;
    int64_t target = row->TargetValue;
    // Value and target are turned into minutes together, so that bar and text use one unit:
    // 1'800'000'000 ticks become 3. A target of less than a minute becomes 0, for which the gauge
    // below stays empty.
    if (curAchievementType == AchievementType::ACC_USER_PLAY_TIME) {
        value /= TICKS_PER_MINUTE;
        target /= TICKS_PER_MINUTE;
    }
    const bool isDone = Player().Achievements().IsAchievementDone(curAchievementType);
    SetGauge(target < 1 ? 0 : Ratio(static_cast<double>(value), static_cast<double>(target)), false);
    // An open achievement passes its count through CountUpToGoal and shows it with the target, as
    // in 30/50. A finished one shows the count it really reached, with no target.
    if (!isDone) {
        value = CommonUI::CountUpToGoal(value, target);
    }
    std::string gauge = CommonUI::GetCostText(Decimal(value));
    if (!isDone) {
        gauge += "/" + CommonUI::GetCostText(Decimal(target));
    }
    GaugeText->SetText(gauge);
    ShowButton(isDone, Player().Achievements().CanReceiveAchievementReward(curAchievementType));
}

void UIMissionInfoPanelSlot::SetLevelMissionUI(int64_t dbKey, SlotCallback refresh, SlotCallback reward) {
    SetKeys(MissionType::NONE, {}, 0, dbKey);
    onRefreshList = std::move(refresh);
    onReward = std::move(reward);

    LevelMissionRules& missions = Player().LevelMissions();
    const UserLevelMissionInfo* mission = missions.GetLevelMissionData(dbKey);
    if (!mission) {
        return;
    }
    // The same mission can fill the row in two ways: with its own reward and title, or, while an
    // additional reward can be taken, with that reward, its own title and the ad icon.
    const bool isAdReward = missions.CanReceiveAdditionalLevelMissionReward(dbKey);
    if (isAdReward) {
        ShowReward(GameVariables::BlueGemItemId, missions.GetLevelMissionAdditionalRewardValue(dbKey));
        MissionTitleText->SetText(Localization::Dev(ADDITIONAL_REWARD_TITLE_TEXT));
        // The routine waits a second before its first update, so the count update at the end of
        // this method draws the first state.
        RestartRoutine(timerRoutine, TickLevelMission());
    } else {
        ShowReward(GameVariables::BlueGemItemId, mission->RewardValue);
        MissionTitleText->SetText(CommonUI::GetLevelMissionTitleText(
            mission->MissionType, mission->SubMissionValue, mission->TargetMissionValue));
        // The row may have been counting down an additional reward before this fill.
        timerRoutine.StopAndClear();
    }
    GetRewardText->SetActive(!isAdReward);
    AdIcon->SetActive(isAdReward);
    UpdateLevelMissionCountUI();
}

// Shared by the open and the paid state, so that both draw the count in the same way.
void UIMissionInfoPanelSlot::ShowLevelMissionCount(const UserLevelMissionInfo& mission) {
    SetGauge(
        Ratio(static_cast<double>(mission.CurMissionValue), static_cast<double>(mission.TargetMissionValue)),
        false);
    GaugeText->SetText(
        CountGauge::Pair(CommonUI::CountUpToGoal(mission.CurMissionValue, mission.TargetMissionValue),
                         mission.TargetMissionValue));
}

void UIMissionInfoPanelSlot::UpdateLevelMissionCountUI() {
    LevelMissionRules& missions = Player().LevelMissions();
    const UserLevelMissionInfo* mission = missions.GetLevelMissionData(missionDBKey);
    if (!mission) {
        return;
    }
    // A complete time below 1 stands for a mission whose own reward is still to be taken, so the
    // button depends on the count alone.
    if (mission->CompleteTime < 1) {
        ShowLevelMissionCount(*mission);
        ShowButton(false, mission->CurMissionValue >= mission->TargetMissionValue);
        return;
    }

    const int64_t left = missions.GetRemainAdditionalLevelMissionRewardTime(missionDBKey);
    if (!missions.CanReceiveAdditionalLevelMissionReward(missionDBKey)) {
        if (left <= 0) {
            // Nothing can be taken and no time is left, so the row is out of date. The method must
            // leave right after asking, because the refresh may have filled this row with another
            // goal, and the mission read above would no longer belong to it.
            AskRefresh();
            return;
        }
        // Paid, and with no bonus to offer: the row still shows its own count, not what it was filled with.
        ShowLevelMissionCount(*mission);
        ShowButton(true, false);
        return;
    }
    // The time left is in ticks, so 30 minutes are 18'000'000'000 of 36'000'000'000 and fill half
    // the bar.
    SetGauge(Ratio(static_cast<double>(left), ADDITIONAL_GAUGE_TICKS), true);
    GaugeText->SetText(Localization::Dev(REMAIN_TIME_TEXT, CommonUI::GetRemainTimeText(left)));
    ShowButton(false, left > 0);
}

// The loop has no exit of its own; it depends on the timer slot being stopped when the row is
// filled with something that has no countdown.
Routine UIMissionInfoPanelSlot::TickLevelMission() {
    while (true) {
        co_await WaitSecondsRealtime(TIMER_SECONDS);
        UpdateLevelMissionCountUI();
    }
}

void UIMissionInfoPanelSlot::AskRefresh() {
    // The refresh may fill this very row again, which restarts or stops the routine that asked.
    timerRoutine.Clear();
    if (onRefreshList) {
        onRefreshList(*this);
    }
}

// The row passes itself, so that the receiver can read from its keys which goal was clicked.
void UIMissionInfoPanelSlot::OnRewardBtnClick() {
    if (onReward) {
        onReward(*this);
    }
}

void UIMissionInfoPanelSlot::ShowFx() {
    // The node is kept in the flash field so that SetKeys can drop the effect when the row goes to
    // another goal.
    CommonUI::FlashRectangeFx(Color::White(), GetNode(), flash);
}

}  // namespace ember
