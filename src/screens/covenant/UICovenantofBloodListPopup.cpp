/*
 * Shows two tabs: a search for players to make a covenant with, split into two lists, and the
 * stage ranking. An opening starts on the search tab; a search that succeeds stores its answer in
 * _profiles and _hostileProfiles, and RefreshSearchUI redraws the lists and the countdown from
 * there. Ranking pages go through RankingRules and are copied into sortedDataList, which the
 * scroll view's callbacks read, so the copy must be in place before a Refresh. Rows are filled
 * again for other players, so their actions capture a character id and not a reference into the
 * lists.
 */
#include "screens/covenant/UICovenantofBloodListPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/RaisedFlag.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/rankings/RankingRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/boss_raids/UIRaidRankingInfoPopup.h"
#include "screens/covenant/UICovenantofBloodUserDetailPopup.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "session/ranking/RankingCalls.h"
#include "session/save/ServerSaveDataType.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CovenantRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId STAGE_TEXT{3838};
constexpr TextId RANK_TEXT{10223};
constexpr TextId REFUSED_TEXT{11375};
constexpr const char* UNKNOWN_TAB_FORMAT = "{0} 은 알 수 없는 타입";
constexpr float REVEAL_STEP_SECONDS = 0.05f;
// Clearing, loading, appending and the player's own place all name this one board; with different
// boards the pages would not belong together.
constexpr ServerSaveDataType STAGE_BOARD = ServerSaveDataType::GET_RANKING_STAGE;
// Last argument of the search call: 1 while the free-only check is on, 0 while it is off.
constexpr int SEARCH_ONLY_FREE = 1;
constexpr int SEARCH_ALL = 0;

CovenantCalls& Covenants() {
    return QXVantelManager::Instance().Of<CovenantCalls>();
}

RankingRules& StageRanking() {
    return UserInfoManager::Instance().Rule<RankingRules>();
}

// Page size and upper limit are read from the tables at each use, so the tables have to be loaded
// before the ranking is shown.
const vantel::GameVariableData& Paging() {
    return *SharedData().gameVariableData;
}

/// Only the search offers a contract fight: the server lists there only those whom a win would count against.
/// The stage ranking's leaders are mostly beyond that, so from the ranking the detail only shows.
void OpenDetail(int characterId, bool offersContract) {
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(characterId, offersContract, -1, -1);
}

}  // namespace

REGISTER_COMPONENT(ViewCovenantofBloodUserSlot);

// The keys are plain strings that the compiler does not tie to the fields: renaming a field leaves
// its key as it was.
void ViewCovenantofBloodUserSlot::Bind(Bindings& b) {
    b("_textName", _textName);
    b("_textStage", _textStage);
    b("ImageProfile", ImageProfile);
    b("_buttonProfile", _buttonProfile);
    b("_buttonInfo", _buttonInfo);
}

// Switches the row's own node. Like the setters below it returns the row, which lets FillUserRow
// write one chain.
ViewCovenantofBloodUserSlot& ViewCovenantofBloodUserSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewCovenantofBloodUserSlot& ViewCovenantofBloodUserSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewCovenantofBloodUserSlot& ViewCovenantofBloodUserSlot::SetTextStage(const std::string& text) {
    _textStage->SetText(text);
    return *this;
}

ViewCovenantofBloodUserSlot& ViewCovenantofBloodUserSlot::SetImageProfile(const std::string& sprite) {
    ResourceManager::SetSprite(ImageProfile, ResourceType::ATLAS_PUBLIC, sprite);
    return *this;
}

