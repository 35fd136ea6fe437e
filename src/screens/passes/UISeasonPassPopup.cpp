/*
 * Runs the pass list with its season and mission tabs. Opening, tab changes and returning to the
 * popup go through RefreshUI, which switches the frame at once and starts that tab's fetch. The
 * fetch checks its answer with IsHeard, and the tab's Show method then copies the open passes into
 * the row list and updates the red dots. Redraw uses those Show methods without a fetch, once a
 * tab has been filled. The two tab fields keep the tab shown and the last one answered, so a
 * refused change can go back.
 */
#include "screens/passes/UISeasonPassPopup.h"

#include <algorithm>
#include <utility>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/models/ad_remove_package/AdRemovePackage.h"
#include "player/models/battle_pass/BattlePass.h"
#include "player/models/mission_pass/MissionPass.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/models/vip/Vip.h"
#include "screens/ad_remove_package/AdRemovePackageScreens.h"
#include "screens/battle_pass/BattlePassScreens.h"
#include "screens/items/UIItemSlot.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/passes/PassLists.h"
#include "screens/passes/UIMissionPassDetailPopup.h"
#include "screens/passes/UISeasonPassDetailPopup.h"
#include "screens/passes/UISeasonPassIcon.h"
#include "screens/passes/ViewSeasonPassListSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/vip/VipScreens.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BattlePassRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using Player::MissionPassCache;
using Player::SeasonPassCache;
using vantel::SeasonPassType;

constexpr TextId SEASON_PASS_TITLE_TEXT{16039};
constexpr TextId MISSION_PASS_TITLE_TEXT{21404};
constexpr TextId DISCOUNT_TEXT{31998};
constexpr TextId RECEIVE_TEXT{8559};
constexpr TextId RECEIVED_TEXT{14041};
constexpr TextId NOTHING_TO_RECEIVE_TEXT{12086};
constexpr TextId RECEIVED_NOTICE_TEXT{12219};
constexpr TextId REFUSED_TEXT{11375};
constexpr const char* WORTH_FORMAT = "{0}%";
constexpr const char* REWARD_NAME_FORMAT = "{0} x{1}";
constexpr int VIP_FIRST_LEVEL = 1;

bool CanReceiveDailyRewards() {
    return *Player::SeasonPass::CanReceiveReward || Player::Vip::CanReceiveDailyReward();
}

/// A level's rewards are open to take below the pass's level, and all of them at its top.
bool IsUnlocked(const MissionPassCache& pass, size_t index) {
    // At level 3 the indexes 0, 1 and 2 are open, while index 3 waits for level 4 or for the top
    // level.
    return static_cast<int>(index) < pass.Level() || pass.IsMaxLevel();
}

// The free and the premium reward of a level are judged apart, and the premium one counts only
// while the premium track is active. With level 2 and both free rewards taken the result is false;
// once the premium track is bought, index 0 already makes it true.
bool HasRewardToTake(const MissionPassCache& pass) {
    for (size_t index = 0; index < pass.MissionPassRewards.size(); ++index) {
        const Player::MissionPassRewardCache& reward = *pass.MissionPassRewards[index];
        const bool premiumWaits = !reward.IsPassRewarded() && pass.IsPassActive();
        if (IsUnlocked(pass, index) && (!reward.IsRewarded() || premiumWaits)) {
            return true;
        }
    }
    return false;
}

// A mission kept for the premium track raises no dot for a player without that track, even when it
// is fulfilled.
bool HasMissionToTake(const MissionPassCache& pass) {
    return std::ranges::any_of(pass.MissionPassMissions, [&pass](const auto& mission) {
        return mission->CanReceive() && !mission->IsRewarded() &&
               (!mission->PassOnlyMission() || pass.IsPassActive());
    });
}

/// What a pass row of either kind shows of its pass.
template <class Cache>
void FillPassRow(ViewSeasonPassListSlot& slot, const Cache& pass) {
    // Both wraps and both stickers are set on every fill, also where they are off, because a
    // recycled row may still show the free reward or a discount. A worth of 0 hides the percent
    // sticker.
    slot.SetTitleText(pass.Name())
        .SetSubTitleText(CommonUI::AddColorToString(pass.HaxColorkey(), pass.SubName()))
        .SetDurationText(pass.GetStateText())
        .SetActivePassWrap(true)
        .SetActiveRewarWrap(false)
        .SetActive(pass.IsOpen())
        .SetActivePercentSticker(pass.WorthValue() > 0)
        .SetTextPercent(Format(WORTH_FORMAT, pass.WorthValue()))
        .SetActiveDiscountSticker(false);
}

}  // namespace

