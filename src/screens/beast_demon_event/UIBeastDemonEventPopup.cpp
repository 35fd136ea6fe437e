/*
 * Shows the event's three pages one at a time, under one loading cover and a header with the
 * summon count and the time left. Opening hides the body and asks for the whole event record; its
 * arrival selects the quest page through SetPage, the path a tab click takes too. SetPage marks
 * the tab, then RefreshUI raises the cover and has the page show itself. nowPage is the page asked
 * for, while ShownPage finds the one whose body is in view, and the two can differ until the data
 * comes. A countdown routine closes the popup at zero.
 */
#include "screens/beast_demon_event/UIBeastDemonEventPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Callback.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "screens/beast_demon_event/UIBeastDemonEventPackagePage.h"
#include "screens/beast_demon_event/UIBeastDemonEventPassPage.h"
#include "screens/beast_demon_event/UIBeastDemonEventQuestPage.h"
#include "screens/carriage/CarriageNeighbours.h"
#include "tables/wording/EventTimeLeft.h"
#include "ui/controls/UITabButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId SPAWN_COUNT_TEXT{31693};
constexpr TextId EVENT_ENDED_TEXT{9167};
constexpr TextId REFUSED_TEXT{11375};
constexpr double TICK_SECONDS = 1;

using Player::BeastDemonEvent;

// Serves the quests and the summon pass alike, as both have the two flags. An empty list gives
// false.
template <class Entry>
bool AnyWaiting(const std::vector<Entry>& list) {
    return std::ranges::any_of(list, [](const Entry& entry) { return entry.isCleared && !entry.isRewarded; });
}

}  // namespace

REGISTER_COMPONENT(UIBeastDemonEventPopup);

void UIBeastDemonEventPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_spawnCnt", _spawnCnt);
    b("_body", _body);
    b("_remainTime", _remainTime);
    b("_questPage", _questPage);
    b("_passPage", _passPage);
    b("_packagePage", _packagePage);
    b("_loading", _loading);
    b("_questTab", _questTab);
    b("_questTabRedDot", _questTabRedDot);
    b("_passTab", _passTab);
    b("_passTabRedDot", _passTabRedDot);
    b("_packageTab", _packageTab);
    b.Handler("OnClickTab", &UIBeastDemonEventPopup::OnClickTab);
    b.Handler("OnClickSpawn", &UIBeastDemonEventPopup::OnClickSpawn);
}

void UIBeastDemonEventPopup::OnOpen() {
    // OnOpen runs on every opening, so the flag keeps a later one from adding the next-day action
    // a second time.
    if (!hasInitOnce) {
        hasInitOnce = true;
        TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this,
                                                    &UIBeastDemonEventPopup::OnNewDay);
    }
    // The body stays hidden until RefreshUI turns it on, so nothing from an earlier opening shows
    // while the data is on its way.
    _body->SetActive(false);
    HideAllPage();
    UpdateTabRedDot();
    LoadingSetAct(true);
    Task<> load = LoadOnOpening();
}

Task<> UIBeastDemonEventPopup::LoadOnOpening() {
    // OnClose has left nowPage at None, so SetPage(Quest) gets past its same-page check and loads
    // the page.
    if (!co_await BeastDemonEvent::AsyncDataAll(Callback(this, [this] { SetPage(EventPage::Quest); }))) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        CloseWithAbove();
    }
}

void UIBeastDemonEventPopup::OnMaximize() {
    // The run may have ended while another panel lay on top; the popup then goes back instead of
    // asking for data.
    if (!BeastDemonEvent::IsActiveEvent()) {
        OnBackBtnClick();
        return;
    }
    Task<> load = ReadStatusAgain();
}

Task<> UIBeastDemonEventPopup::ReadStatusAgain() {
    // With false only the header is redrawn, unless the summon count has changed since the last
    // refresh.
    if (!co_await BeastDemonEvent::AsyncDataAll(Callback(this, [this] { RefreshUI(false); }))) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    }
}

/// The day's quests and packages start again at the Korean midnight, on the server alone: the popup in view
/// asks for them anew, as on its return to the top; one under a window asks on that return.
void UIBeastDemonEventPopup::OnNewDay() {
    if (ActiveInHierarchy()) {
        Task<bool> load = BeastDemonEvent::AsyncDataAll(Callback(this, [this] { RefreshUI(false); }));
    }
}

// A fresh opening lands on the quest page again.
void UIBeastDemonEventPopup::OnClose() {
    nowPage = EventPage::None;
    if (!BeastDemonEvent::IsActiveEvent()) {
        UINoticeManager::ShowEventEndedNotice(EVENT_ENDED_TEXT);
    }
}

// None gives an empty Ref, which MarkTab tests before using it.
Ref<UITabButton> UIBeastDemonEventPopup::TabOf(EventPage page) const {
    switch (page) {
        case EventPage::Quest:
            return _questTab;
        case EventPage::Pass:
            return _passTab;
        case EventPage::Package:
            return _packageTab;
        case EventPage::None:
            break;
    }
    return {};
}

void UIBeastDemonEventPopup::OnClickTab(int page) {
    SetPage(static_cast<EventPage>(page));
}

void UIBeastDemonEventPopup::OnClickSpawn() {
    OpenBeastDemonSummonPanel(true);
}

