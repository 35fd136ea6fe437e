/*
 * Drives the arena panel and its two tabs, the server arena's view and the world arena's own body.
 * An opening asks for the status, refreshes the widgets, pushes the panel and only then selects
 * the tab; the season timer and the new day take the same path without the push. Most methods read
 * the cached status rather than take it as a parameter, so they must run after the request that
 * they depend on. The flag _isCalculate and the timer's token keep the season's refreshes from
 * repeating, and _openingTab tells a load which tab it serves before that tab is on show.
 */
#include "screens/arena/UIArenaPanel.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/arena/Arena.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/shop/Shop.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/arena/ArenaRewardSlots.h"
#include "screens/arena/UIArenaRankingSlot.h"
#include "screens/arena/UIArenaRecordListPopup.h"
#include "screens/arena/UIArenaRewardInfoPopup.h"
#include "screens/arena/UIServerArena.h"
#include "screens/items/UIItemSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/ranking_events/RankingRows.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/CountGauge.h"
#include "session/QXVantelManager.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/tasks/CtsHelper.h"

namespace ember {
namespace {

constexpr TextId NO_STATUS_TEXT{11808};
constexpr TextId JOIN_TEXT{13990};
constexpr TextId JOIN_REQUESTED_TEXT{13991};
constexpr TextId SEASON_REMAIN_TEXT{13992};
constexpr TextId NO_TRIES_TEXT{13993};
constexpr TextId NO_OPPONENT_TEXT{13994};
constexpr TextId PAID_TRY_TEXT{14044};
constexpr TextId FOUGHT_TODAY_TEXT{14045};
constexpr TextId NEXT_SEASON_TEXT{10495};
constexpr TextId WORLD_ARENA_TITLE{31807};
constexpr TextId SERVER_ARENA_TITLE{11784};
constexpr TextId HELP_TITLE{12168};
constexpr TextId HELP_TEXT{31824};
constexpr TextId SHOP_TITLE{13808};
constexpr TextId SETTLING_TEXT{940102};
constexpr int RED_GEM = 102;
// Goes to the challenge in the place of the paying item's id, with a price of 0.
constexpr int FREE_TRY_KEY = -1;
/// The arena's own news and the server arena's, which both fly to the arena button.
constexpr ContentsOpenType ARENA_NEWS[] = {ContentsOpenType::ARENA, ContentsOpenType::SERVER_ARENA};
constexpr int SERVER_ARENA_TAB = 0;
constexpr int WORLD_ARENA_TAB = 1;
constexpr double TICK_SECONDS = 1;
constexpr float FX_STEP_SECONDS = 0.05f;
constexpr const char* NO_TIME = "--";
constexpr const char* PRICE_FORMAT = "{0:N0}";

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const Player::Arena::StatusCache& Status() {
    return *Player::Arena::LastStatusCache;
}

bool IsUnlocked(ContentsLockType type, bool showNotice) {
    return User().Contents().CheckContentsActivate(type, showNotice);
}

bool HasTries() {
    return Status().LeftFreeTryCount() >= 1 || Status().LeftRedGemTryCount() > 0;
}

}  // namespace

REGISTER_COMPONENT(UIArenaPanel);

void UIArenaPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_buttonClose", _buttonClose);
    b("_buttonRecord", _buttonRecord);
    b("_buttonHelp", _buttonHelp);
    b("_buttonStore", _buttonStore);
    b("_buttonReward", _buttonReward);
    b("_rankingReuseScrollView", _rankingReuseScrollView);
    b("myArenaRankingSlot", myArenaRankingSlot);
    b("_textTier", _textTier);
    b("_imageTier", _imageTier);
    b("_textSeasonRemainTime", _textSeasonRemainTime);
    b("_goSeasonRemainTime", _goSeasonRemainTime);
    b("_goSeasonStateText", _goSeasonStateText);
    b("_textEmpty", _textEmpty);
    b("_goHoliDayWrap", _goHoliDayWrap);
    b("_textHoliDayRemainTime", _textHoliDayRemainTime);
    b("_uiButtonApplication", _uiButtonApplication);
    b("_buttonApplication", _buttonApplication);
    b("_goHoliDayDescText", _goHoliDayDescText);
    b("_goFreeText", _goFreeText);
    b("_goCostImage", _goCostImage);
    b("_imageCost", _imageCost);
    b("_textCost", _textCost);
    b("_buttonRandomTry", _buttonRandomTry);
    b("_uiButtonRandomTry", _uiButtonRandomTry);
    b("_uiItemSlots", _uiItemSlots);
    b("_goChallengeReward", _goChallengeReward);
    b("_goRanking", _goRanking);
    b("_uITabButtons", _uITabButtons);
    b("_uITabLock", _uITabLock);
    b("_body", _body);
    b("_loadingImg", _loadingImg);
    b("_worldArenaRedDot", _worldArenaRedDot);
    b("_serverArena", _serverArena);
    b.Handler("OnTabBtnClick", &UIArenaPanel::OnTabBtnClick);
}

