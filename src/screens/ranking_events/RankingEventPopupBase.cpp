/*
 * Opens a ranking event, fills its lists and counts down to its end. Open caches the event and the
 * clock mode, drops the lists of the opening before and awaits LoadLists, which asks for the
 * ranking first and then for the parts that the event's table row switches on. The scroll lists
 * read the cached vectors through count and update callbacks, so the data has to be in place
 * before a list is refreshed. FinishOpening then shows the content, wires the buttons on the first
 * opening and starts the countdown that closes the popup. A new day reloads the shop's purchase
 * counts while the popup is open.
 */
#include "screens/ranking_events/RankingEventPopupBase.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "screens/store/UIStoreView.h"
#include "screens/summon_events/SummonEventTimes.h"
#include "screens/widgets/CountGauge.h"
#include "session/QXVantelManager.h"
#include "session/ranking_events/RankingEventCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

using vantel::MissionRankingDto;
using vantel::RankingEventData;
using vantel::RankingEventMissionData;
using vantel::RankingEventMissionProcessDto;
using vantel::RankingEventProductData;
using vantel::RankingEventRewardData;

constexpr TextId NOT_RANKED_TEXT{12265};
constexpr TextId EVENT_ENDS_TEXT{9495};
constexpr TextId REFUSED_TEXT{11375};
constexpr TextId PURCHASES_LEFT_TEXT{12218};
/// The podium and the list come from the first hundred places, the player's own row from the second call.
constexpr int RANKING_STOP = 100;
constexpr int OWN_ROW_STOP = 99;
/// Received missions sort after every mission that is not.
constexpr int RECEIVED_SORT_OFFSET = 10000;
// RowOf puts this in each row it builds, so RowServerOf finds no real server in those rows.
constexpr int NO_SERVER = -1;
constexpr int NO_AVATAR = -1;
constexpr const char* EMPTY_SCORE = "0";
constexpr const char* GROUPED = "{0:N0}";
// The countdown checks for the end once a step, so the popup can close about a second after the
// event is over.
constexpr double END_TIME_STEP_SECONDS = 1;

std::string ScoreText(int64_t score) {
    return Format("{0:N0}", score);
}

// The member pointer lets one scan serve three tables that name their rotation column differently.
// The result keeps table order and points into the table instead of copying rows, so it holds only
// while those rows stay in place.
template <class Rows, class Row, class Key>
std::vector<const Row*> RowsOfRotation(const Rows& rows, Key Row::* rotation, int rotationId) {
    std::vector<const Row*> found;
    for (const Row& row : rows) {
        if (row.*rotation == rotationId) {
            found.push_back(&row);
        }
    }
    return found;
}

void OpenItemInfo(UIItemSlot& clicked) {
    // Without a popup the click does nothing.
    if (const Ref<UIItemInfoPopup> popup = PushPanel<UIItemInfoPopup>()) {
        popup->SetUI(clicked.ItemId(), clicked.ItemCount(), false);
    }
}

}  // namespace

void RankingEventPopupBase::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_goContentWraps", _goContentWraps);
    b("_goTabWraps", _goTabWraps);
    b("_uiTabs", _uiTabs);
    b("_uiTabButtons", _uiTabButtons);
    b("_buttonClose", _buttonClose);
    b("_goLoading", _goLoading);
    b("_goWrap", _goWrap);
    b("top3PhaseSlots", top3PhaseSlots);
    b("_textEventEndTime", _textEventEndTime);
    b("_redgemProductSlotsScrollView", _redgemProductSlotsScrollView);
    b("_missionSlotsScrollView", _missionSlotsScrollView);
    b("_rankingSlotsScrollView", _rankingSlotsScrollView);
    b("_rankingRewardSlotsScrollView", _rankingRewardSlotsScrollView);
    b("_myRankingSlot", _myRankingSlot);
    b("_textTitle", _textTitle);
    b("_buttonHelp", _buttonHelp);
}

