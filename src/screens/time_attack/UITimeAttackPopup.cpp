/*
 * Runs the time attack popup: it picks the active mission, starts its clock on first opening,
 * counts it down, and handles claiming and retrying. Init is the centre of it, called on opening,
 * after a claim or retry, when the clock runs out and when a stage is cleared with the popup open.
 * It keeps the shown mission in targetId and its rewards in targetBundleDtos until RemoveLastData
 * drops them. The popup also drives the shortcut icon on the main screen.
 */
#include "screens/time_attack/UITimeAttackPopup.h"

#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/ports/ItemSpending.h"
#include "player/records/TimeAttackRecords.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/time_attack/TimeAttackRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/time_attack/UITimeAttackIcon.h"
#include "session/save/LocalSaveDataType.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/MissionRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId EXPIRED_TEXT{12694};
constexpr TextId NOT_CLEARED_TEXT{12704};
constexpr TextId RESULT_TITLE_TEXT{12690};
constexpr TextId RESULT_DESC_TEXT{12703};
// Pads to two digits but does not cut longer numbers, so 100 hours print as 100.
constexpr const char* DAY_TIME_FORMAT = "{0:D2}:{1:D2}:{2:D2}";
constexpr float RESULT_DELAY_SECONDS = 0.1F;
/// Upload now, whatever the chance.
constexpr int SAVE_CHANCE = 100;
constexpr double TICK_SECONDS = 1;
constexpr Vector2 MIDDLE{0.5F, 0.5F};

TimeAttackRules& Missions() {
    return UserInfoManager::Instance().TimeAttack();
}

std::string NowIsoString() {
    return GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow());
}

/// Every hour left, the minutes and the seconds, with a blank between every two characters: 1 hour 5 minutes
/// 9 seconds read "0 1 : 0 5 : 0 9". A mission runs for days, so the days are counted in the hours.
std::string SpacedTimeLeft(TimeSpan left) {
    // The total hours are cut to a whole number, so 1 day 6 hours 5 minutes 9 seconds gives 30 and
    // reads "3 0 : 0 5 : 0 9".
    const auto hours = static_cast<int>(left.TotalHours());
    const std::string text = Format(DAY_TIME_FORMAT, hours, left.Minutes(), left.Seconds());
    std::string spaced;
    for (const char letter : text) {
        if (!spaced.empty()) {
            spaced += ' ';
        }
        spaced += letter;
    }
    return spaced;
}

UITimeAttackIcon* FindIcon() {
    // Inactive nodes are searched too, as otherwise an icon once hidden could not be found to be
    // shown again.
    return Node::FindComponent<UITimeAttackIcon>(Inactive::INCLUDE);
}

}  // namespace

REGISTER_COMPONENT(UITimeAttackPopup);

void UITimeAttackPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_rewardScrollView", _rewardScrollView);
    b("_textTime", _textTime);
    b("_textMission", _textMission);
    b("_imageMissionGuage", _imageMissionGuage);
    b("_textGuage", _textGuage);
    b("_buttonReceive", _buttonReceive);
    b("_buttonRetry", _buttonRetry);
    b("_buttonClose", _buttonClose);
    b("_scrollRectContent", _scrollRectContent);
}

// The first mission in the list whose reward has not been received, so the list's order decides
// which comes next. An expired mission stays active until it is retried and claimed. Null when all
// are received.
UserTimeAttackData* UITimeAttackPopup::GetActiveTimeAttackData() const {
    for (UserTimeAttackData* mission : Missions().CachedTimeAttackDataList()) {
        if (!mission->HasReceivedReward()) {
            return mission;
        }
    }
    return nullptr;
}

// The mission the popup is showing, looked up by the id Init stored, and null while none is shown.
UserTimeAttackData* UITimeAttackPopup::TargetUserTimeAttackData() const {
    return targetId == NO_MISSION ? nullptr : Missions().GetTimeAttackData(targetId);
}

// Besides answering, this updates two fields. hasNextMission turns false once no unreceived
// mission is left, which spares later calls the search. hasClearMission is fresh only after a true
// result, so read it right after such a call.
bool UITimeAttackPopup::HasActiveTimeAttackMission() {
    if (!hasNextMission) {
        return false;
    }
    const UserTimeAttackData* mission = GetActiveTimeAttackData();
    if (!mission) {
        hasNextMission = false;
        return false;
    }
    if (!Missions().IsPassCondition(*mission)) {
        return false;
    }
    hasClearMission = Missions().IsClearMission(*mission);
    return true;
}

bool UITimeAttackPopup::HasNewMission() const {
    const UserTimeAttackData* mission = GetActiveTimeAttackData();
    return mission && !mission->HasStartBefore();
}

void UITimeAttackPopup::SetActiveIcon(bool active, bool needRedDot) {
    UITimeAttackIcon* icon = FindIcon();
    if (!icon) {
        return;
    }
    icon->SetActiveIcon(active, needRedDot);
    if (active) {
        icon->Init();
    }
}