REGISTER_COMPONENT(UISeasonPassPopup);

void UISeasonPassPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("TabBtnList", TabBtnList);
    b("_goSeasonPassWrap", _goSeasonPassWrap);
    b("_goMissionPassWrap", _goMissionPassWrap);
    b("_seasonPassReuseScrollView", _seasonPassReuseScrollView);
    b("_missionPassReuseScrollView", _missionPassReuseScrollView);
    b("_goSeasonPassLoading", _goSeasonPassLoading);
    b("_goMissionPassLoading", _goMissionPassLoading);
    b("_goSeasonPassNoneGuide", _goSeasonPassNoneGuide);
    b("_goMissionPassNoneGuide", _goMissionPassNoneGuide);
    b("_buttonClose", _buttonClose);
    b("_buttonReceiveReward", _buttonReceiveReward);
    b("_textReceiveReward", _textReceiveReward);
    b("_reddotReceiveReward", _reddotReceiveReward);
    b("_buttonMail", _buttonMail);
    b("_uIReddotMission", _uIReddotMission);
    b.Handler("OnTabBtnClick", &UISeasonPassPopup::OnTabBtnClick);
}

void UISeasonPassPopup::Open(std::function<void()> callback, TabType tabType) {
    // The callback and tab must be stored before the push, since OnOpen reads the tab to choose
    // its button and its fetch.
    _callback = std::move(callback);
    _curTabType = tabType;
    PushPanel(*this);
}

void UISeasonPassPopup::OnOpen() {
    // Marks the next answer as the one that decides whether the popup stays open; IsHeard clears
    // it.
    _isOpening = true;
    SetCurTabType(_curTabType);
    RefreshUI();
}

void UISeasonPassPopup::OnMaximize() {
    // The tab is fetched again, as its passes may have changed while the popup was out of view.
    RefreshUI();
}

void UISeasonPassPopup::OnClose() {
    // The next opening starts on the season passes, as after a restart, unless its caller names a tab.
    _curTabType = TabType::SEASON_PASS;
    if (_callback) {
        _callback();
    }
}

// Both fetches call this before they await anything, so the lists are set up even when a shortcut
// starts a fetch on a popup that has not been opened yet.
void UISeasonPassPopup::Init() {
    if (_hasInitOnce) {
        return;
    }
    _hasInitOnce = true;
    _buttonClose->SetOnClick(this, [] { PopPanel(); });
    _buttonReceiveReward->GetNode().GetComponent<Button>()->SetOnClick(
        this, &UISeasonPassPopup::OnClickReceiveReward);
    _seasonPassReuseScrollView->Init<ViewSeasonPassListSlot>(this, &UISeasonPassPopup::OnUpdateSlot,
                                                             &UISeasonPassPopup::OnGetSlotCount);
    _seasonPassReuseScrollView->Refresh(true);
    _missionPassReuseScrollView->Init<ViewSeasonPassListSlot>(
        this, &UISeasonPassPopup::OnUpdateMissionPassSlot, &UISeasonPassPopup::OnGetMissionSlotCount);
    _missionPassReuseScrollView->Refresh(true);
    _buttonMail->SetOnClick(this, [] { PushPanel<UIMailInfoPopup>(); });
    // Subscribed behind the guard, so that one change starts one fetch and not one for each
    // earlier opening.
    Player::SeasonPass::OnChange->Subscribe(this, &UISeasonPassPopup::CheckSeasonPass);
}

void UISeasonPassPopup::CheckSeasonPass() {
    Task<> build = AsyncSeasonPassInit();
}

void UISeasonPassPopup::CheckMissionPass() {
    Task<> build = AsyncMissionPassInit();
}

void UISeasonPassPopup::RefreshUI() {
    // The frame changes before the answer arrives; if the fetch is refused, IsHeard puts the
    // earlier tab's frame back.
    ShowTabFrame();
    if (_curTabType == TabType::MISSION_PASS) {
        CheckMissionPass();
    } else {
        CheckSeasonPass();
    }
}

void UISeasonPassPopup::ShowTabFrame() {
    const bool isMission = _curTabType == TabType::MISSION_PASS;
    _goMissionPassWrap->SetActive(isMission);
    _goSeasonPassWrap->SetActive(!isMission);
    _textTitle->SetText(Localization::Dev(isMission ? MISSION_PASS_TITLE_TEXT : SEASON_PASS_TITLE_TEXT));
}

