/*
 * Lists one event's missions with progress and rewards, and claims a reward from a row's button.
 * Opening asks the event's info for data; `RefreshUI` then sorts a copy of the missions, refreshes
 * the list and starts two routines, one for the time left and one that watches for a new event
 * day. Rows take their mission from the sorted copy by index. A successful claim reads the data
 * again and so leads back to `RefreshUI`. The info is looked up by event type at each step, since
 * it may be gone.
 */
#include "screens/consume_event/UIConsumeEventPopup.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/consume_event/ConsumeEvent.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/widgets/CountGauge.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/EventTimeLeft.h"
#include "ui/controls/TimeLeftText.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::ConsumeEvent;
using Player::ConsumeEventInfo;
using EventType = LoginModels::ConsumeEventType;
using Mission = vantel::ResponseConsumeQuestInfo;

constexpr TextId SEVEN_DAY_TITLE_TEXT{22310};
constexpr TextId AMOUNT_TITLE_TEXT{22365};
constexpr TextId DAY_TITLE_TEXT{22314};
constexpr TextId AMOUNT_MISSION_TEXT{22366};
constexpr TextId DAYS_TO_WAIT_TEXT{22315};
constexpr TextId REWARD_SENT_TEXT{16070};
constexpr TextId EVENT_ENDED_TEXT{9167};
constexpr TextId NOT_CLEARED_TEXT{12704};
constexpr TextId REFUSED_TEXT{11375};
constexpr TextId SEVEN_DAY_INFO_TEXTS[] = {TextId{22316}, TextId{22317}, TextId{22332}};
constexpr TextId AMOUNT_INFO_TEXTS[] = {TextId{22369}, TextId{22370}};
constexpr double DAY_CHECK_SECONDS = 1;
/// The seven-day event's rewards are the rows of its first run.
constexpr int SEVEN_DAY_REWARD_EVENT = 0;

/// Ready to claim, then under way, then claimed.
int DisplayGroup(const Mission& mission) {
    // Looked at first, so an uncleared mission is in the middle group whatever its reward flag
    // says.
    if (!mission.isCleared) {
        return 1;
    }
    return mission.isRewarded ? 2 : 0;
}

/// Whole days since the event's start, rounded up; 0 without a start.
int NowDay(const std::string& startTime) {
    const DateTime now = TimeManager::ServerTimeKstNow();
    const std::optional<DateTime> parsed = DateTime::TryParse(startTime);
    // The parsed start is converted from UTC to Korean time to match `now`. A start that cannot be
    // parsed becomes `now`, which makes the difference 0.
    const DateTime start = parsed ? GameExtensions::ConvertUtcToKST(*parsed).WithKind(now.Kind()) : now;
    // 25 hours after the start is about 1.04 days and gives day 2, while exactly 24 hours still
    // gives day 1. A start 25 hours ahead gives -1.
    return static_cast<int>(std::ceil((now - start).TotalDays()));
}

// The seven-day rows are matched by mission and event id, the amount rows by mission id alone.
// Null means that no row matches, and `ShowRewards` then leaves the slots hidden.
const vantel::AccumulateConsumeEventRewardData* RewardRowOf(EventType kind, int missionId) {
    if (kind == EventType::SevenDayConsumeEvent) {
        for (const vantel::AccumulateConsumeEventRewardData& row :
             SharedData().accumulateConsumeEventRewardData) {
            if (row.missionId == missionId && row.eventId == SEVEN_DAY_REWARD_EVENT) {
                return &row;
            }
        }
        return nullptr;
    }
    return SharedData().accumulateAmountEventRewardData.Find(
        &vantel::AccumulateConsumeEventRewardData::missionId, missionId);
}

}  // namespace

REGISTER_COMPONENT(UIConsumeEventProductSlot);
REGISTER_COMPONENT(UIConsumeEventPopup);

void UIConsumeEventProductSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_uiItemSlots", _uiItemSlots);
    b("titleText", titleText);
    b("gaugeText", gaugeText);
    b("gauge", gauge);
    b("rewardBtn", rewardBtn);
    b("rewardBtnTextRect", rewardBtnTextRect);
    b("rewardBtnTextRect2", rewardBtnTextRect2);
    b("rewardBtntext", rewardBtntext);
    b("clearLock", clearLock);
    b("clearText", clearText);
}