void UIArenaPanel::OnOpen() {
    _loadEnd = false;
}

void UIArenaPanel::OnClose() {
    HideTopBar();
    // The pending refresh of InvokeUpdateViewRoutine carries the same token as the timer, so
    // closing the panel drops both.
    CtsHelper::CancelAndDispose(std::move(_timerCts));
    _timerCts.reset();
}

void UIArenaPanel::OnMinimize() {
    HideTopBar();
}

void UIArenaPanel::OnMaximize() {}

void UIArenaPanel::HideTopBar() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UIArenaPanel::Open(TabType pTab, bool isOpen) {
    _isCalculate = false;
    Init();
    ShowWorldArenaRedDot();
    // Both views are put away until SelectTab shows one of them. The load runs on after Open has
    // returned, so a caller can't take the tab as shown yet.
    _body->SetActive(false);
    _serverArena->Close();
    (void)OpenOnTab(pTab, isOpen);
}

Task<> UIArenaPanel::OpenOnTab(TabType pTab, bool isOpen) {
    // A local of the coroutine, so it lives through the awaits and goes at whichever co_return
    // ends the load.
    const InputLock lock(true);
    // Must be set before TryOpen: the settlement test inside it asks which tab the load is for,
    // while nowTab may still hold the tab of an earlier visit. It is cleared after the await so
    // that later refreshes go by the tab on show.
    _openingTab = pTab;
    co_await TryOpen(isOpen);
    _openingTab.reset();
    // Without a panel to show (no status, or the world arena's settlement) no tab is seen: its top bar, its
    // red dot and the server arena's load wait for an opening that shows it.
    if (UIPanelStackManager::Instance().Contains(*this)) {
        SelectTab(pTab);
    }
}

/// Once a server day, until the world arena's tab is seen; never through its settlement, when the tab only
/// tells that it is settling.
void UIArenaPanel::ShowWorldArenaRedDot() {
    // Calendar dates are compared, not a span of 24 hours: a visit at 23:59 no longer counts two
    // minutes later, at 00:01.
    const bool isOn =
        User().Flags().GetWorldArenaVisitTime().Date() != TimeManager::ServerTimeKstNow().Date() &&
        IsUnlocked(ContentsLockType::ARENA, false) && !Status().IsCalculate();
    for (const Ref<Node>& dot : _worldArenaRedDot) {
        dot->SetActive(isOn);
    }
}

Task<> UIArenaPanel::TryOpen(bool isOpen) {
    const InputLock lock(true);
    const vantel::ResponseGetArenaStatus status = co_await Player::Arena::AsyncGetArenaStatus();
    if (!status.IsSuccess()) {
        // A fresh opening stays shut, and a window in view keeps what it shows.
        RankingRows::SayRefused();
        co_return;
    }
    // A season that ends under the open window brings the settlement in once; one already over asks nothing.
    _isCalculate = Status().LeftTimeUntilCalculate() < TimeSpan::Zero();
    if (!Status().CanOpenUi()) {
        UINoticeManager::ShowDefaultNotice(NO_STATUS_TEXT);
        co_return;
    }
    // Awaited before the push, so a fresh opening comes into view with its ranking already asked
    // for and its widgets set.
    co_await AsyncRefreshUI();
    // During the world arena's settlement its tab has nothing to show: the notice stands in for the panel.
    if (IsWorldArenaSettling()) {
        co_return;
    }
    // The timer and the new day come with false: they refresh the panel where it stands, and
    // neither push it a second time nor clear the news.
    if (isOpen) {
        PushPanel(*this);
        for (const ContentsOpenType news : ARENA_NEWS) {
            ContentsOpen::SetContentsRedDotState(static_cast<int>(news), false);
        }
    }
    // Row effects left from an earlier load are stopped in either case, but new ones start only
    // where the node is active in the scene.
    showRoutine.StopAndClear();
    if (GetNode().ActiveInHierarchy()) {
        RestartRoutine(showRoutine, ShowRoutine());
    }
    // Comes last, so the panel is filled before the claim is sent. OpenOnTab awaits it too, which
    // means that the tab is selected only after the claim has come back.
    if (Status().CanReceiveReward()) {
        co_await Player::Arena::AsyncArenaRewardReceive();
    }
}

