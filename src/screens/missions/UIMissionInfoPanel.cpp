/*
 * Runs three mission tabs over one reused list and hands out their rewards. The current tab
 * decides which vector is sorted or rebuilt, and the list then asks for its length and fills rows
 * by index, so the data must be ready before the list is refreshed. A press on a row comes back
 * through a callback to the tab's own receive method, which asks the player rules for the reward,
 * reports it, shows a notice and refreshes. A level mission's additional reward takes a detour
 * through an ad unless the ad pass is active. One flag remembers that rewards were requested while
 * the panel was open, and closing the panel saves if it is set.
 */
#include "screens/missions/UIMissionInfoPanel.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Enum.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/missions/UIMissionInfoPanelSlot.h"
#include "screens/top_bar/UITopBar.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/MissionRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId DAY_TITLE_TEXT{9538};
constexpr TextId DAY_DESC_TEXT{9761};
constexpr TextId ACHIEVEMENT_TITLE_TEXT{10686};
constexpr TextId ACHIEVEMENT_DESC_TEXT{10435};
constexpr TextId LEVEL_TITLE_TEXT{10033};
constexpr TextId LEVEL_DESC_TEXT{9799};
constexpr TextId NO_LEVEL_MISSION_TEXT{10010};
constexpr TextId LEVEL_MISSION_START_TEXT{9567};

constexpr TextId MISSION_GONE_TEXT{10598};
constexpr TextId ADDITIONAL_TIME_OVER_TEXT{10422};
constexpr TextId GOAL_NOT_MET_TEXT{10462};
constexpr TextId RECEIVED_TEXT{10301};
constexpr TextId ACHIEVEMENT_DONE_TEXT{10449};
constexpr TextId ACHIEVEMENT_REFUSED_TEXT{9642};
constexpr TextId ACHIEVEMENT_RECEIVED_TEXT{10752};
constexpr TextId DAY_ALREADY_RECEIVED_TEXT{10512};
constexpr TextId DAY_NOT_COMPLETE_TEXT{10017};
constexpr TextId DAY_RECEIVED_TEXT{10013};
constexpr TextId ADDITIONAL_RECEIVED_TEXT{10282};
constexpr TextId NOTHING_TO_RECEIVE_TEXT{9834};
constexpr TextId NO_ACHIEVEMENT_TO_RECEIVE_TEXT{9851};
constexpr TextId ACHIEVEMENTS_RECEIVED_TEXT{10156};

constexpr int SAVE_CHANCE = 100;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

void ReportClear(LogMissionType type, const std::string& key, int64_t index) {
    FirebaseLogger::Instance().LogMissionClear(type, key, static_cast<int>(index));
}

/// Item notices of rewards summed per item, in the order first met.
class RewardTotals {
public:
    // Adding 5 of item 7, 1 of item 9 and 3 of item 7 gives two entries: 8 of item 7, then 1 of
    // item 9. A vector is searched instead of using a map because a map would order the notices by
    // id.
    void Add(int64_t itemId, Decimal count) {
        auto found = std::ranges::find(totals, itemId, &std::pair<int64_t, Decimal>::first);
        if (found == totals.end()) {
            totals.emplace_back(itemId, count);
        } else {
            found->second += count;
        }
    }

    bool IsEmpty() const { return totals.empty(); }

    void Show() const {
        for (const auto& [itemId, count] : totals) {
            UINoticeManager::ShowItemNotice(itemId, count, Localization::Dev(RECEIVED_TEXT));
        }
    }

private:
    std::vector<std::pair<int64_t, Decimal>> totals;
};

}  // namespace

REGISTER_COMPONENT(UIMissionInfoPanel);

void UIMissionInfoPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TitleText", TitleText);
    b("DescText", DescText);
    b("EmptySlotText", EmptySlotText);
    b("MissionSlotListView", MissionSlotListView);
    b("TabBtnList", TabBtnList);
    b("ReddotList", ReddotList);
    b("ReceiveAllBtn", ReceiveAllBtn);
    b("AdLoadingObj", AdLoadingObj);
    b.Handler("OnTabBtnClick", &UIMissionInfoPanel::OnTabBtnClick);
    b.Handler("OnReceiveAllBtnClick", &UIMissionInfoPanel::OnReceiveAllBtnClick);
}

