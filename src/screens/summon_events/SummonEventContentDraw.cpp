/*
 * Runs a summon event's draw page: it takes the cost, asks the server for one or ten draws, spins
 * a highlight over the board and shows the results, again and again in automatic mode.
 * AsyncSummonCycle and SpinRoutine run side by side and meet through SpinType: the cycle sets
 * WAITING, then SLOWING once the answer is in, and the routine passes through STOPPING to STOPPED,
 * which lets the cycle show its results. The page also keeps the draw missions, whose progress it
 * counts on locally between reads. Loading fills the mission and board data before the buttons can
 * start a draw.
 */
#include "screens/summon_events/SummonEventContentDraw.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/input/LoadingDeem.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/RaisedFlag.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/acquisition/UIItemAcquisitionPopup.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/rewards/RewardPopups.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/summon/UIGachaSlotSummonButton.h"
#include "screens/summon_events/SummonEventDrawSlot.h"
#include "screens/summon_events/SummonEventTimes.h"
#include "screens/summon_events/UISummonEventDrawMissionSlot.h"
#include "screens/summon_events/UISummonEventListPopup.h"
#include "screens/summon_events/UISummonEventPanel.h"
#include "screens/widgets/CountGauge.h"
#include "sdk/web/Unanswered.h"
#include "services/analytics/FirebaseLogger.h"
#include "session/QXVantelManager.h"
#include "session/summon_events/SummonEventCalls.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using vantel::MailBundleDto;
using vantel::SummonEventContentType;
using vantel::SummonEventData;
using vantel::SummonEventMissionData;
using vantel::SummonEventMissionDto;
using vantel::SummonEventSummonData;

constexpr TextId EVENT_ENDED_TEXT{9167};
constexpr TextId DRAW_ONCE_TEXT{12002};
constexpr TextId DRAW_TEN_TEXT{12003};
constexpr TextId DRAW_AGAIN_TEXT{12004};
constexpr TextId CONFIRM_TEXT{7814};
constexpr TextId MISSION_REWARD_TEXT{12737};
constexpr TextId NOT_ENOUGH_COST_TEXT{11767};
constexpr TextId REFUSED_TEXT{11375};
constexpr const char* SKIP_KEY_FORMAT = "IsSkipAnimation{0}";
constexpr const char* SUMMON_ACTION = "summon";
constexpr int ONCE = 1;
constexpr int TEN = 10;
constexpr int SHOP_TAB = 3;
/// Every changed record goes up after a draw.
constexpr int SAVE_CHANCE = 100;
constexpr int LAST_GRADE = 6;
/// Mail types beyond this are never companions.
constexpr int LAST_COMPANION_MAIL_TYPE = 10;
// Shared by the result popup and by the wait after it in AsyncSummonCycle, so the two keep the
// same pace.
constexpr float REVEAL_SECONDS = 0.05f;
constexpr double RESULT_WAIT_SECONDS = 0.1;
constexpr double SETTLE_SECONDS = 1;
constexpr double RESULT_FLASH_SECONDS = 0.025;

/// How fast the highlight steps, by the number of draws: ten draws spin ten times as fast.
struct SpinPace {
    // Seconds between two steps while the server's answer is awaited.
    double step;
    // The delay that the steps drift towards once the answer is in.
    double approach;
    // The delay that the steps drift towards while the highlight lands on the results.
    double end;
    // Seconds of slowing after which the landing begins.
    double approachTime;
};

// One draw steps every 0.05 seconds. Ten draws give 0.005, 0.007, 0.01 and 0.1, the same figures
// as skipping, which ignores the amount.
SpinPace PaceOf(int amount, bool isSkip) {
    if (isSkip) {
        return {.step = 0.005, .approach = 0.007, .end = 0.01, .approachTime = 0.1};
    }
    // An amount of zero would otherwise divide by zero below.
    const double n = std::max(amount, 1);
    return {.step = 0.05 / n, .approach = 0.07 / n, .end = 0.1 / n, .approachTime = 1 / n};
}

std::string SkipKeyOf(int eventId) {
    return Format(SKIP_KEY_FORMAT, eventId);
}

std::string NumberText(int64_t value) {
    return Format("{0:N0}", value);
}

Ref<UISummonEventPanel> Panel() {
    return UIManagedPanel::Get<UISummonEventPanel>();
}

}  // namespace

REGISTER_COMPONENT(SummonEventContentDraw);

