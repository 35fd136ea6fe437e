/*
 * Draws one level of the fishing pass from the static pass table and the player's progress in
 * FishingEvent. SetUI takes the row's position, sets the progress lines and locks, and fills the
 * master, expert and free tracks, all of which end in SetItemSlot. There a reward becomes either a
 * claim or an item to look at. The refresh callback travels through to claims and pass purchases,
 * as the row keeps no state of its own and shows a change once SetUI runs again.
 */
#include "screens/fishing_event/ViewFishingEventPassSlot.h"

#include <algorithm>

#include "engine/base/Color.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "screens/fishing_event/FishingEventRewards.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/mail/MailBundles.h"
#include "tables/shared/FishingEventRows.h"

namespace ember {
namespace {

using FishingEventRewards::FirstRewardOf;

using Player::FishingEvent;
using PassType = FishingEvent::PassType;

constexpr Color ODD_ROW_COLOR = Color::FromRgb(0x25374B);
constexpr Color EVEN_ROW_COLOR = Color::FromRgb(0x2F4457);
/// The pass asks the server for every level that waits, whatever row was tapped.
constexpr int EVERY_LEVEL = -1;

const vantel::Table<vantel::FishingEventPassData>& PassRows() {
    return vantel::VantelStaticData::Get().Shared().fishingEventPassData;
}

/// The share of a line from `from` to `to` that the lures used have covered; a line without length is full.
float LineFill(int used, int from, int to) {
    // Catches a zero or negative length before the division. Otherwise, from 10 to 20 with 15 used
    // gives 0.5, and the clamp holds counts outside the line at 0 or 1.
    if (to - from < 1) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>(used - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}

/// Where a row's line begins and ends: halfway to its neighbours' targets.
struct LineBounds {
    int lower = 0;
    int upper = 0;
};

// With targets 10, 20 and 40 the bounds are 0 to 15, 15 to 30 and 30 to 41. Neighbours work out
// the same midpoint, so one row's lower line ends where the next row's upper line begins.
LineBounds BoundsOf(int idx) {
    const vantel::Table<vantel::FishingEventPassData>& rows = PassRows();
    const int count = static_cast<int>(rows.size());
    const int value = rows[idx].missionValue;
    LineBounds bounds;
    if (idx > 0) {
        bounds.lower = (value + rows[idx - 1].missionValue) / 2;
    }
    if (idx == 0) {
        // A lone row gets an upper bound of 0; with a positive target that makes a negative
        // length, which LineFill draws as full.
        bounds.upper = count >= 2 ? (value + rows[1].missionValue) / 2 : 0;
    } else if (idx == count - 1) {
        // Nothing follows the last row, so its lower line is one lure long: empty at the target
        // and full one lure later.
        bounds.upper = value + 1;
    } else {
        bounds.upper = (value + rows[idx + 1].missionValue) / 2;
    }
    return bounds;
}

}  // namespace

REGISTER_COMPONENT(ViewFishingEventPassSlot);

void ViewFishingEventPassSlot::Bind(Bindings& b) {
    b("backImg", backImg);
    b("upLineOnImg", upLineOnImg);
    b("downLineOnImg", downLineOnImg);
    b("numberText", numberText);
    b("numberWarpOnImg", numberWarpOnImg);
    b("masterPassPurchaseBtn", masterPassPurchaseBtn);
    b("masterPassLockImg", masterPassLockImg);
    b("masterPassRewardItems", masterPassRewardItems);
    b("masterPassRewardCanget", masterPassRewardCanget);
    b("expertPassPurchaseBtn", expertPassPurchaseBtn);
    b("expertPassLockImg", expertPassLockImg);
    b("expertPassRewardItem", expertPassRewardItem);
    b("expertPassRewardCanget", expertPassRewardCanget);
    b("freePassRewardItem", freePassRewardItem);
    b("freePassRewardCanget", freePassRewardCanget);
}

void ViewFishingEventPassSlot::SetUI(int idx, std::function<void()> refresh) {
    const vantel::Table<vantel::FishingEventPassData>& rows = PassRows();
    // The helpers called below index the table without a check of their own, so the range is
    // settled here.
    if (idx < 0 || idx >= static_cast<int>(rows.size())) {
        return;
    }
    const vantel::FishingEventPassData& row = rows[idx];
    SetLines(idx);
    numberText->SetText(std::to_string(row.missionValue));
    numberWarpOnImg->SetActive(FishingEvent::LureUsedCnt() >= row.missionValue);
    masterPassLockImg->SetActive(!FishingEvent::PurchasedMasterPass());
    expertPassLockImg->SetActive(!FishingEvent::PurchasedExpertPass());
    SetMasterTrack(idx, refresh);
    // A paid reward needs both the level cleared and its pass bought, while the free track needs
    // the level alone. The purchase is folded into isCleared, so SetItemSlot need not know the
    // track.
    const bool isCleared = FishingEvent::IsClearPass(row.id);
    SetSingleTrack(*expertPassRewardItem, *expertPassRewardCanget, row.exportRewardMailBundleId,
                   isCleared && FishingEvent::PurchasedExpertPass(), FishingEvent::IsRewardExpertPass(row.id),
                   refresh);
    SetSingleTrack(*freePassRewardItem, *freePassRewardCanget, row.freeRewardMailBundleId, isCleared,
                   FishingEvent::IsRewardFreePass(row.id), refresh);
    backImg->SetColor(idx % 2 == 1 ? ODD_ROW_COLOR : EVEN_ROW_COLOR);
    SetPurchaseButtons(refresh);
}

void ViewFishingEventPassSlot::SetLines(int idx) {
    const int value = PassRows()[idx].missionValue;
    const int used = FishingEvent::LureUsedCnt();
    // For a target of 20 with bounds 15 and 30, 25 lures used fill the upper line and half of the
    // lower one.
    const LineBounds bounds = BoundsOf(idx);
    upLineOnImg->SetFillAmount(LineFill(used, bounds.lower, value));
    downLineOnImg->SetFillAmount(LineFill(used, value, bounds.upper));
}

void ViewFishingEventPassSlot::SetMasterTrack(int idx, const std::function<void()>& refresh) {
    const vantel::FishingEventPassData& row = PassRows()[idx];
    const std::vector<vantel::MailBundleDto> rewards =
        GameExtensions::GetMailBundleDtoArrayById(row.masterRewardMailBundleId);
    // The row may have shown a level with more rewards before, so all the slots are hidden first.
    for (const Ref<UIItemSlot>& slot : masterPassRewardItems) {
        slot->GetNode().SetActive(false);
    }
    const bool isCleared = FishingEvent::IsClearPass(row.id) && FishingEvent::PurchasedMasterPass();
    const bool isRewarded = FishingEvent::IsRewardMasterPass(row.id);
    // The smallest of the three sizes keeps the index valid in the rewards, the slots and the
    // markers alike.
    const size_t shown =
        std::min({rewards.size(), masterPassRewardItems.size(), masterPassRewardCanget.size()});
    for (size_t i = 0; i < shown; ++i) {
        UIItemSlot& slot = *masterPassRewardItems[i];
        slot.GetNode().SetActive(true);
        SetItemSlot(slot, *masterPassRewardCanget[i], rewards[i], isCleared, isRewarded, refresh);
    }
}

void ViewFishingEventPassSlot::SetSingleTrack(UIItemSlot& itemSlot, Node& canGetObj, int mailBundleId,
                                              bool isCleared, bool isRewarded,
                                              const std::function<void()>& refresh) {
    const std::optional<vantel::MailBundleDto> reward = FirstRewardOf(mailBundleId);
    // A level may have no reward on this track; then the slot and its marker are both hidden and
    // no click is set.
    itemSlot.GetNode().SetActive(reward.has_value());
    if (!reward) {
        canGetObj.SetActive(false);
        return;
    }
    SetItemSlot(itemSlot, canGetObj, *reward, isCleared, isRewarded, refresh);
}

// A waiting reward is claimed by its tap; any other tells of itself.
void ViewFishingEventPassSlot::SetItemSlot(UIItemSlot& itemSlot, Node& canGetObj,
                                           const vantel::MailBundleDto& reward, bool isCleared,
                                           bool isRewared, std::function<void()> callback) {
    const bool canGet = isCleared && !isRewared;
    // The reward and canGet are captured by value, since the caller's reward is gone by the time
    // of the tap. The tap acts on the state as it was drawn, so a claim relies on the callback to
    // have the row drawn again.
    UIItemSlot::OnSlotClick onClick = [reward, canGet, callback](UIItemSlot&) {
        if (canGet) {
            Task<> claim = FishingEvent::GetPassReward(EVERY_LEVEL, callback);
        } else {
            GameExtensions::SetOnClickItemSlot(reward);
        }
    };
    itemSlot.SetUI(reward.itemId, Decimal(reward.itemCount), std::move(onClick),
                   static_cast<MailType>(reward.mailType));
    // The cover is optional in an item slot, unlike the marker, which is passed by reference and
    // must exist.
    if (itemSlot.CoverObj) {
        itemSlot.CoverObj->SetActive(isRewared);
    }
    itemSlot.SetCheckObj(isRewared, false);
    canGetObj.SetActive(canGet);
}

void ViewFishingEventPassSlot::SetPurchaseButtons(const std::function<void()>& refresh) {
    expertPassPurchaseBtn->GetNode().SetActive(!FishingEvent::PurchasedExpertPass());
    // SetUI runs again on the same row, so the handler is replaced and the newest refresh is the
    // one used.
    expertPassPurchaseBtn->ReplaceOnClick(
        this, [refresh] { FishingEvent::PurchasePass(PassType::Expert, refresh); });
    masterPassPurchaseBtn->GetNode().SetActive(!FishingEvent::PurchasedMasterPass());
    masterPassPurchaseBtn->ReplaceOnClick(
        this, [refresh] { FishingEvent::PurchasePass(PassType::Master, refresh); });
}

}  // namespace ember