void UIConsumeEventProductSlot::SetUI(int nowDay, EventType kind, const Mission& mission) {
    responseConsumeQuestInfo = mission;
    if (kind == EventType::SevenDayConsumeEvent) {
        titleText->SetText(Localization::Dev(DAY_TITLE_TEXT, mission.day));
    } else {
        titleText->SetText(Localization::Dev(AMOUNT_MISSION_TEXT, mission.maxProgressAmount));
        // The event's age does not count for an amount mission. With 0 here, a mission whose `day`
        // is 0 is not drawn as waiting, even if the start is still ahead and the real value
        // negative.
        nowDay = 0;
    }
    gaugeText->SetText(CountGauge::Pair(mission.progressAmount, mission.maxProgressAmount));
    // A maximum of 0 gives an empty gauge instead of a division by zero. The casts keep the
    // fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
    gauge->SetFillAmount(mission.maxProgressAmount > 0 ? static_cast<float>(mission.progressAmount) /
                                                             static_cast<float>(mission.maxProgressAmount)
                                                       : 0);
    ShowButton(nowDay, mission);
    ShowRewards(kind, mission);
}

// Puts every part back first, because the list reuses its rows and the last mission's state would
// show through. Then one of four states is drawn: waiting for its day, under way, claimed or ready
// to claim. The day is tested first, so a mission whose day has not come shows the wait whatever
// its other flags say.
void UIConsumeEventProductSlot::ShowButton(int nowDay, const Mission& mission) {
    rewardBtn->DoClick(false);
    rewardBtnTextRect->SetActive(false);
    rewardBtnTextRect2->SetActive(false);
    clearText->SetActive(false);
    clearLock->SetActive(false);
    rewardBtn->GetNode().SetActive(true);
    if (nowDay < mission.day) {
        rewardBtnTextRect2->SetActive(true);
        // On day 2, a mission of day 5 shows 3 days to wait.
        rewardBtntext->SetText(Localization::Dev(DAYS_TO_WAIT_TEXT, mission.day - nowDay));
    } else if (!mission.isCleared) {
        rewardBtnTextRect->SetActive(true);
    } else if (mission.isRewarded) {
        clearText->SetActive(true);
        clearLock->SetActive(true);
        rewardBtn->GetNode().SetActive(false);
    } else {
        rewardBtnTextRect->SetActive(true);
        rewardBtn->DoClick(true);
    }
}

void UIConsumeEventProductSlot::ShowRewards(EventType kind, const Mission& mission) {
    // A reused row may have shown more rewards before; without this, a mission with one reward
    // would keep the old second slot.
    for (const Ref<UIItemSlot>& slot : _uiItemSlots) {
        slot->GetNode().SetActive(false);
    }
    const vantel::AccumulateConsumeEventRewardData* row = RewardRowOf(kind, mission.missionId);
    if (!row) {
        return;
    }
    const std::vector<vantel::MailBundleDto> rewards =
        GameExtensions::GetMailBundleDtoArrayById(row->rewardMailBundleId);
    // A row shows as many rewards as it has slots.
    for (size_t j = 0; j < rewards.size() && j < _uiItemSlots.size(); ++j) {
        const vantel::MailBundleDto& reward = rewards[j];
        UIItemSlot& slot = *_uiItemSlots[j];
        slot.GetNode().SetActive(true);
        // The click handler holds its own copy of the reward, since `rewards` is gone once this
        // method returns.
        slot.SetUI(
            reward.itemId, Decimal(reward.itemCount),
            [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); },
            static_cast<MailType>(reward.mailType));
    }
}

void UIConsumeEventProductSlot::SetRewardButtonEvent(std::function<void()> callback) {
    // Replaced rather than added: a reused row would otherwise also claim the mission that it
    // showed before.
    rewardBtn->TargetButton()->ReplaceOnClick(this, std::move(callback));
}

void UIConsumeEventPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_title", _title);
    b("_body", _body);
    b("_scrollView", _scrollView);
    b("_remainTime", _remainTime);
    b("_infoGroup", _infoGroup);
    b("_infoRect", _infoRect);
    b("_infoText", _infoText);
}

