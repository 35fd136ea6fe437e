/*
 * Runs the event window: which tab is chosen, which page is in view, and the reload between the
 * two. SetPage records the choice in nowPage and starts RefreshUI, which raises the loading cover,
 * awaits ReloadPage and then either shows the page through ShowNowPage or falls back in
 * OnReloadRefused. shownPage follows nowPage only after a reload has gone through, so the two
 * differ while one runs. As the reload is not awaited by its caller, several can overlap, and the
 * code after it has to read nowPage afresh.
 */
#include "screens/fishing_event/UIFishingEventPanel.h"

#include <initializer_list>

#include "core/input/InputManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "screens/fishing_event/FishingEventPopups.h"
#include "screens/fishing_event/UIFishingEventFishPage.h"
#include "screens/fishing_event/UIFishingEventJackpotPage.h"
#include "screens/fishing_event/UIFishingEventMissionPage.h"
#include "screens/fishing_event/UIFishingEventPage.h"
#include "screens/fishing_event/UIFishingEventPassPage.h"
#include "ui/controls/UITabButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

constexpr TextId HELP_TITLE_TEXT{955100};
constexpr TextId HELP_TEXT{32028};
constexpr TextId REFUSED_TEXT{11375};

using Player::FishingEvent;
using EventState = FishingEvent::EventState;

}  // namespace

REGISTER_COMPONENT(UIFishingEventPanel);

void UIFishingEventPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("fishPage", fishPage);
    b("passPage", passPage);
    b("missionPage", missionPage);
    b("jackPotPage", jackPotPage);
    b("loading", loading);
    b("fishingTab", fishingTab);
    b("fishingTabReddot", fishingTabReddot);
    b("passTab", passTab);
    b("passTabReddot", passTabReddot);
    b("missionTab", missionTab);
    b("missionTabReddot", missionTabReddot);
    b("jackpotTab", jackpotTab);
    b("jackpotTabReddot", jackpotTabReddot);
    b.Handler("OnClickTab", &UIFishingEventPanel::OnClickTab);
    b.Handler("OnClickRanking", &UIFishingEventPanel::OnClickRanking);
    b.Handler("OnClickStore", &UIFishingEventPanel::OnClickStore);
    b.Handler("OnClickDropInfo", &UIFishingEventPanel::OnClickDropInfo);
    b.Handler("OnClickHelp", &UIFishingEventPanel::OnClickHelp);
}

void UIFishingEventPanel::OnOpen() {
    // Pages are hidden and the cover raised before the first reload starts, so nothing drawn in an
    // earlier opening is seen while the fishing data loads.
    HideAllPage();
    LoadingSetAct(true);
    SetPage(EventPage::Fishing);
}

// A fresh opening lands on the fishing page again and reloads it.
void UIFishingEventPanel::OnClose() {
    // With nowPage left at Fishing, the SetPage call in OnOpen would take the page for the one
    // already chosen and return without loading it.
    nowPage = EventPage::None;
    shownPage = EventPage::None;
}

void UIFishingEventPanel::OnMaximize() {
    const EventState state = FishingEvent::GetEventState();
    // The event's state may have changed while the window was out of view, so it is asked again
    // here; in these two states there is nothing to come back to.
    if (state == EventState::None || state == EventState::Preparing) {
        OnBackBtnClick();
    }
}

// A cast keeps the window open: closed while its answer comes, the page would show and grant the catch only
// once it shows again.
void UIFishingEventPanel::OnBackBtnClick() {
    if (fishPage->nowFishing() || fishPage->runAutoFish() || fishPage->Casting()) {
        return;
    }
    CloseWithAbove();
}

void UIFishingEventPanel::Redraw() {
    // Each page is asked whether its body is active, rather than going by nowPage, which may
    // already name a page that is still loading.
    for (UIFishingEventPage* page : std::initializer_list<UIFishingEventPage*>{
             fishPage.Get(), passPage.Get(), missionPage.Get(), jackPotPage.Get()}) {
        if (page->IsShown()) {
            page->DrawState();
        }
    }
    RefreshRedDotState();
}

// Pages and tabs

Ref<UITabButton> UIFishingEventPanel::TabOf(EventPage page) const {
    switch (page) {
        case EventPage::Fishing:
            return fishingTab;
        case EventPage::Pass:
            return passTab;
        case EventPage::Quest:
            return missionTab;
        case EventPage::JackPot:
            return jackpotTab;
        case EventPage::None:
            break;
    }
    return {};
}

// The number comes from the bound tab handler and has to match the values of EventPage, from 0 for
// Fishing to 3 for JackPot.
void UIFishingEventPanel::OnClickTab(int page) {
    SetPage(static_cast<EventPage>(page));
}

void UIFishingEventPanel::SetPage(EventPage page) {
    if (page == nowPage) {
        return;
    }
    // Set before the reload starts: RefreshUI reads the new choice from here, and a second press
    // on the same tab returns above instead of loading twice.
    nowPage = page;
    SelectTab(page);
    Task<> refresh = RefreshUI(true);
}