// The first tab is chosen here and not in `OnOpen`, so a panel opened again returns to the tab
// last used.
void UIMissionInfoPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    curTabType = TabType::DAY_MISSION;
    for (const MissionInfoData& row : TableManager::MissionInfoTable().Values()) {
        // These point into the table, so they hold only while the table keeps its rows in place.
        // Later refreshes reorder the pointers and never refill the list.
        sortedMissionList.push_back(&row);
    }
    sortedAchievementTypeList = EnumValues<AchievementType>();
    std::ranges::sort(sortedAchievementTypeList);
    MissionSlotListView->Init<UIMissionInfoPanelSlot>(this, &UIMissionInfoPanel::OnUpdateItem,
                                                      &UIMissionInfoPanel::OnGetItemCount);
}

// Clears what the last opening may have left: the reward flag and the ad overlay. The tab is
// applied before the refresh, which depends on it.
void UIMissionInfoPanel::OnOpen() {
    OnMaximize();
    receiveReward = false;
    AdLoadingObj->SetActive(false);
    SetCurTabType(curTabType);
    RefreshUI(true);
}

// Saves once for the whole visit instead of after each reward, and not at all if no reward was
// requested.
void UIMissionInfoPanel::OnClose() {
    OnMinimize();
    if (receiveReward) {
        SaveLoadManager::SaveChangedDataToServer(SAVE_CHANCE);
    }
}

void UIMissionInfoPanel::OnMinimize() {
    // The top bar may not exist, and then there is nothing to hide.
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UIMissionInfoPanel::OnMaximize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::MISSION_PANEL);
    }
}

// The button's index is cast straight to `TabType`, so the order of the buttons must follow the
// enum's values.
void UIMissionInfoPanel::OnTabBtnClick(int index) {
    SetCurTabType(static_cast<TabType>(index));
    RefreshUI(true);
}

// Changes only the state and the highlighted button. The list still shows the old tab until the
// caller refreshes, and its row callbacks would already act for the new one.
void UIMissionInfoPanel::SetCurTabType(TabType tab) {
    curTabType = tab;
    UITabButton::Choose(TabBtnList, static_cast<int>(tab));
}

void UIMissionInfoPanel::Redraw() {
    RefreshUI(/*reset=*/false);
}

// Each branch prepares the vector that `OnGetItemCount` and `OnUpdateItem` read, so the list
// refresh has to come last.
void UIMissionInfoPanel::RefreshUI(bool reset) {
    switch (curTabType) {
        case TabType::DAY_MISSION:
            RefreshDayMissions();
            break;
        case TabType::ACHIEVEMENT:
            RefreshAchievements();
            break;
        case TabType::LEVEL_MISSION:
            RefreshLevelMissions();
            break;
    }
    MissionSlotListView->Refresh(reset);
}

void UIMissionInfoPanel::ShowTab(TextId title, TextId desc, bool canReceive, bool reset) {
    static_cast<void>(reset);
    TitleText->SetText(Localization::Dev(title));
    DescText->SetText(Localization::Dev(desc));
    ReceiveAllBtn->DoClick(canReceive);
}

void UIMissionInfoPanel::RefreshDayMissions() {
    DayMissionRules& missions = Player().DayMissions();
    // Rewards that can be taken come first, then ascending id: with ids 1 to 4 and only 3 ready,
    // the order is 3, 1, 2, 4. Once 3 is taken, the next refresh puts it back between 2 and 4.
    std::ranges::stable_sort(sortedMissionList, [&](const MissionInfoData* a, const MissionInfoData* b) {
        const bool aReady = missions.CanReceiveDayMissionReward(static_cast<MissionType>(a->Id));
        const bool bReady = missions.CanReceiveDayMissionReward(static_cast<MissionType>(b->Id));
        return aReady != bReady ? aReady : a->Id < b->Id;
    });
    EmptySlotText->SetActive(false);
    // The button follows what waits, not the red-dot options: a player who turned the dot off still has
    // rewards to take.
    ShowTab(DAY_TITLE_TEXT, DAY_DESC_TEXT, missions.CanReceiveAnyDayMissionReward(), false);
}