void RankingEventPopupBase::OnOpen() {
    // The popup found once is kept for later openings; while none is found, each opening looks
    // again and OpenSheet does nothing.
    if (!_uIEnemyCharacterInfoPopup) {
        _uIEnemyCharacterInfoPopup = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>();
    }
}

void RankingEventPopupBase::OnClose() {
    // The next opening starts from the top of every list that has rows.
    if (_rankingEventRedGemShopProduct && !_rankingEventRedGemShopProduct->purchases.empty()) {
        _redgemProductSlotsScrollView->Refresh(true);
    }
    if (!_cachedMissionProcess.empty()) {
        _missionSlotsScrollView->Refresh(true);
    }
    if (!_rankingUserDatas.empty()) {
        _rankingSlotsScrollView->Refresh(true);
    }
    if (!_rankingEventRewardDatas.empty()) {
        _rankingRewardSlotsScrollView->Refresh(true);
    }
    _goWrap->SetActive(false);
}

// Reads the same clock, chosen by _isLocalTime, that StartEndTime uses for TargetEventEndTime; the
// two must agree, or the remaining time would be off by the difference between the zones.
DateTime RankingEventPopupBase::Now() const {
    return SummonEventTimes::Now(_isLocalTime);
}

// Looks the row up by the cached event id on each call, so it follows whichever event Open cached
// last and needs Open to have cached one.
const RankingEventData& RankingEventPopupBase::EventRow() const {
    return SharedData().rankingEventData[_cachedRankingEventDto.eventId];
}

// The event comes by value because the coroutine outlives the caller's statement.
Task<> RankingEventPopupBase::Open(vantel::RankingEventDto targetEventDto, bool isLocalTime) {
    _goLoading->SetActive(true);
    _goWrap->SetActive(false);
    // The button stays locked until FinishOpening, so a player cannot close the popup while
    // requests are running.
    _buttonClose->SetInteractable(false);
    // The event and the clock mode must be stored before anything below, as EventRow, Now and
    // every request read them.
    _cachedRankingEventDto = std::move(targetEventDto);
    _isLocalTime = isLocalTime;
    ForgetLists();
    const RankingEventData& event = EventRow();
    OnStartOpening(event);
    _textTitle->SetText(Localization::Dev(event.titleLmk));
    const TextId title = event.titleLmk;
    const TextId help = event.descLmk;
    // The handler runs long after this call, so it carries copies of the two ids. It is set on
    // each opening because the ids belong to the event, unlike the buttons that WireTabsOnce wires
    // a single time.
    _buttonHelp->ReplaceOnClick(this, [title, help] { UIHelpPopupManager::CreateHelpPopup(title, help); });
    bool accepted = false;
    try {
        accepted = co_await LoadLists();
    } catch (const Error&) {
        // A thrown Error counts as a refusal, so both kinds of failure take the path below.
        accepted = false;
    }
    if (!accepted) {
        // LoadLists stops at the first refusal. If the ranking came but the shop was refused, the
        // popup still opens with its podium, while the own rank, season rewards and missions,
        // which come after the shop, stay empty.
        SayRefused();
        // Without the event's ranking there is nothing to show; else the lists that came can be used.
        if (!_missionRanking) {
            CloseWithAbove();
            co_return;
        }
    }
    FinishOpening();
}

void RankingEventPopupBase::ForgetLists() {
    _missionRanking.reset();
    _rankingUserDatas.clear();
    _rankingEventProductDatas.clear();
    _rankingEventRedGemShopProduct.reset();
    _rankingEventRewardDatas.clear();
    _missionProcess.reset();
    _cachedMissionProcess.clear();
    _rankingMissionDatas.clear();
    // The refreshes come after the clearing because the lists take their row counts from these
    // containers; the other way round they would draw the old rows again.
    _redgemProductSlotsScrollView->Refresh(true);
    _missionSlotsScrollView->Refresh(true);
    _rankingSlotsScrollView->Refresh(true);
    _rankingRewardSlotsScrollView->Refresh(true);
    // LoadRanking shows this row again, so an event without a ranking does not keep the player's
    // place from another event.
    _myRankingSlot->GetNode().SetActive(false);
}

