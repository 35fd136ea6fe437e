/*
 * Shows the towns a player can invade and the player's own running raids, on a server tab with sub
 * tabs and on a world tab. Opening, main tab taps, page changes, the refresh button, changed
 * invasion data and finished countdowns lead to SetUI, which stops the countdowns and loads
 * through AsyncLoad. RefreshUI draws a successful answer from the caches in Invade; a refused one
 * closes a popup that was just opening and otherwise restores the tabs and page kept in _shown.
 * Three cancellation sources control the season, cool-down and refresh loops.
 */
#include "screens/invade/UIDemonTownInvadeListPopup.h"

#include <algorithm>
#include <utility>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/invade/Invade.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/demon_town/BuildingRowViews.h"
#include "screens/demon_town/DemonTownNeighbours.h"
#include "screens/demon_town/TownRefusals.h"
#include "screens/invade/InvadeScreens.h"
#include "screens/invade/UIDemonTownInvadeRecordListPopup.h"
#include "screens/invade/ViewDemonTownInvadeListSlot.h"
#include "screens/invade/ViewDemonTownMyInvadeListSlot.h"
#include "screens/passes/UISeasonPassMoveIcon.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/widgets/CountGauge.h"
#include "session/QXVantelManager.h"
#include "tables/types/ContentsLockType.h"
#include "tables/types/PromotionType.h"
#include "tables/values/DropItemData.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

using Player::Invade;
using Player::InvadeMyStatusCache;
using Player::InvadeUserStatusCache;

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{21767};
constexpr TextId STAGE_TEXT{12403};
constexpr TextId SERVER_COUNT_TEXT{21603};
constexpr TextId WORLD_COUNT_TEXT{21604};
constexpr TextId SEASON_LEFT_TEXT{21758};
constexpr TextId GROUP_SERVER_TEXT{21759};
constexpr TextId WAITING_TEXT{21764};
constexpr TextId RESULT_TITLE_TEXT{21844};
constexpr TextId RESULT_DESC_TEXT{21845};
constexpr TextId INVASION_BEATEN_TEXT{21751};
constexpr const char* SERVER_FORMAT = "[S{0}]";
constexpr const char* HOST_SERVER_FORMAT = "[S{0:D3}]";
constexpr const char* PERCENT_FORMAT = "{0}%";
constexpr const char* GROUP_SEPARATOR = ",";
constexpr int LUMBER_MILL = 1;
// The popup counts pages from 0 and the backend from 1, so _page 0 is asked for as page 1.
constexpr int FIRST_BACKEND_PAGE = 1;
constexpr float FULL_HP = 100;
constexpr double TICK_SECONDS = 1.0;
constexpr float RESULT_DELAY_SECONDS = 0.1F;

// With showNotice the player is told why the world tab is shut; RefreshUI passes false, as it only
// wants to draw the lock.
bool WorldInvadeOpen(bool showNotice) {
    return UserInfoManager::Instance().Contents().CheckContentsActivate(
        ContentsLockType::WORLD_DEMONTOWN_INVADE, showNotice);
}

void ShowLook(ViewProfileSlot& slot, int look) {
    ResourceManager::SetSprite(&slot.ImageProfile(), ResourceType::ATLAS_PUBLIC,
                               CommonUI::GetPromotionIcon(static_cast<PromotionType>(look)));
}

/// Every currency that a lumber mill can produce. Its top level lists them all; the first, the unbuilt mill,
/// lists none.
std::vector<int> LumberMillCurrencyIds() {
    const Player::DemonTown::UpgradeList upgrades =
        Player::DemonTown::GetDemonTownBuildingUpgradeCacheByBuildingId(LUMBER_MILL);
    // With no upgrade rows there is no last level to read, so the list is empty and the town rows
    // show no currency circles.
    return upgrades.empty() ? std::vector<int>{} : upgrades.back()->OutputCurrencyIds();
}