void UIMissionInfoPanel::RefreshAchievements() {
    AchievementRules& achievements = Player().Achievements();
    // Same rule as for day missions, with the enum value in place of the id.
    std::ranges::stable_sort(sortedAchievementTypeList, [&](AchievementType a, AchievementType b) {
        const bool aReady = achievements.CanReceiveAchievementReward(a);
        const bool bReady = achievements.CanReceiveAchievementReward(b);
        return aReady != bReady ? aReady : a < b;
    });
    EmptySlotText->SetActive(false);
    ShowTab(ACHIEVEMENT_TITLE_TEXT, ACHIEVEMENT_DESC_TEXT, achievements.CanReceiveAnyAchievementReward(),
            false);
}

// Unlike the other tabs, this list is rebuilt on each refresh, because missions come and go.
// Expired ones are removed first so that they get no row.
void UIMissionInfoPanel::RefreshLevelMissions() {
    LevelMissionRules& missions = Player().LevelMissions();
    missions.RemoveExpiredLevelMission();
    sortedLevelMissionDataList.clear();
    for (const UserLevelMissionInfo* mission : missions.GetUserLevelMissionDataListWithSorting()) {
        // Stores copies, so a row's data does not depend on a record that may be removed later.
        sortedLevelMissionDataList.push_back(*mission);
    }

    const bool isEmpty = sortedLevelMissionDataList.empty();
    EmptySlotText->SetActive(isEmpty);
    if (isEmpty) {
        const int startLevel = GameVariables::LevelMissionStartUserLevel;
        // Tells apart two reasons for an empty tab: a player below the starting level is told
        // which level opens these missions, and one at or above it is told that there are none
        // now.
        EmptySlotText->SetText(Player().Character().GetUserLevel() >= startLevel
                                   ? Localization::Dev(NO_LEVEL_MISSION_TEXT)
                                   : Localization::Dev(LEVEL_MISSION_START_TEXT, startLevel));
    }
    ShowTab(LEVEL_TITLE_TEXT, LEVEL_DESC_TEXT, missions.CanReceiveAnyLevelMissionReward(), false);
}

// Must match the vector that `OnUpdateItem` indexes for the same tab, or a row would read past its
// end.
int UIMissionInfoPanel::OnGetItemCount() const {
    switch (curTabType) {
        case TabType::DAY_MISSION:
            return static_cast<int>(sortedMissionList.size());
        case TabType::ACHIEVEMENT:
            return static_cast<int>(sortedAchievementTypeList.size());
        case TabType::LEVEL_MISSION:
            return static_cast<int>(sortedLevelMissionDataList.size());
    }
    return 0;
}

// A row is given the goal's key or type instead of its index, since an index points at another
// goal as soon as the list is sorted again.
void UIMissionInfoPanel::OnUpdateItem(int index, UIMissionInfoPanelSlot& slot) {
    auto refresh = Callback(this, &UIMissionInfoPanel::OnRefreshSlotList);
    auto reward = Callback(this, &UIMissionInfoPanel::OnReceiveRewardBtnClick);
    switch (curTabType) {
        case TabType::LEVEL_MISSION:
            slot.SetLevelMissionUI(sortedLevelMissionDataList[index].DBKey, refresh, reward);
            break;
        case TabType::ACHIEVEMENT:
            slot.SetAchievementUI(sortedAchievementTypeList[index], refresh, reward);
            break;
        case TabType::DAY_MISSION:
            slot.SetDayMissionUI(static_cast<MissionType>(sortedMissionList[index]->Id), refresh, reward);
            break;
    }
}

void UIMissionInfoPanel::OnRefreshSlotList(UIMissionInfoPanelSlot&) {
    RefreshUI(false);
}

void UIMissionInfoPanel::OnReceiveRewardBtnClick(UIMissionInfoPanelSlot& slot) {
    if (Player().Contents().IsLockedContents(ContentsLockType::MISSION_PANEL, true)) {
        return;
    }
    // Set before the outcome is known, so even a refused request leads to a save on closing. A
    // press stopped by the content lock above does not set it.
    receiveReward = true;
    switch (curTabType) {
        case TabType::LEVEL_MISSION:
            ReceiveLevelMission(slot);
            break;
        case TabType::ACHIEVEMENT:
            ReceiveAchievement(slot);
            break;
        case TabType::DAY_MISSION:
            ReceiveDayMission(slot);
            break;
    }
}