void UIConsumeEventPopup::Init() {
    // The popup can be opened repeatedly, but the list is set up with its callbacks only once.
    if (initFlag) {
        return;
    }
    initFlag = true;
    _scrollView->Init<UIConsumeEventProductSlot>(this, &UIConsumeEventPopup::OnUpdateItem,
                                                 &UIConsumeEventPopup::OnGetItemCount);
}

void UIConsumeEventPopup::OnOpen(EventType attachment) {
    Init();
    eventType = attachment;
    ConsumeEvent::CheckEventRedDot(eventType);
    // Hidden until `RefreshUI` has something to show, so rows of an earlier opening are not seen
    // meanwhile. It also keeps `Redraw` from drawing them.
    _body->SetActive(false);
    ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(eventType);
    if (!info) {
        StartRoutine(CloseOnTheNextFrame());
        return;
    }
    info->AsyncData(Callback(this, &UIConsumeEventPopup::RefreshUI),
                    Callback(this, &UIConsumeEventPopup::OnReadRefused));
}

// The event held before stays, and the popup shows it; with none held it closes.
void UIConsumeEventPopup::OnReadRefused() {
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    RefreshUI();
}

void UIConsumeEventPopup::RefreshUI() {
    const ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(eventType);
    // No event, no record, or a success code other than 0 leaves nothing to show, so the popup
    // closes.
    if (!info || !info->Record() || info->SuccessCode() != 0) {
        _body->SetActive(false);
        OnBackBtnClick();
        return;
    }
    const bool isSevenDay = eventType == EventType::SevenDayConsumeEvent;
    _title->SetText(Localization::Dev(isSevenDay ? SEVEN_DAY_TITLE_TEXT : AMOUNT_TITLE_TEXT));
    _body->SetActive(true);
    ShowMissions(*info, /*reset=*/true);
    // Restarted, because a refresh after a claim comes while the routines of the previous one may
    // still run, and two countdowns would write to the same text.
    RestartRoutine(_timeCor, RemainTimeCountdown(info->GetRemainTime()));
    // Hands over the current day, so the routine redraws only once the day differs from it.
    RestartRoutine(_dayCor, FollowEventDay(NowDay(info->EventStartTime())));
}

void UIConsumeEventPopup::Redraw() {
    const ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(eventType);
    // Unlike `RefreshUI`, this neither closes the popup nor restarts the routines; without usable
    // data it leaves the screen as it is.
    if (_body->ActiveSelf() && info && info->Record() && info->SuccessCode() == 0) {
        ShowMissions(*info, /*reset=*/false);
    }
}

void UIConsumeEventPopup::ShowMissions(const ConsumeEventInfo& info, bool reset) {
    _responseConsumeQuestInfo = info.Missions();
    // Stable, so missions of one group keep the event's order: claimed A, under way B, ready C and
    // under way D become C, B, D, A.
    std::ranges::stable_sort(_responseConsumeQuestInfo, {}, DisplayGroup);
    // Has to follow the sort, because `OnUpdateItem` reads the sorted copy by index.
    _scrollView->Refresh(reset);
    ShowInfoLines();
}

void UIConsumeEventPopup::ShowInfoLines() {
    for (const Ref<Node>& line : _infoRect) {
        line->SetActive(false);
    }
    const bool isSevenDay = eventType == EventType::SevenDayConsumeEvent;
    const std::span<const TextId> texts = isSevenDay ? std::span<const TextId>(SEVEN_DAY_INFO_TEXTS)
                                                     : std::span<const TextId>(AMOUNT_INFO_TEXTS);
    // The shortest of the three lists sets the limit: surplus lines stay hidden, and surplus texts
    // are left out.
    for (size_t i = 0; i < texts.size() && i < _infoRect.size() && i < _infoText.size(); ++i) {
        _infoRect[i]->SetActive(true);
        _infoText[i]->SetText(Localization::Dev(texts[i]));
    }
}