// The result points into the target's own stock list, so use it before that list changes. It is
// null when the town has no entry for the currency.
const vantel::ProductionCurrencyDto* ProductionOf(const InvadeUserStatusCache& target, int currencyKey) {
    const std::vector<vantel::ProductionCurrencyDto>& stocks = target.ProductionCurrencies();
    const auto found = std::ranges::find(stocks, currencyKey, &vantel::ProductionCurrencyDto::currencyKey);
    return found == stocks.end() ? nullptr : &*found;
}

std::string CountText(TextId text, int count, int limit) {
    // The caches count invasions made, while the label shows those left: 3 made of 5 reads as 2 of
    // 5, and 6 of 5 is held at 0.
    return Localization::Dev(text, CountGauge::Pair(std::max(0, limit - count), limit));
}

}  // namespace

void OpenInvadeListPopup() {
    if (const Ref<UIDemonTownInvadeListPopup> popup = UIManagedPanel::Get<UIDemonTownInvadeListPopup>()) {
        popup->Open();
    }
}

REGISTER_COMPONENT(UIDemonTownInvadeListPopup);

void UIDemonTownInvadeListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textInvadeCount", _textInvadeCount);
    b("_goEmptyMyInvadeText", _goEmptyMyInvadeText);
    b("_myInvadeReuseScrollView", _myInvadeReuseScrollView);
    b("_mainTabButtons", _mainTabButtons);
    b("_subTabButtons", _subTabButtons);
    b("_viewPage", _viewPage);
    b("_viewDemonTownInvadeLists", _viewDemonTownInvadeLists);
    b("_goEmptyInvadeListText", _goEmptyInvadeListText);
    b("_buttonClose", _buttonClose);
    b("_buttonHelp", _buttonHelp);
    b("_buttonHistory", _buttonHistory);
    b("_goWorldTabLock", _goWorldTabLock);
    b("_goServerWrap", _goServerWrap);
    b("_goWorldWrap", _goWorldWrap);
    b("_textWorldSeasonRemainTime", _textWorldSeasonRemainTime);
    b("_textGroupServer", _textGroupServer);
    b("_textWaitingTime", _textWaitingTime);
    b("_buttonRefresh", _buttonRefresh);
    b("_goRefreshBlock", _goRefreshBlock);
    b("_textRefreshRemainTime", _textRefreshRemainTime);
    b("_seasonPassIcon", _seasonPassIcon);
    b.Handler("OnMainTabBtnClick", &UIDemonTownInvadeListPopup::OnMainTabBtnClick);
    b.Handler("OnSubTabBtnClick", &UIDemonTownInvadeListPopup::OnSubTabBtnClick);
}

// The world tab ignores the sub tab. On the server tab, sub tab 0 stays 0, 1 becomes 2 and 2
// becomes 3.
int UIDemonTownInvadeListPopup::SearchTypeOf(MainTabType mainTab, SubTabType subTab) {
    if (mainTab == MainTabType::World) {
        return WORLD_SEARCH_TYPE;
    }
    const int sub = static_cast<int>(subTab);
    // The world's search type sits between the random pick and the other sub tabs.
    return sub > 0 ? sub + 1 : sub;
}

DropItemData UIDemonTownInvadeListPopup::ResultRewardOf(const vantel::DemonTownInvadeMyStatusDto& ended) {
    // The last value is the part gained beyond the plain haul: 120 obtained against 100 gives 20,
    // and 90 against 100 gives 0. The subtraction is done in 64 bits, so it cannot overflow an
    // int.
    return {ended.currencyKey, ended.actualObtainAmount, MailType::Normal,
            Decimal(std::max<int64_t>(0, int64_t{ended.actualObtainAmount} - ended.obtainAmount))};
}

