/*
 * Runs the tabbed panel of a single summon event: it picks the event, works out its times, gathers
 * its pages and lets one page show at a time. OpenSummonEventPanel pushes the panel and starts
 * Init, which prepares the times, top bar and tabs, waits for the thumbnail, and then enters the
 * first page through OnClickTab. OnClickTab checks the time limits and SelectTab switches pages,
 * holding CanClickTab false until the page chosen reports back. The event times and the local-time
 * flag are static, so one set of them serves the whole class.
 */
#include "screens/summon_events/UISummonEventPanel.h"

#include <algorithm>

#include "core/files/RemoteFile.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/summon_events/ISummonEventPanel.h"
#include "screens/summon_events/SummonEventLocks.h"
#include "screens/summon_events/SummonEventTimes.h"
#include "screens/summon_events/UISummonEventListPopup.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::SummonEventContentType;
using vantel::SummonEventData;
using vantel::SummonEventProductData;

constexpr TextId OPENS_AT_LEVEL_TEXT{11809};
constexpr TextId EVENT_ENDED_TEXT{9167};
constexpr TextId EVENT_ENDS_TEXT{9495};
constexpr TextId EVENT_OVER_TEXT{9470};
constexpr TextId REFUSED_TEXT{11375};
constexpr double COUNTDOWN_SECONDS = 1;

/// Attendance, the draw and the missions end with the pages; the rest stay while the shop is open.
bool EndsWithThePages(int index) {
    // Relies on the order of the enum: a type placed before Mission is taken to end with the
    // pages.
    return index <= static_cast<int>(SummonEventContentType::Mission);
}

bool HasNoTab(SummonEventContentType type) {
    return type == SummonEventContentType::RankingReward || type == SummonEventContentType::DungeonReward;
}

}  // namespace

// These hold the times as shown, Korean or local, so they are to be compared with Now(), which
// uses the same flag.
DateTime UISummonEventPanel::SummonEventStartTime;
DateTime UISummonEventPanel::SummonEventFinishTime;
DateTime UISummonEventPanel::SummonEventShopFinishTime;
bool UISummonEventPanel::_isLocalTime = false;

REGISTER_COMPONENT(UISummonEventPanel);

void UISummonEventPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    // One bound name fills both lists, so an index stands for the same tab in _buttonTabs and
    // _buttonContents.
    b("_buttonTabs", _buttonTabs);
    b("_buttonTabs", _buttonContents);
    b("_goWrap", _goWrap);
    b("_goLoading", _goLoading);
    b("_defaultSubThumbnailSprite", _defaultSubThumbnailSprite);
}

void UISummonEventPanel::OpenSummonEventPanel(int eventId, bool isLocalTime,
                                              SummonEventContentType firstPage) {
    // A page left before it reported back would leave the tabs closed, and the OnClickTab that
    // ends Init would then do nothing.
    CanClickTab = true;
    const SummonEventData* row = SharedData().summonEventData.Find(&SummonEventData::id, eventId);
    if (!row) {
        return;
    }
    if (UserInfoManager::Instance().Character().GetUserLevel() < row->minLevel) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(OPENS_AT_LEVEL_TEXT, row->minLevel));
        return;
    }
    _isLocalTime = isLocalTime;
    PushPanel(*this);
    Task<> opening = Init(eventId, firstPage);
}

bool UISummonEventPanel::IsOpen() const {
    return GetNode().ActiveInHierarchy();
}

ISummonEventPanel* UISummonEventPanel::GetSummonEventContentByType(SummonEventContentType type) const {
    const auto found = SummonEventContentPanelByTypeDic.find(type);
    return found == SummonEventContentPanelByTypeDic.end() ? nullptr : found->second;
}

bool UISummonEventPanel::IsActiveContentByIndex(int index) const {
    if (!TargetSummonEventData) {
        return false;
    }
    // A tab sits at the position equal to its type's enum value, so the index is compared with the
    // value itself.
    return std::ranges::any_of(
        TargetSummonEventData->activeContentTypes,
        [index](SummonEventContentType type) { return static_cast<int>(type) == index && !HasNoTab(type); });
}

DateTime UISummonEventPanel::Now() {
    return SummonEventTimes::Now(_isLocalTime);
}

Routine UISummonEventPanel::CountDownToFinish(Ref<Text> text) {
    while (true) {
        const TimeSpan left = SummonEventFinishTime - Now();
        if (left <= TimeSpan{}) {
            text->SetText(Localization::Dev(EVENT_OVER_TEXT));
            co_return;
        }
        text->SetText(Localization::Dev(EVENT_ENDS_TEXT, CommonUI::GetRemainTimeText(left)));
        co_await WaitSecondsRealtime(COUNTDOWN_SECONDS);
    }
}

