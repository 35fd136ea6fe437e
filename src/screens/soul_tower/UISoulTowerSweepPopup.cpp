/*
 * Shows one floor's rewards and the day's remaining tries, then turns a press of the sweep button
 * into a request through SoulTowerSweeps. Open stores the floor index first, because drawing,
 * sweeping and the key payment all read it. A sweep copies that index into the shared Player::Soul
 * state, lets ChooseSweep pick between a batch, one free try and one ad try, and hands Redraw
 * along as the callback to bring the counts up to date. The two batch switches live in FlagRules
 * rather than in the popup, so drawing and choosing read the same values.
 */
#include "screens/soul_tower/UISoulTowerSweepPopup.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/soul/Soul.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/flags/FlagRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/soul_tower/DungeonAds.h"
#include "screens/soul_tower/SoulTowerSweeps.h"
#include "screens/soul_tower/UISoulTowerConfirmPopup.h"
#include "screens/widgets/CountGauge.h"
#include "services/analytics/AnalyticsKinds.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulRows.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId SWEEP_TITLE_TEXT{21541};
constexpr TextId TOP_FLOOR_SWEEP_TITLE_TEXT{21592};
constexpr TextId NO_TRY_LEFT_TEXT{21551};
constexpr TextId NEEDS_AD_PASS_TEXT{21558};

FlagRules& Flags() {
    return UserInfoManager::Instance().Flags();
}

}  // namespace

REGISTER_COMPONENT(UISoulTowerSweepPopup);

void UISoulTowerSweepPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_textFreeCount", _textFreeCount);
    b("_goFreeCheck", _goFreeCheck);
    b("_buttonFreeCheck", _buttonFreeCheck);
    b("_textAdCount", _textAdCount);
    b("_goAdCheck", _goAdCheck);
    b("_buttonAdCheck", _buttonAdCheck);
    b("_buttonClose", _buttonClose);
    b("_buttonSweep", _buttonSweep);
    b("_buttonUseKey", _buttonUseKey);
    b("uIItemSlots", uIItemSlots);
}

// The index has to be set before Redraw, which derives the title and rewards from it. The panel is
// pushed last, already filled in for the new floor.
void UISoulTowerSweepPopup::Open(int index) {
    _curIndex = index;
    Init();
    Redraw();
    PushPanel(*this);
}

// Open calls this each time, so the flag keeps the click handlers from being attached more than
// once.
void UISoulTowerSweepPopup::Init() {
    if (_hasInitOnce) {
        return;
    }
    _hasInitOnce = true;
    _buttonClose->SetOnClick(this, &UISoulTowerSweepPopup::OnBackBtnClick);
    _buttonFreeCheck->SetOnClick(this, &UISoulTowerSweepPopup::OnFreeCheckClick);
    _buttonAdCheck->SetOnClick(this, &UISoulTowerSweepPopup::OnAdCheckClick);
    _buttonSweep->SetOnClick(this, &UISoulTowerSweepPopup::StartAutoClear);
    _buttonUseKey->SetOnClick(this, &UISoulTowerSweepPopup::OnUseKeyClick);
}

void UISoulTowerSweepPopup::Redraw() {
    _goFreeCheck->SetActive(Flags().IsSoulTowerFreeBatch());
    _goAdCheck->SetActive(Flags().IsSoulTowerAdBatch());
    const auto& floors = SharedData().soulTowerDungeonData;
    // Indexes start at zero: with 10 floors, index 8 gets the ordinary title and index 9 the top
    // floor's. The size is cast to int before the subtraction, so an empty table gives -1 instead
    // of wrapping around.
    const bool belowTop = _curIndex < static_cast<int>(floors.size()) - 1;
    _textTitle->SetText(Localization::Dev(belowTop ? SWEEP_TITLE_TEXT : TOP_FLOOR_SWEEP_TITLE_TEXT));

    const SoulTowerTries tries = SoulTowerSweeps::TriesLeft();
    _textFreeCount->SetText(CountGauge::Pair(tries.free, tries.maxFree));
    _textAdCount->SetText(CountGauge::Pair(tries.ad, tries.maxAd));
    // Free tries come before ad tries, so at most one of these two flags is set. With 0 free and 2
    // ad tries left, only _isAd is true.
    _isFree = tries.free > 0;
    _isAd = !_isFree && tries.ad > 0;
    _isClear = tries.maxClear >= _curIndex;

    // All slots are hidden first, so a floor with fewer rewards than the last one drawn leaves no
    // old items showing.
    for (const Ref<UIItemSlot>& slot : uIItemSlots) {
        slot->GetNode().SetActive(false);
    }
    if (floors.empty()) {
        return;
    }
    // The clamp keeps the lookup inside the table: with 10 floors, index 12 reads row 9 and index
    // -1 reads row 0. It needs at least one row, hence the return above.
    const auto& row =
        floors[static_cast<size_t>(std::clamp(_curIndex, 0, static_cast<int>(floors.size()) - 1))];
    const std::vector<vantel::MailBundleDto> bundle =
        GameExtensions::GetMailBundleDtoArrayById(row.mailBundleId);
    // The loop stops at the shorter of the two lists, so rewards beyond the number of slots are
    // not shown.
    for (size_t i = 0; i < bundle.size() && i < uIItemSlots.size(); ++i) {
        const vantel::MailBundleDto entry = bundle[i];
        uIItemSlots[i]->SetUI(
            entry.itemId, entry.itemCount,
            [entry](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(entry); },
            static_cast<MailType>(entry.mailType));
        uIItemSlots[i]->GetNode().SetActive(true);
    }
}