// Servers 1 and 2 give "[S1],[S2]"; an empty list gives an empty text.
std::string UIDemonTownInvadeListPopup::GroupServersText(const std::vector<int>& servers) {
    std::string text;
    for (const int server : servers) {
        if (!text.empty()) {
            text += GROUP_SEPARATOR;
        }
        text += Format(SERVER_FORMAT, server);
    }
    return text;
}

void UIDemonTownInvadeListPopup::Open() {
    // A refresh wish left from an earlier showing is dropped, so a plain opening does not ask for
    // new targets.
    _invalidateCache = 0;
    UIPanelStackManager::Instance().PushPanel(this);
}

void UIDemonTownInvadeListPopup::OnOpen() {
    Init();
    // Set before the tab is chosen, because that choice starts the load and AsyncLoad reads the
    // flag when the answer comes. It decides whether a refusal closes the popup.
    _isOpening = true;
    OnMainTabBtnClick(static_cast<int>(MainTabType::Server));
}

void UIDemonTownInvadeListPopup::Init() {
    // OnOpen calls this at every opening. A second pass would subscribe to OnChange and to the day
    // change again, and one event would then load the list several times.
    if (_hasInitOnce) {
        return;
    }
    _hasInitOnce = true;
    _pageController = std::make_unique<PageController>();
    _buttonClose->SetOnClick(this, &UIDemonTownInvadeListPopup::OnClickClose);
    _buttonHelp->SetOnClick(this, &UIDemonTownInvadeListPopup::OnClickHelp);
    _buttonHistory->SetOnClick(this, &UIDemonTownInvadeListPopup::OnClickHistory);
    _myInvadeReuseScrollView->Init<ViewDemonTownMyInvadeListSlot>(
        this, &UIDemonTownInvadeListPopup::OnUpdateItem, &UIDemonTownInvadeListPopup::OnGetItemCount);
    _myInvadeReuseScrollView->Refresh(true);
    _buttonRefresh->SetOnClick(this, &UIDemonTownInvadeListPopup::OnClickRefresh);
    Invade::OnChange->Subscribe(this, &UIDemonTownInvadeListPopup::SetUI);
    // The day's invasions start again at the Korean midnight: the tab in view asks for its counts anew.
    TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, [this] {
        // A hidden popup skips the reload, since its next opening loads anyway.
        if (ActiveInHierarchy()) {
            SetUI();
        }
    });
}

void UIDemonTownInvadeListPopup::OnClickClose() {
    PopPanel();
}

void UIDemonTownInvadeListPopup::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UIDemonTownInvadeListPopup::OnClickHistory() {
    if (const Ref<UIDemonTownInvadeRecordListPopup> records =
            UIManagedPanel::Get<UIDemonTownInvadeRecordListPopup>()) {
        records->Open();
    }
}

void UIDemonTownInvadeListPopup::OnClose() {
    // The three loops write to this popup's widgets and can start new loads, so none may go on
    // after closing.
    StopCountdowns();
    _timerRoutine.Cancel();
}

void UIDemonTownInvadeListPopup::OnMainTabBtnClick(int index) {
    if (index < static_cast<int>(MainTabType::Server) || index > static_cast<int>(MainTabType::World)) {
        return;
    }
    // This comes before any change of state, so a locked world leaves the tab in view as it was,
    // with only a notice.
    if (index == static_cast<int>(MainTabType::World) && !WorldInvadeOpen(true)) {
        return;
    }
    // Stored before SetUI, since IsWorld and SearchType depend on the tab.
    _mainTabType = static_cast<MainTabType>(index);
    UITabButton::Choose(_mainTabButtons, index);
    SetUI();
}

void UIDemonTownInvadeListPopup::OnSubTabBtnClick(int index) {
    if (index < static_cast<int>(SubTabType::ServerRandom) ||
        index > static_cast<int>(SubTabType::ServerRanking)) {
        return;
    }
    // Set before the load, which takes its search type from it. SetUI also comes through here with
    // the current sub tab, so this call reloads even when the choice is unchanged.
    _subTabType = static_cast<SubTabType>(index);
    UITabButton::Choose(_subTabButtons, index);
    (void)AsyncServerRefreshUI();
}