Task<> UIArenaPanel::AsyncRefreshUI() {
    const InputLock lock(true);
    _goHoliDayWrap->SetActive(false);
    ShowTier();
    const bool isMember = Status().IsJoinSeason();
    _goSeasonRemainTime->SetActive(isMember);
    _buttonRandomTry->GetNode().SetActive(isMember);
    _goChallengeReward->SetActive(isMember);
    _goRanking->SetActive(isMember);
    _textEmpty->SetActive(false);
    // Resets the player's own row first, because the ranking fills it only when the answer holds
    // an own rank.
    myArenaRankingSlot->SetDefaultUI();
    if (isMember) {
        SetChallengeReward();
        co_await AsyncRefreshRankItemSlots();
    } else {
        ShowHoliday();
    }
    ShowTries();
    // Started after the ranking's await. The timer writes its first texts from the status as it is
    // then, and each refresh replaces the timer before it.
    StartTimer();
    if (IsWorldArenaSettling()) {
        ShowSettlementNotice();
    }
}

// Draws again from the cached status and sends no request, so it suits changes that the cache
// already holds. The ranking list is left as it is.
void UIArenaPanel::Redraw() {
    if (!Status().CanOpenUi()) {
        return;
    }
    ShowTier();
    ShowTries();
    ShowTabLocks();
    // The world arena on show is itself a visit, also of the day that has just begun.
    if (nowTab == TabType::WorldArena && _body->ActiveInHierarchy()) {
        VisitWorldArena();
    } else {
        ShowWorldArenaRedDot();
    }
    if (!Status().IsJoinSeason()) {
        ShowHoliday();
    }
}

void UIArenaPanel::ShowTier() {
    const bool isMatching = Status().IsSeasonMatching();
    _textTier->GetNode().SetActive(!isMatching);
    _imageTier->GetNode().SetActive(!isMatching);
    _goSeasonStateText->SetActive(isMatching);
    if (const vantel::ArenaTierData* tier = ArenaRewardSlots::TierAt(Status().Tier()); tier && !isMatching) {
        _textTier->SetText(ArenaRewardSlots::TierName(*tier));
        ArenaRewardSlots::ShowTierBadge(*tier, *_imageTier);
    }
}

// The join button is there for expelled players alone. Once they have asked to join, it stays with
// its other label and its click state turned off, while the description goes.
void UIArenaPanel::ShowHoliday() {
    _goHoliDayWrap->SetActive(true);
    const bool isRequested = Status().IsRequestJoin();
    const bool isExpelled = Status().IsExpelled();
    _uiButtonApplication->SetBtnText(isRequested ? JOIN_REQUESTED_TEXT : JOIN_TEXT);
    _uiButtonApplication->DoClick(!isRequested);
    _buttonApplication->GetNode().SetActive(isExpelled);
    _goHoliDayDescText->SetActive(isExpelled && !isRequested);
}

// Free tries come before paid ones. With 2 free tries left the text pairs 2 with the daily count;
// with none free and 3 paid it shows the gem and the next price; with neither, the cost text is
// hidden and the button's click state is off.
void UIArenaPanel::ShowTries() {
    const int free = Status().LeftFreeTryCount();
    const int paid = Status().LeftRedGemTryCount();
    _goFreeText->SetActive(free >= 1);
    _goCostImage->SetActive(free < 1 && paid > 0);
    _textCost->GetNode().SetActive(free >= 1 || paid > 0);
    _uiButtonRandomTry->DoClick(HasTries());
    if (free >= 1) {
        _textCost->SetText(CountGauge::Pair(free, SharedData().arenaConstData->dailyFreeTryCount));
    } else if (paid > 0) {
        CommonUI::SetCostImage(_imageCost, RED_GEM);
        _textCost->SetText(Format(PRICE_FORMAT, NextTryPrice(paid)));
    }
}

