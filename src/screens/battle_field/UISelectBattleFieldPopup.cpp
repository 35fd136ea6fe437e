/*
 * Fills a popup with two entry slots, one for the battle field and one for the world battle field,
 * from two cached server statuses. Open leads to TryOpen, which loads both, pushes the panel,
 * claims a waiting reward and only then calls SetUI. SetUI draws the slots and starts the season
 * countdown, whose cancellation source is _timerCts; when the time runs out the countdown calls
 * TryOpen again without pushing. Redraw refreshes the slots and returns to SetUI only if the
 * season's state differs from shownSeasonOn.
 */
#include "screens/battle_field/UISelectBattleFieldPopup.h"

#include <string>
#include <vector>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/flags/FlagRules.h"
#include "screens/battle_field/UIBattleFieldPanel.h"
#include "screens/battle_field/UIBattleFieldRecordListPopup.h"
#include "screens/battle_field/UIServerBattleFieldRankingListPopup.h"
#include "screens/battle_field/ViewBattleFieldEnterSlot.h"
#include "screens/widgets/CountGauge.h"
#include "screens/world_battle_field/UIWorldBattleFieldPanel.h"
#include "screens/world_battle_field/WorldBattleFieldScreens.h"
#include "sdk/web/Unanswered.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/DurationTexts.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/tasks/CtsHelper.h"

namespace ember {
namespace {

using Player::BattleField;
using Player::WorldBattleField;

constexpr TextId NO_STATUS_TEXT{11808};
constexpr TextId SEASON_CLOSED_TEXT{982013};
constexpr TextId SEASON_LEFT_TEXT{15493};
constexpr TextId SEASON_NOT_OPEN_TEXT{15500};
constexpr const char* FIRST_SERVER_FORMAT = "S{0}";
constexpr const char* NEXT_SERVER_FORMAT = ",S{0}";
constexpr double TIMER_STEP_SECONDS = 1;
constexpr int NO_GROUP = 0;
constexpr bool SHOW_NOTICE = true;
constexpr bool SHOW_LOADING = true;
constexpr bool OPEN_MAP = true;
constexpr bool NOT_DETAIL = false;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

std::string PlayableTimeText(int seconds) {
    return CommonUI::TimeToStringMMSS(TimeSpan::FromSeconds(seconds));
}

bool IsWorldBattleFieldActive(bool showNotice) {
    return User().Contents().CheckContentsActivate(ContentsLockType::WORLD_BATTLEFIELD, showNotice);
}

bool HasWorldGroup() {
    return WorldBattleField::Status().GroupId() >= NO_GROUP;
}

// Asks without a notice, because this runs on every fill and redraw; the notice belongs to a click
// on the enter button.
bool IsSeasonOn() {
    return !WorldBattleField::Status().IsCalculate() && HasWorldGroup() &&
           IsWorldBattleFieldActive(!SHOW_NOTICE);
}

/// The servers in the status's order: S3,S5,S7.
std::string GroupServersText(const std::vector<int>& servers) {
    std::string text;
    for (const int server : servers) {
        // The still empty text marks the first server: for 3 and 5 the passes give "S3", then
        // "S3,S5". An empty list returns an empty text.
        text += Format(text.empty() ? FIRST_SERVER_FORMAT : NEXT_SERVER_FORMAT, server);
    }
    return text;
}

void CancelTimer(std::optional<CancellationSource>& source) {
    CtsHelper::CancelAndDispose(std::move(source));
    // Moving from an optional does not empty it, so the reset is what leaves no source behind.
    source.reset();
}

void ClearContentRedDot(ContentsOpenType type) {
    ContentsOpen::SetContentsRedDotState(static_cast<int>(type), false);
}

}  // namespace

REGISTER_COMPONENT(UISelectBattleFieldPopup);

void UISelectBattleFieldPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_viewBattleFieldEnterSlot", _viewBattleFieldEnterSlot);
    b("_viewWorldBattleFieldEnterSlot", _viewWorldBattleFieldEnterSlot);
    b("_rectTransformContent", _rectTransformContent);
}

