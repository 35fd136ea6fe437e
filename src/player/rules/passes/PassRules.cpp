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
        SetFlag(AD_PASS_ID, records.userSubDataInfo.IsAdPassActivated);
        hasCheckAd = true;
    } else if (itemId == TORCH_PASS_ID && !hasCheckTorch) {
        SetFlag(TORCH_PASS_ID, state.Store().IsMonthlyPassActivate());
        hasCheckTorch = true;
    }
    return BuffDictionary.ValueOr(itemId, false);
}

void PassRules::SetFlag(int64_t id, bool active) const {
    BuffDictionary.Set(id, active);
}

void PassRules::SetPass(int64_t id, bool active) {
    SetFlag(id, HasPass(id) || active);
}

}  // namespace ember
