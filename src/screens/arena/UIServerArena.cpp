/*
 * Runs the tab of the server arena: it loads a ranking page and turns the current phase of the
 * season into visible groups, countdowns and an action for the enter button. Show, the page
 * buttons and the countdowns that run out all lead to AsyncRefreshPage, which hands its answers to
 * ShowRows and ShowPhase, or goes to ShowSeasonClosed when the ranking is refused. The times that
 * decide the phase are read from Player::Arena, not from those answers. Close can come in the
 * middle of a load, so _isClosed is checked again once the answers are in.
 */
#include "screens/arena/UIServerArena.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/models/arena/Arena.h"
#include "screens/arena/ArenaCountdowns.h"
#include "screens/arena/UIArenaRecordListPopup.h"
#include "screens/arena/UIServerArenaRankingSlot.h"
#include "screens/arena/UIServerArenaRewardInfoPopup.h"
#include "screens/arena/UIServerArenaSelectPopup.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "screens/widgets/CountGauge.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

constexpr TextId SEASON_CLOSED_TEXT{15492};
constexpr TextId SETTLING_TEXT{31813};
constexpr TextId SEASON_REMAIN_TEXT{13992};
constexpr TextId SEASON_OVER_TEXT{15033};
constexpr TextId DAILY_SETTLEMENT_TEXT{31818};
constexpr TextId NEXT_SEASON_TEXT{10495};
constexpr TextId REFUSED_TEXT{11375};
constexpr TextId HELP_TITLE{12168};
constexpr TextId HELP_TEXT{31823};
constexpr float FX_STEP_SECONDS = 0.05f;
constexpr int NO_RANK = -1;

using ArenaCountdowns::Clock;
using ArenaCountdowns::LeftUntil;

// The exact moment counts as passed, since zero time left already satisfies the test.
bool HasPassed(DateTime kstTime) {
    return LeftUntil(kstTime) <= TimeSpan::Zero();
}

}  // namespace

REGISTER_COMPONENT(UIServerArena);

void UIServerArena::Bind(Bindings& b) {
    b("_rankScrollView", _rankScrollView);
    b("_remainTime", _remainTime);
    b("_body", _body);
    b("myRankingSlot", myRankingSlot);
    b("_pageGroup", _pageGroup);
    b("_pageText", _pageText);
    b("_pagePrevBtn", _pagePrevBtn);
    b("_pageNextBtn", _pageNextBtn);
    b("_freeCntGroup", _freeCntGroup);
    b("_freeCntText", _freeCntText);
    b("_enterBtn", _enterBtn);
    b("_rewardInfoBtn", _rewardInfoBtn);
    b("_buttonRecord", _buttonRecord);
    b("_buttonHelp", _buttonHelp);
    b("_dailySettlementRemainTime", _dailySettlementRemainTime);
    b("_seasonWarp", _seasonWarp);
    b("_nextSeasonRemainTime", _nextSeasonRemainTime);
    b("_seasonClose", _seasonClose);
}

// _isClosed has to be cleared before the load, because AsyncRefreshPage shows the body only while
// it is false. LoadEnd() stays false until the load is over.
void UIServerArena::Show(std::function<void()> callback) {
    _loadEnd = false;
    _isClosed = false;
    Init();
    (void)LoadFirstPage(std::move(callback));
}

// The callback is taken by value, so it lives in the coroutine while the requests run. It is
// called after a refused load too, as AsyncRefreshPage returns normally in that case.
Task<> UIServerArena::LoadFirstPage(std::function<void()> callback) {
    co_await AsyncRefreshPage(0);
    if (callback) {
        callback();
    }
}

/// A closed view counts nothing down: a countdown ending under the other tab would load it over that tab.
void UIServerArena::Close() {
    _isClosed = true;
    _body->SetActive(false);
    StopCountdowns();
}