void UIBeastDemonEventPopup::SetPage(EventPage page) {
    // nowPage changes before the data comes, so this also ignores a second tap on a tab whose page
    // is still loading.
    if (page == nowPage) {
        return;
    }
    MarkTab(page);
    RefreshUI(true);
}

void UIBeastDemonEventPopup::MarkTab(EventPage page) {
    nowPage = page;
    // All three tabs lose the chosen look first, so at most one has it afterwards.
    for (const Ref<UITabButton>& tab : {_questTab, _passTab, _packageTab}) {
        tab->DoClick(false);
    }
    if (const Ref<UITabButton> tab = TabOf(page)) {
        tab->DoClick(true);
    }
}

void UIBeastDemonEventPopup::OnPageRefused() {
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    LoadingSetAct(false);
    const EventPage shown = ShownPage();
    if (shown == EventPage::None) {
        CloseWithAbove();
        return;
    }
    // If the pass page is refused while the quest page is in view, nowPage goes back from Pass to
    // Quest without a reload. Left at Pass, it would make SetPage ignore the next tap on the pass
    // tab.
    MarkTab(shown);
}

UIBeastDemonEventPopup::EventPage UIBeastDemonEventPopup::ShownPage() const {
    for (const EventPage page : {EventPage::Quest, EventPage::Pass, EventPage::Package}) {
        if (PageOf(page)->IsBodyShown()) {
            return page;
        }
    }
    return EventPage::None;
}

void UIBeastDemonEventPopup::RefreshUI(bool refreshPage) {
    // Without a record, or once the run is over, the popup goes back before the header or a page
    // is touched.
    if (!BeastDemonEvent::beastDemonEventCache->has_value() || !BeastDemonEvent::IsActiveEvent()) {
        _body->SetActive(false);
        OnBackBtnClick();
        return;
    }
    _body->SetActive(true);
    // The member keeps the count of the last refresh. If it holds 10 and the cache says 12, even
    // RefreshUI(false) stores 12 and reloads the page.
    if (*BeastDemonEvent::spawnCnt != spawnCnt) {
        spawnCnt = *BeastDemonEvent::spawnCnt;
        refreshPage = true;
    }
    _spawnCnt->SetText(Localization::Dev(SPAWN_COUNT_TEXT, *BeastDemonEvent::spawnCnt));
    // The old countdown stops before a new one starts, so two routines never write the same text.
    _timeCor.StopAndClear();
    if (GetNode().ActiveInHierarchy()) {
        StartRoutine(_timeCor, UpdateTimeText(BeastDemonEvent::GetRemainTime()));
    }
    if (refreshPage) {
        LoadingSetAct(true);
        ShowNowPage();
    }
}

void UIBeastDemonEventPopup::Redraw() {
    if (!_body->ActiveSelf() || _loading->ActiveSelf()) {
        return;
    }
    UpdateTabRedDot();
    if (UIBeastDemonEventPage* page = PageOf(nowPage)) {
        page->Redraw();
    }
}

UIBeastDemonEventPage* UIBeastDemonEventPopup::PageOf(EventPage page) const {
    switch (page) {
        case EventPage::Quest:
            return _questPage;
        case EventPage::Pass:
            return _passPage;
        case EventPage::Package:
            return _packagePage;
        case EventPage::None:
            break;
    }
    return nullptr;
}

// Compares addresses, so it holds only for the page object that nowPage selects, and only while
// the popup's node is active.
bool UIBeastDemonEventPopup::Shows(const UIBeastDemonEventPage& page) const {
    return GetNode().ActiveInHierarchy() && PageOf(nowPage) == &page;
}

void UIBeastDemonEventPopup::ShowNowPage() {
    if (UIBeastDemonEventPage* page = PageOf(nowPage)) {
        page->Show();
    }
}

Routine UIBeastDemonEventPopup::UpdateTimeText(TimeSpan pTime) {
    // The end is fixed once and the time left is taken from the server clock on each pass, so late
    // ticks don't add up: with 90 seconds to go, a tick that comes after 1.2 seconds shows 88.8
    // left, not 89.
    const DateTime end = TimeManager::ServerTimeKstNow() + pTime;
    for (TimeSpan left = pTime; left > TimeSpan::Zero(); left = end - TimeManager::ServerTimeKstNow()) {
        UpdateTabRedDot();
        _remainTime->SetText(CommonUI::GetEventTimeLeftText(left));
        co_await WaitSeconds(TICK_SECONDS);
    }
    _remainTime->SetText(CommonUI::GetEventTimeLeftText(TimeSpan::Zero()));
    // The routine empties its own slot first, so the slot no longer holds it when the popup
    // closes.
    _timeCor.Clear();
    CloseWithAbove();
}

// The package tab has no red dot.
void UIBeastDemonEventPopup::UpdateTabRedDot() {
    // OnOpen calls this before its load, when there may be no record yet; both dots are then off.
    const std::optional<vantel::ResponseBeastDemonEventDto>& record = *BeastDemonEvent::beastDemonEventCache;
    _questTabRedDot->Show(record && AnyWaiting(record->quest));
    _passTabRedDot->Show(record && AnyWaiting(record->summonPass));
}

void UIBeastDemonEventPopup::HideAllPage() {
    _questPage->Hide();
    _packagePage->Hide();
    _passPage->Hide();
}

void UIBeastDemonEventPopup::LoadingSetAct(bool active) {
    _loading->SetActive(active);
}

}  // namespace ember