void UISelectBattleFieldPopup::Open() {
    if (!isInitialized) {
        isInitialized = true;
        _buttonClose->SetOnClick(this, &UISelectBattleFieldPopup::OnBackBtnClick);
    }
    (void)TryOpen(true);
}

void UISelectBattleFieldPopup::OnClose() {
    CancelTimer(_timerCts);
}

// The statuses load one after the other: if the battle field's is refused, the world one is not
// requested.
Task<> UISelectBattleFieldPopup::TryOpen(bool isOpen) {
    const InputLock lock(SHOW_LOADING);
    // Statuses of an earlier load, or none, would pass for today's: a refusal says so and shows nothing new.
    if (!(co_await vantel::RefusedWhenUnanswered(BattleField::AsyncGetBattleFieldStatus())).IsSuccess() ||
        !(co_await vantel::RefusedWhenUnanswered(WorldBattleField::AsyncGetWorldBattleFieldStatus()))
             .IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(NO_STATUS_TEXT);
        co_return;
    }
    const WorldBattleField::StatusCache& world = WorldBattleField::Status();
    if (world.IsCalculate() && !world.CanOpenUi()) {
        UINoticeManager::ShowDefaultNotice(NO_STATUS_TEXT);
        co_return;
    }
    // A reload with isOpen false skips this block, so the panel is not pushed a second time.
    if (isOpen) {
        PushPanel(*this);
        User().Flags().AddShowContents(ContentsOpenType::BATTLEFIELD);
        User().Rule<ContentsPopupRules>().ShowShocktroopContentsPopup();
        ClearContentRedDot(ContentsOpenType::BATTLEFIELD);
        ClearContentRedDot(ContentsOpenType::WORLD_BATTLEFIELD);
    }
    // Claimed before SetUI, so that the slots are drawn from the status as it stands after the
    // claim.
    if (WorldBattleField::Status().CanReceiveReward()) {
        co_await WorldBattleField::AsyncWorldBattleFieldRewardReceive();
    }
    SetUI();
}

void UISelectBattleFieldPopup::SetUI() {
    SetBattleFieldSlot();
    const bool isSeasonOn = SetWorldBattleFieldSlot();
    shownSeasonOn = isSeasonOn;
    CancelTimer(_timerCts);
    // A cancelled source cannot serve again, so each fill makes a new one. The old countdown is
    // cancelled first, or two of them would write to the same text.
    _timerCts.emplace();
    if (isSeasonOn) {
        BattleFieldTimer(_timerCts->Token());
        _viewWorldBattleFieldEnterSlot->SetTextGroupServers(
            GroupServersText(WorldBattleField::Status().GroupServers()));
    } else {
        _viewWorldBattleFieldEnterSlot->SetTextSeasonRemainTime(Localization::Dev(SEASON_CLOSED_TEXT));
    }
    _rectTransformContent->RebuildLayout();
}

void UISelectBattleFieldPopup::Redraw() {
    SetBattleFieldSlot();
    // The call in this test also redraws the world slot, so it must run even when the season's
    // state has not changed.
    if (SetWorldBattleFieldSlot() != shownSeasonOn) {
        SetUI();
    }
}

void UISelectBattleFieldPopup::SetBattleFieldSlot() {
    const std::shared_ptr<BattleField::StatusCache>& status = *BattleField::LastStatusCache;
    // A null status draws 0 of 0 attacks and no playable time.
    const int left = status ? status->LeftCount() : 0;
    const int max = status ? status->MaxCount() : 0;
    const int seconds = status ? status->DailyPlayableSeconds() : 0;
    _viewBattleFieldEnterSlot->SetTextAttackCount(CountGauge::Pair(left, max))
        .SetTextRemainTime(PlayableTimeText(seconds))
        .SetOnClickRecord([] { PushPanel<UIBattleFieldRecordListPopup>(); })
        .SetOnClickEnter([this] { EnterMap(UIManagedPanel::Get<UIBattleFieldPanel>()); })
        .SetActiveInfo(true)
        .SetActiveLock(false)
        .SetActive(true);
}