void SummonEventContentDraw::Bind(Bindings& b) {
    b("_textTitle", _textTitle);
    b("_textRemainTime", _textRemainTime);
    b("_buttonChanceInfo", _buttonChanceInfo);
    b("_summonEventDrawSlots", _summonEventDrawSlots);
    b("_buttonSummons", _buttonSummons);
    b("_buttonAutoGacha", _buttonAutoGacha);
    b("_goAutoGachaCheck", _goAutoGachaCheck);
    b("_scrollMission", _scrollMission);
    b("_textTotalSummonCount", _textTotalSummonCount);
    b("_goSkipCheck", _goSkipCheck);
    b("_buttonSkip", _buttonSkip);
    b("_buttonClose", _buttonClose);
}

// Returns while the showing may still wait for the server; onShown is the sign that it is through.
void SummonEventContentDraw::Show(int eventId, std::function<void()> onShown) {
    Task<> showing = AsyncShow(eventId, std::move(onShown));
}

Task<> SummonEventContentDraw::AsyncShow(int eventId, std::function<void()> onShown) {
    ShownReport shown(std::move(onShown));
    // Taken before the request and stored only after it succeeds: an answer that crosses midnight
    // keeps the earlier day, and the next showing reads again.
    const DateTime now = TimeManager::ServerTimeKstNow();
    const bool dayChanged = SummonEventTimes::IsAnotherDay(_lastCheckTime);
    // Takes away the marks and counts of an earlier draw, also when the cached page is shown
    // again.
    ClearAllSlot();
    // No success code is checked here because a refused answer is never stored: a cached one has
    // always succeeded.
    if (eventId == _targetSummonEventId && !dayChanged && CachedSummonEventMission) {
        GetNode().SetActive(true);
        // The countdown ended with the page's hiding.
        RestartRoutine(timerRoutine, TimerRoutine());
        UpdateGachaButton();
        UpdateUITotalSummonCount();
        FocusMissionList();
        shown.Report();
        co_return;
    }
    // Shown already when the day turns over the page in view.
    const bool wasShown = GetNode().ActiveSelf();
    vantel::ResponseGetSummonEventMission missions;
    {
        const InputLock lock(true);
        missions = co_await vantel::RefusedWhenUnanswered(
            QXVantelManager::Instance().Of<SummonEventCalls>().AsyncGetSummonEventMission(eventId));
    }
    shown.Report();
    // Missions that could not be read would count from nothing: the page keeps what it last heard, and the
    // next look reads them again.
    if (missions.successCode != 0) {
        if (const Ref<UISummonEventPanel> panel = Panel()) {
            panel->OnPageRefused(wasShown);
        }
        co_return;
    }
    // Set only after a successful read, so a refusal leaves the earlier event's id, missions and
    // board together. It also has to come before SetUpBoard and SetSkip, which read the id.
    _targetSummonEventId = eventId;
    CachedSummonEventMission = std::move(missions);
    _buttonClose->SetOnClick(this, &SummonEventContentDraw::Close);
    SummonMissionDatas.clear();
    for (const SummonEventMissionData& mission : SharedData().summonEventMissionData) {
        if (mission.summonEventId == eventId) {
            SummonMissionDatas.push_back(&mission);
        }
    }
    // By rising goal, so the rewarded missions gather at the top, as FocusMissionList expects when
    // it turns their number into a position.
    std::ranges::stable_sort(SummonMissionDatas, {}, &SummonEventMissionData::missionValue);
    // Emptied so that FocusMissionList makes the records anew from the fresh answer; it leaves
    // records that are already there alone.
    SummonEventMissionDtoDic.clear();
    // The list has to be set up before FocusMissionList moves it and before
    // UpdateUITotalSummonCount, which passes over a list that is not set up.
    _scrollMission->Init<UISummonEventDrawMissionSlot>(this, &SummonEventContentDraw::OnUpdateMissionSlot,
                                                       &SummonEventContentDraw::GetMissionSlotCount);
    FocusMissionList();
    UpdateUITotalSummonCount();
    TargetSummonEventData = SharedData().summonEventData.Find(&SummonEventData::id, eventId);
    _lastCheckTime = now;
    SetUpButtons();
    SetUpBoard();
    if (TargetSummonEventData) {
        _textTitle->SetText(Localization::Dev(TargetSummonEventData->eventSummonLmk));
    }
    _buttonChanceInfo->SetOnClick(this, [this] {
        if (const Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
            popup->SetSummonEventDrawChance(_targetSummonEventId);
        }
    });
    // Automatic drawing is never carried over to a freshly loaded event; skipping is, from the
    // stored preference below.
    SetAutoGacha(false);
    _buttonAutoGacha->GetNode().GetComponent<Button>()->SetOnClick(this,
                                                                   &SummonEventContentDraw::OnClickAutoGacha);
    // The choice is kept for each event apart: event 7 reads IsSkipAnimation7. SetSkip writes the
    // value straight back under the same key, which changes nothing.
    SetSkip(Preferences::GetInt(SkipKeyOf(eventId), 0) == 1);
    _buttonSkip->GetNode().GetComponent<Button>()->SetOnClick(this, &SummonEventContentDraw::OnClickSkip);
    // The page is made active before the countdown starts, since hiding the page ends its
    // routines.
    GetNode().SetActive(true);
    RestartRoutine(timerRoutine, TimerRoutine());
    UpdateGachaButton();
}