// The requests run one after another, and each step stores its answer before its list is drawn.
Task<bool> RankingEventPopupBase::LoadLists() {
    const RankingEventData& event = EventRow();
    // Asked for even when the event has no ranking tab, since the podium is drawn from it.
    vantel::ResponseGetMissionRank ranking =
        co_await QXVantelManager::Instance().Of<RankingEventCalls>().AsyncGetMissionRank(
            _cachedRankingEventDto.eventId, 0, RANKING_STOP);
    // Leaving here keeps _missionRanking empty, which is how Open knows that there is nothing to
    // show.
    if (ranking.successCode != 0) {
        co_return false;
    }
    _missionRanking = std::move(ranking);
    ShowPodium();
    _rankingUserDatas.clear();
    // The list's rows are built from this first answer. LoadRanking later replaces _missionRanking
    // but leaves these rows as they are.
    for (const MissionRankingDto& entry : _missionRanking->rankList) {
        _rankingUserDatas.push_back(RowOf(entry));
    }
    // The tabs follow the event row and not the answers, so a tab whose list is refused further
    // down is still there, with an empty list.
    ShowTabs(event);
    // A part that the event does not have is skipped without a request and does not count as
    // refused.
    if (event.hasRedgemProduct && !co_await LoadShop()) {
        co_return false;
    }
    if (event.hasRanking && !co_await LoadRanking()) {
        co_return false;
    }
    // These rows come from the shared tables, without a request, so this step cannot be refused.
    if (event.hasRankingReward) {
        LoadSeasonRewards();
    }
    if (event.hasMissionReward && !co_await LoadMissions()) {
        co_return false;
    }
    co_return true;
}

UserRaidRankingData RankingEventPopupBase::RowOf(const MissionRankingDto& entry) const {
    // UpdateTime is the moment the row is built, not when the score was made. The score becomes a
    // double, which is exact for whole numbers up to 2^53.
    return {.UserName = entry.nickname,
            .Value = static_cast<double>(entry.score),
            .UpdateTime = TimeManager::ServerTimeKstNow().Ticks(),
            .CharacterId = entry.characterId,
            .ServerId = NO_SERVER};
}

void RankingEventPopupBase::OpenSheet(int64_t characterId, int serverId) const {
    if (_uIEnemyCharacterInfoPopup) {
        _uIEnemyCharacterInfoPopup->OnClickUserInfo(characterId, serverId, false);
    }
}

void RankingEventPopupBase::ShowPodium() {
    const std::vector<MissionRankingDto>& entries = _missionRanking->rankList;
    // Runs over the slots and not the entries, so with two entries and three slots the third is
    // drawn as an empty third place with a score of 0, replacing whatever an earlier event left
    // there.
    for (size_t place = 0; place < top3PhaseSlots.size(); ++place) {
        if (place >= entries.size()) {
            top3PhaseSlots[place]->SetUI(false, NO_AVATAR, static_cast<int>(place) + 1, "", EMPTY_SCORE, {});
            continue;
        }
        const MissionRankingDto& entry = entries[place];
        const int server = PodiumServerOf(entry);
        // Ranks count from zero, so rank 0 is shown as 1. The callback copies the id and the
        // server because the entry lives in _missionRanking, which LoadRanking replaces while the
        // podium stays on screen.
        top3PhaseSlots[place]->SetUI(
            true, entry.appearanceType, entry.rank + 1, entry.nickname, ScoreText(entry.score),
            Callback(this, [this, id = entry.characterId, server] { OpenSheet(id, server); }));
    }
}

void RankingEventPopupBase::ShowTabs(const RankingEventData& event) {
    // The order must match the Tab enum, as the position is the tab's index; SelectFirstTab
    // repeats the same list and has to change with it.
    const bool shown[TAB_COUNT] = {event.hasMissionReward, event.hasRankingReward, event.hasRanking,
                                   event.hasRedgemProduct};
    for (size_t tab = 0; tab < _goTabWraps.size() && tab < TAB_COUNT; ++tab) {
        _goTabWraps[tab]->SetActive(shown[tab]);
    }
}