void UIServerArena::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    _pagePrevBtn->SetOnClick(this, [this] { ShowPage(nowPage - 1); });
    _pageNextBtn->SetOnClick(this, [this] { ShowPage(nowPage + 1); });
    _rewardInfoBtn->SetOnClick(this, &UIServerArena::OnClickReward);
    _buttonRecord->SetOnClick(this, &UIServerArena::OnClickRecord);
    _buttonHelp->SetOnClick(this, [] { UIHelpPopupManager::CreateHelpPopup(HELP_TITLE, HELP_TEXT); });
    _rankScrollView->Init<UIServerArenaRankingSlot>(this, &UIServerArena::OnUpdateRankItem,
                                                    &UIServerArena::OnGetItemCount);
}

void UIServerArena::OnClickReward() {
    if (!rankingData) {
        return;
    }
    // Ranks count from 0, so a refused ranking needs -1 to say that there is none; the rank left
    // in myRankingData by a failed answer is not used.
    const int rank = rankingData->IsSuccess() ? myRankingData.rank : NO_RANK;
    PushPanel<UIServerArenaRewardInfoPopup>()->SetUI(rank);
}

void UIServerArena::OnClickRecord() {
    if (UIManagedPanel::Get<UIArenaRecordListPopup>()) {
        PushPanel<UIArenaRecordListPopup>()->SetUI(true);
    }
}

// Previous on page 0 asks for -1 and ends here. There is no upper limit: a page past the end is
// requested, and ShowRows ignores its empty answer.
void UIServerArena::ShowPage(int page) {
    if (page < 0) {
        return;
    }
    (void)AsyncRefreshPage(page);
}

// The steps run in order: claim waiting rewards, ask for the day's tries, ask for the ranking
// rows, then draw. nowPage is not touched here but in ShowRows and ShowPhase, so a refused or
// empty page does not move the player. Both ways out set _loadEnd, so whoever polls LoadEnd() is
// not left waiting after a refusal.
Task<> UIServerArena::AsyncRefreshPage(int page) {
    co_await Player::Arena::AsyncServerArenaRewardReceive();
    // Input is held through both requests, so the player can't ask for another page between them.
    // The optional lets the lock go before drawing starts; on the early return its destructor
    // releases it.
    std::optional<InputLock> lock(std::in_place, true);
    const vantel::ResponseGetServerArenaRecommend recommend =
        co_await Player::Arena::AsyncGetServerArenaRecommend();
    if (!recommend.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        // A page in view stays as it was; one that comes into view shows its rows without the day's tries.
        if (_body->ActiveSelf()) {
            _loadEnd = true;
            co_return;
        }
    }
    // Both ends of the range are zero-based places and the last is included: page 2 asks for 20 to
    // 29, which is ten rows.
    const vantel::ResponseGetServerArenaRanking ranking = co_await Player::Arena::AsyncGetServerArenaRanking(
        page * PAGE_SIZE, page * PAGE_SIZE + PAGE_SIZE - 1);
    // Refused answers are kept as well, because OnClickReward reads the success flag from here.
    rankingData = ranking;
    lock.reset();
    _settlementTimeCor.StopAndClear();
    _body->SetActive(!_isClosed);
    _seasonClose->SetActive(false);
    myRankingSlot->GetNode().SetActive(false);
    myRankingData = ranking.myRanking;
    if (!ranking.IsSuccess()) {
        ShowSeasonClosed();
    } else {
        // ShowRows comes first, since between seasons ShowPhase hides the list that ShowRows has
        // just shown and sets nowPage back to 0. The page number is written last so that it
        // follows both changes.
        ShowRows(ranking, page);
        ShowPhase(recommend);
        _pageText->SetText(std::to_string(nowPage + 1));
    }
    // A load that the player left by choosing the other tab starts nothing under it.
    if (_isClosed) {
        StopCountdowns();
    }
    _loadEnd = true;
}