// The price rises with the tries already bought, which are the list's length less those left. For
// prices 50, 100 and 200, 3 left gives index 0 and 50, and 1 left gives index 2 and 200. More
// tries left than prices falls back to the first price, and 0 left gives the last.
int UIArenaPanel::NextTryPrice(int leftRedGemTryCount) {
    const std::vector<int>& prices = SharedData().arenaConstData->dailyRedGemTryCosts;
    // Needed before the clamp, whose upper bound would otherwise be -1, below its lower bound,
    // which std::clamp does not allow.
    if (prices.empty()) {
        return 0;
    }
    const int count = static_cast<int>(prices.size());
    return prices[std::clamp(count - leftRedGemTryCount, 0, count - 1)];
}

void UIArenaPanel::StartTimer() {
    // Cancelling first keeps a single timer loop alive however often the panel refreshes. The new
    // source is linked to the panel's own token, so that one ends the loop too.
    CtsHelper::CancelAndDispose(std::move(_timerCts));
    _timerCts = CancellationSource::Linked({_token});
    (void)ArenaTimer(_timerCts->Token());
}

/// The settlement has no screen of its own. The arena panel closes, with what was opened over it.
void UIArenaPanel::ShowSettlementNotice() {
    UINoticeManager::ShowDefaultNotice(SETTLING_TEXT);
    CloseWithAbove();
}

/// The world arena's settlement keeps away every tab but the server arena's.
bool UIArenaPanel::IsWorldArenaSettling() const {
    // An empty optional is unequal to any value, so a load with no tab opening or on show also
    // counts as settling here.
    return Status().IsCalculate() && TabOfLoad() != TabType::ServerArena;
}

/// The tab that a load is for: the one an opening asks for, else the one on show, none while nothing is
/// shown.
std::optional<UIArenaPanel::TabType> UIArenaPanel::TabOfLoad() const {
    // The opening's tab goes first because nowTab still names the old tab when the panel is opened
    // again on the other one.
    if (_openingTab) {
        return _openingTab;
    }
    if (UIPanelStackManager::Instance().Contains(*this)) {
        return nowTab;
    }
    return std::nullopt;
}

Task<> UIArenaPanel::AsyncRefreshRankItemSlots() {
    const std::optional<vantel::ResponseGetArenaRank> heard =
        co_await RankingRows::Heard(this, Player::Arena::AsyncGetArenaRank(0, -1));
    // Without an answer the method leaves the former list, own row and random opponent untouched.
    if (!heard) {
        co_return;
    }
    const vantel::ResponseGetArenaRank& answer = *heard;
    sortedDataList = answer.ranking;
    const int count = OnGetItemCount();
    // The scroll view is set up anew only the first time, marked by a negative count, or when the
    // number of rows changes. Going from 50 rows to 50 just refreshes them; going from 50 to 49
    // runs Init again.
    if (_lastRankCount < 0 || count != _lastRankCount) {
        _rankingReuseScrollView->Init<UIArenaRankingSlot>(this, &UIArenaPanel::OnUpdateRankItem,
                                                          &UIArenaPanel::OnGetItemCount);
        _lastRankCount = count;
    }
    _rankingReuseScrollView->Refresh(true);
    _textEmpty->SetActive(sortedDataList.empty());
    // An id of 0 means that the answer has no own rank, and the row then keeps the default look
    // given by AsyncRefreshUI.
    if (answer.myRanking.characterId != 0) {
        myArenaRankingSlot->SetUI(answer.myRanking);
    }
    std::vector<const vantel::ArenaRankingData*> candidates;
    const int self = QXVantelManager::Instance().CharacterId();
    for (const vantel::ArenaRankingData& row : sortedDataList) {
        if (!row.isTodayMatched && row.characterId != self) {
            candidates.push_back(&row);
        }
    }
    randomOpponent.reset();
    if (!candidates.empty()) {
        // The candidates are pointers into sortedDataList, which the next answer replaces. The
        // chosen row is therefore copied out, and the pointers end with this call.
        randomOpponent = *candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    }
    BindRandomTry();
}