void UISeasonPassPopup::SetCurTabType(TabType tabType) {
    _curTabType = tabType;
    // Sets the chosen button along with the field, so that a tab picked in code, by Open or after
    // a refusal, looks the same as one tapped.
    UITabButton::Choose(TabBtnList, static_cast<int>(tabType));
}

void UISeasonPassPopup::OnTabBtnClick(int index) {
    // The index comes from the template's handler, so other values are dropped before the cast to
    // a tab type.
    if (index != static_cast<int>(TabType::SEASON_PASS) && index != static_cast<int>(TabType::MISSION_PASS)) {
        return;
    }
    SetCurTabType(static_cast<TabType>(index));
    RefreshUI();
}

Task<> UISeasonPassPopup::AsyncSeasonPassInit() {
    Init();
    // A local of the coroutine, so it lasts through each await below and is released on every way
    // out, the early return included.
    const InputLock lock(true);
    const std::optional<vantel::ResponseGetMySeasonPass> passes =
        co_await Player::SeasonPass::AsyncGetMySeasonPass();
    // A missing answer and a refusing one are treated alike.
    if (!IsHeard(passes && passes->IsSuccess())) {
        co_return;
    }
    Heard(TabType::SEASON_PASS);
    // The battle field pass's end time comes from another model. It is loaded only when absent,
    // and before the rows are built.
    if (!Player::BattlePass::GetBattlePassEndTime(vantel::BattlePassType::BattleField)) {
        co_await Player::BattlePass::Init();
    }
    ShowSeasonPasses();
}

// Works from the passes already held and fetches nothing, which lets Redraw call it as often as it
// likes.
void UISeasonPassPopup::ShowSeasonPasses() {
    _hasSeasonPasses = true;
    _goSeasonPassLoading->SetActive(false);
    _seasonPassCaches = PassLists::OpenInOrder(*Player::SeasonPass::SeasonPassCaches);
    _goSeasonPassNoneGuide->SetActive(_seasonPassCaches.empty());
    _seasonPassReuseScrollView->Refresh(false);
    // Must come before SetRedDot, which does nothing while the shortcut is unknown.
    FindSeasonPassIcon();
    SetRedDot();
    RefreshReceiveRewardUI();
}

Task<> UISeasonPassPopup::AsyncMissionPassInit() {
    Init();
    const InputLock lock(true);
    const std::optional<vantel::ResponseGetMyMissionPass> passes =
        co_await Player::MissionPass::AsyncGetMyMissionPass();
    // A refusal while the popup is hidden also passes here, and the rows are then built from the
    // passes held before.
    if (IsHeard(passes && passes->IsSuccess())) {
        Heard(TabType::MISSION_PASS);
        ShowMissionPasses();
    }
}

void UISeasonPassPopup::Heard(TabType tabType) {
    // A redraw shows a tab's passes again while its fetch is on its way, so only an answer counts.
    if (_curTabType == tabType) {
        // If the player has gone back to the season tab before the mission answer arrives, the
        // mission tab is not noted as heard.
        _heardTabType = tabType;
    }
}

bool UISeasonPassPopup::IsHeard(bool answered) {
    // Read and cleared in one step, so only the first answer after an opening can close the popup;
    // later refusals just go back a tab.
    const bool wasOpening = std::exchange(_isOpening, false);
    // A build while the popup is hidden has no one to tell; a later one keeps the passes the tab had.
    if (answered || !GetNode().ActiveInHierarchy()) {
        return true;
    }
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    if (wasOpening) {
        // A refused opening has no answered tab of its own to fall back on, so the popup goes
        // away.
        CloseWithAbove();
        return false;
    }
    // The tab that was refused has nothing heard to show: the one before it stays.
    SetCurTabType(_heardTabType);
    // Only the frame is set again. RefreshUI would start another fetch, and a server that keeps
    // refusing would bring the player back here over and over.
    ShowTabFrame();
    return false;
}

// The mission tab's counterpart of ShowSeasonPasses, likewise without a fetch; it leaves the daily
// reward button alone, which belongs to the season side.
void UISeasonPassPopup::ShowMissionPasses() {
    _hasMissionPasses = true;
    _goMissionPassLoading->SetActive(false);
    _missionPassCaches = PassLists::OpenInOrder(*Player::MissionPass::MissionPassCaches);
    _goMissionPassNoneGuide->SetActive(_missionPassCaches.empty());
    _missionPassReuseScrollView->Refresh(false);
    FindSeasonPassIcon();
    SetRedDot();
}