// Adds the records that are missing, then scrolls past the rewarded missions. With 3 of 8 rewarded
// the list moves to 3/8 = 0.375; with all 8, the clamp holds the number at 7 and it moves to
// 0.875.
void SummonEventContentDraw::FocusMissionList() {
    const vantel::ResponseGetSummonEventMission empty;
    const vantel::ResponseGetSummonEventMission& state =
        CachedSummonEventMission ? *CachedSummonEventMission : empty;
    for (const SummonEventMissionData* mission : SummonMissionDatas) {
        // A record already present may hold progress counted since the last read, so it is not
        // replaced.
        if (std::ranges::find(SummonEventMissionDtoDic, mission->id, &SummonEventMissionDto::missionId) ==
            SummonEventMissionDtoDic.end()) {
            SummonEventMissionDtoDic.push_back(state.MissionOf(mission->id, mission->missionValue));
        }
    }
    const int missions = static_cast<int>(SummonMissionDatas.size());
    // Without missions the clamp below would get an upper bound of -1, and the share would divide
    // by zero.
    if (missions == 0) {
        return;
    }
    const auto rewarded = static_cast<int>(
        std::ranges::count(SummonEventMissionDtoDic, true, &SummonEventMissionDto::hasRewarded));
    _scrollMission->MoveTo(static_cast<float>(std::clamp(rewarded, 0, missions - 1)) /
                           static_cast<float>(missions));
}

void SummonEventContentDraw::SetUpButtons() {
    const TextId labels[] = {DRAW_ONCE_TEXT, DRAW_TEN_TEXT};
    const std::function<void()> actions[] = {[this] { RequestSummonOnce(); }, [this] { RequestSummonTen(); }};
    // Button 0 draws once and button 1 ten times; buttons past the labels are left as they are,
    // and a template with fewer buttons is allowed.
    for (size_t index = 0; index < _buttonSummons.size() && index < std::size(labels); ++index) {
        UIGachaSlotSummonButton& button = *_buttonSummons[index];
        button.TextTitle()->SetText(Localization::Dev(labels[index]));
        button.ButtonSummon()->GetNode().GetComponent<Button>()->ReplaceOnClick(this, actions[index]);
        if (TargetSummonEventData) {
            CommonUI::SetCostImage(button.ImageCost(), TargetSummonEventData->summonCostKey);
        }
    }
}

// Gives each reward row of the event a place on the board, ordered by id. Rows 41, 42 and 45 take
// positions 0, 1 and 2, and the map turns an id in the server's answer back into its position.
void SummonEventContentDraw::SetUpBoard() {
    SummonItemDatas.clear();
    for (const SummonEventSummonData& row : SharedData().summonEventSummonData) {
        if (row.summonEventId == _targetSummonEventId) {
            SummonItemDatas.push_back(&row);
        }
    }
    std::ranges::stable_sort(SummonItemDatas, {}, &SummonEventSummonData::id);
    SummonItemIndexByIdDic.clear();
    // Rows beyond the slots get no position: drawing one still grants its reward, but the
    // highlight does not land on it.
    const size_t slots = std::min(SummonItemDatas.size(), _summonEventDrawSlots.size());
    for (size_t position = 0; position < slots; ++position) {
        const std::vector<MailBundleDto> rewards =
            GameExtensions::GetMailBundleDtoArrayById(SummonItemDatas[position]->mailBundleIds);
        if (!rewards.empty()) {
            const MailBundleDto reward = rewards.front();
            _summonEventDrawSlots[position]->SetUI(reward).SetOnClickSlot(
                [reward] { GameExtensions::SetOnClickItemSlot(reward); });
        }
        // Entered even when the row has no reward to draw, so the highlight can still land on its
        // slot.
        SummonItemIndexByIdDic.try_emplace(SummonItemDatas[position]->id, static_cast<int>(position));
    }
}

void SummonEventContentDraw::Hide() {
    GetNode().SetActive(false);
}

void SummonEventContentDraw::Redraw() {
    // A hidden page needs no update, as showing it writes the button texts again.
    if (GetNode().ActiveSelf()) {
        UpdateGachaButton();
    }
}

void SummonEventContentDraw::OnReset() {
    if (_scrollMission->IsInit()) {
        _scrollMission->MoveTo(0);
    }
}