// A reused row is filled again for another player, so the former player's action has to give way
// to the new one.
ViewCovenantofBloodUserSlot& ViewCovenantofBloodUserSlot::SetOnClickProfile(std::function<void()> action) {
    _buttonProfile->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewCovenantofBloodUserSlot& ViewCovenantofBloodUserSlot::SetOnClickInfo(std::function<void()> action) {
    _buttonInfo->ReplaceOnClick(this, std::move(action));
    return *this;
}

REGISTER_COMPONENT(UIRankingCovenantofBloodRankingSlot);

void UIRankingCovenantofBloodRankingSlot::Bind(Bindings& b) {
    b("crownObj", crownObj);
    b("gradeImage", gradeImage);
    b("_textRank", _textRank);
    b("_textName", _textName);
    b("_textStage", _textStage);
    b("rankObj", rankObj);
    b("moreObj", moreObj);
    b("_buttonDetail", _buttonDetail);
    b("_buttonProfile", _buttonProfile);
    b("_imageProfile", _imageProfile);
    b.Handler("OnClickShowMore", &UIRankingCovenantofBloodRankingSlot::OnClickShowMore);
}

// Fills the row as a place in the ranking. The same row may have been the show-more row before, so
// both halves are switched here and not just the one that is needed.
void UIRankingCovenantofBloodRankingSlot::SetUI(int ranking, const UserRankingData& data) {
    // An effect left from the row's former place would otherwise stay on a row that now shows
    // somebody else.
    RankingRows::DropRowFx(GetNode(), revealFx);
    GetNode().SetActive(true);
    rankObj->SetActive(true);
    moreObj->SetActive(false);
    // Kept for ShowFx, which runs later and is given no place of its own.
    Ranking = ranking;
    crownObj->SetActive(ranking == 1);
    _textRank->SetText(Localization::Dev(RANK_TEXT, ranking));
    _textName->SetText(data.UserName);
    _textStage->SetText(Localization::Dev(STAGE_TEXT, data.Value));
    RankingRows::TintBadge(*gradeImage, ranking);
    ResourceManager::SetSprite(_imageProfile, ResourceType::ATLAS_PUBLIC,
                               GuildMemberRows::PortraitOf(static_cast<int>(data.AppearanceType)));
}

// Turns the row into the one that loads the next page. The rank half is only hidden: its texts and
// Ranking keep their former values until the row is filled with a player again.
void UIRankingCovenantofBloodRankingSlot::SetUI(std::function<void()> callback, bool needMoreButton) {
    RankingRows::DropRowFx(GetNode(), revealFx);
    rankObj->SetActive(false);
    moreObj->SetActive(true);
    moreCallback = std::move(callback);
    // Without a further page the whole row goes dark, so a list that still counts it shows nothing
    // in its place.
    GetNode().SetActive(needMoreButton);
}

// Works from the Ranking stored by the last fill with a player, so that fill has to come first.
// The effect is held in revealFx, where the next SetUI finds it to drop it.
void UIRankingCovenantofBloodRankingSlot::ShowFx() {
    RankingRows::PlaceRowFx(GetNode(), Ranking, revealFx);
}

// Reached by its name through Bind. A click does nothing while the gate holds it back, or on a row
// that was never given a callback.
void UIRankingCovenantofBloodRankingSlot::OnClickShowMore() {
    if (RankingRows::PassesShowMoreGate() && moreCallback) {
        moreCallback();
    }
}

UIRankingCovenantofBloodRankingSlot& UIRankingCovenantofBloodRankingSlot::SetOnClickDetail(
    std::function<void()> action) {
    _buttonDetail->ReplaceOnClick(this, std::move(action));
    return *this;
}

UIRankingCovenantofBloodRankingSlot& UIRankingCovenantofBloodRankingSlot::SetOnClickProfile(
    std::function<void()> action) {
    _buttonProfile->ReplaceOnClick(this, std::move(action));
    return *this;
}

REGISTER_COMPONENT(UICovenantofBloodListPopup);

void UICovenantofBloodListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_TabBtnList", _TabBtnList);
    b("_goSearchWrap", _goSearchWrap);
    b("_etcReuseScrollView", _etcReuseScrollView);
    b("_enemyReuseScrollView", _enemyReuseScrollView);
    b("_goEtcEmptyGuide", _goEtcEmptyGuide);
    b("_goEnemyEmptyGuide", _goEnemyEmptyGuide);
    b("_buttonRefresh", _buttonRefresh);
    b("_goRefreshBlock", _goRefreshBlock);
    b("_textRefreshRemainTime", _textRefreshRemainTime);
    b("_buttonUserCheck", _buttonUserCheck);
    b("_goCheck", _goCheck);
    b("_goRankingWrap", _goRankingWrap);
    b("RakingListView", RakingListView);
    b("EmptyText", EmptyText);
    b("_buttonClose", _buttonClose);
    b.Handler("OnTabBtnClick", &UICovenantofBloodListPopup::OnTabBtnClick);
}

// The ranking list is set up once, since its callbacks read sortedDataList afresh at each Refresh.
// The two search lists are set up later, in SetUpList, when their counts are known.
void UICovenantofBloodListPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    RakingListView->Init<UIRankingCovenantofBloodRankingSlot>(
        this, &UICovenantofBloodListPopup::OnUpdateItem, &UICovenantofBloodListPopup::OnGetRankingItemCount);
}