// Reached on a ranking answer without success. Every group that ShowPhase may have left visible is
// hidden, and the enter button keeps working but just gives the notice.
void UIServerArena::ShowSeasonClosed() {
    _seasonWarp->SetActive(false);
    _dailySettlementRemainTime->GetNode().SetActive(false);
    _pageGroup->SetActive(false);
    _remainTime->GetNode().SetActive(false);
    _freeCntGroup->SetActive(false);
    _seasonClose->SetActive(true);
    BindEnter([] { UINoticeManager::ShowDefaultNotice(SEASON_CLOSED_TEXT); });
}

void UIServerArena::ShowRows(const vantel::ResponseGetServerArenaRanking& ranking, int page) {
    myRankingSlot->GetNode().SetActive(true);
    myRankingSlot->SetUI(ranking.myRanking);
    // An empty page leaves the list and nowPage as they were. With page 4 the last one filled,
    // pressing next asks for 5, gets no rows, and the following press asks for 5 again instead of
    // 6.
    if (ranking.ranking.empty()) {
        return;
    }
    nowPage = page;
    rankingDataList = ranking.ranking;
    _rankScrollView->GetNode().SetActive(true);
    _rankScrollView->Refresh(true);
}

/// Between seasons, during the day's settlement, or in season: the first that holds now.
void UIServerArena::ShowPhase(const vantel::ResponseGetServerArenaRecommend& recommend) {
    RestartRoutine(showRoutine, ShowRoutine());
    // The phases use different routine slots for the same text: _remainTime is driven by _timeCor
    // in season and by _nextSeasonTimeCor between seasons. Without stopping them all, the
    // countdown of the phase before would go on writing over the new one.
    StopCountdowns();
    _seasonWarp->SetActive(false);
    _dailySettlementRemainTime->GetNode().SetActive(false);
    _pageGroup->SetActive(false);
    _remainTime->GetNode().SetActive(true);
    const std::string seasonOver = Localization::Dev(SEASON_OVER_TEXT);
    // The season is tested before the day, so once its settlement has begun the daily state no
    // longer matters.
    if (HasPassed(Player::Arena::SeasonSettlementStartTime())) {
        // The reload at the start of the next season asks for nowPage, so it begins on the first
        // page.
        nowPage = 0;
        _seasonWarp->SetActive(true);
        _rankScrollView->GetNode().SetActive(false);
        _freeCntGroup->SetActive(false);
        RestartRoutine(_nextSeasonTimeCor,
                       CountDownThenReload(_remainTime, Player::Arena::NextSeasonStartTime(),
                                           NEXT_SEASON_TEXT, seasonOver));
        // This second countdown to the same moment just updates its own text; the reload belongs
        // to the one above, so the page is loaded once.
        RestartRoutine(_nextSeasonHeadingCor,
                       ArenaCountdowns::CountDownTime(_nextSeasonRemainTime,
                                                      LeftUntil(Player::Arena::NextSeasonStartTime()),
                                                      seasonOver, Clock::Scaled));
        BindEnter([] { UINoticeManager::ShowDefaultNotice(SETTLING_TEXT); });
        return;
    }
    _pageGroup->SetActive(true);
    RestartRoutine(_timeCor,
                   ArenaCountdowns::CountDown(_remainTime, LeftUntil(Player::Arena::SeasonEndTime()),
                                              SEASON_REMAIN_TEXT, seasonOver, Clock::Scaled));
    // During the daily settlement the season countdown and the page buttons stay, while the tries
    // are hidden and entering gives a notice. ReloadAt waits without showing a countdown of its
    // own.
    if (HasPassed(Player::Arena::DailySettlementStartTime())) {
        _freeCntGroup->SetActive(false);
        RestartRoutine(_settlementTimeCor, ReloadAt(Player::Arena::DailyEndTime()));
        BindEnter([] { UINoticeManager::ShowDefaultNotice(SETTLING_TEXT); });
        return;
    }
    _dailySettlementRemainTime->GetNode().SetActive(true);
    ShowFreeTries(recommend);
    RestartRoutine(_settlementTimeCor,
                   CountDownThenReload(_dailySettlementRemainTime, Player::Arena::DailySettlementStartTime(),
                                       DAILY_SETTLEMENT_TEXT, ""));
    BindEnter([this] { OpenOpponents(); });
}