// Reloads from the backend, unlike RefreshUI, which redraws what the caches hold. The season pass
// icon gets RefreshUI as its callback and so causes no request.
void UIDemonTownInvadeListPopup::SetUI() {
    StopCountdowns();
    ShowTabWraps();
    _seasonPassIcon->SetActiveIcon(Callback(this, &UIDemonTownInvadeListPopup::RefreshUI));
    if (IsWorld()) {
        (void)WorldRefreshUI();
    } else {
        OnSubTabBtnClick(static_cast<int>(_subTabType));
    }
}

void UIDemonTownInvadeListPopup::ShowTabWraps() {
    _goServerWrap->SetActive(!IsWorld());
    _goWorldWrap->SetActive(IsWorld());
}

void UIDemonTownInvadeListPopup::UpdateView(int page) {
    // An unchanged page is ignored. This is what lets GoBackToTheShown report its page to the
    // controller without starting another load.
    if (page < 0 || page == _page) {
        return;
    }
    _page = page;
    SetUI();
}

// Returns true only when the answer was taken and drawn. The caller holds the input lock
// meanwhile.
Task<bool> UIDemonTownInvadeListPopup::AsyncLoad(int searchType, bool isWorld) {
    // Noted before the await, so _shown later records the choice this answer belongs to and not
    // whatever the members hold by then.
    const Shown asked{_mainTabType, _subTabType, _page};
    const vantel::ResponseGetDemonTownInvadeList answer = co_await Invade::AsyncGetDemonTownInvadeList(
        searchType, _page + FIRST_BACKEND_PAGE, _size, _invalidateCache != 0);
    // The flag is read and cleared by the first answer, good or bad, so only the load of an
    // opening can close the popup.
    const bool wasOpening = std::exchange(_isOpening, false);
    if (!answer.IsSuccess()) {
        SayInvadeRefused(answer.successCode);
        // An opening has no earlier list to return to, so the popup closes; later refusals restore
        // the last one drawn.
        if (wasOpening) {
            CloseWithAbove();
        } else {
            GoBackToTheShown();
        }
        co_return false;
    }
    _shown = asked;
    _invadeMyStatusCaches.clear();
    for (const std::shared_ptr<InvadeMyStatusCache>& mine : *Invade::MyInvadeCaches) {
        // The shared list mixes world and server raids; a raid is kept when being a world raid
        // matches the tab that was loaded.
        if ((mine->SearchType() == WORLD_SEARCH_TYPE) == isWorld) {
            _invadeMyStatusCaches.push_back(mine);
        }
    }
    // Cleared only after success, so a refused refresh still asks for new targets at the next load
    // of this showing.
    _invalidateCache = 0;
    _pageController->Initialize(
        _viewPage, answer.totalCount, PageController::PagesFor(answer.totalCount, _size), _page,
        [this](int page) { UpdateView(page); }, [this](bool isEmpty) { _viewPage->SetActive(!isEmpty); });
    RefreshUI();
    co_return true;
}

// The caches keep the towns last heard, so the tab, the sub tab and the page of those are chosen again.
void UIDemonTownInvadeListPopup::GoBackToTheShown() {
    // All three members are set before anything is redrawn, because the drawing below and the page
    // report compare against them.
    _mainTabType = _shown.mainTab;
    _subTabType = _shown.subTab;
    _page = _shown.page;
    UITabButton::Choose(_mainTabButtons, static_cast<int>(_mainTabType));
    UITabButton::Choose(_subTabButtons, static_cast<int>(_subTabType));
    // The arrows moved the label on their tap; the page is reported back as the one chosen, asking nothing.
    _pageController->OnUpdatePage(_page);
    ShowTabWraps();
    // SetUI cancelled the countdowns before the refused request, so they have to be started again:
    // RefreshUI does it for the cool-down, ShowSeason for the season.
    RefreshUI();
    if (IsWorld()) {
        ShowSeason();
    }
}

