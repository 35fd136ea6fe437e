/*
 * Runs the popup of one mission pass, with a reward track and a mission list on two tabs. Open
 * stores the pass, sets the popup up once, pushes it and draws the reward tab; the list rows are
 * then filled by callbacks that read _missionPassCache by index. Claims and purchases go to the
 * server and end in RefreshUI, which redraws from the model and restarts the countdown. The model
 * may replace its pass objects after a reload, so several paths fetch the pass again by its id or
 * type before drawing.
 */
#include "screens/passes/UIMissionPassDetailPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/mission_pass/MissionPass.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/items/UIItemSlot.h"
#include "screens/passes/PassLists.h"
#include "screens/passes/UIMissionPassMoveIcon.h"
#include "screens/passes/UISeasonPassDetailPopup.h"
#include "screens/passes/UISeasonPassPopup.h"
#include "screens/passes/ViewMissionPassMissionSlot.h"
#include "screens/passes/ViewMissionPassRewardSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/store/UIStoreView.h"
#include "screens/widgets/CountGauge.h"
#include "tables/mail/MailBundles.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using Player::MissionPassCache;
using Player::MissionPassMissionCache;
using Player::MissionPassRewardCache;
using vantel::MissionPassMissionType;

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId REMAIN_TIME_TEXT{10573};
constexpr TextId NOTHING_TO_RECEIVE_TEXT{12086};
constexpr TextId MISSION_NOT_DONE_TEXT{21421};
constexpr TextId MISSION_CLAIMED_TEXT{21422};
constexpr TextId CLAIM_REFUSED_TEXT{11375};
constexpr TextId MINE_CLOSED_TEXT{8157};
constexpr TextId MINE_NOT_BUILT_TEXT{21583};
/// Sent for a mission reward: the server credits every complete mission.
constexpr int ANY_MISSION = -1;
constexpr int MINE_BUILDING = 0;
constexpr int STORE_FIRST_TAB = 0;
constexpr double TICK_SECONDS = 1;

// A need of zero or less gives a full bar and avoids a division by zero; 30 of 120 gives 0.25. The
// result is not capped here, so 150 of 120 gives 1.25.
float FillOf(int have, int need) {
    return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0F;
}

std::string CountText(int have, int need) {
    return CountGauge::Pair(have, need);
}

/// Shows a bundle's rewards on the slots, the cover on each taken one and the red dot on each that waits.
void ShowRewards(const std::vector<Ref<UIItemSlot>>& slots, const std::vector<Ref<UIReddot>>& dots,
                 int bundleId, bool isTaken, bool waits,
                 const std::function<void(const vantel::MailBundleDto&)>& onTap) {
    // Rows are reused, so the slots are hidden first; otherwise a bundle with fewer rewards would
    // leave the former row's items standing.
    for (const Ref<UIItemSlot>& slot : slots) {
        slot->GetNode().SetActive(false);
    }
    const std::vector<vantel::MailBundleDto> rewards = GameExtensions::GetMailBundleDtoArrayById(bundleId);
    // Rewards beyond the row's slots are not drawn: a bundle of four on three slots shows the
    // first three.
    const size_t shown = std::min(rewards.size(), slots.size());
    for (size_t index = 0; index < shown; ++index) {
        // The tap handler keeps its own copy, because the rewards vector is gone once this
        // function returns.
        const vantel::MailBundleDto reward = rewards[index];
        UIItemSlot& slot = *slots[index];
        slot.SetUI(
            reward.itemId, Decimal(reward.itemCount), reward.itemUpgrade,
            [onTap, reward](UIItemSlot&) { onTap(reward); }, static_cast<MailType>(reward.mailType));
        slot.SetCheckObj(isTaken, false);
        // A row may have fewer dots than slots, so the dot's index is checked on its own.
        if (index < dots.size()) {
            dots[index]->Show(waits);
        }
        slot.GetNode().SetActive(true);
    }
}

}  // namespace

REGISTER_COMPONENT(UIMissionPassDetailPopup);

void UIMissionPassDetailPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("TabBtnList", TabBtnList);
    b("_goRewardWrap", _goRewardWrap);
    b("_goMissionWrap", _goMissionWrap);
    b("_goPremiumPassBlock", _goPremiumPassBlock);
    b("_buttonPurchasePass", _buttonPurchasePass);
    b("_textMissionLevel", _textMissionLevel);
    b("_textMissionExp", _textMissionExp);
    b("_imageExpFill", _imageExpFill);
    b("_textRemainTime", _textRemainTime);
    b("_textCanReceivedBonusRewardCount", _textCanReceivedBonusRewardCount);
    b("_goRewardCountWrap", _goRewardCountWrap);
    b("_textBonusRewardCount", _textBonusRewardCount);
    b("_textBonusRewardExp", _textBonusRewardExp);
    b("_imageBonusRewardExpFill", _imageBonusRewardExpFill);
    b("_scrollViewReward", _scrollViewReward);
    b("_scrollViewMission", _scrollViewMission);
    b("_buttonClose", _buttonClose);
    b("_uiButtonBonusReceive", _uiButtonBonusReceive);
    b("_uIReddotBonus", _uIReddotBonus);
    b("_uIReddotReward", _uIReddotReward);
    b("_uIReddotMission", _uIReddotMission);
    b("_missionPassIcon", _missionPassIcon);
    b("_buttonHelp", _buttonHelp);
    b.Handler("OnTabBtnClick", &UIMissionPassDetailPopup::OnTabBtnClick);
}

// The pass must be stored before Init, which reads its name and sets up lists whose row counts
// come from it. The tab is chosen before RefreshUI, since drawing depends on it.
void UIMissionPassDetailPopup::Open(std::shared_ptr<MissionPassCache> cache, std::function<void()> callback) {
    _missionPassCache = std::move(cache);
    _callback = std::move(callback);
    Init();
    PushPanel(*this);
    SetCurTabType(TabType::REWARD);
    RefreshUI();
    UserInfoManager::Instance().Flags().SetCheckVisitDemonPass(true);
}

void UIMissionPassDetailPopup::Init() {
    // Handlers, lists and the day-change action are set up on the first opening only, so reopening
    // does not register them twice. The title stays outside the guard because a later opening may
    // bring another pass.
    if (!_hasInitOnce) {
        _hasInitOnce = true;
        TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this,
                                                    &UIMissionPassDetailPopup::OnNextDay);
        _buttonClose->SetOnClick(this, &UIMissionPassDetailPopup::OnBackBtnClick);
        // The click handler belongs to the plain Button on the same node; the UIButton field is
        // used for the look of the button.
        _uiButtonBonusReceive->GetNode().GetComponent<Button>()->SetOnClick(
            this, &UIMissionPassDetailPopup::OnClickReceiveBonusReward);
        _buttonPurchasePass->SetOnClick(this, &UIMissionPassDetailPopup::OnClickPurchasePass);
        _buttonHelp->SetOnClick(this, &UIMissionPassDetailPopup::OnClickHelp);
        _scrollViewReward->Init<ViewMissionPassRewardSlot>(this,
                                                           &UIMissionPassDetailPopup::OnUpdateRewardSlot,
                                                           &UIMissionPassDetailPopup::OnGetRewardSlotCount);
        _scrollViewReward->Refresh(true);
        _scrollViewMission->Init<ViewMissionPassMissionSlot>(
            this, &UIMissionPassDetailPopup::OnUpdateMissionSlot,
            &UIMissionPassDetailPopup::OnGetMissionSlotCount);
        _scrollViewMission->Refresh(true);
    }
    _textTitle->SetText(_missionPassCache->Name());
}

void UIMissionPassDetailPopup::OnNextDay() {
    // The day-change action stays registered after the popup closes, so without this check a
    // hidden popup would close whatever panels the player has open.
    if (GetNode().ActiveInHierarchy()) {
        UIPanelStackManager::Instance().PopPanelAll();
    }
}

void UIMissionPassDetailPopup::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, _missionPassCache->HelpLmk());
}

void UIMissionPassDetailPopup::OnTabBtnClick(int index) {
    // The index comes from the scene's tab buttons; one that matches neither tab is ignored before
    // it is cast.
    if (index != static_cast<int>(TabType::REWARD) && index != static_cast<int>(TabType::MISSION)) {
        return;
    }
    SetCurTabType(static_cast<TabType>(index));
    RefreshUI();
}