Task<bool> RankingEventPopupBase::LoadShop() {
    const vantel::ResponseGetRankingEventShopProduct received =
        co_await QXVantelManager::Instance().Of<RankingEventCalls>().AsyncGetRankingEventRedGemShopProduct();
    if (received.successCode != 0) {
        co_return false;
    }
    // The purchases must be stored before Init and Refresh, since the list's callbacks count and
    // draw from them.
    KeepPurchases(received);
    _redgemProductSlotsScrollView->Init<UIRankingEventProductSlot>(
        this, &RankingEventPopupBase::OnUpdateRedGemProduct, &RankingEventPopupBase::OnGetRedGemProductCount);
    _redgemProductSlotsScrollView->Refresh(true);
    co_return true;
}

void RankingEventPopupBase::KeepPurchases(const vantel::ResponseGetRankingEventShopProduct& received) {
    // Products and purchases are parallel lists: IsSoldOut and ShowProduct read both at the same
    // index, so they have to be rebuilt together, as here.
    _rankingEventProductDatas =
        RowsOfRotation(SharedData().rankingEventRedgemProductData,
                       &RankingEventProductData::rankingEventRotationId, _cachedRankingEventDto.rotationId);
    // One entry for each of the rotation's products, in their order; one the server did not list was never
    // bought.
    _rankingEventRedGemShopProduct.emplace();
    for (const RankingEventProductData* product : _rankingEventProductDatas) {
        // With products 11, 12 and 13 and an answer that lists only 12, the result is a fresh
        // entry for 11, the server's entry for 12 and a fresh one for 13. Purchases of products
        // outside the rotation are dropped.
        const auto found = std::ranges::find(received.purchases, product->id,
                                             &vantel::RankingEventShopProductDto::productId);
        _rankingEventRedGemShopProduct->purchases.push_back(
            found != received.purchases.end() ? *found
                                              : vantel::RankingEventShopProductDto{.productId = product->id});
    }
}

/// The day's limits start again at the Korean midnight, on the server alone: the open shop asks for its
/// purchases anew, also under a window, and keeps its place.
void RankingEventPopupBase::OnNewDay() {
    // The action stays registered between openings, so it checks that a shop was loaded, that the
    // current event has one and that the popup is on the stack.
    if (_rankingEventRedGemShopProduct && EventRow().hasRedgemProduct &&
        UIPanelStackManager::Instance().Contains(*this)) {
        // Nothing awaits this task, so ReloadShop has to catch its Errors itself.
        Task<> reload = ReloadShop();
    }
}

Task<> RankingEventPopupBase::ReloadShop() {
    // A copy, because Open can replace the cached event while the request is under way; comparing
    // the two afterwards shows whether the answer still fits.
    const std::string run = _cachedRankingEventDto.eventUuid;
    vantel::ResponseGetRankingEventShopProduct received;
    try {
        received = co_await QXVantelManager::Instance()
                       .Of<RankingEventCalls>()
                       .AsyncGetRankingEventRedGemShopProduct();
    } catch (const Error&) {
        // The counts shown stay; the next opening asks again.
        co_return;
    }
    // An answer that comes once the popup closed or shows another run changes nothing.
    if (received.successCode != 0 || _cachedRankingEventDto.eventUuid != run ||
        !UIPanelStackManager::Instance().Contains(*this)) {
        co_return;
    }
    KeepPurchases(received);
    RefreshShop();
}