Task<> UIDemonTownInvadeListPopup::AsyncServerRefreshUI() {
    const InputLock lock(true);
    co_await AsyncLoad(SearchType(), false);
}

Task<> UIDemonTownInvadeListPopup::WorldRefreshUI() {
    const InputLock lock(true);
    // The season is drawn only from a successful load; after a refusal GoBackToTheShown has
    // already done what the restored tab needs.
    if (co_await AsyncLoad(WORLD_SEARCH_TYPE, true)) {
        ShowSeason();
    }
}

void UIDemonTownInvadeListPopup::ShowSeason() {
    const Player::WorldInvadeStatusCache& season = **Invade::WorldInvadeSeasonStatusCache;
    // A season that has ended starts no countdown, and only the server group is written.
    if (TimeManager::ServerTimeKstNow() < season.EndTime()) {
        // The former countdown is cancelled before its source is replaced; otherwise two loops
        // would write the same text. The new source also ends with _token.
        _timerCts.Cancel();
        _timerCts = CancellationSource::Linked({_token});
        (void)WorldSeasonCountdown(season.EndTime(), _timerCts.Token());
    }
    _textGroupServer->SetText(Localization::Dev(GROUP_SERVER_TEXT, GroupServersText(season.GroupServers())));
}

void UIDemonTownInvadeListPopup::RefreshUI() {
    // New targets can be asked for on the world tab and on the random sub tab only.
    _buttonRefresh->GetNode().SetActive(IsWorld() || _subTabType == SubTabType::ServerRandom);
    // Read before the watch restarts, since its loop compares the server time with this value.
    _refreshTimeTicks = StoredRefreshTicks();
    RestartRefreshWatch();
    _goWorldTabLock->SetActive(!WorldInvadeOpen(false));
    DrawCount();
    _myInvadeReuseScrollView->Refresh(false);
    _goEmptyInvadeListText->SetActive(Invade::InvadeCaches->empty());
    DrawTargets();
    DrawCoolDown();
}

void UIDemonTownInvadeListPopup::DrawCount() {
    const Player::InvadeStatusCache& status = **Invade::LastStatusCache;
    _textInvadeCount->SetText(
        IsWorld()
            ? CountText(WORLD_COUNT_TEXT, status.InvadeWorldCount(), status.InvadeWorldLimitCount())
            : CountText(SERVER_COUNT_TEXT, status.InvadeServerCount(), status.InvadeServerLimitCount()));
}

void UIDemonTownInvadeListPopup::DrawTargets() {
    for (const Ref<ViewDemonTownInvadeListSlot>& row : _viewDemonTownInvadeLists) {
        // The rows are fixed and reused, so all are hidden first; otherwise a shorter list would
        // leave towns of the last page standing.
        row->SetActive(false);
    }
    const Invade::TargetList& targets = *Invade::InvadeCaches;
    const size_t shown = std::min(targets.size(), _viewDemonTownInvadeLists.size());
    for (size_t i = 0; i < shown; ++i) {
        DrawTarget(*_viewDemonTownInvadeLists[i], targets[i]);
    }
}

void UIDemonTownInvadeListPopup::DrawTarget(ViewDemonTownInvadeListSlot& row,
                                            const std::shared_ptr<InvadeUserStatusCache>& target) {
    const bool isMe = target->CharacterId() == QXVantelManager::Instance().CharacterId();
    const int characterId = target->CharacterId();
    const int server = target->LanguageDivisionServer();
    row.SetTextName(target->Nickname())
        .SetTextStage(Localization::Dev(STAGE_TEXT, target->Stage()))
        .SetActiveRankinagText(false)
        .SetTextServer(Format(SERVER_FORMAT, server))
        .SetActiveServerText(IsWorld())
        .SetActiveThiefIcon(target->IsInInvading())
        .SetActiveMoveButton(!isMe)
        .SetOnClickMove([target, searchType = SearchType(), characterId] {
            OpenInvadeUserDetailFromList(target, searchType, characterId);
        })
        .SetActive(true);
    ShowLook(row.ProfileSlot(), target->AppearanceType());
    row.ProfileSlot().SetOnClickProfile(
        [characterId, server] { OpenInvadePlayerSheet(characterId, server); });
    DrawCurrencyCircles(row, *target);
}