// Changes only the state and the look of the tab buttons; the content follows with the next
// RefreshUI.
void UIMissionPassDetailPopup::SetCurTabType(TabType tabType) {
    _curTabType = tabType;
    UITabButton::Choose(TabBtnList, static_cast<int>(tabType));
}

// The full refresh: it also moves the reward track to the first waiting reward and starts the
// countdown anew. Redraw is the gentler way, which leaves both alone.
void UIMissionPassDetailPopup::RefreshUI() {
    _missionPassIcon->SetActiveIcon(Callback(this, &UIMissionPassDetailPopup::RefreshUI));
    Draw(true);
    RestartTimer();
}

// Can be called before the first opening, when there is no pass yet and nothing to draw.
// Afterwards it updates the open tab without moving the track under the player's finger.
void UIMissionPassDetailPopup::Redraw() {
    if (!_missionPassCache) {
        return;
    }
    // A list read again from the server holds the pass anew.
    if (std::shared_ptr<MissionPassCache> current =
            Player::MissionPass::GetMissionPassCacheById(_missionPassCache->Id())) {
        // When the lookup finds nothing, the pass already held stays, so the pointer never becomes
        // null here.
        _missionPassCache = std::move(current);
    }
    Draw(false);
}

// Draws the parts common to both tabs and then only the list of the open one. movesTrack matters
// on the reward tab alone.
void UIMissionPassDetailPopup::Draw(bool movesTrack) {
    const MissionPassCache& pass = *_missionPassCache;
    _buttonHelp->GetNode().SetActive(pass.HelpLmk().value >= 0);
    _goRewardWrap->SetActive(_curTabType == TabType::REWARD);
    _goMissionWrap->SetActive(_curTabType == TabType::MISSION);
    // The stored level counts from 0 and the shown one from 1, so level 0 reads as 1.
    _textMissionLevel->SetText(Format("{0}", pass.Level() + 1));
    RefreshExp();
    // Both tabs' dots are worked out whichever tab is open, so a claim waiting on the hidden one
    // still shows.
    RefreshTabRedDots();
    if (_curTabType != TabType::REWARD) {
        MissionRefreshUI();
    } else if (movesTrack) {
        RewardRefreshUI();
    } else {
        ShowRewardTab();
    }
}
// The rows hold running totals of experience, so the bar shows only the part inside the current
// level. With 100 on the row before, 250 on the current one and 180 earned, the floor is 100 and
// the bar reads 80 of 150.
void UIMissionPassDetailPopup::RefreshExp() {
    const MissionPassCache& pass = *_missionPassCache;
    const std::shared_ptr<MissionPassRewardCache> before = pass.BeforeMissionPassRewardCache();
    const std::shared_ptr<MissionPassRewardCache> current = pass.CurMissionPassRewardCache();
    const int floor = pass.Level() > 0 && before ? before->LevelUpExp() : 0;
    // A missing current row counts as 0, which can make the need negative; the limit below is
    // therefore raised to at least 0, as std::clamp requires its upper bound not to lie under the
    // lower one.
    const int need = (current ? current->LevelUpExp() : 0) - floor;
    // Past the last level the experience only feeds the bonus rewards: the bar stands full.
    const int have = std::clamp(pass.Exp() - floor, 0, std::max(need, 0));
    _textMissionExp->SetText(CountText(have, need));
    _imageExpFill->SetFillAmount(FillOf(have, need));
}

void UIMissionPassDetailPopup::RefreshTabRedDots() {
    const MissionPassCache& pass = *_missionPassCache;
    bool rewardWaits = false;
    for (int index = 0; index < OnGetRewardSlotCount(); ++index) {
        const MissionPassRewardCache& reward = *pass.MissionPassRewards[index];
        // A premium reward waits only for a player who has the pass; without it, an unclaimed one
        // must not light the tab.
        const bool premiumWaits = !reward.IsPassRewarded() && pass.IsPassActive();
        rewardWaits = rewardWaits || (IsUnlocked(index) && (!reward.IsRewarded() || premiumWaits));
    }
    _uIReddotReward->Show(rewardWaits);
    // A mission lights the dot when it is complete, unclaimed and open to this player, the same
    // three conditions that light the dot on its row.
    _uIReddotMission->Show(std::ranges::any_of(pass.MissionPassMissions, [this](const auto& mission) {
        return mission->CanReceive() && !mission->IsRewarded() && !IsLocked(*mission);
    }));
}