void UIConsumeEventPopup::OnUpdateItem(int index, UIConsumeEventProductSlot& row) {
    const ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(eventType);
    if (!info) {
        row.GetNode().SetActive(false);
        return;
    }
    // The index is a place in the sorted copy, not a mission id.
    const Mission& mission = _responseConsumeQuestInfo[static_cast<size_t>(index)];
    row.SetUI(NowDay(info->EventStartTime()), info->Type(), mission);
    // The handler copies the mission, because the next refresh rebuilds the vector and a reference
    // into it would dangle.
    row.SetRewardButtonEvent([this, mission] { OnRewardClick(mission); });
}

void UIConsumeEventPopup::OnRewardClick(Mission mission) {
    ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(eventType);
    if (!info || mission.isRewarded) {
        return;
    }
    // A day still to come is drawn off, and its claim would only be refused: the tap says when it opens.
    const bool isSevenDay = eventType == EventType::SevenDayConsumeEvent;
    // Worked out again at the click, as the day may have turned since the row was drawn.
    const int nowDay = NowDay(info->EventStartTime());
    if (isSevenDay && nowDay < mission.day) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(DAYS_TO_WAIT_TEXT, mission.day - nowDay));
        return;
    }
    // Comes after the day check, in the same order as `ShowButton`, so the notice agrees with what
    // the row shows.
    if (!mission.isCleared) {
        UINoticeManager::ShowDefaultNotice(NOT_CLEARED_TEXT);
        return;
    }
    info->GetReward(mission.missionId, Callback(this, &UIConsumeEventPopup::AfterReward),
                    Callback(this, [] { UINoticeManager::ShowDefaultNotice(REFUSED_TEXT); }));
}

void UIConsumeEventPopup::AfterReward() {
    UINoticeManager::ShowDefaultNotice(REWARD_SENT_TEXT);
    // The claimed mission is not marked here; its row changes through the new read, which also
    // sorts it into its new group.
    if (ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(eventType)) {
        info->AsyncData(Callback(this, &UIConsumeEventPopup::RefreshUI),
                        Callback(this, &UIConsumeEventPopup::OnReadRefused));
    }
}

bool UIConsumeEventPopup::HasEnded() const {
    const ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(eventType);
    // Absent info or a failed code does not count as ended, so a refused read does not bring up
    // the notice that the event is over.
    return info && info->SuccessCode() == 0 && (!info->IsActiveEvent() || info->IsEventEnd());
}

void UIConsumeEventPopup::OnClose() {
    ConsumeEvent::UpdateIcon(eventType);
    if (HasEnded()) {
        UINoticeManager::ShowEventEndedNotice(EVENT_ENDED_TEXT);
    }
}

void UIConsumeEventPopup::OnMaximize() {
    // The event may run out while the popup is covered. `OnClose` makes the same check, so the
    // notice is left to it.
    if (HasEnded()) {
        OnBackBtnClick();
    }
}

// The stack puts the panel on only after its opening, so a close from there would take the one below.
Routine UIConsumeEventPopup::CloseOnTheNextFrame() {
    co_await NextFrame();
    OnBackBtnClick();
}

// A new event day opens its mission, so the rows are drawn again as the day turns.
Routine UIConsumeEventPopup::FollowEventDay(int shownDay) {
    while (true) {
        co_await WaitSeconds(DAY_CHECK_SECONDS);
        const ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(eventType);
        if (!info) {
            co_return;
        }
        const int nowDay = NowDay(info->EventStartTime());
        if (nowDay != shownDay) {
            // Remembered across rounds, so a new day redraws the rows once and not at every check.
            shownDay = nowDay;
            // No new sort is needed, because `DisplayGroup` does not look at the day; only the
            // buttons and their waiting times change.
            _scrollView->Refresh(false);
        }
    }
}

Routine UIConsumeEventPopup::RemainTimeCountdown(TimeSpan timeLeft) {
    // The time left is turned into a fixed end on the server's clock, from which the countdown
    // works.
    co_await CountDownTimeLeft(_remainTime, TimeManager::ServerTimeKstNow() + timeLeft,
                               CommonUI::GetEventTimeLeftText);
    // The routine gives up its own handle before it closes the popup, since the close is made from
    // inside it.
    _timeCor.Clear();
    CloseWithAbove();
}

}  // namespace ember