void UIDemonTownInvadeListPopup::DrawCurrencyCircles(ViewDemonTownInvadeListSlot& row,
                                                     const InvadeUserStatusCache& target) {
    const std::vector<Ref<ViewCurrencyCircleSlot>>& circles = row.CurrencyCircleSlots();
    for (const Ref<ViewCurrencyCircleSlot>& circle : circles) {
        circle->SetActive(false);
    }
    // The circles follow the order of the mill's currencies, not of the town's stocks, so a
    // currency keeps its place in every row.
    const std::vector<int> currencyIds = LumberMillCurrencyIds();
    const size_t shown = std::min(currencyIds.size(), circles.size());
    for (size_t j = 0; j < shown; ++j) {
        ViewCurrencyCircleSlot& circle = *circles[j];
        const vantel::ProductionCurrencyDto* stock = ProductionOf(target, currencyIds[j]);
        // A missing stock or a cap of 0 shows an empty circle and avoids the division; 30 of 120
        // fills it to 0.25.
        const bool hasCap = stock && stock->limitAmount > 0;
        circle.ImageFill->SetFillAmount(hasCap ? static_cast<float>(stock->amount) / stock->limitAmount : 0);
        circle.SetTextAmount(stock ? stock->amount : 0);
        CommonUI::SetCostImage(circle.ImageIcon, currencyIds[j]);
        circle.SetActive(true);
    }
}

void UIDemonTownInvadeListPopup::DrawCoolDown() {
    const Player::InvadeStatusCache& status = **Invade::LastStatusCache;
    const bool inCoolDown = IsWorld() ? status.IsInWorldInvadeCoolDown() : status.IsInInvadeCoolDown();
    const DateTime endTime = IsWorld() ? status.WorldInvadeCoolDownEndTime() : status.InvadeCoolDownEndTime();
    // The notice for no raids gives way to the waiting text: it shows only when there is neither a
    // raid nor a cool-down.
    _goEmptyMyInvadeText->SetActive(_invadeMyStatusCaches.empty() && !inCoolDown);
    _textWaitingTime->GetNode().SetActive(inCoolDown);
    if (inCoolDown && endTime > TimeManager::ServerTimeKstNow()) {
        // RefreshUI can run without SetUI, for instance from the pass icon, so a countdown may
        // still be running here and is ended before the next starts.
        _waitingTimerCts.Cancel();
        _waitingTimerCts = CancellationSource::Linked({_waitingToken});
        (void)CoolDownCountdown(endTime, _waitingTimerCts.Token());
    }
}

int UIDemonTownInvadeListPopup::OnGetItemCount() const {
    return static_cast<int>(_invadeMyStatusCaches.size());
}