// One button serves two rewards. A mission with no `CompleteTime` can pay its first reward; after
// that the same press goes for the additional one, which needs an ad or the ad pass. The order of
// the checks decides which notice the player sees.
void UIMissionInfoPanel::ReceiveLevelMission(UIMissionInfoPanelSlot& slot) {
    LevelMissionRules& missions = Player().LevelMissions();
    const int64_t dbKey = slot.MissionDBKey();
    const UserLevelMissionInfo* mission = missions.GetLevelMissionData(dbKey);
    if (!mission) {
        UINoticeManager::ShowDefaultNotice(MISSION_GONE_TEXT);
        return;
    }
    // Tested before the ad is offered, so that nobody watches one for a reward whose time has
    // already run out.
    if (mission->CompleteTime > 0 && missions.GetRemainAdditionalLevelMissionRewardTime(dbKey) <= 0) {
        UINoticeManager::ShowDefaultNotice(ADDITIONAL_TIME_OVER_TEXT);
        return;
    }
    if (missions.CanReceiveAdditionalLevelMissionReward(dbKey)) {
        WatchAdForLevelMission(dbKey);
        return;
    }
    if (!missions.CanReceiveLevelMissionReward(dbKey)) {
        UINoticeManager::ShowDefaultNotice(GOAL_NOT_MET_TEXT);
        return;
    }

    // Copied before the reward is granted, so the report does not have to read through `mission`
    // after a call that may change or remove the record.
    const LevelMissionType type = mission->MissionType;
    int64_t rewardId = 0;
    Decimal rewardValue;
    if (!missions.ReceiveLevelMissionReward(dbKey, rewardId, rewardValue)) {
        return;
    }
    ReportClear(LogMissionType::level, EnumName(type), dbKey);
    UINoticeManager::ShowItemNotice(rewardId, rewardValue, Localization::Dev(RECEIVED_TEXT));
    // The row is found again by key and not through `slot`, which the refresh may fill with
    // another mission.
    RefreshAndShowFxOn([dbKey](const UIMissionInfoPanelSlot& row) { return row.MissionDBKey() == dbKey; });
}

void UIMissionInfoPanel::WatchAdForLevelMission(int64_t dbKey) {
    // The ad ends later and its callback carries no mission, so the key waits in this member until
    // `GrantAdReward` reads it.
    adMissionKey = dbKey;
    // With the ad pass there is no wait for an ad here, so input is not locked and the overlay
    // stays hidden.
    if (Player().Buffs().IsAdPassActivated()) {
        AdsManager::Instance().IsAdPassActivatedEvent(Callback(this, &UIMissionInfoPanel::GrantAdReward));
        return;
    }
    // Locked before the ad is requested, so the unlock in `OnAdEnded` follows it even if the
    // callback comes at once. That callback is what releases the input, so an ad that never
    // reported back would leave it locked.
    InputManager::LockInputEvent(true);
    AdLoadingObj->SetActive(true);
    AdsManager::Instance().ShowAd(Callback(this, &UIMissionInfoPanel::OnAdEnded), false, LogAdType::mission);
}

// Unlocks and hides the overlay before looking at the error, so a failed ad also gives the player
// control back.
void UIMissionInfoPanel::OnAdEnded(AdNetworkErrorType error, const std::string& message) {
    InputManager::UnlockInputEvent();
    AdLoadingObj->SetActive(false);
    if (error != AdNetworkErrorType::NONE) {
        UINoticeManager::ShowDefaultNotice(message);
        return;
    }
    GrantAdReward();
}

// Fits both ways to the reward, the ad pass and a finished ad, as a callback without arguments.
void UIMissionInfoPanel::GrantAdReward() {
    ReceiveAdditionalLevelMissionReward(adMissionKey);
}