Task<bool> RankingEventPopupBase::LoadRanking() {
    vantel::ResponseGetMissionRank ranking =
        co_await QXVantelManager::Instance().Of<RankingEventCalls>().AsyncGetMissionRank(
            _cachedRankingEventDto.eventId, 0, OWN_ROW_STOP);
    if (ranking.successCode != 0) {
        co_return false;
    }
    // The podium and the list keep working after this replacement, since both took copies from the
    // first answer.
    _missionRanking = std::move(ranking);
    _rankingSlotsScrollView->Init<UIRankingEventRankingSlot>(
        this, &RankingEventPopupBase::OnUpdateRankingSlot, &RankingEventPopupBase::OnGetRankingCount);
    _rankingSlotsScrollView->Refresh(true);
    // Taken after the move above, so it refers to the stored answer and not to the emptied local.
    const MissionRankingDto& mine = _missionRanking->myRank;
    _myRankingSlot->GetNode().SetActive(true);
    // The rank has a meaning only for a ranked player; rank 4 is shown as place 5, and an unranked
    // player gets the text instead.
    if (mine.IsRanked()) {
        _myRankingSlot->SetUI(mine.rank + 1, RowOf(mine));
    } else {
        _myRankingSlot->SetEmpty(NOT_RANKED_TEXT);
    }
    co_return true;
}

void RankingEventPopupBase::LoadSeasonRewards() {
    _rankingEventRewardDatas = RowsOfRotation(SharedData().rankingEventRewardData,
                                              &RankingEventRewardData::rankingEventRotationDataId,
                                              _cachedRankingEventDto.rotationId);
    // The vector holds pointers and the projection reads the id through them. Rows with equal ids
    // keep their table order.
    std::ranges::stable_sort(_rankingEventRewardDatas, {}, &RankingEventRewardData::id);
    _rankingRewardSlotsScrollView->Init<UIRankingEventSeasonRewardSlot>(
        this, &RankingEventPopupBase::OnUpdateRankingRewardSlot,
        &RankingEventPopupBase::OnGetRankingEventSeasonRewardCount);
    _rankingRewardSlotsScrollView->Refresh(true);
}

Task<bool> RankingEventPopupBase::LoadMissions() {
    vantel::ResponseGetRankingEventMissionProcess process =
        co_await QXVantelManager::Instance().Of<RankingEventCalls>().AsyncGetMissionProcess(
            _cachedRankingEventDto.eventId);
    if (process.successCode != 0) {
        co_return false;
    }
    _missionProcess = std::move(process);
    _cachedMissionProcess.clear();
    _rankingMissionDatas = RowsOfRotation(SharedData().rankingEventMissionData,
                                          &RankingEventMissionData::rankingEventRotationDataId,
                                          _cachedRankingEventDto.rotationId);
    // A mission index from the server is a place in this sorted list, so the sort has to come
    // before any lookup by index. Missions with equal sortingOrder keep their table order, which
    // keeps those places fixed.
    std::ranges::stable_sort(_rankingMissionDatas, {}, &RankingEventMissionData::sortingOrder);
    // Must come after the missions are gathered, as it measures them, and before the cache is
    // filled, because StateOf and the row update use missionIndex as a subscript without checking
    // it.
    LeaveOutMissionsOutsideTheRotation();
    const std::vector<RankingEventMissionProcessDto>& received = _missionProcess->missions;
    // The cache gets exactly as many entries as the rotation has missions, so the list shows a row
    // for each even when the server sends fewer.
    for (size_t index = 0; index < _rankingMissionDatas.size(); ++index) {
        _cachedMissionProcess.push_back(
            index < received.size() ? received[index]
                                    : RankingEventMissionProcessDto(static_cast<int>(index), 0, false));
    }
    // Sorted only now that the made-up entries are in, so that they take their places among the
    // server's.
    SortCachedMissionProcess();
    _missionSlotsScrollView->Init<UIRankingEventMissionSlot>(
        this, &RankingEventPopupBase::OnUpdateRankingEventMission, &RankingEventPopupBase::OnGetMissionCount);
    _missionSlotsScrollView->Refresh(true);
    co_return true;
}

// Also runs after a partly refused load, so nothing here may assume that the shop, rewards or
// missions arrived.
void RankingEventPopupBase::FinishOpening() {
    _goLoading->SetActive(false);
    _goWrap->SetActive(true);
    _buttonClose->SetInteractable(true);
    TargetRankingEventId = _cachedRankingEventDto.eventId;
    WireTabsOnce();
    SelectFirstTab(EventRow());
    StartEndTime();
}