void UIArenaPanel::BindRandomTry() {
    // The opponent is read at the tap, not captured, so the button follows the latest draw. An
    // empty one means that each listed row was fought today or is the player's own.
    _buttonRandomTry->SetOnClick(this, [this] {
        if (randomOpponent) {
            OnClickArenaChallenge(*randomOpponent);
        } else {
            UINoticeManager::ShowDefaultNotice(NO_OPPONENT_TEXT);
        }
    });
}

int UIArenaPanel::OnGetItemCount() const {
    return static_cast<int>(sortedDataList.size());
}

void UIArenaPanel::OnUpdateRankItem(int index, UIArenaRankingSlot& row) {
    if (index < 0 || index >= OnGetItemCount()) {
        row.SetActive(false);
        return;
    }
    // A copy on purpose: the callbacks outlive this call, and a reference into the list would
    // dangle once a new ranking replaces it.
    const vantel::ArenaRankingData data = sortedDataList[index];
    row.SetUI(data);
    row.OnClickTry([this, data] { OnClickArenaChallenge(data); });
    row.OnClickProfile([this, data] {
        if (UIEnemyCharacterInfoPopup* sheet = Sheet()) {
            sheet->OnClickUserInfo(data.characterId, data.languageDivisionServerId, data.isBot);
        }
    });
}

// The row and the random button both come through here. The order matters: an opponent already
// fought costs nothing, a missing sheet ends the tap, and gems are asked for only when no free try
// is left.
void UIArenaPanel::OnClickArenaChallenge(const vantel::ArenaRankingData& data) {
    if (data.isTodayMatched) {
        UINoticeManager::ShowDefaultNotice(FOUGHT_TODAY_TEXT);
        return;
    }
    UIEnemyCharacterInfoPopup* sheet = Sheet();
    if (!sheet) {
        return;
    }
    if (Status().LeftFreeTryCount() > 0) {
        (void)sheet->OnClickArenaChallenge(data.characterId, FREE_TRY_KEY, 0, data.isBot);
    } else if (Status().LeftRedGemTryCount() > 0) {
        ConfirmPaidTry(data);
    } else {
        UINoticeManager::ShowDefaultNotice(NO_TRIES_TEXT);
    }
}

void UIArenaPanel::ConfirmPaidTry(const vantel::ArenaRankingData& data) {
    if (!TableManager::ItemInfoTable().TryGetValue(RED_GEM)) {
        return;
    }
    const int paidLeft = Status().LeftRedGemTryCount();
    const int price = NextTryPrice(paidLeft);
    const std::string gem =
        CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, CommonUI::GetItemName(RED_GEM));
    const std::string message = Localization::Dev(PAID_TRY_TEXT, gem, price);
    // The try count and the price are captured as the question showed them, so the player pays the
    // price that was agreed to. If the count has moved, going back through OnClickArenaChallenge
    // uses a free try or puts a new question with the current price.
    UIConfirmPopupManager::CreateConfirmPopup(
        message, BtnType::TWO_BTN, {.onLeftClick = [this, data, paidLeft, price] {
            // The question may outlive the tries it was asked for (the day's turn gives the free ones back):
            // the challenge then goes by the tries as they are now.
            if (Status().LeftFreeTryCount() > 0 || Status().LeftRedGemTryCount() != paidLeft) {
                OnClickArenaChallenge(data);
                return;
            }
            // Checked at the answer rather than when the question is put, since the gems may have
            // been spent in between.
            if (!User().Items().CheckItemEnough(RED_GEM, Decimal(price))) {
                CommonUI::ShowLackOfResourceNotice(RED_GEM, false);
                return;
            }
            if (UIEnemyCharacterInfoPopup* sheet = Sheet()) {
                (void)sheet->OnClickArenaChallenge(data.characterId, RED_GEM, price, data.isBot);
            }
        }});
}

void UIArenaPanel::SetChallengeReward() {
    ArenaRewardSlots::ShowMailBundle(_uiItemSlots, SharedData().arenaConstData->challengeRewardMailBundleId);
}