void UIFishingEventPanel::SelectTab(EventPage page) {
    // Every tab is released before the chosen one is pressed, so the earlier selection need not be
    // known. For None, TabOf gives an empty reference and no tab is selected.
    for (const Ref<UITabButton>& tab : {fishingTab, passTab, missionTab, jackpotTab}) {
        tab->DoClick(false);
    }
    if (const Ref<UITabButton> tab = TabOf(page)) {
        tab->DoClick(true);
    }
}

Task<> UIFishingEventPanel::RefreshUI(bool refreshPage) {
    // Leaving through OnBackBtnClick rather than CloseWithAbove means that a cast under way still
    // keeps the window open.
    if (FishingEvent::GetEventState() == EventState::None) {
        OnBackBtnClick();
        co_return;
    }
    LoadingSetAct(true);
    // Kept across the await, after which nowPage may name another tab; OnReloadRefused compares
    // the two.
    const EventPage asked = nowPage;
    // With refreshPage false the await is skipped, and the chosen page is shown from the data
    // already held.
    if (refreshPage && !co_await ReloadPage(asked)) {
        OnReloadRefused(asked);
        co_return;
    }
    // Tabs may have changed during the reload: the last one chosen is shown.
    ShowNowPage();
    RefreshRedDotState();
}

Task<bool> UIFishingEventPanel::ReloadPage(EventPage page) {
    switch (page) {
        case EventPage::Quest:
            co_return co_await FishingEvent::UpdateFishingQuestData();
        case EventPage::Pass:
            co_return co_await FishingEvent::UpdateFishingPassData();
        case EventPage::Fishing:
            co_return co_await FishingEvent::UpdateFishingData();
        // Nothing is loaded here for these two, which counts as success, so the jackpot page is
        // shown without a wait.
        case EventPage::JackPot:
        case EventPage::None:
            break;
    }
    co_return true;
}

// The page in view and its tab stay as they were; with none in view yet, the window has nothing to show.
void UIFishingEventPanel::OnReloadRefused(EventPage page) {
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    // The player has moved on, and the reload of the newer tab decides about the page and the
    // cover. If Pass is refused after a change to Quest, the notice shows but nowPage stays at
    // Quest.
    if (page != nowPage) {
        return;
    }
    if (shownPage == EventPage::None) {
        CloseWithAbove();
        return;
    }
    // With Fishing in view and Pass refused, nowPage goes from Pass back to Fishing. Without this,
    // the next press on Pass would count as the page already chosen and do nothing.
    nowPage = shownPage;
    SelectTab(shownPage);
    LoadingSetAct(false);
    RefreshRedDotState();
}

void UIFishingEventPanel::ShowNowPage() {
    // Recorded here and not in SetPage, so that during a reload it still names the page to fall
    // back to.
    shownPage = nowPage;
    switch (nowPage) {
        case EventPage::Fishing:
            fishPage->Show();
            break;
        case EventPage::Pass:
            passPage->Show();
            break;
        case EventPage::Quest:
            missionPage->Show();
            break;
        case EventPage::JackPot:
            jackPotPage->Show();
            break;
        case EventPage::None:
            break;
    }
}

void UIFishingEventPanel::HideAllPage() {
    fishPage->Hide();
    passPage->Hide();
    missionPage->Hide();
    jackPotPage->Hide();
}

void UIFishingEventPanel::LoadingSetAct(bool active) {
    loading->SetActive(active);
}

// The model answers off while red dots are switched off in the options; the jackpot never shows one.
void UIFishingEventPanel::RefreshRedDotState() {
    fishingTabReddot->SetActive(FishingEvent::GetFishPageReddotState());
    passTabReddot->SetActive(FishingEvent::GetPassPageReddotState());
    missionTabReddot->SetActive(FishingEvent::GetQuestPageReddotState());
    jackpotTabReddot->SetActive(FishingEvent::GetJackpotPageReddotState());
}

// Buttons

void UIFishingEventPanel::OnClickRanking() {
    FishingEventPopups::OpenRankingPopup();
}

void UIFishingEventPanel::OnClickStore() {
    Task<> open = OpenStore();
}

Task<> UIFishingEventPanel::OpenStore() {
    bool loaded = false;
    {
        // The player waits for the purchases made: come later, the shop would open over whatever came since.
        const InputLock lock(true);
        loaded = co_await FishingEvent::UpdateFishingProductData();
    }
    // The block above has ended the input lock, so the notice or the shop opens with input free
    // again.
    if (!loaded) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    FishingEventPopups::OpenShopPopup();
}

void UIFishingEventPanel::OnClickDropInfo() {
    FishingEventPopups::OpenDropInfoPopup();
}

void UIFishingEventPanel::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

}  // namespace ember