void SummonEventContentDraw::SetAutoGacha(bool isAuto) {
    IsAutoGachaMode = isAuto;
    _buttonAutoGacha->DoClick(isAuto);
    _goAutoGachaCheck->SetActive(isAuto);
    // Results on screen may still offer a further draw, so they are told as soon as the automatic
    // mode ends.
    if (!isAuto && _resultGrid) {
        _resultGrid->OfferNoMoreDraws();
    }
}

void SummonEventContentDraw::OnClickAutoGacha() {
    const bool wasAuto = IsAutoGachaMode;
    SetAutoGacha(!wasAuto);
    // Turning automatic mode on turns skipping on with it and stores that choice; turning it off
    // leaves skipping as it is.
    if (!wasAuto) {
        SetSkip(true);
    }
}

void SummonEventContentDraw::SetSkip(bool isSkip) {
    IsSkip = isSkip;
    Preferences::SetInt(SkipKeyOf(_targetSummonEventId), isSkip ? 1 : 0);
    _buttonSkip->DoClick(IsSkip);
    _goSkipCheck->SetActive(IsSkip);
}

void SummonEventContentDraw::OnClickSkip() {
    SetSkip(!IsSkip);
}

void SummonEventContentDraw::RequestSummonOnce() {
    RequestSummon(ONCE);
}

void SummonEventContentDraw::RequestSummonTen() {
    RequestSummon(TEN);
}

// False as long as no event row is loaded, which also keeps the callers from reading its cost.
bool SummonEventContentDraw::CanPay(int cost) const {
    return TargetSummonEventData && UserInfoManager::Instance().Items().CheckItemEnough(
                                        TargetSummonEventData->summonCostKey, Decimal(cost));
}

void SummonEventContentDraw::RequestSummon(int amount) {
    if (!UISummonEventPanel::IsOnEventDuration()) {
        UINoticeManager::ShowDefaultNotice(EVENT_ENDED_TEXT);
        return;
    }
    // A run in progress swallows further taps without a notice. The event row must be there before
    // its cost is read below.
    if (IsOnGacha || !TargetSummonEventData) {
        return;
    }
    // With a cost of 3, ten draws need 30 of the cost item.
    if (CanPay(amount * TargetSummonEventData->summonCostValue)) {
        Task<> run = AsyncRequestSummon(amount);
    } else {
        OnNotEnoughCost();
    }
}

Task<> SummonEventContentDraw::AsyncRequestSummon(int amount) {
    // Emptied once for the run and not for each cycle, so acquisitions from several automatic
    // cycles gather in the one queue that the popup takes.
    _itemQueue->clear();
    // Raised for the length of the run, between cycles too, so that RequestSummon starts no second
    // run beside it.
    const RaisedFlag drawing(IsOnGacha);
    const int64_t costItemId = TargetSummonEventData->summonCostKey;
    const int cost = amount * TargetSummonEventData->summonCostValue;
    CurrentSummonAmount = amount;
    bool goesOn = true;
    while (goesOn) {
        // The mode is read after the cycle has finished, so a stop given during the results takes
        // effect before the next payment. A cycle that failed ends the run whatever the mode.
        goesOn = co_await AsyncSummonCycle(amount, costItemId, cost) && IsAutoGachaMode;
    }
}

