/*
 * Draws the current training mission and turns a tap on it into a reward, a guide or a notice. No
 * mission state is kept here: `Show` and `SetCountText` read the player's training rules anew, so
 * an update event has only to say whether the whole bar or just the count is stale. A tap that
 * collects goes in a fixed order: receive, toasts, log, then either a redraw for the next mission
 * or the openings at the end of the chain, and a save last. The flash lives in one routine slot,
 * which `Show` clears.
 */
#include "screens/hud/UITrainingMissionInfo.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/ab_test/VantelZovuriManager.h"
#include "player/models/new_user_guide/NewUserGuideEvent.h"
#include "player/ports/FeatureModels.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/spirit_blessing/SpiritBlessingRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/passes/UISeasonPassIcon.h"
#include "screens/passes/UISeasonPassPopup.h"
#include "screens/tutorial/UITrainingMissionInfoPanel.h"
#include "screens/tutorial/UITutorialPanel.h"
#include "screens/widgets/CountGauge.h"
#include "services/analytics/AnalyticsKinds.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/MissionTexts.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/tweens/UITweens.h"

namespace ember {

namespace {

constexpr TextId CHAIN_ENDED_TEXT{10053};
constexpr TextId REWARD_TOAST_TEXT{10452};
constexpr int ALWAYS_UPLOAD = 100;
constexpr const char* BRACKETED_FORMAT = "({0})";
constexpr const char* TRAINING_END_EXPOSURE = "funnel_0";

/// The funnel step of each collected mission, by its displayed number; later missions share the last one.
constexpr std::array FUNNEL_INDICES{50,  100, 110, 120, 130, 140, 150, 160, 210, 215,
                                    220, 225, 230, 250, 255, 260, 265, 270, 275, 310,
                                    340, 350, 410, 420, 430, 440, 450, 460, 470, 480};

TrainingMissionRules& Training() {
    return UserInfoManager::Instance().TrainingMissions();
}

}  // namespace

REGISTER_COMPONENT(UITrainingMissionInfo);

// Sends two records for one collection: the mission clear carries the row's own `MissionNo`, while
// the funnel step goes by the displayed number, the same one that the title shows.
void UITrainingMissionInfo::LogCollected(const TrainingMissionInfoData& row) {
    FirebaseLogger& logger = FirebaseLogger::Instance();
    logger.LogMissionClear(LogMissionType::guide, std::string(EnumName(row.MissionType)), row.MissionNo);
    const int number = DisplayedNumberOf(row.MissionNo);
    // Displayed number 1 takes index 0, step 50; number 30 takes index 29, step 480. Number 45 is
    // clamped to index 29 as well, yet the text logged with it still says 45. A number below 1
    // falls to the first step, so the index stays inside the array.
    const size_t step =
        static_cast<size_t>(std::clamp(number - 1, 0, static_cast<int>(FUNNEL_INDICES.size()) - 1));
    logger.Logd0_flow_check(FUNNEL_INDICES[step], std::string(EnumName(LogUserInflowType::complete_mission)) +
                                                      std::to_string(number));
}

void UITrainingMissionInfo::Bind(Bindings& b) {
    b("TitleText", TitleText);
    b("ValueText", ValueText);
    b("CompleteObj", CompleteObj);
    b("EffectImageTweener", EffectImageTweener);
    b.Handler("OnReceiveBtnClick", &UITrainingMissionInfo::OnReceiveBtnClick);
}

// Places count from 1: with an order of 7, 3, 9, mission 3 is shown as 2, and mission 12, which is
// not in it, as 12. Should a number stand in the order twice, its first place counts.
int UITrainingMissionInfo::DisplayedNumberOf(int missionNo) {
    const std::vector<int>& order = SharedData().tutorialOrder->tutorialOrders;
    const auto found = std::ranges::find(order, missionNo);
    return found == order.end() ? missionNo : static_cast<int>(found - order.begin()) + 1;
}

void UITrainingMissionInfo::Show() {
    const TrainingMissionRules& training = Training();
    // Leaves before the row is read, so a hidden bar keeps the texts it had.
    if (training.IsLastTrainingMission()) {
        SetActive(false);
        return;
    }
    SetActive(true);
    const TrainingMissionInfoData* row = training.GetTrainingMissionRow();
    const std::string desc = CommonUI::GetTrainingMissionDescString(row ? row->Id : 0);
    // The fourth mission of the order reads "4." and its description. Without a row the
    // description for id 0 stands alone, as there is no number to put before it.
    TitleText->SetText(row ? Localization::Dev("{0}.{1}", DisplayedNumberOf(row->MissionNo), desc) : desc);
    SetCountText();
    // A stopped flash never reaches its own last line, so the image has to be switched off here;
    // otherwise the new mission would start with the old one's flash still lit.
    showEffectRoutine.StopAndClear();
    EffectImageTweener->SetActive(false);
}

// Hiding the bar ends its flash where it stood, lit: the flash is not taken up again.
void UITrainingMissionInfo::OnEnable() {
    EffectImageTweener->SetActive(false);
}

void UITrainingMissionInfo::Hide() {
    SetActive(false);
}

void UITrainingMissionInfo::SetCountText() {
    const TrainingMissionRules& training = Training();
    const int64_t value = training.GetTrainingMissionValue();
    const int64_t max = training.GetTrainingMissionMaxValue();
    ValueText->SetText(
        Localization::Dev(BRACKETED_FORMAT, CountGauge::Pair(CommonUI::CountUpToGoal(value, max), max)));
    // Reaching the goal is enough and passing it changes nothing: 4 of 5 leaves the mark off, 5 of
    // 5 and 7 of 5 both show it.
    CompleteObj->SetActive(value >= max);
}

// The reset path ends in `Show`, which also stops a running flash, so a new mission appears
// without one. Only progress within the same mission gets to the flash below.
void UITrainingMissionInfo::OnUpdateTrainingMission(const UpdateTrainingMissionEventData& data) {
    if (data.ResetUI) {
        Show();
        return;
    }
    SetCountText();
    // The slot holds one flash at a time, so steps of progress in quick succession do not leave
    // several routines switching the same image on and off.
    RestartRoutine(showEffectRoutine, ShowEffect());
}

// The checks run from the widest to the narrowest: locked content, then an ended chain, then an
// unfinished mission. Each of them returns, so nothing is received, logged or saved unless all
// three are passed.
void UITrainingMissionInfo::OnReceiveBtnClick() {
    UserInfoManager& user = UserInfoManager::Instance();
    if (user.Contents().IsLockedContents(ContentsLockType::TRAINING_MISSION_PANEL, true)) {
        return;
    }
    TrainingMissionRules& training = user.TrainingMissions();
    if (training.IsLastTrainingMission()) {
        UINoticeManager::ShowDefaultNotice(CHAIN_ENDED_TEXT);
        return;
    }
    if (!training.CanReceiveTrainingMissionReward()) {
        UITutorialPanel::Instance().Show(true);
        return;
    }
    if (UIGamePanel* panel = UIGamePanel::Find()) {
        panel->CloseMissionDeem();
    }
    TrainingMissionRules::Rewards rewards;
    int missionId = 0;
    // Fills both `rewards` and `missionId`. On failure the method ends here, with no toast, no log
    // and no save.
    if (!training.ReceiveTrainingMissionReward(rewards, missionId)) {
        return;
    }
    for (const TrainingReward& reward : rewards) {
        // Entries without a positive id get no toast. With ids 0 and 12, only 12 is announced, and
        // that one is enough for the collection to be logged below.
        if (reward.id > 0) {
            UINoticeManager::ShowItemNotice(reward.id, reward.count, Localization::Dev(REWARD_TOAST_TEXT));
        }
    }
    const bool rewarded =
        std::ranges::any_of(rewards, [](const TrainingReward& reward) { return reward.id > 0; });
    // The row is looked up by the id that the call handed back, not through
    // `GetTrainingMissionRow`, because the current mission may already be the next one by now.
    const TrainingMissionInfoData* collected = TableManager::TrainingMissionInfoTable().GetValue(missionId);
    if (rewarded && collected) {
        LogCollected(*collected);
    }
    // The same question was answered with no above, before the reward was received. A yes here
    // therefore means that this collection ended the chain, and a later tap stops at the notice
    // instead of opening everything again.
    if (training.IsLastTrainingMission()) {
        OfferCompletionReward();
        OpenWhatTheTrainingUnlocks();
        Player::NewUserGuideEvent::CreateEvent();
        if (VantelZovuriManager* abTest = VantelZovuriManager::Find()) {
            abTest->TreatmentExposureEvent(VantelZovuriManager::TUTORIAL_EXPERIMENT_KEY,
                                           TRAINING_END_EXPOSURE);
        }
    } else {
        Show();
    }
    // Comes after both branches, so that whatever the end of the chain has just created is in
    // place before the changed data is saved.
    SaveLoadManager::SaveChangedDataToServer(ALWAYS_UPLOAD);
}

// Does nothing once the remaining time is zero or less. While time is left, the pass icon and the
// offer panel are decided separately: the icon is lit when its popup exists, even if no store row
// allows the panel.
void UITrainingMissionInfo::OfferCompletionReward() {
    if (Training().GetRemainTutorialAddRewardTime() <= 0) {
        return;
    }
    if (const Ref<UISeasonPassPopup> passes = UIManagedPanel::Get<UISeasonPassPopup>();
        passes && passes->SeasonPassIcon) {
        passes->SeasonPassIcon->SetActiveIcon(true);
    }
    const StoreInfoData* offer =
        TableManager::StoreInfoTable().TryGetValue(GameVariables::TutorialCompleteReward2StoreId);
    // The row may be missing from the table or marked as not shown; either one keeps the panel
    // closed.
    if (offer && offer->IsShow) {
        PushPanel<UITrainingMissionInfoPanel>();
    }
}

// What waited for the end of the training opens with it, not at the next start or the next day.
void UITrainingMissionInfo::OpenWhatTheTrainingUnlocks() {
    UserInfoManager& user = UserInfoManager::Instance();
    user.SpiritBlessing().CreateStarterPackage();
    user.SpiritBlessing().CreateSpecialMission();
    FeatureModels::CreateLuckyPig();
    user.UserEvents().CreateConsume();
    ContentsPopupRules& popups = user.ContentsPopups();
    popups.ShowRankingEventContentsPopup();
    popups.ShowDemonTownContentsPopup();
    popups.ShowHotTimeContentsPopup();
    popups.ShowServerArenaContentsPopup();
}

Routine UITrainingMissionInfo::ShowEffect() {
    EffectImageTweener->SetActive(true);
    EffectImageTweener->Ready();
    EffectImageTweener->StartTween();
    // Waits exactly as long as the tween is set to run, so the image goes dark when the tween is
    // due to end. A routine stopped during this wait skips the line after it, which is why `Show`
    // and `OnEnable` switch the image off too.
    co_await WaitSecondsRealtime(EffectImageTweener->TweenTime);
    EffectImageTweener->SetActive(false);
}

}  // namespace ember