// Nothing to offer hides the icon, and an open popup redraws in place. A closed one opens by
// itself for a mission not yet started or one just cleared; for a mission still in progress
// nothing happens.
void UITimeAttackPopup::CheckTimeAttackMissionOnClearStage() {
    if (SharedData().contentsLock->timeAttack || !HasActiveTimeAttackMission()) {
        SetActiveIcon(false, false);
        return;
    }
    if (IsOpen()) {
        Init();
        return;
    }
    // Has to be asked before the popup opens, because opening starts the mission and it then no
    // longer counts as new.
    if (HasNewMission()) {
        SetActiveIcon(true, false);
        PushPanel(*this);
    } else if (hasClearMission) {
        PushPanel(*this);
        SetActiveIcon(true, false);
    }
}

void UITimeAttackPopup::OnOpen() {
    Init();
}

void UITimeAttackPopup::OnClose() {
    RemoveLastData();
}

// Needed before showing another mission: Init loads rewards only into an empty list, so leftovers
// would be shown and granted for the wrong one.
void UITimeAttackPopup::RemoveLastData() {
    targetId = NO_MISSION;
    targetBundleDtos.clear();
}

void UITimeAttackPopup::Close() {
    CloseWithAbove();
}

void UITimeAttackPopup::Init() {
    // The close button and the list's callbacks are set up a single time, while the rest of Init
    // may run often during one opening.
    if (!_hasOnceInit) {
        _hasOnceInit = true;
        _buttonClose->SetOnClick(this, &UITimeAttackPopup::Close);
        _rewardScrollView->Init<UIItemSlot>(this, &UITimeAttackPopup::OnUpdateReward,
                                            &UITimeAttackPopup::OnGetRewardCount);
    }
    if (!HasActiveTimeAttackMission()) {
        Close();
        return;
    }
    UserTimeAttackData* mission = GetActiveTimeAttackData();
    targetId = mission->Id;
    if (!mission->HasStartBefore()) {
        // The first opening starts the clock: progress 0, no retries, the start set to now and no
        // time of receipt. The mission is fetched again afterwards so that the drawing and the end
        // time below use the updated record.
        Missions().UpdateTimeAttackData(mission->Id, 0, 0, NowIsoString(), std::nullopt, true);
        mission = GetActiveTimeAttackData();
    }
    // Loaded once for the shown mission; a retry or an expiry runs Init again and keeps the same
    // rewards.
    if (targetBundleDtos.empty()) {
        targetBundleDtos = GameExtensions::GetMailBundleDtoArrayById(mission->GetStaticData().mailBundleIds);
    }
    _buttonReceive->TargetButton()->SetOnClick(this, &UITimeAttackPopup::OnClickReceive);
    _buttonRetry->SetOnClick(this, &UITimeAttackPopup::OnClickRetry);
    DrawMission(*mission);
    const bool expired = Missions().IsExpired(*mission);
    _rewardScrollView->Refresh(true);
    CenterRewards();

    _textTime->SetText("");
    if (expired) {
        // A countdown left from before must stop here, or its next tick would write over the
        // expired text.
        IeTimerCor.StopAndClear();
        _textTime->SetText(Localization::Dev(EXPIRED_TEXT));
    } else {
        RestartRoutine(IeTimerCor, TimerCountdown(mission->GetEndTime()));
    }
    if (UITimeAttackIcon* icon = FindIcon()) {
        // The icon reads the mission anew, so a clock started or restarted above shows there as
        // well.
        icon->Init();
    }
}

// Draws what changes with progress and leaves the rewards and the countdown alone, which lets
// Redraw use it at any time. The receive and retry buttons swap places on expiry, so exactly one
// of them is shown.
void UITimeAttackPopup::DrawMission(const UserTimeAttackData& mission) {
    _textMission->SetText(Missions().TargetMissionValueString(mission));
    _imageMissionGuage->SetFillAmount(Missions().GetProcessRate(mission));
    _textGuage->SetText(Missions().GetProgressString(mission));
    _buttonReceive->DoClick(!mission.HasReceivedReward() && Missions().IsClearMission(mission));
    const bool expired = Missions().IsExpired(mission);
    _buttonReceive->GetNode().SetActive(!expired);
    _buttonRetry->GetNode().SetActive(expired);
}

void UITimeAttackPopup::Redraw() {
    // Another mission, or none, waits for the next opening; the clock of this one runs on.
    const UserTimeAttackData* mission = HasActiveTimeAttackMission() ? GetActiveTimeAttackData() : nullptr;
    if (mission && mission->Id == targetId) {
        DrawMission(*mission);
    }
}