// Pays for and shows one batch of draws. True means that the batch was completed; a closed event,
// a missing cost or a refusal gives false and switches automatic mode off.
Task<bool> SummonEventContentDraw::AsyncSummonCycle(int amount, int64_t costItemId, int cost) {
    // An automatic run that outlasts the event's pages ends with them.
    if (!UISummonEventPanel::IsOnEventDuration()) {
        UINoticeManager::ShowDefaultNotice(EVENT_ENDED_TEXT);
        SetAutoGacha(false);
        co_return false;
    }
    // Checked in every cycle, since the cycles before have used up the cost item.
    if (!CanPay(cost)) {
        OnNotEnoughCost();
        SetAutoGacha(false);
        co_return false;
    }
    UserInfoManager& player = UserInfoManager::Instance();
    // The cost goes before the request, so the button shows the lower amount while the spin runs;
    // the refusal branch below returns the same amount.
    player.Items().UseItem(costItemId, Decimal(cost), LogSourceType::draw_event);
    UpdateGachaButton();
    StartSpinAnimation();
    // Input stays locked through the highlight's run; the dim goes once the server has answered.
    InputLock animation(false);
    vantel::ResponsePostSummonEventDraw answer;
    {
        // The lock above outlives this one, so no tap slips in between the answer and the landing
        // of the highlight.
        const InputLock waiting(true);
        answer = co_await QXVantelManager::Instance().Of<SummonEventCalls>().AsyncPostSummonEventDraw(
            _targetSummonEventId, amount);
    }
    LoadingDeem::SetShow(false);
    if (answer.successCode != 0) {
        // The server drew nothing, so the cost comes back and the run ends as a cycle ends.
        player.Items().AddItemCount(costItemId, Decimal(cost), LogSourceType::draw_event);
        StopSpinAnimation();
        SetAutoGacha(false);
        UpdateGachaButton();
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return false;
    }
    // Missions and total are counted on here without another read: ten draws add 10 to both. They
    // have to move together, as the list shows a mission by the total while
    // GetReceiveAbleMissionIds goes by processAmount.
    for (SummonEventMissionDto& mission : SummonEventMissionDtoDic) {
        mission.processAmount += amount;
    }
    if (CachedSummonEventMission) {
        CachedSummonEventMission->totalSummonCostUseCount += amount;
    }
    UpdateUITotalSummonCount();
    std::vector<DropItemData> results;
    for (const MailBundleDto& reward : answer.receivedBundles) {
        const auto kind = static_cast<MailType>(reward.mailType);
        results.emplace_back(reward.itemId, reward.itemUpgrade, Decimal(reward.itemCount), kind, Decimal(0));
        GameExtensions::AddItem(reward, LogSourceType::draw_event, false);
        // Rewards are noted for the acquisition popup here but shown only when the player confirms
        // the results.
        if (GetItemAcquisition(kind, reward.itemId)) {
            _itemQueue->push_back({.itemId = reward.itemId, .mailType = reward.mailType, .itemCount = 0});
        }
    }
    // The rewards may include the cost item itself, so the held amount is written again.
    UpdateGachaButton();
    SaveLoadManager::SaveChangedDataToServer(SAVE_CHANCE);
    // Filled before SpinType changes, because SpinRoutine reads the positions once it has left its
    // waiting loop. A reward drawn twice is entered twice, and an id without a place on the board
    // is left out.
    resultIndexes.clear();
    for (const int id : answer.receivedRewardIds) {
        if (const auto found = SummonItemIndexByIdDic.find(id); found != SummonItemIndexByIdDic.end()) {
            resultIndexes.push_back(found->second);
        }
    }
    // Hands over to SpinRoutine, which slows down and sets STOPPED; the wait below depends on that
    // routine still running.
    SpinType = SLOWING;
    co_await WaitUntil([this] { return SpinType == STOPPED; });
    // The results take taps, so that an automatic run can be stopped from them.
    animation.Release();
    SpinType = SHOWING;
    // The cost has been taken by now, so CanPay tells whether another batch could follow, not
    // whether this one could be paid.
    ShowResults(answer, std::move(results), CanPay(cost));
    // Lets the results come up before an automatic run pays again: 10 rewards take 10 * 0.05 + 0.1
    // = 0.6 seconds.
    co_await Delay(static_cast<double>(answer.receivedBundles.size()) * REVEAL_SECONDS + RESULT_WAIT_SECONDS);
    co_return true;
}

void SummonEventContentDraw::ShowResults(const vantel::ResponsePostSummonEventDraw& answer,
                                         std::vector<DropItemData> results, bool affordable) {
    const std::string eventName =
        TargetSummonEventData ? Localization::Dev(TargetSummonEventData->eventNameLmk) : std::string{};
    // Kept as a member so that SetAutoGacha can reach the open results when the mode is switched
    // off.
    _resultGrid = PushPanel<UIBulkGridResultPopup>();
    if (const Ref<UIBulkGridResultPopup> grid = _resultGrid) {
        grid->SetItemUI(results, eventName,
                        Localization::Dev(CurrentSummonAmount == ONCE ? DRAW_ONCE_TEXT : DRAW_TEN_TEXT),
                        REVEAL_SECONDS, true, false);
        // The button offers another draw only when the run is automatic and the next batch can be
        // paid; otherwise it just confirms.
        grid->SetTextConfirmBtn(
            Localization::Dev(affordable && IsAutoGachaMode ? DRAW_AGAIN_TEXT : CONFIRM_TEXT));
        grid->SetActiveStopAutoButton(IsAutoGachaMode);
        grid->SetConfirmButtonEvent(Callback(this, [this] {
            // The queue is looked at when the player confirms, not when the results open, so an
            // empty one opens no popup.
            if (!_itemQueue->empty()) {
                if (const Ref<UIItemAcquisitionPopup> popup = UIManagedPanel::Get<UIItemAcquisitionPopup>()) {
                    // The run's own queue, which the popup empties as it shows: each reward once.
                    popup->Open(_itemQueue);
                }
            }
        }));
    }
    if (const vantel::ActiveSummonEventDto* run =
            UISummonEventListPopup::ActiveEventOf(_targetSummonEventId)) {
        FirebaseLogger::Instance().LogEventAction(eventName, SUMMON_ACTION, answer.receivedBundles, run->id);
    }
}