// Counts down once a second and ends itself at either turn of the season, handing over to a
// delayed refresh that starts the next timer. Of the two turns, the settlement's is looked at
// first.
Task<> UIArenaPanel::ArenaTimer(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // The flag lets this turn through once. The timer started by the refresh finds it set,
        // passes by and goes on counting towards the next season's start, although the
        // settlement's time stays in the past.
        if (Status().LeftTimeUntilCalculate() < TimeSpan::Zero() && !_isCalculate) {
            _isCalculate = true;
            _textSeasonRemainTime->SetText(NO_TIME);
            (void)InvokeUpdateViewRoutine(token, true);
            co_return;
        }
        if (Status().LeftTimeUntilNextSeasonStartTime() < TimeSpan::Zero()) {
            _isCalculate = false;
            _textHoliDayRemainTime->SetText(NO_TIME);
            (void)InvokeUpdateViewRoutine(token, false);
            co_return;
        }
        // Both countdowns are written at each tick, whichever of them AsyncRefreshUI has left
        // visible.
        _textSeasonRemainTime->SetText(Localization::Dev(
            SEASON_REMAIN_TEXT, CommonUI::GetRemainTimeText(Status().LeftTimeUntilSeasonEndTime())));
        _textHoliDayRemainTime->SetText(Localization::Dev(
            NEXT_SEASON_TEXT, CommonUI::GetRemainTimeText(Status().LeftTimeUntilNextSeasonStartTime())));
        co_await DelayRealtime(TICK_SECONDS, token);
    }
}

Task<> UIArenaPanel::InvokeUpdateViewRoutine(CancellationToken token, bool isCalculate) {
    co_await DelayRealtime(TICK_SECONDS, token);
    // A close or a newer timer during the wait cancels the token, and this refresh is then
    // dropped.
    if (token.IsCancellationRequested()) {
        co_return;
    }
    co_await TryOpen(false);
    // TryOpen sets the flag from the status and, through StartTimer, may cancel the very token
    // held here. Nothing tests the token after that, so the value of the turn that caused the
    // refresh is still written last.
    _isCalculate = isCalculate;
}

void UIArenaPanel::ShowTabLocks() {
    _uITabLock[SERVER_ARENA_TAB]->SetActive(!IsUnlocked(ContentsLockType::SERVER_ARENA, false));
    _uITabLock[WORLD_ARENA_TAB]->SetActive(!IsUnlocked(ContentsLockType::ARENA, false));
}

// Each refusal returns before nowTab is set, so a tap on a locked or settling tab leaves the
// current one chosen and on show. The locks are redrawn first, so they are up to date even then.
void UIArenaPanel::SelectTab(TabType pTab) {
    ShowTabLocks();
    if (pTab == TabType::ServerArena && !IsUnlocked(ContentsLockType::SERVER_ARENA, true)) {
        return;
    }
    if (pTab == TabType::WorldArena && !IsUnlocked(ContentsLockType::ARENA, true)) {
        return;
    }
    if (pTab == TabType::WorldArena && Status().IsCalculate()) {
        UINoticeManager::ShowDefaultNotice(SETTLING_TEXT);
        return;
    }
    nowTab = pTab;
    UITabButton::Choose(_uITabButtons, static_cast<int>(nowTab));
    if (pTab == TabType::ServerArena) {
        ShowServerArena();
    } else if (pTab == TabType::WorldArena) {
        ShowWorldArena();
    }
}

void UIArenaPanel::ShowServerArena() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::SERVER_ARENA_PANEL);
    }
    _loadingImg->SetActive(true);
    // The body stays active under the loading image until the view calls back. If the world arena
    // was chosen meanwhile, its own Close may have come before the view was ready, so the view is
    // closed again here.
    _serverArena->Show([this] {
        // The view claims its rewards before it locks the screen: the other tab may have been chosen since.
        if (nowTab != TabType::ServerArena) {
            _serverArena->Close();
            return;
        }
        _loadEnd = true;
        _loadingImg->SetActive(false);
        _body->SetActive(false);
    });
    _textTitle->SetText(Localization::Dev(SERVER_ARENA_TITLE));
}