void RankingEventPopupBase::WireTabsOnce() {
    // The popup object is reused between openings, so these handlers are registered once and must
    // not depend on a particular event.
    if (_hasInitOnce) {
        return;
    }
    _hasInitOnce = true;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    for (size_t tab = 0; tab < _uiTabButtons.size(); ++tab) {
        // The tab number is captured by value because the loop variable is gone when the click
        // comes.
        _uiTabButtons[tab]->SetOnClick(this, [this, tab] { OnClickTab(static_cast<int>(tab)); });
    }
    TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, &RankingEventPopupBase::OnNewDay);
    WireOnce();
}

void RankingEventPopupBase::SelectFirstTab(const RankingEventData& event) {
    const bool shown[TAB_COUNT] = {event.hasMissionReward, event.hasRankingReward, event.hasRanking,
                                   event.hasRedgemProduct};
    // Picks the first tab shown: with no missions but season rewards the array starts false, true,
    // and tab 1 opens. If the event shows none, the mission tab is selected.
    const auto first = std::ranges::find(shown, true);
    OnClickTab(first == std::end(shown) ? MISSION_TAB : static_cast<int>(first - std::begin(shown)));
}

void RankingEventPopupBase::StartEndTime() {
    // Set before the text and the routine below, as both measure against it.
    TargetEventEndTime = SummonEventTimes::Shown(_cachedRankingEventDto.finishedTime, _isLocalTime);
    // Written at once: the text left from the opening before belongs to another run.
    UpdateEventEndTime();
    // Ends the countdown of an earlier opening, so that two never run side by side.
    _updateEventEndTimeCor.StopAndClear();
    StartRoutine(_updateEventEndTimeCor, IeUpdateEventEndTime());
}

void RankingEventPopupBase::OnClickTab(int index) {
    // Tabs and pages are walked separately because the two lists come from the scene and can
    // differ in length. An index outside them leaves every page hidden.
    for (size_t tab = 0; tab < _uiTabs.size(); ++tab) {
        _uiTabs[tab]->DoClick(static_cast<int>(tab) == index);
    }
    for (size_t page = 0; page < _goContentWraps.size(); ++page) {
        _goContentWraps[page]->SetActive(static_cast<int>(page) == index);
    }
}

/// An entry's index is a place in the rotation's missions, as the server sent it.
void RankingEventPopupBase::LeaveOutMissionsOutsideTheRotation() {
    // With five missions the indexes 0 to 4 stay, while -1 and 5 are removed.
    const int missionCount = static_cast<int>(_rankingMissionDatas.size());
    std::erase_if(_missionProcess->missions, [missionCount](const RankingEventMissionProcessDto& entry) {
        return entry.missionIndex < 0 || entry.missionIndex >= missionCount;
    });
}

void RankingEventPopupBase::SortCachedMissionProcess() {
    // The key puts unreceived missions first: an unreceived mission 7 has key 7 and a received
    // mission 2 has key 10002. This holds while mission indexes stay below the offset.
    std::ranges::sort(_cachedMissionProcess, {}, [](const RankingEventMissionProcessDto& entry) {
        return (entry.hasRewarded ? RECEIVED_SORT_OFFSET : 0) + entry.missionIndex;
    });
}

bool RankingEventPopupBase::IsEventEnd() const {
    // Strictly later: at the exact end moment the event still counts as running.
    return TargetEventEndTime < Now();
}

void RankingEventPopupBase::CheckEventEndTimeAndClose() {
    if (IsEventEnd()) {
        CloseWithAbove();
    }
}

void RankingEventPopupBase::UpdateEventEndTime() {
    // The text is optional; without it the countdown still runs and closes the popup.
    if (_textEventEndTime) {
        _textEventEndTime->SetText(
            Localization::Dev(EVENT_ENDS_TEXT, CommonUI::GetRemainTimeText(TargetEventEndTime - Now())));
    }
}

Routine RankingEventPopupBase::IeUpdateEventEndTime() {
    while (!IsEventEnd()) {
        // Waits first, since StartEndTime has already written the text. If the event is over when
        // the routine starts, the loop is skipped and the popup closes at once.
        co_await WaitSecondsRealtime(END_TIME_STEP_SECONDS);
        UpdateEventEndTime();
    }
    CheckEventEndTimeAndClose();
}