void UITimeAttackPopup::OnUpdateReward(int index, UIItemSlot& slot) {
    // The list may ask for an index beyond the rewards, and such a slot is hidden.
    if (index < 0 || index >= OnGetRewardCount()) {
        slot.GetNode().SetActive(false);
        return;
    }
    GameExtensions::ShowMailBundle(slot, targetBundleDtos[static_cast<size_t>(index)]);
}

void UITimeAttackPopup::CenterRewards() {
    RectTransform* content = _scrollRectContent->GetComponent<RectTransform>();
    if (!content) {
        return;
    }
    content->SetPivot(MIDDLE);
    content->SetAnchors(MIDDLE, MIDDLE);
    // Set last because the position is measured from the anchors to the pivot; zero then puts the
    // content right in the middle.
    content->SetAnchoredPosition({});
}

void UITimeAttackPopup::OnClickReceive() {
    UserTimeAttackData* mission = TargetUserTimeAttackData();
    // A mission already received, or none at all, leaves nothing to claim, so a repeated press
    // closes the popup instead of granting twice.
    if (!mission || mission->HasReceivedReward()) {
        Close();
        return;
    }
    // The clock may run out between two ticks of the countdown, while the button still shows.
    if (Missions().IsExpired(*mission)) {
        // Swaps the receive button for the retry button at once, without waiting for the
        // countdown's next tick.
        DrawMission(*mission);
        return;
    }
    if (!Missions().IsClearMission(*mission)) {
        UINoticeManager::ShowDefaultNotice(NOT_CLEARED_TEXT);
        return;
    }
    std::vector<DropItemData> results;
    const std::vector<vantel::MailBundleDto> rewards = targetBundleDtos;
    // Must come before RemoveLastData or Close, since it grants from targetBundleDtos. It also
    // marks the mission received, which makes the check below look at the next one.
    GrantReward(*mission);
    for (const vantel::MailBundleDto& reward : rewards) {
        DropItemData shown = GameExtensions::ToDropItem(reward);
        shown.MailType = MailType::Normal;
        results.push_back(shown);
    }
    if (HasActiveTimeAttackMission()) {
        // Clearing first makes Init load the next mission's rewards instead of keeping those just
        // granted.
        RemoveLastData();
        Init();
    } else {
        Close();
        SetActiveIcon(false, false);
    }
    // Opened last, because closing this popup also closes the panels above it and would take the
    // result with it.
    if (const Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
        result->SetItemUI(results, Localization::Dev(RESULT_TITLE_TEXT), Localization::Dev(RESULT_DESC_TEXT),
                          RESULT_DELAY_SECONDS, true, true);
    }
}

void UITimeAttackPopup::GrantReward(const UserTimeAttackData& mission) {
    for (const vantel::MailBundleDto& reward : targetBundleDtos) {
        GameExtensions::AddItem(reward, LogSourceType::time_attack);
    }
    // What of it the server counts, it counts from the same mission.
    RequestCurrencyGrant(vantel::CurrencyGrantSource::TimeAttackMission, mission.Id);
    // Marks the mission received: progress is set to the target value, the retry count and start
    // are kept, and the time of receipt is now. From here on GetActiveTimeAttackData passes over
    // it.
    Missions().UpdateTimeAttackData(mission.Id, mission.GetStaticData().missionValue, mission.RetryCount,
                                    mission.StartIsoString, NowIsoString(), false);
    // Saved after both the items and the mission have changed, and in one call, so the upload
    // holds the rewards together with the mark that they were received.
    SaveLoadManager::SaveChangedDataToServer(SAVE_CHANCE,
                                             {LocalSaveDataType::ITEM, LocalSaveDataType::TIME_ATTACK});
}

/// Free and without a limit; a mission cleared while its clock ran out can then be received at once.
void UITimeAttackPopup::OnClickRetry() {
    const UserTimeAttackData* mission = TargetUserTimeAttackData();
    // Retrying is for expired missions only; a clock still running is not restarted.
    if (!mission || !Missions().IsExpired(*mission)) {
        return;
    }
    // Progress carries over and only the clock begins again: a mission at 7 with no retries
    // becomes 7 with one retry, started now.
    Missions().UpdateTimeAttackData(mission->Id, mission->Value, mission->RetryCount + 1, NowIsoString(),
                                    std::string(), true);
    Init();
}

/// Real time, so it runs on while the game is slowed or paused.
Routine UITimeAttackPopup::TimerCountdown(DateTime end) {
    // The server's time is read on each pass, so a late tick does not make the clock drift.
    while (end > TimeManager::ServerTimeKstNow()) {
        _textTime->SetText(SpacedTimeLeft(end - TimeManager::ServerTimeKstNow()));
        co_await WaitSecondsRealtime(TICK_SECONDS);
    }
    // The slot is let go before Init, which stops or replaces the routine held there and would
    // otherwise act on this one while it still runs. Init then draws the expired state with the
    // retry button.
    IeTimerCor.Clear();
    Init();
}

}  // namespace ember