void UIMissionInfoPanel::ReceiveAdditionalLevelMissionReward(int64_t dbKey) {
    // Set again because this can run long after the press, and opening the panel again in between
    // would have cleared it.
    receiveReward = true;
    LevelMissionRules& missions = Player().LevelMissions();
    int64_t rewardId = 0;
    Decimal rewardValue;
    if (!missions.ReceiveAdditionalLevelMissionReward(dbKey, rewardId, rewardValue)) {
        // The hour can run out while the ad plays: the player is told why the ad paid nothing.
        UINoticeManager::ShowDefaultNotice(ADDITIONAL_TIME_OVER_TEXT);
        RefreshUI(false);
        return;
    }
    // The grant may have removed the mission. Then the report is left out, but the reward notice
    // is still shown.
    if (const UserLevelMissionInfo* mission = missions.GetLevelMissionData(dbKey)) {
        ReportClear(LogMissionType::level, EnumName(mission->MissionType), dbKey);
    }
    UINoticeManager::ShowItemNotice(rewardId, rewardValue, Localization::Dev(ADDITIONAL_RECEIVED_TEXT));
    RefreshAndShowFxOn([dbKey](const UIMissionInfoPanelSlot& row) { return row.MissionDBKey() == dbKey; });
}

void UIMissionInfoPanel::RefreshAndShowFxOn(
    const std::function<bool(const UIMissionInfoPanelSlot&)>& isReceivedRow) {
    // The refresh reorders the tab and refills the rows, so the effect goes where the goal is shown now.
    RefreshUI(false);
    for (int i = 0; i < MissionSlotListView->GetTotalItemCount(); ++i) {
        UIMissionInfoPanelSlot* shown = MissionSlotListView->GetItem<UIMissionInfoPanelSlot>(i);
        // An index may have no row to return, since the list reuses its rows; the effect is then
        // left out for it.
        if (shown && isReceivedRow(*shown)) {
            shown->ShowFx();
        }
    }
}

void UIMissionInfoPanel::ReceiveAchievement(UIMissionInfoPanelSlot& slot) {
    AchievementRules& achievements = Player().Achievements();
    const AchievementType type = slot.CurAchievementType();
    if (achievements.IsAchievementDone(type)) {
        UINoticeManager::ShowDefaultNotice(ACHIEVEMENT_DONE_TEXT);
        return;
    }
    // Read before the grant, so the report names the goal the player pressed, whatever the grant
    // changes in the slot or the record.
    const int64_t shownRow = slot.AchievementMissionId();
    int64_t rewardId = 0;
    Decimal rewardCount;
    int64_t targetValue = 0;
    // Unlike the level and day missions, a refusal here has a notice of its own, since no earlier
    // check has told the player that the goal is not met.
    if (!achievements.ReceiveAchievementReward(type, rewardId, rewardCount, targetValue)) {
        UINoticeManager::ShowDefaultNotice(ACHIEVEMENT_REFUSED_TEXT);
        return;
    }
    ReportClear(LogMissionType::feat, EnumName(type), shownRow);
    UINoticeManager::ShowItemNotice(rewardId, rewardCount, Localization::Dev(ACHIEVEMENT_RECEIVED_TEXT));
    RefreshAndShowFxOn(
        [type](const UIMissionInfoPanelSlot& row) { return row.CurAchievementType() == type; });
}

// Tests for a taken reward before an unfinished mission, so a player who presses twice is told the
// reward was already received.
void UIMissionInfoPanel::ReceiveDayMission(UIMissionInfoPanelSlot& slot) {
    DayMissionRules& missions = Player().DayMissions();
    const MissionType type = slot.CurDayMissionType();
    if (missions.IsDayMissionRewardReceived(type)) {
        UINoticeManager::ShowDefaultNotice(DAY_ALREADY_RECEIVED_TEXT);
        return;
    }
    if (!missions.IsDayMissionComplete(type)) {
        UINoticeManager::ShowDefaultNotice(DAY_NOT_COMPLETE_TEXT);
        return;
    }
    int64_t rewardId = 0;
    Decimal rewardCount;
    if (!missions.ReceiveDayMissionReward(type, rewardId, rewardCount)) {
        return;
    }
    ReportClear(LogMissionType::daily, EnumName(type), static_cast<int64_t>(type));
    UINoticeManager::ShowItemNotice(rewardId, rewardCount, Localization::Dev(DAY_RECEIVED_TEXT));
    RefreshAndShowFxOn([type](const UIMissionInfoPanelSlot& row) { return row.CurDayMissionType() == type; });
}

// Sets the flag for all three tabs before anything is granted, so `OnClose` saves whatever the
// chosen method takes.
void UIMissionInfoPanel::OnReceiveAllBtnClick() {
    receiveReward = true;
    switch (curTabType) {
        case TabType::LEVEL_MISSION:
            ReceiveAllLevelMissions();
            break;
        case TabType::DAY_MISSION:
            ReceiveAllDayMissions();
            break;
        case TabType::ACHIEVEMENT:
            ReceiveAllAchievements();
            break;
    }
}