// Decides which rewards get the acquisition popup: the companion kinds listed below, and ordinary
// items only if they are equipment of grade LAST_GRADE. An item without a table row does not
// qualify.
bool SummonEventContentDraw::GetItemAcquisition(MailType mailType, int64_t itemId) {
    if (static_cast<int>(mailType) > LAST_COMPANION_MAIL_TYPE) {
        return false;
    }
    switch (mailType) {
        case MailType::Soul:
        case MailType::Wing:
        case MailType::Orb:
        case MailType::Ego:
        case MailType::Carriage:
        case MailType::BeastDemon:
            return true;
        case MailType::Normal: {
            const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(itemId);
            return item && UserInfoManager::Instance().Equipment().IsEquipmentItemType(itemId) &&
                   item->Grade == LAST_GRADE;
        }
        default:
            return false;
    }
}

// Writes the held amount over the price: with 35 held and a cost of 3, the buttons read 35/3 and
// 35/30. Called after whatever may change the held amount, such as a payment, a refund or a
// reward.
void SummonEventContentDraw::UpdateGachaButton() {
    if (!TargetSummonEventData) {
        return;
    }
    const std::string held = NumberText(
        UserInfoManager::Instance().Items().GetItemCount(TargetSummonEventData->summonCostKey).ToInt64());
    const int amounts[] = {ONCE, TEN};
    for (size_t index = 0; index < _buttonSummons.size() && index < std::size(amounts); ++index) {
        _buttonSummons[index]->TextCost()->SetText(
            held + "/" + NumberText(amounts[index] * TargetSummonEventData->summonCostValue));
    }
}

void SummonEventContentDraw::UpdateUITotalSummonCount() {
    const int total = CachedSummonEventMission ? CachedSummonEventMission->totalSummonCostUseCount : 0;
    _textTotalSummonCount->SetText(NumberText(total));
    // Mission rows take their gauge and glow from the total, so they are redrawn with it; before
    // the first load there is no list to redraw.
    if (_scrollMission->IsInit()) {
        _scrollMission->Refresh(false);
    }
}

void SummonEventContentDraw::OnNotEnoughCost() {
    const int64_t costId = TargetSummonEventData ? TargetSummonEventData->summonCostKey : 0;
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(costId);
    // The popup needs the item's name, so a cost without a row is logged and no popup opens.
    if (!item) {
        Log::Error(Format("The summon event's cost {0} has no item row", costId));
        return;
    }
    const std::string name = Localization::Dev(item->Name);
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(NOT_ENOUGH_COST_TEXT, name, name),
                                              BtnType::TWO_BTN,
                                              {.onLeftClick = Callback(this, [] {
                                                   if (const Ref<UISummonEventPanel> panel = Panel()) {
                                                       panel->OnClickTab(SHOP_TAB);
                                                   }
                                               })});
}

// The missions.

int SummonEventContentDraw::GetMissionSlotCount() const {
    return static_cast<int>(SummonMissionDatas.size());
}

// Draws a mission from the total count. With a goal of 10, a total of 7 shows 7 of 10; a total of
// 12 is held at 10 of 10 and, unless it was rewarded, can be claimed.
void SummonEventContentDraw::OnUpdateMissionSlot(int index, UISummonEventDrawMissionSlot& slot) {
    if (index < 0 || index >= GetMissionSlotCount()) {
        return;
    }
    const SummonEventMissionData& mission = *SummonMissionDatas[index];
    const auto record =
        std::ranges::find(SummonEventMissionDtoDic, mission.id, &SummonEventMissionDto::missionId);
    const bool received = record != SummonEventMissionDtoDic.end() && record->hasRewarded;
    const int total = CachedSummonEventMission ? CachedSummonEventMission->totalSummonCostUseCount : 0;
    const bool receivable = !received && total >= mission.missionValue;
    const std::vector<MailBundleDto> rewards =
        GameExtensions::GetMailBundleDtoArrayById(mission.mailBundleIds);
    UIItemSlot& item = slot.GetUIItemSlot();
    if (!rewards.empty()) {
        const MailBundleDto reward = rewards.front();
        item.SetUI(reward.itemId, Decimal(reward.itemCount), reward.itemUpgrade, {},
                   static_cast<MailType>(reward.mailType));
        // The tap keeps the state of this drawing, so the list has to be refreshed whenever
        // progress or claims change. A claim takes every mission that is ready, not just the
        // tapped one.
        slot.SetOnClick(Callback(this, [this, receivable, reward] {
            if (receivable) {
                Task<> claim = PostReceiveAllReward();
            } else {
                GameExtensions::SetOnClickItemSlot(reward);
            }
        }));
    }
    item.SetCheckObj(received, false);
    if (item.CoverObj) {
        item.CoverObj->SetActive(received);
    }
    slot.SetActiveGlow(receivable)
        .SetRedDot(receivable)
        .SetTextMission(CountGauge::Pair(std::clamp(total, 0, mission.missionValue), mission.missionValue))
        .SetActive(true);
}