bool UISelectBattleFieldPopup::SetWorldBattleFieldSlot() {
    const bool isSeasonOn = IsSeasonOn();
    const WorldBattleField::StatusCache& world = WorldBattleField::Status();
    // The enter handler keeps isSeasonOn as it was at this drawing, so a click is judged by what
    // the slot shows. The info stands against the lock and the empty mark: either the first is
    // active or the other two are.
    _viewWorldBattleFieldEnterSlot->SetTextAttackCount(CountGauge::Pair(world.LeftCount(), world.MaxCount()))
        .SetTextRemainTime(PlayableTimeText(world.DailyPlayableSeconds()))
        .SetOnClickRecord([] { WorldBattleFieldScreens::OpenRecordList(); })
        .SetOnClickEnter([this, isSeasonOn] { OnClickWorldBattleFieldEnter(isSeasonOn); })
        .SetOnClickRanking([] { ServerBattleFieldRanking::Open(); })
        .SetActiveInfo(isSeasonOn)
        .SetActiveLock(!isSeasonOn)
        .SetActiveEmpty(!isSeasonOn)
        .SetActive(true);
    return isSeasonOn;
}

void UISelectBattleFieldPopup::OnClickWorldBattleFieldEnter(bool isSeasonOn) {
    // Checked again at the click, now with a notice; a locked content ends here, before the season
    // notice.
    if (!IsWorldBattleFieldActive(SHOW_NOTICE)) {
        return;
    }
    if (!isSeasonOn) {
        UINoticeManager::ShowDefaultNotice(SEASON_NOT_OPEN_TEXT);
        return;
    }
    EnterMap(UIManagedPanel::Get<UIWorldBattleFieldPanel>());
}

// Both enter buttons end here: the world panel is passed as a UIBattleFieldPanel, so one path
// opens either map. Without a panel nothing happens and the popup stays.
Task<> UISelectBattleFieldPopup::EnterMap(Ref<UIBattleFieldPanel> map) {
    if (!map) {
        co_return;
    }
    // The selection gives way once the map stands over it; a map that could not open leaves it to the player.
    if (co_await map->Opening(OPEN_MAP, NOT_DETAIL)) {
        UIPanelStackManager::Instance().ClosePanel(*this);
    }
}

Task<> UISelectBattleFieldPopup::BattleFieldTimer(CancellationToken token) {
    // The time is read afresh on each pass, so late ticks do not add up. Zero still counts as
    // running: from 2 seconds the text goes through about 2, 1 and 0, and the loop ends once the
    // time is negative.
    while (WorldBattleField::Status().LeftTimeUntilReset() >= TimeSpan::Zero()) {
        const TimeSpan left = WorldBattleField::Status().LeftTimeUntilReset();
        _viewWorldBattleFieldEnterSlot->SetTextSeasonRemainTime(
            Localization::Dev(SEASON_LEFT_TEXT, CommonUI::TimeToStringHHMMSS(left)));
        co_await DelayRealtime(TIMER_STEP_SECONDS, token);
        // Without this check a cancelled countdown would write over the text of a newer fill.
        if (token.IsCancellationRequested()) {
            co_return;
        }
    }
    _viewWorldBattleFieldEnterSlot->SetTextSeasonRemainTime(Localization::Dev(SEASON_CLOSED_TEXT));
    // SetUI, when reached through this call, replaces the source behind this coroutine's token;
    // nothing below uses the token any more.
    co_await TryOpen(false);
}

void UISelectBattleFieldPopup::SetUIWorldBattleFieldIcon() {
    // Unlike IsSeasonOn, this does not look at IsCalculate(), so the icon can show while the slot
    // is locked.
    WorldBattleFieldScreens::SetActiveIcon(HasWorldGroup() && IsWorldBattleFieldActive(!SHOW_NOTICE));
}

}  // namespace ember