void UIMissionPassDetailPopup::RestartTimer() {
    // The former countdown is stopped first, since RefreshUI comes here often and the loops would
    // otherwise pile up. A cancelled source stays cancelled, so the next loop needs a new one.
    _timerCts.Cancel();
    _timerCts = CancellationSource();
    // With no time left no loop starts, so opening or refreshing an ended pass clears the text
    // instead of closing the popup.
    if (_missionPassCache->LeftTimeEnd().TotalSeconds() > 0) {
        Task<> timer = Timer(_timerCts.Token());
    } else {
        _textRemainTime->SetText("");
    }
}

// Reads the pass through the field on each turn, so a pass swapped in by a reload counts down with
// its own end time. The loop ends once the time left falls below zero, and the popup then closes
// itself.
Task<> UIMissionPassDetailPopup::Timer(CancellationToken token) {
    while (_missionPassCache->LeftTimeEnd().TotalSeconds() >= 0) {
        _textRemainTime->SetText(Localization::Dev(
            REMAIN_TIME_TEXT, CommonUI::GetRemainTimeText(_missionPassCache->LeftTimeEnd())));
        co_await DelayRealtime(TICK_SECONDS, token);
    }
    OnBackBtnClick();
}

// Rows count from 0, so at level 3 rows 0, 1 and 2 are unlocked and row 3 is still being earned.
// At the highest level the index no longer matters, which opens the last row too.
bool UIMissionPassDetailPopup::IsUnlocked(int index) const {
    return index < _missionPassCache->Level() || _missionPassCache->IsMaxLevel();
}

bool UIMissionPassDetailPopup::IsLocked(const MissionPassMissionCache& mission) const {
    return mission.PassOnlyMission() && !_missionPassCache->IsPassActive();
}

void UIMissionPassDetailPopup::RewardRefreshUI() {
    ShowRewardTab();
    MoveToFirstWaitingReward();
}

void UIMissionPassDetailPopup::ShowRewardTab() {
    const MissionPassCache& pass = *_missionPassCache;
    // This one count drives the button, its dot and the number beside them, so the three always
    // agree.
    const int canReceive = pass.CanReceivedBonusRewardCount();
    _uiButtonBonusReceive->DoClick(canReceive > 0);
    _uIReddotBonus->Show(canReceive > 0);
    _goPremiumPassBlock->SetActive(!pass.IsPassActive());
    _textBonusRewardCount->SetText(
        CountText(pass.AlreadyReceivedBonusRewardCount(), pass.BonusRewardLimit()));
    const int perBonus = pass.ExpPerBonusReward();
    // Only the part toward the next bonus is shown: 250 left over at 100 per bonus reads 50 of
    // 100. A step of 0 skips the remainder, which would divide by zero, and FillOf then shows a
    // full bar.
    const int rest = perBonus == 0 ? pass.RestExp() : pass.RestExp() % perBonus;
    _textBonusRewardExp->SetText(CountText(rest, perBonus));
    _imageBonusRewardExpFill->SetFillAmount(FillOf(rest, perBonus));
    _goRewardCountWrap->SetActive(canReceive > 0);
    _textCanReceivedBonusRewardCount->SetText(Format("{0}", canReceive));
    _scrollViewReward->Refresh(false);
}