void UISeasonPassPopup::Redraw() {
    // A tab draws nothing before its first fetch has answered, so that it never shows as empty meanwhile.
    if (_curTabType == TabType::MISSION_PASS && _hasMissionPasses) {
        ShowMissionPasses();
    } else if (_curTabType == TabType::SEASON_PASS && _hasSeasonPasses) {
        ShowSeasonPasses();
    }
}

void UISeasonPassPopup::FindSeasonPassIcon() {
    if (SeasonPassIcon) {
        return;
    }
    // Inactive nodes are searched too, because a hidden shortcut is deactivated and SetRedDot must
    // still reach it to show it again. The first one found is kept for later calls.
    const std::vector<UISeasonPassIcon*> icons = Node::FindComponents<UISeasonPassIcon>(Inactive::INCLUDE);
    if (!icons.empty()) {
        SeasonPassIcon = Ref(icons.front());
    }
}

int UISeasonPassPopup::OnGetSlotCount() const {
    // The extra row is the daily free reward, after the last pass: with 3 passes there are 4 rows
    // and index 3 is the reward. Without passes it is the only row.
    return static_cast<int>(_seasonPassCaches.size()) + 1;
}

void UISeasonPassPopup::OnUpdateSlot(int index, ViewSeasonPassListSlot& slot) {
    if (index < static_cast<int>(_seasonPassCaches.size())) {
        FillSeasonPassSlot(slot, _seasonPassCaches[index]);
    } else {
        FillDailyRewardSlot(slot);
    }
}

void UISeasonPassPopup::FillSeasonPassSlot(ViewSeasonPassListSlot& slot,
                                           std::shared_ptr<SeasonPassCache> cache) {
    const SeasonPassCache& pass = *cache;
    // Comes first, since the ad pass branch below overrides the stickers that it sets.
    FillPassRow(slot, pass);
    // The handler holds its own share of the pass, so a tap still has a valid one after a refetch
    // has replaced the list.
    slot.SetOnClickEnter(Callback(this, [this, cache] { OnClickSeasonPass(cache); }));
    slot.LoadTitlePicture(pass.RenewalTitleResName());
    // During the ad removal event the worth moves from the percent sticker to the discount one: a
    // worth of 30 puts "30%" into the discount text.
    if (pass.SeasonPassType() == SeasonPassType::AdPass && Player::AdRemovePackage::IsActiveEvent()) {
        slot.SetActiveDiscountSticker(pass.WorthValue() > 0)
            .SetTextDiscount(Localization::Dev(DISCOUNT_TEXT, Format(WORTH_FORMAT, pass.WorthValue())))
            .SetActivePercentSticker(false);
    }
}

void UISeasonPassPopup::FillDailyRewardSlot(ViewSeasonPassListSlot& slot) const {
    const std::vector<vantel::MailBundleDto> rewards = GameExtensions::GetMailBundleDtoArrayById(
        SharedData().seasonPassConstData->dailyFreeRewardMailBundleIds);
    // Without a free reward the row has nothing to show.
    if (rewards.empty()) {
        slot.SetActive(false);
        return;
    }
    // Only the first bundle is shown, even when the table lists several.
    const vantel::MailBundleDto reward = rewards.front();
    const auto mailType = static_cast<MailType>(reward.mailType);
    // The click handler takes the reward by value, because it runs long after this local is gone.
    slot.ItemSlot().SetUI(
        reward.itemId, Decimal(reward.itemCount), reward.itemUpgrade,
        [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); }, mailType);
    slot.ItemSlot().GetNode().SetActive(true);
    // The row is a recycled pass row: its button must not open that pass.
    slot.SetOnClickEnter({})
        .SetTextItemName(Format(REWARD_NAME_FORMAT, CommonUI::GetItemName(reward.itemId, mailType),
                                CommonUI::GetCostText(Decimal(reward.itemCount))))
        .SetActivePassWrap(false)
        .SetActiveRewarWrap(true)
        .SetActivePercentSticker(false)
        .SetActiveDiscountSticker(false)
        .SetCompletedText(!*Player::SeasonPass::CanReceiveReward)
        .SetActive(true);
}

int UISeasonPassPopup::OnGetMissionSlotCount() const {
    // No extra row here, so each index passed to OnUpdateMissionPassSlot belongs to a pass.
    return static_cast<int>(_missionPassCaches.size());
}