// The search tab is chosen before the request goes out, so a popup last closed on the ranking does
// not show it while the answer is awaited.
void UICovenantofBloodListPopup::OnOpen() {
    Init();
    ShowSearchPage();
    (void)AsyncOpenSearch();
}

Task<> UICovenantofBloodListPopup::AsyncOpenSearch() {
    if (!co_await AsyncRefreshUI(true)) {
        CloseWithAbove();
    }
}

// Runs at each opening but acts only at the first, which keeps the buttons from being wired again.
void UICovenantofBloodListPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    // No real count is negative, so -1 makes the first SetUpList set up its list even when the
    // search found nobody.
    lastEtcCount = -1;
    lastEnemyCount = -1;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    _buttonRefresh->SetOnClick(this, &UICovenantofBloodListPopup::OnClickRefresh);
    _buttonUserCheck->SetOnClick(this, &UICovenantofBloodListPopup::OnClickUserCheck);
}

// The index comes from the tab button and must match TabType: 0 is the search, 1 the ranking.
void UICovenantofBloodListPopup::OnTabBtnClick(int index) {
    curTabType = static_cast<TabType>(index);
    UITabButton::Choose(_TabBtnList, index);
    switch (curTabType) {
        case TabType::Ranking:
            _goSearchWrap->SetActive(false);
            _goRankingWrap->SetActive(true);
            ShowRanking();
            break;
        case TabType::SEARCH:
            // Choosing the tab searches anew but leaves the refresh wait as it is. The result is
            // not needed here: after a refusal the page keeps its former lists.
            ShowSearchPage();
            (void)AsyncRefreshUI(true);
            break;
        default:
            DebugWrapper::Log(Format(UNKNOWN_TAB_FORMAT, index));
            break;
    }
}

// Only switches what is visible and sends no request, so a failed ranking can use it to return to
// the lists as they were.
void UICovenantofBloodListPopup::ShowSearchPage() {
    curTabType = TabType::SEARCH;
    UITabButton::Choose(_TabBtnList, static_cast<int>(TabType::SEARCH));
    _goSearchWrap->SetActive(true);
    _goRankingWrap->SetActive(false);
}

// Starts the ranking from its first page. Both the copy here and the list in RankingRules are
// emptied, or the new page would meet rows of an earlier visit.
void UICovenantofBloodListPopup::ShowRanking() {
    // An earlier visit may have reached the end of the ranking and lowered this.
    needMoreButton = true;
    sortedDataList.clear();
    StageRanking().ClearRankList(STAGE_BOARD);
    // Until CheckRanking has its answer the empty text stands in for the list.
    RakingListView->GetNode().SetActive(false);
    EmptyText->SetActive(true);
    (void)CheckRanking();
}

// With isRefresh false a list already held is drawn again without a request; an empty one is
// searched for all the same. The lock lives as long as the coroutine and so covers the wait for
// the server.
Task<bool> UICovenantofBloodListPopup::AsyncRefreshUI(bool isRefresh) {
    const InputLock lock(true);
    if (isRefresh || _profiles.empty()) {
        vantel::ResponseSearch answer =
            co_await vantel::RefusedWhenUnanswered(Covenants().AsyncSearchCovenantList(
                "", SEARCH_PAGE, SEARCH_COUNT, _isFreeCovenant ? SEARCH_ONLY_FREE : SEARCH_ALL));
        // Leaving before RefreshSearchUI keeps the countdown untouched too, which AsyncRefresh
        // relies on when it puts the old time back.
        if (!answer.IsSuccess()) {
            UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
            co_return false;
        }
        // A list missing from the answer leaves the former one standing; a list that is present
        // but empty replaces it and brings up the empty guide.
        if (answer.profiles) {
            _profiles = std::move(*answer.profiles);
        }
        if (answer.hostileProfiles) {
            _hostileProfiles = std::move(*answer.hostileProfiles);
        }
    }
    RefreshSearchUI();
    co_return true;
}

void UICovenantofBloodListPopup::RefreshSearchUI() {
    _goCheck->SetActive(_isFreeCovenant);
    // Read back from the stored value and not passed in, so the countdown is also right when the
    // popup opens during a wait begun earlier.
    _refreshTimeTicks = UserInfoManager::Instance().Reddots().GetCovenantofBloodSearchRefresh();
    RestartRoutine(countdownRoutine, CountdownRoutine());
    _goEtcEmptyGuide->SetActive(_profiles.empty());
    _goEnemyEmptyGuide->SetActive(_hostileProfiles.empty());
    SetUpList(*_etcReuseScrollView, OnGetEtcItemCount(), lastEtcCount, false);
    SetUpList(*_enemyReuseScrollView, OnGetEnemyItemCount(), lastEnemyCount, true);
    _etcReuseScrollView->Refresh(true);
    _enemyReuseScrollView->Refresh(true);
}