void UIMissionPassDetailPopup::MoveToFirstWaitingReward() {
    const MissionPassCache& pass = *_missionPassCache;
    const int rows = OnGetRewardSlotCount();
    // Stays 0 when no unlocked row has an unclaimed free reward, which sends the track to its
    // first row.
    int target = 0;
    // The last row is unlocked too once its level is passed.
    for (int index = 0; index < rows && IsUnlocked(index); ++index) {
        // The free reward alone decides; a row where just the premium one is unclaimed does not
        // stop the search. The position is then a share of the track: row 5 of 11 rows, counted
        // from 0, gives 5 / 10 = 0.5.
        if (!pass.MissionPassRewards[index]->IsRewarded()) {
            target = index;
            break;
        }
    }
    // A track of one row has nowhere to go.
    _scrollViewReward->MoveTo(rows > 1 ? static_cast<float>(target) / static_cast<float>(rows - 1) : 0.0F);
}

int UIMissionPassDetailPopup::OnGetRewardSlotCount() const {
    return static_cast<int>(_missionPassCache->MissionPassRewards.size());
}

// Called for a row as the list needs it, on a slot that may have shown another index before, so
// the line, number, block and background are set whatever their value.
void UIMissionPassDetailPopup::OnUpdateRewardSlot(int index, ViewMissionPassRewardSlot& slot) {
    const MissionPassCache& pass = *_missionPassCache;
    const MissionPassRewardCache& reward = *pass.MissionPassRewards[index];
    const bool unlocked = IsUnlocked(index);
    const bool hasPass = pass.IsPassActive();
    // Odd indexes get the background, which stripes the track. The block shows while the pass is
    // not active, and a tap on it leads to the purchase.
    slot.SetTextNumber(Format("{0}", index + 1))
        .SetActiveOnLine(unlocked)
        .SetActiveOnNumber(unlocked)
        .SetActiveBlock(!hasPass)
        .SetEnabledBack(index % 2 == 1)
        .SetOnClickBlock(Callback(this, &UIMissionPassDetailPopup::OnClickPurchasePass))
        .SetActive(true);

    // The row's state is copied in when it is drawn, so a tap acts on what the player saw: a claim
    // for an unlocked, untaken reward, else the item's details. The refresh after a claim gives
    // the row new handlers.
    const auto onPremiumTap = [this, unlocked,
                               taken = reward.IsPassRewarded()](const vantel::MailBundleDto& item) {
        if (unlocked && !taken) {
            Task<> receive = ReceiveRewardAsync();
        } else {
            GameExtensions::SetOnClickItemSlot(item);
        }
    };
    // The premium dot also needs an active pass; the free rewards below leave that condition out.
    ShowRewards(slot.PremiumUIItemSlots, slot.PremiumRedDots, reward.PassRewardMailBundleId(),
                reward.IsPassRewarded(), unlocked && !reward.IsPassRewarded() && hasPass,
                Callback(this, onPremiumTap));

    const auto onFreeTap = [this, unlocked, taken = reward.IsRewarded()](const vantel::MailBundleDto& item) {
        if (unlocked && !taken) {
            Task<> receive = ReceiveRewardAsync();
        } else {
            GameExtensions::SetOnClickItemSlot(item);
        }
    };
    ShowRewards(slot.NormalUIItemSlots, slot.NormalRedDots, reward.RewardMailBundleId(), reward.IsRewarded(),
                unlocked && !reward.IsRewarded(), Callback(this, onFreeTap));
}

void UIMissionPassDetailPopup::OnClickReceiveReward() {
    Task<> receive = ReceiveRewardAsync();
}

Task<> UIMissionPassDetailPopup::ReceiveRewardAsync() {
    // The lock lives in the coroutine's frame, so input stays blocked through the server call and
    // the redraw, and a second tap cannot send the claim twice.
    const InputLock lock(true);
    // The request names the pass but no row or column, so whichever reward was tapped, the same
    // claim is sent.
    co_await Player::MissionPass::AsyncMissionPassLevelReward(_missionPassCache->Id());
    RefreshUI();
}

void UIMissionPassDetailPopup::OnClickReceiveBonusReward() {
    // The button still answers a tap while it looks inactive, so an empty claim gets a notice here
    // instead of a server call.
    if (_missionPassCache->CanReceivedBonusRewardCount() < 1) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_RECEIVE_TEXT);
        return;
    }
    Task<> receive = ReceiveBonusRewardAsync();
}

Task<> UIMissionPassDetailPopup::ReceiveBonusRewardAsync() {
    const InputLock lock(true);
    co_await Player::MissionPass::AsyncMissionPassBonusReward(_missionPassCache->Id());
    RefreshUI();
}