void UIDemonTownInvadeListPopup::OnUpdateItem(int index, ViewDemonTownMyInvadeListSlot& row) {
    // The row is hidden for an index outside the list, which AsyncLoad may have rebuilt with fewer
    // raids.
    if (index < 0 || index >= OnGetItemCount()) {
        row.SetActive(false);
        return;
    }
    const InvadeMyStatusCache& invade = *_invadeMyStatusCaches[static_cast<size_t>(index)];
    const vantel::DemonTownInvadeProfileDto& host = invade.HostCharacterProfile();
    const float hp = invade.invaderHpRatio();
    row.SetTextTitle(Format(HOST_SERVER_FORMAT, host.languageDivisionServer))
        .SetTextName(host.nickname)
        .SetTextInvadePercent(Format(PERCENT_FORMAT, hp))
        .SetTextDebuffCount(std::to_string(invade.InvaderDebuffCount()))
        .SetActiveDebuffIcon(invade.InvaderDebuffCount() > 0)
        .SetActive(true);
    // The ratio runs on a scale of 100 for the text, while the slider gets a fraction: 75 reads as
    // 75% and sets 0.75.
    row.SliderInvade().SetValue(hp / FULL_HP);
    // The uuid is copied into the callback, because the list and its raid may have been replaced
    // when the time runs out.
    row.SetTimeRoutineToEndTime(invade.InvadeEndTime(),
                                [this, uuid = invade.InvadeUuid()] { (void)InvadeSuccessRoutine(uuid); });
    ShowLook(row.ProfileSlot(), host.appearanceType);
    row.ProfileSlot().SetActiveCrown(false).SetOnClickProfile(
        [characterId = host.characterId, server = host.languageDivisionServer] {
            OpenInvadePlayerSheet(characterId, server);
        });
}

// Runs when a raid's time is up: asks the server for the outcome of that one raid, shows it and
// reloads the list. The reload follows a refusal too.
Task<> UIDemonTownInvadeListPopup::InvadeSuccessRoutine(std::string invadeUuid) {
    const InputLock lock(true);
    const vantel::ResponseGetDemonTownInvadeList answer =
        co_await Invade::AsyncGetDemonTownInvadeSuccess({std::move(invadeUuid)});
    ReloadRecordsInView();
    if (answer.IsSuccess() && !answer.myInvade.empty()) {
        ShowEnded(answer.myInvade.front());
    }
    SetUI();
}

void UIDemonTownInvadeListPopup::ShowEnded(const vantel::DemonTownInvadeMyStatusDto& ended) {
    // A defender of the town is named only when the raid was driven off.
    if (ended.defenderCharacterId >= 0) {
        UINoticeManager::ShowDefaultNotice(
            Localization::Dev(INVASION_BEATEN_TEXT, ended.hostCharacterProfile.nickname));
        return;
    }
    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    // Without the result popup nothing is shown, and InvadeSuccessRoutine goes on to its reload
    // all the same.
    if (!result) {
        return;
    }
    UIPanelStackManager::Instance().PushPanel(&*result);
    const std::vector<DropItemData> rewards{ResultRewardOf(ended)};
    result->SetItemUI(rewards, Localization::Dev(RESULT_TITLE_TEXT), Localization::Dev(RESULT_DESC_TEXT),
                      RESULT_DELAY_SECONDS, true, true);
}

void UIDemonTownInvadeListPopup::ReloadRecordsInView() {
    const Ref<UIDemonTownInvadeRecordListPopup> records =
        UIManagedPanel::Get<UIDemonTownInvadeRecordListPopup>();
    // Records that are not in view are left alone.
    if (records && records->ActiveInHierarchy()) {
        records->ReloadTabInFront();
    }
}

int64_t UIDemonTownInvadeListPopup::RefreshWaitTicks() {
    // Widened before the multiplication, so the product is worked out in 64 bits.
    return static_cast<int64_t>(Invade::refreshSeconds()) * TimeSpan::TICKS_PER_SECOND;
}

// The store is the device's: a clock that ran ahead or a damaged value waits no longer than one refresh.
int64_t UIDemonTownInvadeListPopup::StoredRefreshTicks() {
    const int64_t stored = UserInfoManager::Instance().Reddots().GetDemonTownInvadeRefresh();
    // In seconds, with now at 1000 and a wait of 30: a stored 5000 becomes 1030, a stored 1010
    // stays, and a stored 900 already allows a refresh.
    return std::min(stored, TimeManager::ServerTimeTick() + RefreshWaitTicks());
}

