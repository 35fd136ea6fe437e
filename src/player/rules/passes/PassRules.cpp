/*
 * Answers whether a pass is in force by joining a cached flag with the saved purchase. HasPass
 * fills a flag once, then still asks IsBought, so a later purchase counts at once. Replacing the
 * records drops flags and markers.
 */
#include "player/rules/passes/PassRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/store/StoreRules.h"

namespace ember {

PassRules& PlayerState::Passes() {
    return Rule<PassRules>();
}

void PassRules::OnRecordsReplaced() {
    BuffDictionary.Clear();
    hasCheckAd = false;
    hasCheckTorch = false;
}

bool PassRules::HasPass(int64_t itemId) const {
    if (itemId == AD_PASS_ID && !hasCheckAd) {
        SetFlag(AD_PASS_ID, IsBought(AD_PASS_ID));
        hasCheckAd = true;
    } else if (itemId == TORCH_PASS_ID && !hasCheckTorch) {
        SetFlag(TORCH_PASS_ID, IsBought(TORCH_PASS_ID));
        hasCheckTorch = true;
    }
    // Not every way of buying a pass switches its flag on: one bought after the first question counts too.
    return BuffDictionary.ValueOr(itemId, false) || IsBought(itemId);
}

bool PassRules::IsBought(int64_t itemId) const {
    switch (itemId) {
        case AD_PASS_ID:
            return records.userSubDataInfo.IsAdPassActivated;
        case TORCH_PASS_ID:
            return state.Store().IsMonthlyPassActivate();
        default:
            return false;
    }
}

void PassRules::SetFlag(int64_t id, bool active) const {
    BuffDictionary.Set(id, active);
}

// HasPass runs first, so its one-time lookup is done before this write and cannot overwrite the
// flag later. Or-ing with its answer means false never switches a pass off.
void PassRules::SetPass(int64_t id, bool active) {
    SetFlag(id, HasPass(id) || active);
}

}  // namespace ember
