/*
 * Runs a ranking event popup in which the player receives missions singly and buys through the
 * store's confirm popup. The base opens the event and draws it; this class supplies the servers,
 * the rewards and the click handling. A click passes its checks and then starts a request or
 * another popup. When a success comes back, the cached mission or purchase count is changed in
 * place and the base redraws from it, without loading the event again.
 */
#include "screens/ranking_events/UIBattleFieldRankingListPopup2.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/widgets/Text.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/store/UIStoreView.h"
#include "session/QXVantelManager.h"
#include "session/ranking_events/RankingEventCalls.h"
#include "tables/TableManager.h"
#include "tables/mail/MailBundles.h"
#include "tables/rows/StoreRows.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::RankingEventProductData;

constexpr TextId RECEIVED_TEXT{12219};

}  // namespace

REGISTER_COMPONENT(UIBattleFieldRankingListPopup2);

Task<> UIBattleFieldRankingListPopup2::Init(vantel::RankingEventDto targetEventDto) {
    // The false turns local time off, so the event's times are not shown in the device's zone.
    return Open(std::move(targetEventDto), false);
}

int UIBattleFieldRankingListPopup2::PodiumServerOf(const vantel::MissionRankingDto& entry) const {
    return entry.languageDivisionServerId;
}

int UIBattleFieldRankingListPopup2::RowServerOf(const UserRaidRankingData& row) const {
    // Always -1: a row of the list never offers a fight.
    return row.ServerId;
}

// Takes one line from each bundle: two bundles of three lines each give two rewards, not six. A
// bundle without lines is skipped, so the result can be shorter than the list of ids and its
// positions need not match.
std::vector<vantel::MailBundleDto> UIBattleFieldRankingListPopup2::RewardsOf(
    const std::vector<int>& mailBundleIds) const {
    std::vector<vantel::MailBundleDto> firsts;
    for (const int bundleId : mailBundleIds) {
        const std::vector<vantel::MailBundleDto> lines = GameExtensions::GetMailBundleDtoArrayById(bundleId);
        if (!lines.empty()) {
            firsts.push_back(lines.front());
        }
    }
    return firsts;
}

void UIBattleFieldRankingListPopup2::OnClickReceive(int position) {
    if (position < 0 || position >= static_cast<int>(_cachedMissionProcess.size())) {
        return;
    }
    const MissionState state = StateOf(position);
    // A click on a mission that is already received or not yet cleared does nothing, without a
    // notice.
    if (state.isReceived || !state.isCleared) {
        return;
    }
    // The mission's own index goes on, not the position clicked, since ResortMissions can move the
    // entry to another position.
    Task<> receive = AsyncReceiveMission(_cachedMissionProcess[position].missionIndex);
}

Task<> UIBattleFieldRankingListPopup2::AsyncReceiveMission(int missionIndex) {
    vantel::ResponsePostReceiveMissionReward answer;
    {
        // The lock lives only in this block, so input is free again before the answer is handled,
        // and also if the call throws.
        const InputLock lock(true);
        answer = co_await QXVantelManager::Instance().Of<RankingEventCalls>().AsyncPostReceiveMissionReward(
            EventRow().id, missionIndex);
    }
    if (answer.successCode != 0) {
        SayRefused();
        co_return;
    }
    // The entry is looked up again by its mission index, because the cached list may have changed
    // during the wait; an iterator or position taken before it could point elsewhere.
    const auto entry = std::ranges::find(_cachedMissionProcess, missionIndex,
                                         &vantel::RankingEventMissionProcessDto::missionIndex);
    // Without a cached entry or a table row there is nothing to mark or to announce, so the
    // handling ends here.
    if (entry == _cachedMissionProcess.end() ||
        missionIndex >= static_cast<int>(_rankingMissionDatas.size())) {
        co_return;
    }
    entry->hasRewarded = true;
    // The table rows are reached by mission index, while the cached progress is in display order;
    // the two must not share an index.
    for (const vantel::MailBundleDto& reward : RewardsOf(_rankingMissionDatas[missionIndex]->mailBundleIds)) {
        UINoticeManager::ShowItemNotice(reward.itemId, Decimal(reward.itemCount),
                                        Localization::Dev(RECEIVED_TEXT));
    }
    // Comes after hasRewarded is set, so the new order already counts this mission as received.
    ResortMissions();
}

void UIBattleFieldRankingListPopup2::OnUpdateRedGemProduct(int index, UIRankingEventProductSlot& slot) {
    const bool isListed = _rankingEventRedGemShopProduct && index >= 0 &&
                          index < static_cast<int>(_rankingEventRedGemShopProduct->purchases.size());
    // The isListed test must stay first, as it keeps the product lookup from running with a
    // negative index or one past the purchases. A product whose rewardCurrencyId has no store row
    // is hidden too, since the store could not sell it.
    if (!isListed ||
        !TableManager::StoreInfoTable().GetValue(_rankingEventProductDatas[index]->rewardCurrencyId)) {
        slot.SetActive(false);
        return;
    }
    ShowProduct(index, slot, Callback(this, [this, index] { OnClickPurchase(index); }));
}

void UIBattleFieldRankingListPopup2::OnClickPurchase(int index) {
    if (!_rankingEventRedGemShopProduct || index >= static_cast<int>(_rankingEventProductDatas.size()) ||
        IsSoldOut(index)) {
        return;
    }
    const Ref<UIStoreConfirmPopup> confirm = UIManagedPanel::Get<UIStoreConfirmPopup>();
    if (!confirm) {
        return;
    }
    // In this popup rewardCurrencyId is used as the key of a store row, the same one that the slot
    // was checked against.
    const int storeId = _rankingEventProductDatas[index]->rewardCurrencyId;
    PushPanel(*confirm);
    // The callback keeps the product's index rather than a reference, so it reads the shop as it
    // is when the purchase ends.
    confirm->SetCallbackRankingEventPurchase(
        storeId, Callback(this, [this, index](bool success) { AfterPurchase(index, success); }));
    confirm->SetUI(storeId);
}

void UIBattleFieldRankingListPopup2::AfterPurchase(int index, bool success) {
    if (!success) {
        return;
    }
    // The shop data is checked again, as it may have been replaced or dropped while the confirm
    // popup was open.
    if (_rankingEventRedGemShopProduct &&
        index < static_cast<int>(_rankingEventRedGemShopProduct->purchases.size())) {
        // The callback reports success but no quantity, so a purchase counts as one. The count is
        // raised before RefreshShop, which would otherwise draw the old one.
        ++_rankingEventRedGemShopProduct->purchases[index].purchaseCount;
    }
    RefreshShop();
}

}  // namespace ember