// Collects the missions whose progress has reached the goal and whose reward is still open; a
// record without a table row is passed over.
std::vector<int> SummonEventContentDraw::GetReceiveAbleMissionIds() const {
    std::vector<int> ids;
    for (const SummonEventMissionDto& record : SummonEventMissionDtoDic) {
        const SummonEventMissionData* mission =
            SharedData().summonEventMissionData.Find(&SummonEventMissionData::id, record.missionId);
        if (mission && !record.hasRewarded && record.processAmount >= mission->missionValue) {
            ids.push_back(record.missionId);
        }
    }
    return ids;
}

void SummonEventContentDraw::MarkReceived(const std::vector<int>& ids, bool received) {
    for (SummonEventMissionDto& record : SummonEventMissionDtoDic) {
        if (std::ranges::find(ids, record.missionId) != ids.end()) {
            record.hasRewarded = received;
        }
    }
}

Task<> SummonEventContentDraw::PostReceiveAllReward() {
    if (!UISummonEventPanel::IsOnEventDuration()) {
        UINoticeManager::ShowDefaultNotice(EVENT_ENDED_TEXT);
        co_return;
    }
    // The list is kept for the whole claim, so that a refusal takes back exactly the marks set
    // here.
    const std::vector<int> ids = GetReceiveAbleMissionIds();
    if (ids.empty()) {
        co_return;
    }
    // Marked ahead of the answer, so another claim made meanwhile would find nothing left to ask
    // for.
    MarkReceived(ids, true);
    vantel::ResponsePostSummonEventMission answer;
    {
        const InputLock lock(true);
        answer = co_await QXVantelManager::Instance().Of<SummonEventCalls>().AsyncPostSummonEventMission(ids);
    }
    if (answer.successCode != 0) {
        // Nothing was granted, so the missions stay to be claimed.
        MarkReceived(ids, false);
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    const std::string title =
        TargetSummonEventData ? Localization::Dev(TargetSummonEventData->eventMissionLmk) : std::string{};
    CommonUI::AddRewardByMailBundles(answer.receivedBundles, title, Localization::Dev(MISSION_REWARD_TEXT),
                                     Localization::Dev(CONFIRM_TEXT), LogSourceType::draw_event, true, true);
    // Redrawn after the grant, so the rows lose their glow and their taps stop claiming; the
    // amounts follow because the rewards may include the cost item.
    _scrollMission->Refresh(false);
    UpdateGachaButton();
}

// The highlight.

void SummonEventContentDraw::StartSpinAnimation() {
    // Has to be set before the routine starts: a finished cycle leaves SHOWING behind, and the
    // routine's first loop would end at once on it.
    SpinType = WAITING;
    // An automatic run can come back here while the last routine is still in its closing pause; it
    // must not go on beside the new one.
    spinRoutine.StopAndClear();
    StartRoutine(spinRoutine, SpinRoutine());
}

void SummonEventContentDraw::StopSpinAnimation() {
    SpinType = WAITING;
    spinRoutine.StopAndClear();
}

void SummonEventContentDraw::ClearAllSlot() {
    for (const Ref<SummonEventDrawSlot>& slot : _summonEventDrawSlots) {
        slot->SetSelect(false).SetCheck(false).SetTextSelectCount("");
    }
}

bool SummonEventContentDraw::IsInResultIndexes(int position) const {
    return std::ranges::find(resultIndexes, position) != resultIndexes.end();
}

// Marks a slot as drawn and counts how often: the first landing leaves the count blank, the second
// writes 2. The position is used without a check, so callers pass only positions that have a slot.
void SummonEventContentDraw::LandOn(int position, std::map<int, int>& counts) {
    const int count = ++counts[position];
    _summonEventDrawSlots[position]
        ->PlayFlashAnimation(CustomColorType::BRIGHT_GREEN)
        .PlaySelectAnimation()
        .SetTextSelectCount(count >= 2 ? NumberText(count) : "");
}

// Spins until the answer is in, then lands on the results in one of three ways: all at once in
// automatic mode, in quick flashes when skipping, or by walking the highlight to each result. Each
// way must end in STOPPED, or the cycle waits on with input locked.
Routine SummonEventContentDraw::SpinRoutine() {
    ClearAllSlot();
    CurrentSpinIndex = 0;
    const SpinPace pace = PaceOf(CurrentSummonAmount, IsSkip);
    double stepDelay = pace.step;
    double elapsed = 0;
    const auto flash = [this](int position, CustomColorType color) {
        // The spin order may name positions that the board has no slot for; those steps pass
        // without a flash.
        if (position < static_cast<int>(_summonEventDrawSlots.size())) {
            _summonEventDrawSlots[position]->PlayFlashAnimation(color);
        }
    };
    const auto advance = [this] {
        // Wraps round to the start of the order, which therefore must not be empty.
        CurrentSpinIndex = (CurrentSpinIndex + 1) % static_cast<int>(spinOrderIndexes.size());
    };
    while (SpinType == WAITING || SpinType == SLOWING) {
        flash(spinOrderIndexes[CurrentSpinIndex], CustomColorType::BLUE);
        advance();
        // Automatic mode leaves out the slowing down and lands as soon as the answer is in.
        if (SpinType == SLOWING && IsAutoGachaMode) {
            SpinType = STOPPING;
            break;
        }
        if (SpinType == SLOWING) {
            elapsed += Time::DeltaTime();
            // Moves the delay part of the way to its target, by the share of approachTime that has
            // passed. For one draw, a delay of 0.05 with half of the time gone becomes 0.05 + 0.02
            // * 0.5 = 0.06.
            stepDelay += (pace.approach - stepDelay) * std::clamp(elapsed / pace.approachTime, 0.0, 1.0);
        }
        co_await Delay(stepDelay);
        if (SpinType == SLOWING && elapsed > pace.approachTime) {
            SpinType = STOPPING;
        }
    }
    std::map<int, int> counts;
    // Drops positions without a slot, since LandOn would index past the board with them and the
    // walk below would count them as results to reach.
    const auto validResults = [this] {
        std::vector<int> valid;
        std::ranges::copy_if(resultIndexes, std::back_inserter(valid), [this](int position) {
            return position < static_cast<int>(_summonEventDrawSlots.size());
        });
        return valid;
    }();
    if (IsAutoGachaMode) {
        if (SpinType == STOPPING) {
            for (const int position : validResults) {
                LandOn(position, counts);
            }
            // Set before the pause, so the results open without waiting for it.
            SpinType = STOPPED;
        }
        co_await Delay(SETTLE_SECONDS);
        co_return;
    }
    if (IsSkip) {
        // Ten results take 10 * 0.025 = 0.25 seconds before the cycle goes on; repeated ones flash
        // again but show no count.
        for (const int position : validResults) {
            flash(position, CustomColorType::BRIGHT_GREEN);
            co_await Delay(RESULT_FLASH_SECONDS);
        }
        SpinType = STOPPED;
        co_await Delay(SETTLE_SECONDS);
        co_return;
    }
    // Lands on the results in the order of the answer. The loop ends only if the spin order
    // contains every position in validResults. A position drawn twice in a row has to come round
    // again, as the highlight moves on after each landing.
    size_t found = 0;
    while (found < validResults.size()) {
        const int position = spinOrderIndexes[CurrentSpinIndex];
        flash(position, CustomColorType::BLUE);
        if (position == validResults[found]) {
            LandOn(position, counts);
            ++found;
        }
        advance();
        const double share =
            std::clamp(static_cast<double>(found) / static_cast<double>(validResults.size()), 0.0, 1.0);
        // Slows with the share of results found: until the first landing the delay stays as it is,
        // and after the last the share is 1 and it equals pace.end.
        stepDelay += (pace.end - stepDelay) * share;
        co_await Delay(stepDelay);
    }
    for (const int position : validResults) {
        flash(position, CustomColorType::BRIGHT_GREEN);
        co_await Delay(RESULT_FLASH_SECONDS);
    }
    // The finished board stays in view for a second before STOPPED lets the results cover it.
    co_await Delay(SETTLE_SECONDS);
    SpinType = STOPPED;
    co_await Delay(SETTLE_SECONDS);
}

Routine SummonEventContentDraw::TimerRoutine() {
    return UISummonEventPanel::CountDownToFinish(_textRemainTime);
}

void SummonEventContentDraw::Close() {
    // The panel clears its bar and pages and closes; without one, the page still hides itself.
    if (const Ref<UISummonEventPanel> panel = Panel()) {
        panel->HideTopBar();
        panel->ResetAllPanel();
        panel->CloseWithAbove();
    }
    Hide();
}

}  // namespace ember