int RankingEventPopupBase::OnGetRedGemProductCount() const {
    // Zero until the shop's answer is in, which lets the list be refreshed before that.
    return _rankingEventRedGemShopProduct ? static_cast<int>(_rankingEventRedGemShopProduct->purchases.size())
                                          : 0;
}

int RankingEventPopupBase::OnGetMissionCount() const {
    return static_cast<int>(_cachedMissionProcess.size());
}

int RankingEventPopupBase::OnGetRankingCount() const {
    return static_cast<int>(_rankingUserDatas.size());
}

int RankingEventPopupBase::OnGetRankingEventSeasonRewardCount() const {
    return static_cast<int>(_rankingEventRewardDatas.size());
}

void RankingEventPopupBase::FillRewards(const std::vector<Ref<UIItemSlot>>& slots,
                                        const std::vector<int>& mailBundleIds) const {
    const std::vector<vantel::MailBundleDto> rewards = RewardsOf(mailBundleIds);
    // With four slots and two rewards, slots 0 and 1 are filled and 2 and 3 hidden, which also
    // clears what a reused row showed before. Rewards beyond the last slot are not shown.
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        slots[slot]->GetNode().SetActive(slot < rewards.size());
        if (slot < rewards.size()) {
            slots[slot]->SetUI(rewards[slot].itemId, Decimal(rewards[slot].itemCount), OpenItemInfo);
        }
    }
}

void RankingEventPopupBase::OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& slot) {
    // An index outside the rows hides the slot, so a reused one does not keep an old player.
    if (index < 0 || index >= OnGetRankingCount()) {
        slot.GetNode().SetActive(false);
        return;
    }
    const UserRaidRankingData& row = _rankingUserDatas[index];
    // The place comes from the position in the list, so the rows must stay in the order in which
    // the answer gave them.
    slot.SetUI(index + 1, row);
    const int server = RowServerOf(row);
    // Id and server are copied, as the row itself goes away when ForgetLists clears the vector.
    slot.OnClickDetail(Callback(this, [this, id = row.CharacterId, server] { OpenSheet(id, server); }));
    slot.GetNode().SetActive(true);
}

void RankingEventPopupBase::OnUpdateRankingRewardSlot(int index, UIRankingEventSeasonRewardSlot& slot) {
    if (index < 0 || index >= OnGetRankingEventSeasonRewardCount()) {
        slot.SetActive(false);
        return;
    }
    const RankingEventRewardData& reward = *_rankingEventRewardDatas[index];
    // The table's ranks are passed on as they are, counted from zero, unlike the ranking rows,
    // which add one before they are shown.
    slot.SetRankZeroBase(reward.minRank, reward.maxRank).SetActive(true);
    FillRewards(slot.UIItemSlots(), reward.mailBundleIds);
}

RankingEventPopupBase::MissionState RankingEventPopupBase::StateOf(int position) const {
    const RankingEventMissionProcessDto& entry = _cachedMissionProcess[position];
    // The position is a place in the sorted cache and missionIndex a place in the rotation's
    // missions; after sorting the two differ, so the goal has to be looked up through the entry.
    const int64_t goal = _rankingMissionDatas[entry.missionIndex]->missionGoalAmount;
    // Only the server's entries count; those made for missions that it left out stand at nothing.
    const bool isTracked = _missionProcess && position < static_cast<int>(_missionProcess->missions.size());
    if (!isTracked) {
        return {};
    }
    MissionState state;
    state.used = entry.usedAmount;
    // With a goal of 100, an amount of 30 is uncleared and fills 0.3. An amount of 150 is cleared,
    // fills 1 and is either receivable or received, depending on hasRewarded, never both.
    state.isCleared = entry.usedAmount >= goal;
    state.isReceived = state.isCleared && entry.hasRewarded;
    state.isReceivable = state.isCleared && !entry.hasRewarded;
    // A goal of zero or less counts as full, which avoids dividing by zero.
    state.fill = goal > 0
                     ? std::clamp(static_cast<float>(entry.usedAmount) / static_cast<float>(goal), 0.f, 1.f)
                     : 1.f;
    return state;
}