// Sets a list up again only when its length has changed. Five players after five skip this and are
// redrawn by the Refresh that follows; three after five set the list up anew.
void UICovenantofBloodListPopup::SetUpList(UIReuseScrollView& list, int count, int& lastCount, bool isEnemy) {
    if (lastCount >= 0 && count == lastCount) {
        return;
    }
    lastCount = count;
    if (isEnemy) {
        list.Init<ViewCovenantofBloodUserSlot>(this, &UICovenantofBloodListPopup::OnUpdateEnemyItem,
                                               &UICovenantofBloodListPopup::OnGetEnemyItemCount);
    } else {
        list.Init<ViewCovenantofBloodUserSlot>(this, &UICovenantofBloodListPopup::OnUpdateEtcItem,
                                               &UICovenantofBloodListPopup::OnGetEtcItemCount);
    }
}

int UICovenantofBloodListPopup::OnGetEtcItemCount() const {
    return static_cast<int>(_profiles.size());
}

int UICovenantofBloodListPopup::OnGetEnemyItemCount() const {
    return static_cast<int>(_hostileProfiles.size());
}

void UICovenantofBloodListPopup::OnUpdateEtcItem(int index, ViewCovenantofBloodUserSlot& row) {
    // The scroll view may ask for a row beyond the data; it is hidden, as it could still show a
    // former player.
    if (index < 0 || index >= OnGetEtcItemCount()) {
        row.SetActive(false);
        return;
    }
    FillUserRow(_profiles[index], row);
}

void UICovenantofBloodListPopup::OnUpdateEnemyItem(int index, ViewCovenantofBloodUserSlot& row) {
    if (index < 0 || index >= OnGetEnemyItemCount()) {
        row.SetActive(false);
        return;
    }
    FillUserRow(_hostileProfiles[index], row);
}

void UICovenantofBloodListPopup::FillUserRow(const vantel::CovenantUnitDto& profile,
                                             ViewCovenantofBloodUserSlot& row) {
    // Copied, because the next search replaces the vector that profile refers to while the row's
    // actions live on.
    const int id = profile.characterId;
    row.SetTextName(profile.nickname)
        .SetTextStage(Localization::Dev(STAGE_TEXT, profile.bestStage))
        .SetImageProfile(GuildMemberRows::PortraitOf(profile.appearanceType))
        .SetOnClickProfile([id] { GuildMemberRows::OpenProfile(id); })
        .SetOnClickInfo([id] { OpenDetail(id, true); })
        .SetActive(true);
}

// Takes up the wait before searching, because RefreshSearchUI reads the stored time once the
// answer is in. With refreshSeconds at 30, a click at second 100 stores 130, and clicks up to and
// including 130 are ignored.
void UICovenantofBloodListPopup::OnClickRefresh() {
    const int64_t now = TimeManager::ServerTimeTick();
    if (_refreshTimeTicks >= now) {
        return;
    }
    const int64_t wait = SharedData().covenantofBloodConstData->refreshSeconds * TimeSpan::TICKS_PER_SECOND;
    // Has to be read before the next line overwrites it; AsyncRefresh puts it back if the search
    // is refused.
    const int64_t previous = UserInfoManager::Instance().Reddots().GetCovenantofBloodSearchRefresh();
    ReddotRules::SetCovenantofBloodSearchRefresh(now + wait);
    (void)AsyncRefresh(previous);
}

Task<> UICovenantofBloodListPopup::AsyncRefresh(int64_t previousRefreshTicks) {
    if (!co_await AsyncRefreshUI(true)) {
        ReddotRules::SetCovenantofBloodSearchRefresh(previousRefreshTicks);
    }
}

// Changes only the flag and its mark. The lists follow at the next search, which sends the new
// filter.
void UICovenantofBloodListPopup::OnClickUserCheck() {
    _isFreeCovenant = !_isFreeCovenant;
    _goCheck->SetActive(_isFreeCovenant);
}