void UIArenaPanel::VisitWorldArena() {
    // The stored time is what ShowWorldArenaRedDot compares with, so the dots stay off for the
    // rest of the server day.
    User().Flags().SetWorldArenaVisitTime(TimeManager::ServerTimeKstNow());
    for (const Ref<Node>& dot : _worldArenaRedDot) {
        dot->SetActive(false);
    }
}

void UIArenaPanel::ShowWorldArena() {
    _loadEnd = true;
    // Has to be done here: a server arena load overtaken by this tab returns from its callback
    // without touching the loading image.
    _loadingImg->SetActive(false);
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::ARENA_PANEL);
    }
    VisitWorldArena();
    _body->SetActive(true);
    _serverArena->Close();
    _textTitle->SetText(Localization::Dev(WORLD_ARENA_TITLE));
}

/// Found at the first challenge or profile tap rather than at the first opening, so that a scene without a
/// sheet still shows the arena.
UIEnemyCharacterInfoPopup* UIArenaPanel::Sheet() {
    // Only a found sheet is kept. A null is looked up again at the next tap, and callers must test
    // the result.
    if (!_uIEnemyCharacterInfoPopup) {
        _uIEnemyCharacterInfoPopup = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>().Get();
    }
    return _uIEnemyCharacterInfoPopup;
}

void UIArenaPanel::OnTabBtnClick(int index) {
    SelectTab(static_cast<TabType>(index));
}

void UIArenaPanel::Init() {
    // Open calls this each time, while the panel object lives on between openings. Without the
    // guard the next-day action would be added again at each one.
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    _buttonHelp->SetOnClick(this, [] { UIHelpPopupManager::CreateHelpPopup(HELP_TITLE, HELP_TEXT); });
    _buttonClose->SetOnClick(this, &UIArenaPanel::OnBackBtnClick);
    _buttonStore->SetOnClick(this, [] {
        Player::Shop::OpenShopPanel(SHOP_TITLE, vantel::ShopType::Arena,
                                    static_cast<int>(LogSourceType::Arena), nullptr);
    });
    _buttonRecord->SetOnClick(this, &UIArenaPanel::OnClickRecord);
    _buttonReward->SetOnClick(this, &UIArenaPanel::OnClickReward);
    _buttonApplication->SetOnClick(this, [this] { (void)OnClickApplication(); });
    TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, &UIArenaPanel::OnNewDay);
}

/// Only the server gives the day's tries and opponents again: the open window asks for them.
void UIArenaPanel::OnNewDay() {
    if (GetNode().ActiveInHierarchy() && Status().CanOpenUi()) {
        (void)TryOpen(false);
    }
}

void UIArenaPanel::OnClickRecord() {
    if (UIManagedPanel::Get<UIArenaRecordListPopup>()) {
        PushPanel<UIArenaRecordListPopup>()->SetUI(false);
    }
}

void UIArenaPanel::OnClickReward() {
    PushPanel<UIArenaRewardInfoPopup>();
}

Task<> UIArenaPanel::OnClickApplication() {
    co_await Player::Arena::AsyncArenaSeasonJoin();
    // Redraws from the cached status without asking for it again, whatever the join has answered.
    co_await AsyncRefreshUI();
}

Routine UIArenaPanel::ShowRoutine() {
    const int pooled = _rankingReuseScrollView->GetTotalItemCount();
    // Stops at the shorter of the pooled rows and the ranking, as the pool can hold more rows than
    // there are players. A row that is not found still takes its step of 0.05 seconds, so ten rows
    // take half a second in any case.
    for (int i = 0; i < pooled && i < OnGetItemCount(); ++i) {
        if (UIArenaRankingSlot* row = _rankingReuseScrollView->GetItem<UIArenaRankingSlot>(i)) {
            row->ShowFx();
        }
        co_await WaitSecondsRealtime(FX_STEP_SECONDS);
    }
}

std::string UIArenaPanel::TimeToStringMMSS(TimeSpan time) {
    return Format("{0:D2}:{1:D2}", time.Minutes(), time.Seconds());
}

std::string UIArenaPanel::TimeToStringHHMMSS(TimeSpan time) {
    return CommonUI::TimeToStringHHMMSS(time);
}

}  // namespace ember