bool UISummonEventPanel::IsOnEventDuration() {
    const DateTime now = Now();
    // Both ends are included, and the lock is read at each call, so a lock set while the panel is
    // open ends the event at the next check.
    return !SummonEventLocks::IsLocked() && SummonEventStartTime <= now && now <= SummonEventFinishTime;
}

bool UISummonEventPanel::IsOnEventShopDuration() {
    const DateTime now = Now();
    // With pages until 10 May and the shop until 14 May, 12 May passes here but not in
    // IsOnEventDuration.
    return !SummonEventLocks::IsLocked() && SummonEventStartTime <= now && now <= SummonEventShopFinishTime;
}

Task<> UISummonEventPanel::Init(int eventId, SummonEventContentType firstPage) {
    TargetSummonEventId = eventId;
    TargetSummonEventData = SharedData().summonEventData.Find(&SummonEventData::id, eventId);
    SetTimes();
    SetTopBarIds();
    for (size_t index = 0; index < _buttonTabs.size(); ++index) {
        _buttonTabs[index]->GetNode().SetActive(IsActiveContentByIndex(static_cast<int>(index)));
    }
    SetTopBar();
    co_await LoadSubThumbnail();
    CollectPages();
    _goWrap->SetActive(true);
    _goLoading->SetActive(false);
    // Goes last, since it checks the times set above and needs the pages that CollectPages
    // registers.
    OnClickTab(static_cast<int>(firstPage));
}

void UISummonEventPanel::SetTimes() {
    const vantel::ActiveSummonEventDto* event = UISummonEventListPopup::ActiveEventOf(TargetSummonEventId);
    if (!event) {
        return;
    }
    SummonEventStartTime = SummonEventTimes::Shown(event->startedTime, _isLocalTime);
    // SummonEventFinishTime takes contentFinishedTime, when the pages end, while finishedTime is
    // the end of the shop.
    SummonEventFinishTime = SummonEventTimes::Shown(event->contentFinishedTime, _isLocalTime);
    SummonEventShopFinishTime = SummonEventTimes::Shown(event->finishedTime, _isLocalTime);
}

void UISummonEventPanel::SetTopBarIds() {
    std::vector<int64_t> ids;
    // Each currency is listed once. When the summon cost is not among the prices, it joins them
    // and the ids go in descending order: prices in 5, 9 and 5 with a cost in 7 give 9, 7, 5.
    for (const SummonEventProductData& product : SharedData().summonEventShopProductData) {
        if (product.eventId == TargetSummonEventId &&
            std::ranges::find(ids, product.priceCurrencyId) == ids.end()) {
            ids.push_back(product.priceCurrencyId);
        }
    }
    if (TargetSummonEventData && std::ranges::find(ids, TargetSummonEventData->summonCostKey) == ids.end()) {
        ids.push_back(TargetSummonEventData->summonCostKey);
        std::ranges::sort(ids, std::greater{});
    }
    TargetTopBarIds = std::move(ids);
}

Task<> UISummonEventPanel::LoadSubThumbnail() {
    // A picture already in the map is not downloaded again; a failed one is not stored, so the
    // next opening tries again.
    if (!TargetSummonEventData || TargetSummonEventData->renewalSubThumbnailUrl.empty() ||
        SubThumbnailSpriteDic.contains(TargetSummonEventId)) {
        co_return;
    }
    const std::string url =
        Settings::Current().contentUrl + "/" + TargetSummonEventData->renewalSubThumbnailUrl;
    // The id is copied, because the panel may turn to another event before the download ends.
    const int eventId = TargetSummonEventId;
    bool reported = false;
    StartRoutine(GameExtensions::GetImageFromS3(
        url, Callback(this, [this, eventId, &reported](bool success, Sprite sprite, float, float) {
            if (success) {
                SubThumbnailSpriteDic.try_emplace(eventId, std::move(sprite));
            }
            // Set on failure too, or the wait below would not end and the first page would not be
            // entered.
            reported = true;
        })));
    co_await WaitUntil([&reported] { return reported; });
}

void UISummonEventPanel::CollectPages() {
    // Pages and buttons belong to the panel and not to the event, so one gathering serves later
    // openings too.
    if (_hasInitOnce) {
        return;
    }
    _hasInitOnce = true;
    _cotents = GetNode().GetComponentsInChildren<ISummonEventPanel>(Inactive::INCLUDE);
    for (ISummonEventPanel* page : _cotents) {
        SummonEventContentPanelByTypeDic.try_emplace(page->TargetContentType(), page);
    }
    for (size_t index = 0; index < _buttonContents.size(); ++index) {
        _buttonContents[index]->SetOnClick(this, [this, index] { OnClickTab(static_cast<int>(index)); });
    }
}