// Keeps the refresh button blocked until the stored time has passed. A time already past, or 0,
// lifts the block at the first step.
Routine UICovenantofBloodListPopup::CountdownRoutine() {
    while (true) {
        const int64_t left = _refreshTimeTicks - TimeManager::ServerTimeTick();
        // At exactly 0 the block still stands, in line with OnClickRefresh, which also refuses a
        // click at that tick.
        if (left < 0) {
            _goRefreshBlock->SetActive(false);
            co_return;
        }
        _goRefreshBlock->SetActive(true);
        // Whole seconds, rounded down: 2.9 seconds left reads 2, and the last second reads 0.
        _textRefreshRemainTime->SetText(ToString(left / TimeSpan::TICKS_PER_SECOND));
        co_await NextFrame();
    }
}

// Loads the first page together with the player's own place; an empty result means that the
// ranking cannot be shown.
Task<> UICovenantofBloodListPopup::CheckRanking() {
    // Both ends of the range count: with loadRankingCnt at 50 it asks for 0 to 49.
    const std::optional<int> place = co_await RankingRows::BoardAndPlaceHeard(
        this, StageRanking().LoadDataFromServer(STAGE_BOARD, 0, Paging().loadRankingCnt - 1),
        [] { return QXVantelManager::Instance().Of<RankingCalls>().GetMyRanking(STAGE_BOARD); });
    // The popup may have been closed during the wait, and then nothing on it is to be touched.
    if (!ActiveInHierarchy()) {
        co_return;
    }
    if (!place) {
        // The search shown before the tab was chosen comes back as it was.
        ShowSearchPage();
        co_return;
    }
    sortedDataList = StageRanking().GetRankingDataList();
    RakingListView->GetNode().SetActive(true);
    EmptyText->SetActive(false);
    RakingListView->Refresh(true);
    RestartRoutine(showRoutine, ShowRoutine());
}

int UICovenantofBloodListPopup::OnGetRankingItemCount() const {
    return RankingRows::CountWithShowMore(static_cast<int>(sortedDataList.size()),
                                          Paging().maxStageRankingCnt);
}

void UICovenantofBloodListPopup::OnUpdateItem(int index, UIRankingCovenantofBloodRankingSlot& row) {
    // The first index past the data is the show-more row: with 50 entries, indexes 0 to 49 are
    // players and 50 is that row.
    if (index >= static_cast<int>(sortedDataList.size())) {
        row.SetUI(Callback(this, [this] { (void)LoadMore(); }), needMoreButton);
        return;
    }
    const UserRankingData& data = sortedDataList[static_cast<size_t>(index)];
    row.SetUI(index + 1, data);
    const auto id = static_cast<int>(data.CharacterId);
    row.SetOnClickDetail([id] { OpenDetail(id, false); }).SetOnClickProfile([id] {
        GuildMemberRows::OpenProfile(id);
    });
}

// Appends the next page. A second click while one is under way is dropped, since it would ask for
// the same range again.
Task<> UICovenantofBloodListPopup::LoadMore() {
    if (isClickReload) {
        co_return;
    }
    const RaisedFlag reloading(isClickReload);
    const int shown = static_cast<int>(sortedDataList.size());
    const int last = shown + Paging().loadRankingCnt - 1;
    if (!co_await RankingRows::IsHeard(this, StageRanking().AppendRankList(STAGE_BOARD, shown, last))) {
        co_return;
    }
    sortedDataList = StageRanking().GetRankingDataList();
    // A page that came back short means the end. With 50 shown and pages of 50, last is 99: 80
    // entries afterwards hide the button, 100 keep it. A ranking of exactly 100 needs one more
    // request to find its end.
    if (last >= static_cast<int>(sortedDataList.size())) {
        needMoreButton = false;
    }
    RakingListView->Refresh(false);
}

// Plays the rows' effects one after another from the top. The smaller of the two counts leaves out
// the show-more row, which has no place to mark.
Routine UICovenantofBloodListPopup::ShowRoutine() {
    const int rows = std::min(RakingListView->GetTotalItemCount(), static_cast<int>(sortedDataList.size()));
    for (int each = 0; each < rows; ++each) {
        UIRankingCovenantofBloodRankingSlot* row =
            RakingListView->GetItem<UIRankingCovenantofBloodRankingSlot>(each);
        // An entry without a row on the screen is passed over but still takes its step, so 20
        // entries need about one second.
        if (row && row->ActiveInHierarchy()) {
            row->ShowFx();
        }
        co_await WaitSecondsRealtime(REVEAL_STEP_SECONDS);
    }
}

}  // namespace ember