// Takes what each listed mission can give, including the additional rewards if the ad pass is
// active. Without the pass those are left alone, because each would need its own ad.
void UIMissionInfoPanel::ReceiveAllLevelMissions() {
    LevelMissionRules& missions = Player().LevelMissions();
    const bool hasAdPass = Player().Buffs().IsAdPassActivated();
    RewardTotals totals;
    // Tries one reward and counts it only if it was granted with a real item and amount. A refusal
    // is silent, which lets the loop below ask without checking first.
    const auto take = [&](const UserLevelMissionInfo& mission, bool isAdditional) {
        int64_t rewardId = 0;
        Decimal value;
        const bool isGranted =
            isAdditional ? missions.ReceiveAdditionalLevelMissionReward(mission.DBKey, rewardId, value)
                         : missions.ReceiveLevelMissionReward(mission.DBKey, rewardId, value);
        if (isGranted && rewardId > 0 && value > 0) {
            totals.Add(rewardId, value);
            ReportClear(LogMissionType::level, EnumName(mission.MissionType), mission.DBKey);
        }
    };
    // Runs over the copies made by the last refresh. `RefreshUI` rebuilds this vector, so it must
    // not be called until the loop is done.
    for (const UserLevelMissionInfo& mission : sortedLevelMissionDataList) {
        // `CompleteTime` is the copy's value, so a mission paid before the last refresh skips its
        // first reward.
        if (mission.CompleteTime < 1 && missions.CanReceiveLevelMissionReward(mission.DBKey)) {
            take(mission, false);
        }
        // Follows the first reward, so a mission that pays it now can give its additional one in
        // the same click.
        if (hasAdPass) {
            take(mission, true);
        }
    }
    // Nothing was counted, so one notice replaces the item notices and the list is not refreshed.
    if (totals.IsEmpty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_RECEIVE_TEXT);
        return;
    }
    totals.Show();
    RefreshUI(false);
}

void UIMissionInfoPanel::ReceiveAllDayMissions() {
    DayMissionRules& missions = Player().DayMissions();
    RewardTotals totals;
    // `CLEAR_DAY_MISSION` comes first, so what this click takes counts towards it only for a later click.
    for (const MissionType type : EnumValues<MissionType>()) {
        if (!missions.CanReceiveDayMissionReward(type)) {
            continue;
        }
        int64_t rewardId = 0;
        Decimal rewardCount;
        if (missions.ReceiveDayMissionReward(type, rewardId, rewardCount)) {
            // Notices are merged but reports are not: three missions that each pay 10 of one item
            // give a single notice of 30 and three reports.
            totals.Add(rewardId, rewardCount);
            ReportClear(LogMissionType::daily, EnumName(type), static_cast<int64_t>(type));
        }
    }
    if (totals.IsEmpty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_RECEIVE_TEXT);
        return;
    }
    totals.Show();
    RefreshUI(false);
}

// Uses one call of the rules for the whole tab, which returns a single item id and total, so one
// notice covers every achievement taken.
void UIMissionInfoPanel::ReceiveAllAchievements() {
    AchievementRules& achievements = Player().Achievements();
    int64_t rewardId = 0;
    Decimal total;
    std::map<AchievementType, int64_t> targets;
    achievements.ReceiveAchievementRewardAll(rewardId, total, targets);
    // A total of 0 is the sign that nothing was granted, so the reports and the refresh are
    // skipped.
    if (total == 0) {
        UINoticeManager::ShowDefaultNotice(NO_ACHIEVEMENT_TO_RECEIVE_TEXT);
        return;
    }
    UINoticeManager::ShowItemNotice(
        rewardId, total, Localization::Dev(ACHIEVEMENTS_RECEIVED_TEXT, CommonUI::GetCostText(total)));
    RefreshUI(false);
    // `targets` holds the types to report, one report for each. A type without a record is
    // reported with index 0.
    for (const auto& [type, target] : targets) {
        const UserAchievementInfo* record = achievements.GetUserAchivementInfo(type);
        ReportClear(LogMissionType::feat, EnumName(type), record ? record->Id : 0);
    }
}

}  // namespace ember