void UISeasonPassPopup::OnUpdateMissionPassSlot(int index, ViewSeasonPassListSlot& slot) {
    const std::shared_ptr<MissionPassCache> cache = _missionPassCaches[index];
    FillPassRow(slot, *cache);
    // The detail popup reports back to RefreshUI, which fetches whichever tab is then current.
    slot.SetOnClickEnter(Callback(this, [this, cache] {
        if (const Ref<UIMissionPassDetailPopup> detail = UIManagedPanel::Get<UIMissionPassDetailPopup>()) {
            detail->Open(cache, Callback(this, &UISeasonPassPopup::RefreshUI));
        }
    }));
    slot.LoadTitlePicture(cache->RenewalTitleResName());
}

// Battle field and VIP passes have screens of their own and return early. The ad pass does so only
// during its event; at other times it breaks out to the common detail popup like the remaining
// types.
void UISeasonPassPopup::OnClickSeasonPass(std::shared_ptr<SeasonPassCache> cache) {
    switch (cache->SeasonPassType()) {
        case SeasonPassType::BattleField:
            BattlePassScreens::OpenBattlePassShopPopup();
            return;
        case SeasonPassType::Vip:
            // Level 0 means no VIP yet and leads to the purchase; from level 1 on the tap opens
            // the rewards.
            if (Player::Vip::Level() < VIP_FIRST_LEVEL) {
                VipScreens::OpenVipPurchasePopup();
            } else {
                VipScreens::OpenVipRewardReceivePopup();
            }
            return;
        case SeasonPassType::AdPass:
            if (Player::AdRemovePackage::IsActiveEvent()) {
                AdRemovePackageScreens::OpenAdRemoveDiscountPopup();
                return;
            }
            break;
        default:
            break;
    }
    if (const Ref<UISeasonPassDetailPopup> detail = UIManagedPanel::Get<UISeasonPassDetailPopup>()) {
        // After a purchase the season tab is fetched again, so the row shows the pass as held.
        detail->Open(std::move(cache), Callback(this, &UISeasonPassPopup::CheckSeasonPass));
    }
}

void UISeasonPassPopup::RefreshReceiveRewardUI() {
    const bool canReceive = CanReceiveDailyRewards();
    _buttonReceiveReward->DoClick(canReceive);
    _reddotReceiveReward->Show(canReceive);
    _textReceiveReward->SetText(Localization::Dev(canReceive ? RECEIVE_TEXT : RECEIVED_TEXT));
}

void UISeasonPassPopup::OnClickReceiveReward() {
    // Asked again at the tap, since the reward may have been taken since the button was last
    // drawn.
    if (!CanReceiveDailyRewards()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_RECEIVE_TEXT);
        return;
    }
    Task<> receive = AsyncReceiveReward();
}

Task<> UISeasonPassPopup::AsyncReceiveReward() {
    if (!co_await Player::SeasonPass::AsyncReceiveSeasonPassDailyReward()) {
        // The reward stays waiting, and the button with it, for another try.
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    UINoticeManager::ShowDefaultNotice(RECEIVED_NOTICE_TEXT);
    // Reads the models again after the server's yes, so the button, its dot and its text change
    // together.
    RefreshReceiveRewardUI();
    // The free reward's row shows whether it is taken.
    _seasonPassReuseScrollView->Refresh(false);
    if (SeasonPassIcon) {
        SeasonPassIcon->SetActiveRedDot(false);
    }
}

// Goes through the model's own map and not the popup's row list, so the shortcut can ask before
// the mission tab has ever been filled. One open pass with a reward or mission to take is enough.
bool UISeasonPassPopup::GetRedDotValue() const {
    for (const auto& [id, cache] : *Player::MissionPass::MissionPassByIdMap) {
        if (cache->IsOpen() && (HasRewardToTake(*cache) || HasMissionToTake(*cache))) {
            return true;
        }
    }
    return false;
}

void UISeasonPassPopup::SetRedDot() {
    if (!SeasonPassIcon) {
        return;
    }
    // The shortcut is hidden while the shared data locks the season pass content.
    SeasonPassIcon->SetActiveIcon(!SharedData().contentsLock->seasonPass);
    SeasonPassIcon->SetActiveRedDot(SeasonPassIcon->GetSeasonPassRedDotState());
    _uIReddotMission->Show(GetRedDotValue());
}

}  // namespace ember