void UIServerArena::ShowFreeTries(const vantel::ResponseGetServerArenaRecommend& recommend) {
    const bool isKnown = recommend.IsSuccess();
    _freeCntGroup->SetActive(isKnown);
    if (isKnown) {
        // The answer counts tries used, but the text shows those left: with a limit of 5 and 2
        // used, the pair is 3 and 5.
        _freeCntText->SetText(CountGauge::Pair(recommend.dailyFreeTryCountLimit - recommend.dailyFreeTryCount,
                                               recommend.dailyFreeTryCountLimit));
    }
}

void UIServerArena::StopCountdowns() {
    _timeCor.StopAndClear();
    _settlementTimeCor.StopAndClear();
    _nextSeasonTimeCor.StopAndClear();
    _nextSeasonHeadingCor.StopAndClear();
}

void UIServerArena::BindEnter(std::function<void()> action) {
    // Each load binds the button again, so the action of the earlier phase is removed first; a
    // single click must not both open the opponents and give a notice.
    _enterBtn->clicked.Clear();
    _enterBtn->SetOnClick(this, std::move(action));
}

void UIServerArena::OpenOpponents() {
    PushPanel<UIServerArenaSelectPopup>()->SetUI(myRankingData);
}

int UIServerArena::OnGetItemCount() const {
    return static_cast<int>(rankingDataList.size());
}

void UIServerArena::OnUpdateRankItem(int index, UIServerArenaRankingSlot& slot) {
    if (index < 0 || index >= OnGetItemCount()) {
        slot.GetNode().SetActive(false);
        return;
    }
    // The row is copied, and the click handler keeps a copy of its own, because the next load
    // replaces rankingDataList and would leave a reference dangling.
    const vantel::ServerArenaProfileDto row = rankingDataList[index];
    slot.SetUI(row);
    slot.Profile().SetOnClickProfile([row] {
        if (UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()) {
            UIEnemyCharacterInfoPopup::OpenUserInfo(row.characterId, row.languageDivisionServerId, row.isBot);
        }
    });
}

/// The end of the day or of the pause between seasons changes the phase: the page is loaded again to show it.
/// A time that had already passed when the page loaded asks nothing more, or a stale answer would repeat.
Routine UIServerArena::CountDownThenReload(Ref<Text> text, DateTime target, TextId running,
                                           std::string finalText) {
    // Measured before the wait, as afterwards the time has run out in either case and would not
    // tell whether it had still been ahead at the start.
    const TimeSpan left = LeftUntil(target);
    co_await ArenaCountdowns::CountDown(text, left, running, std::move(finalText), Clock::Scaled);
    if (left > TimeSpan::Zero()) {
        ShowPage(nowPage);
    }
}

/// The day's settlement ends with the day: the page is loaded again to show the new one.
Routine UIServerArena::ReloadAt(DateTime end) {
    // Without this return, an end time that stays in the past would send ReloadAt, ShowPage and
    // ShowPhase round in a circle of requests.
    if (HasPassed(end)) {
        co_return;
    }
    co_await ArenaCountdowns::WaitUntil(end, Clock::Scaled);
    ShowPage(nowPage);
}

// Plays the row effects one after another, 0.05 seconds apart, for at most ten rows or as many as
// the list holds; the tenth starts after about 0.45 seconds. An index without a row still takes
// its step, so the rhythm stays even.
Routine UIServerArena::ShowRoutine() {
    const int pooled = _rankScrollView->GetTotalItemCount();
    for (int i = 0; i < PAGE_SIZE && i < pooled; ++i) {
        if (UIServerArenaRankingSlot* row = _rankScrollView->GetItem<UIServerArenaRankingSlot>(i)) {
            row->ShowFx();
        }
        co_await WaitSecondsRealtime(FX_STEP_SECONDS);
    }
}

}  // namespace ember
