/*
 * Keeps the arena icon in step with the content switch and the season by means of a loop that
 * ticks once a second. SetActiveIcon starts the loop through Init, and each tick shows or hides
 * the icon and, after the season's end, may ask the server for the current season. The loop, the
 * tap and the red dot meet only in the members, so a change made by one shows at the next tick.
 */
#include "screens/arena/UIArenaIcon.h"

#include "core/singletons/CoroutineManager.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/arena/Arena.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/arena/ArenaCountdowns.h"
#include "screens/arena/UIArenaPanel.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"

namespace ember {
namespace {

constexpr TextId ARENA_NAME_TEXT{11784};
constexpr double REFRESH_SECONDS = 1;
/// The season comes with any page of the ranking: the smallest will do.
constexpr int SEASON_READ_FIRST_RANK = 0;

bool IsOpen(bool showNotice) {
    return UserInfoManager::Instance().Contents().CheckContentsActivate(ContentsLockType::SERVER_ARENA,
                                                                        showNotice);
}

bool HasPassed(DateTime kstTime) {
    // Strictly below zero: at the very moment itself the time has not passed yet.
    return ArenaCountdowns::LeftUntil(kstTime) < TimeSpan::Zero();
}

bool HasSeasonEnded() {
    return HasPassed(Player::Arena::SeasonEndTime());
}

/// The season's end, or the next season's start once that has passed too: the moments at which the server
/// holds a season that this one's times don't tell.
DateTime SeasonTurn() {
    const DateTime nextStart = Player::Arena::NextSeasonStartTime();
    // MaxValue counts as no next season, so the turn then stays at the season's end.
    const bool hasNextBegun = nextStart != DateTime::MaxValue() && HasPassed(nextStart);
    return hasNextBegun ? nextStart : Player::Arena::SeasonEndTime();
}

}  // namespace

REGISTER_COMPONENT(UIArenaIcon);

void UIArenaIcon::SetActiveIcon(bool active) {
    if (active) {
        Init();
    } else {
        SetActive(false);
    }
}

void UIArenaIcon::Init() {
    const bool isSwitchedOn = !SharedData().contentsLock->serverArena;
    SetActive(isSwitchedOn);
    if (!isSwitchedOn) {
        return;
    }
    // A season already over counts as asked about, so only its next turn causes a read. With
    // MinValue, a season still running gets one read at its end and another if the next start
    // passes while the old times still stand.
    _seasonReadFor = HasSeasonEnded() ? SeasonTurn() : DateTime::MinValue();
    // Init runs at each SetActiveIcon(true). Without the stop, an earlier loop would tick on
    // beside the new one.
    _refresh.StopAndClear();
    CoroutineManager::Instance().StartRoutine(_refresh, Refresh(Ref(this)));
    if (_hasInit) {
        return;
    }
    SetOnClick(this, &UIArenaIcon::OnClick);
    _hasInit = true;
    _redDotFlag = true;
    Task<vantel::ResponseGetServerArenaRecommend> fetch = Player::Arena::AsyncGetServerArenaRecommend();
}

Routine UIArenaIcon::Refresh(Ref<UIArenaIcon> icon) {
    while (icon) {
        icon->RefreshOnce();
        co_await WaitSeconds(REFRESH_SECONDS);
    }
}

void UIArenaIcon::RefreshOnce() {
    // This check runs each second, so it must stay silent; the tap asks with the notice.
    if (!IsOpen(false)) {
        return;
    }
    const bool hasEnded = HasSeasonEnded();
    SetActive(!hasEnded);
    if (hasEnded) {
        ReadSeasonOnceItTurns();
    }
    SetLeftTimeText(Localization::Dev(ARENA_NAME_TEXT));
    SetActiveRedDot(_redDotFlag);
}

void UIArenaIcon::ReadSeasonOnceItTurns() {
    const DateTime turn = SeasonTurn();
    // The ticks go on after the end, and without this test each of them would send a request.
    if (turn == _seasonReadFor) {
        return;
    }
    // Noted before the request goes out, so a failed read is not repeated until the next turn.
    _seasonReadFor = turn;
    Task<vantel::ResponseGetServerArenaRanking> read =
        Player::Arena::AsyncGetServerArenaRanking(SEASON_READ_FIRST_RANK, SEASON_READ_FIRST_RANK);
}

void UIArenaIcon::OnClick() {
    if (!IsOpen(true)) {
        return;
    }
    if (const Ref<UIArenaPanel> panel = UIManagedPanel::Get<UIArenaPanel>()) {
        panel->Open(UIArenaPanel::TabType::ServerArena, true);
    }
    _redDotFlag = false;
}

}  // namespace ember