void RankingEventPopupBase::OnUpdateRankingEventMission(int index, UIRankingEventMissionSlot& slot) {
    if (index < 0 || index >= OnGetMissionCount()) {
        slot.SetActiveWrap(false);
        return;
    }
    const RankingEventMissionData& mission = *_rankingMissionDatas[_cachedMissionProcess[index].missionIndex];
    const MissionState state = StateOf(index);
    slot.ButtonReceive().DoClick(state.isReceivable);
    // The handler carries the place in the sorted list, so a new sort has to be followed by a
    // refresh, as ResortMissions does. The gauge text is capped at the goal: 150 of 100 reads as
    // 100.
    slot.SetOnClick(Callback(this, [this, index] { OnClickReceive(index); }))
        .SetActiveReceiveDone(state.isReceived)
        .SetActiveReceiveButton(!state.isReceived)
        .SetImageFillAmount(state.fill)
        .SetTextTitle(
            Localization::Dev(EventRow().missionStateFormLmk, Format(GROUPED, mission.missionGoalAmount)))
        .SetTextGage(CountGauge::Pair(std::clamp<int64_t>(state.used, 0, mission.missionGoalAmount),
                                      mission.missionGoalAmount))
        .SetActiveWrap(true);
    FillRewards(slot.ItemSlots(), mission.mailBundleIds);
}

bool RankingEventPopupBase::IsSoldOut(int index) const {
    // Needs a loaded shop and an index within the products, as neither is checked here. With a
    // sellCount of 3, the third purchase sells the product out.
    return _rankingEventRedGemShopProduct->purchases[index].purchaseCount >=
           _rankingEventProductDatas[index]->sellCount;
}

void RankingEventPopupBase::ShowProduct(int index, UIRankingEventProductSlot& slot,
                                        std::function<void()> onClick) const {
    const RankingEventProductData& product = *_rankingEventProductDatas[index];
    slot.SetTextTitle(Localization::Dev(product.nameLmk))
        .SetActiveTitle(true)
        .SetTextPrice(Format("{0:N0}", product.priceCurrencyAmount))
        .SetOnClick(std::move(onClick))
        .SetActive(true);
    // A sold-out product stays in the list with its purchase button switched off.
    slot.ButtonPurchase().DoClick(!IsSoldOut(index));
    CommonUI::SetCostImage(Ref(&slot.ImagePrice()), product.priceCurrencyId);
    // The store's own limit text counts only where it hides the line; the event's count replaces it.
    bool showsRemainTime = false;
    UIStoreView::SetLimitCountText(product.rewardCurrencyId, Ref(&slot.TextPurchaseCondition()),
                                   showsRemainTime);
    // With a sellCount of 5 and 2 bought, 3 are left. With 7 bought the difference is -2 and shows
    // as 0. The upper bound is kept at zero or more because std::clamp requires it not to lie
    // below the lower one.
    const int left = product.sellCount - _rankingEventRedGemShopProduct->purchases[index].purchaseCount;
    slot.SetTextPurchaseCondition(Localization::Dev(
        PURCHASES_LEFT_TEXT, std::clamp(left, 0, std::max(product.sellCount, 0)), product.sellCount));
    FillRewards(slot.UIItemSlots(), product.mailBundleIds);
}

void RankingEventPopupBase::SayRefused() {
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
}

void RankingEventPopupBase::ResortMissions() {
    // The sort comes before the refresh because rows are drawn by their place in the cache. The
    // changed entry has to be in the cache before this is called.
    SortCachedMissionProcess();
    _missionSlotsScrollView->Refresh(false);
}

void RankingEventPopupBase::RefreshShop() {
    // Passing false keeps the scroll position, where the loads and OnClose pass true to go back to
    // the top.
    _redgemProductSlotsScrollView->Refresh(false);
}

}  // namespace ember