bool UIDemonTownInvadeListPopup::IsRefreshAllowed() const {
    return _refreshTimeTicks <= TimeManager::ServerTimeTick();
}

void UIDemonTownInvadeListPopup::OnClickRefresh() {
    if (!IsRefreshAllowed()) {
        return;
    }
    // The next allowed time is stored before the load, because RefreshUI reads it back once the
    // answer is in and then blocks the button.
    UserInfoManager::Instance().Reddots().SetDemonTownInvadeRefresh(TimeManager::ServerTimeTick() +
                                                                    RefreshWaitTicks());
    // Must be set before SetUI, whose load passes it to the backend as the wish for new targets.
    _invalidateCache = 1;
    SetUI();
}

// A cancelled source stays cancelled, so each gets a fresh one for the next countdown. The refresh
// wait has its own source and is not touched here.
void UIDemonTownInvadeListPopup::StopCountdowns() {
    _timerCts.Cancel();
    _timerCts = CancellationSource();
    _waitingTimerCts.Cancel();
    _waitingTimerCts = CancellationSource();
}

void UIDemonTownInvadeListPopup::RestartRefreshWatch() {
    _timerRoutine.Cancel();
    _timerRoutine = CancellationSource();
    // A load can finish after the popup was hidden; no loop is started then.
    if (ActiveInHierarchy()) {
        (void)RefreshWaitWatch(_timerRoutine.Token());
    }
}

Task<> UIDemonTownInvadeListPopup::RefreshWaitWatch(CancellationToken token) {
    // When the wait is already over, the loop is skipped and the block is hidden at once.
    while (!IsRefreshAllowed()) {
        _goRefreshBlock->SetActive(true);
        // Whole seconds, rounded down, so 2.9 seconds read as 2 and the last second reads as 0.
        const int64_t left = (_refreshTimeTicks - TimeManager::ServerTimeTick()) / TimeSpan::TICKS_PER_SECOND;
        _textRefreshRemainTime->SetText(std::to_string(left));
        co_await NextFrame(token);
        // A cancelled watch leaves without touching the block, which may by now belong to the
        // watch that replaced it.
        if (token.IsCancellationRequested()) {
            co_return;
        }
    }
    _goRefreshBlock->SetActive(false);
}

Task<> UIDemonTownInvadeListPopup::WorldSeasonCountdown(DateTime endTime, CancellationToken token) {
    TimeSpan left = GameExtensions::GetLeftTimeSpan(endTime);
    while (left.TotalSeconds() >= 0) {
        _textWorldSeasonRemainTime->SetText(
            Localization::Dev(SEASON_LEFT_TEXT, CommonUI::TimeToStringHHMMSS(left)));
        co_await DelayRealtime(TICK_SECONDS, token);
        // Tested right after the wait, so a cancelled countdown neither writes its text again nor
        // moves the player to another tab.
        if (token.IsCancellationRequested()) {
            co_return;
        }
        left = GameExtensions::GetLeftTimeSpan(endTime);
    }
    // The season ran out while in view: the player is moved to the server tab, which also reloads.
    OnMainTabBtnClick(static_cast<int>(MainTabType::Server));
}

Task<> UIDemonTownInvadeListPopup::CoolDownCountdown(DateTime endTime, CancellationToken token) {
    _textWaitingTime->SetText("");
    TimeSpan left = GameExtensions::GetLeftTimeSpan(endTime);
    while (left.TotalSeconds() >= 0) {
        _textWaitingTime->SetText(Localization::Dev(WAITING_TEXT, CommonUI::TimeToStringMMSS(left)));
        co_await DelayRealtime(TICK_SECONDS, token);
        if (token.IsCancellationRequested()) {
            co_return;
        }
        left = GameExtensions::GetLeftTimeSpan(endTime);
    }
    // The end of the cool-down changes what the tab shows, so the list is asked for again. SetUI
    // cancels this countdown's own source, which does no harm as nothing follows.
    SetUI();
}

}  // namespace ember