void UIMissionPassDetailPopup::OnClickPurchasePass() {
    const Ref<UISeasonPassDetailPopup> purchase = UIManagedPanel::Get<UISeasonPassDetailPopup>();
    if (!purchase) {
        return;
    }
    // The refresh runs only when the purchase popup calls back; leaving it without buying changes
    // nothing here.
    purchase->Open(_missionPassCache, Callback(this, [this] { Task<> refresh = RefreshAfterPurchase(); }));
}

// The order matters: the pass list reloads first, then the opener's callback runs, and only then
// is the pass looked up by id, so that the redraw uses the object the model holds by now. Without
// the list popup the reload is skipped.
Task<> UIMissionPassDetailPopup::RefreshAfterPurchase() {
    if (const Ref<UISeasonPassPopup> list = UIManagedPanel::Get<UISeasonPassPopup>()) {
        co_await list->AsyncMissionPassInit();
    }
    if (_callback) {
        _callback();
    }
    if (std::shared_ptr<MissionPassCache> cache =
            Player::MissionPass::GetMissionPassCacheById(_missionPassCache->Id())) {
        _missionPassCache = std::move(cache);
    }
    RefreshUI();
}

void UIMissionPassDetailPopup::MissionRefreshUI() {
    // Sorts the pass's own vector in place, and OnUpdateMissionSlot indexes that same vector, so
    // the order must be settled before the list refreshes. Missions with equal sorting order keep
    // their places.
    std::ranges::stable_sort(_missionPassCache->MissionPassMissions, {},
                             [](const auto& mission) { return mission->SortingOrder(); });
    _scrollViewMission->Refresh(false);
}

int UIMissionPassDetailPopup::OnGetMissionSlotCount() const {
    return static_cast<int>(_missionPassCache->MissionPassMissions.size());
}

void UIMissionPassDetailPopup::OnUpdateMissionSlot(int index, ViewMissionPassMissionSlot& slot) {
    // The shared pointer is copied for the handler below, so the mission stays alive and the same
    // even if the list is sorted again or the pass replaced.
    const std::shared_ptr<MissionPassMissionCache> cache = _missionPassCache->MissionPassMissions[index];
    const MissionPassMissionCache& mission = *cache;
    const bool locked = IsLocked(mission);
    const bool complete = mission.CanReceive();
    // The block covers both locked and claimed missions; the two texts tell them apart, one for
    // missions that need the pass, the other for claimed ones.
    slot.SetTextTitle(mission.Title())
        .SetTextExp(Format("{0}", mission.Exp()))
        .SetTextProcessAmount(CountText(mission.ProcessAmount(), mission.missionValue()))
        .SetActiveBlock(locked || mission.IsRewarded())
        .SetActivePassDesc(locked)
        .SetActiveCompleteText(mission.IsRewarded())
        .SetActive(true);
    slot.ImageFillAmount->SetFillAmount(FillOf(mission.ProcessAmount(), mission.missionValue()));

    slot.UIButtonReceive->GetNode().SetActive(!mission.IsRewarded());
    // This sets the look by completion; the handler below still runs for an incomplete mission, to
    // explain why nothing is claimed.
    slot.UIButtonReceive->DoClick(complete);
    slot.UIButtonReceive->GetNode().GetComponent<Button>()->SetOnClick(this, [this, complete] {
        if (complete) {
            Task<> clear = TryClearMissionAsync();
        } else {
            UINoticeManager::ShowDefaultNotice(MISSION_NOT_DONE_TEXT);
        }
    });
    slot.UIReddot->Show(complete && !mission.IsRewarded() && !locked);
    // The shortcut appears just for open, unfinished missions. UseChallengeKey is left out because
    // GoToMission has no destination for it.
    const bool showsGo = mission.missionType() != MissionPassMissionType::UseChallengeKey && !complete &&
                         !locked && !mission.IsRewarded();
    slot.SetGoQuestZoneBtn(showsGo, Callback(this, [this, cache] { GoToMission(cache); }));
}

void UIMissionPassDetailPopup::OnClickMissionClear() {
    Task<> clear = TryClearMissionAsync();
}