void UISummonEventPanel::OnClickTab(int index) {
    if (!CanClickTab) {
        return;
    }
    if (!IsOnEventShopDuration()) {
        UINoticeManager::ShowDefaultNotice(EVENT_ENDED_TEXT);
        PopPanel();
        return;
    }
    if (EndsWithThePages(index) && !IsOnEventDuration()) {
        UINoticeManager::ShowDefaultNotice(EVENT_ENDED_TEXT);
        // A tap on another ended tab leaves the page in view, while a tap on the ended page in
        // view moves on to the shop.
        if (index != CurrentFocusedContentIndex) {
            return;
        }
        index = static_cast<int>(SummonEventContentType::Shop);
        // Set before SelectTab copies it to _previousContentIndex, so a refused shop does not send
        // the player back to the ended page.
        CurrentFocusedContentIndex = index;
    }
    SelectTab(index);
}

void UISummonEventPanel::OnPageRefused(bool wasShown) {
    // An answer that comes after the panel was left says nothing over the screen in front.
    if (!IsOpen()) {
        return;
    }
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    // Moving from the shop to a refused Mission page selects the shop again; a page that had been
    // shown stays.
    if (!wasShown && _previousContentIndex != CurrentFocusedContentIndex) {
        SelectTab(_previousContentIndex);
    }
}

void UISummonEventPanel::SelectTab(int index) {
    // Taps are ignored until the page chosen calls back, which keeps a tap from starting a second
    // page while the first still loads.
    CanClickTab = false;
    _previousContentIndex = CurrentFocusedContentIndex;
    CurrentFocusedContentIndex = index;
    _shownTime = TimeManager::ServerTimeKstNow();
    // Counts down from the shorter list's size: with 3 tabs the positions are 2, 1, 0, and with
    // none the loop ends before the unsigned counter is used.
    for (size_t position = std::min(_buttonContents.size(), _buttonTabs.size()); position-- > 0;) {
        _buttonTabs[position]->DoClick(static_cast<int>(position) == index);
    }
    for (ISummonEventPanel* page : _cotents) {
        ISummonEventPanel* registered = GetSummonEventContentByType(page->TargetContentType());
        if (!registered) {
            continue;
        }
        if (static_cast<int>(registered->TargetContentType()) == index) {
            registered->Show(TargetSummonEventId, Callback(this, [this] { CanClickTab = true; }));
        } else {
            registered->Hide();
        }
    }
    // A page that the panel does not hold cannot answer; the tabs stay open.
    if (!GetSummonEventContentByType(static_cast<SummonEventContentType>(index))) {
        CanClickTab = true;
    }
}

void UISummonEventPanel::OnOpen() {
    CurrentFocusedContentIndex = 0;
    _previousContentIndex = 0;
    UIEventManager::Register(UIEventType::EVENT_UPDATE_COST_VALUE, this,
                             &UISummonEventPanel::OnUpdateCostValue);
}

void UISummonEventPanel::OnClose() {
    // Hidden here so that the next opening does not show the former event's page while Init is
    // still loading.
    _goWrap->SetActive(false);
    UIEventManager::UnregisterAll(this);
    HideTopBar();
}

void UISummonEventPanel::OnMaximize() {
    SetTopBar();
}

void UISummonEventPanel::Redraw() {
    ISummonEventPanel* page =
        GetSummonEventContentByType(static_cast<SummonEventContentType>(CurrentFocusedContentIndex));
    if (!CanClickTab || !page) {
        return;  // the page chosen is still being read
    }
    // After the day's turn a page reads its day afresh, as it would opened anew, once a draw in flight has
    // ended; one whose event has ended counts down to its end instead.
    if (SummonEventTimes::IsAnotherDay(_shownTime) && IsOnEventShopDuration() && !page->IsRunning()) {
        SelectTab(CurrentFocusedContentIndex);
        return;
    }
    page->Redraw();
}

void UISummonEventPanel::OnUpdateCostValue(const UpdateCostValueEventData& data) {
    if (std::ranges::find(TargetTopBarIds, data.Id) != TargetTopBarIds.end()) {
        SetTopBar();
    }
}

void UISummonEventPanel::SetTopBar() const {
    if (!TargetTopBarIds.empty()) {
        PopupStatusBar::Show(*this, TargetTopBarIds);
    }
}

void UISummonEventPanel::HideTopBar() const {
    PopupStatusBar::Hide(*this);
}

void UISummonEventPanel::ResetAllPanel() {
    // The list is empty until CollectPages has run, so an earlier call does nothing.
    for (ISummonEventPanel* page : _cotents) {
        page->OnReset();
    }
}

Sprite UISummonEventPanel::GetSubThumbnailSprite() const {
    const auto found = SubThumbnailSpriteDic.find(TargetSummonEventId);
    // The default picture stands in for an event without a picture address and for a failed
    // download.
    return found != SubThumbnailSpriteDic.end() ? found->second : _defaultSubThumbnailSprite->GetSprite();
}

}  // namespace ember