void UISoulTowerSweepPopup::OnFreeCheckClick() {
    Flags().SetIsSoulTowerFreeBatch(!Flags().IsSoulTowerFreeBatch());
    _goFreeCheck->SetActive(Flags().IsSoulTowerFreeBatch());
}

// Without an active ad pass the click changes nothing but shows a notice.
void UISoulTowerSweepPopup::OnAdCheckClick() {
    if (!UserInfoManager::Instance().Buffs().IsAdPassActivated()) {
        UINoticeManager::ShowDefaultNotice(NEEDS_AD_PASS_TEXT);
        return;
    }
    Flags().SetIsSoulTowerAdBatch(!Flags().IsSoulTowerAdBatch());
    _goAdCheck->SetActive(Flags().IsSoulTowerAdBatch());
}

// The keys pay for the floor shown here, not for whichever floor was fought or swept last.
void UISoulTowerSweepPopup::OnUseKeyClick() {
    *Player::Soul::CurentDungeonId = _curIndex;
    UIManagedPanel::Get<UISoulTowerConfirmPopup>()->Open();
}

void UISoulTowerSweepPopup::OnSweepBtnClick() {
    StartAutoClear();
}

void UISoulTowerSweepPopup::StartAutoClear() {
    *Player::Soul::CurentDungeonId = _curIndex;
    // The tries are read afresh here instead of relying on what was last drawn, since they may
    // have changed while the popup was open.
    const SoulTowerTries tries = SoulTowerSweeps::TriesLeft();
    const SweepChoice choice =
        SoulTowerSweeps::ChooseSweep(tries, Flags().IsSoulTowerFreeBatch(), Flags().IsSoulTowerAdBatch());
    switch (choice.kind) {
        case SweepChoice::Kind::BATCH:
            // A batch carries its own counts from ChooseSweep. The single sweeps below send fixed
            // counts and also set DungeonPlayType.
            SoulTowerSweeps::Send(choice.counts, Callback(this, &UISoulTowerSweepPopup::Redraw));
            return;
        case SweepChoice::Kind::ONE_FREE:
            SweepFree();
            return;
        case SweepChoice::Kind::ONE_AD:
            WatchAdThenSweep();
            return;
        case SweepChoice::Kind::NONE:
            UINoticeManager::ShowDefaultNotice(NO_TRY_LEFT_TEXT);
            return;
    }
}

void UISoulTowerSweepPopup::WatchAdThenSweep() {
    // The callback runs after the ad, when the popup may be gone, so it tests its reference before
    // sweeping. The floor was already stored by StartAutoClear.
    DungeonAds::WatchRewardedAd(this, LogAdType::soulTower, [self = Ref(this)] {
        if (self) {
            self->SweepAd();
        }
    });
}

void UISoulTowerSweepPopup::SweepFree() {
    *Player::Soul::DungeonPlayType = Player::DungeonPlayType::Free;
    // The first count is free tries and the second ad tries; SweepAd sends {0, 1, 0} in the same
    // order.
    SoulTowerSweeps::Send({1, 0, 0}, Callback(this, &UISoulTowerSweepPopup::Redraw));
}

void UISoulTowerSweepPopup::SweepAd() {
    *Player::Soul::DungeonPlayType = Player::DungeonPlayType::AD;
    SoulTowerSweeps::Send({0, 1, 0}, Callback(this, &UISoulTowerSweepPopup::Redraw));
}

}  // namespace ember