Task<> UIMissionPassDetailPopup::TryClearMissionAsync() {
    const InputLock lock(true);
    // The answer is kept because its success picks the notice; the redraw afterwards runs either
    // way.
    const vantel::ServerDataMissionPass answer =
        co_await Player::MissionPass::AsyncMissionPassMissionReward(_missionPassCache->Id(), ANY_MISSION);
    // A refusal leaves the missions as they were, still to claim.
    UINoticeManager::ShowDefaultNotice(answer.IsSuccess() ? MISSION_CLAIMED_TEXT : CLAIM_REFUSED_TEXT);
    RefreshUI();
}

void UIMissionPassDetailPopup::GoToMission(std::shared_ptr<MissionPassMissionCache> mission) {
    // The mission may have been completed since its row was drawn, and then there is nothing left
    // to go and do.
    if (mission->CanReceive()) {
        return;
    }
    UserInfoManager& user = UserInfoManager::Instance();
    switch (mission->missionType()) {
        case MissionPassMissionType::UseServerCurrency: {
            if (!user.Contents().CheckContentsActivate(ContentsLockType::DEMONTOWN, true)) {
                return;
            }
            const Player::DemonTownBuildingCache* mine =
                Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(MINE_BUILDING);
            // The null check has to come first, as the later tests read the building. A mine out
            // of service is reported before one at level 0, and only a built one opens.
            if (!mine || !mine->IsService()) {
                UINoticeManager::ShowDefaultNotice(MINE_CLOSED_TEXT);
            } else if (mine->Level() == 0) {
                UINoticeManager::ShowDefaultNotice(MINE_NOT_BUILT_TEXT);
            } else {
                Player::DemonTown::OpenDemonTownPanel(DemonTownBuildingType::Mine);
            }
            return;
        }
        // The three summon missions share one way: the store's first tab, provided the store is
        // unlocked.
        case MissionPassMissionType::SummonDoll:
        case MissionPassMissionType::SummonSkill:
        case MissionPassMissionType::SummonAccessory: {
            if (!user.Contents().CheckContentsActivate(ContentsLockType::STORE_VIEW, true)) {
                return;
            }
            // The panels, this popup among them, are closed first so that the store is not left
            // underneath them.
            UIPanelStackManager::Instance().PopPanelAll();
            UIMainTabView* tabs = Node::FindComponent<UIMainTabView>();
            // The tab is pressed only when another one is open. A main view or store that is not
            // in the scene just skips its step.
            if (tabs && tabs->CurTabType() != MainTabType::SHOP) {
                tabs->OnTabBtnClick(MainTabType::SHOP);
            }
            if (UIStoreView* store = Node::FindComponent<UIStoreView>()) {
                store->OnTabBtnClick(STORE_FIRST_TAB);
            }
            return;
        }
        default:
            return;
    }
}

void UIMissionPassDetailPopup::OnClose() {
    // Without this the countdown would go on behind the closed popup and call OnBackBtnClick when
    // the time runs out.
    _timerCts.Cancel();
    // Claims made here can change what waits, so the list behind brings its dot up to date.
    if (const Ref<UISeasonPassPopup> list = UIManagedPanel::Get<UISeasonPassPopup>()) {
        list->SetRedDot();
    }
}

void UIMissionPassDetailPopup::OnMaximize() {
    Task<> reload = AsyncMissionPassList();
}

Task<> UIMissionPassDetailPopup::AsyncMissionPassList() {
    co_await Player::MissionPass::AsyncGetMyMissionPass();
    const std::vector<std::shared_ptr<MissionPassCache>> open =
        PassLists::OpenInOrder(*Player::MissionPass::MissionPassCaches);
    // The open passes are in sorting order, so with several of this type the first one wins. With
    // none, the pass shown so far stays, and the refresh still runs on the reloaded model.
    const auto growth = std::ranges::find(open, vantel::MissionPassType::DemonGrowth,
                                          [](const auto& cache) { return cache->MissionPassType(); });
    if (growth != open.end()) {
        _missionPassCache = *growth;
    }
    RefreshUI();
}

}  // namespace ember
