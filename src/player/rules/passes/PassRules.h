#pragma once

#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"

namespace ember {

/// Which passes are in force, as the rules ask it: the ad pass (item 90000) and the monthly pass (item
/// 90001). A flag is worked out from the saved purchase at its first question of the run, and from then on
/// can only be switched on, by a rule or by a purchase saved later.
class PassRules : public Rules {
public:
    static constexpr int64_t AD_PASS_ID = 90000;
    static constexpr int64_t TORCH_PASS_ID = 90001;

    using Rules::Rules;

    void OnRecordsReplaced() override;

    bool HasPass(int64_t itemId) const;
    bool HasAdsPass() const { return HasPass(AD_PASS_ID); }

    /// Switches a flag on; `active` false leaves it as it is.
    void SetPass(int64_t id, bool active);
    void SetAdsPass(bool active) { SetPass(AD_PASS_ID, active); }
    void SetTorchPass(bool active) { SetPass(TORCH_PASS_ID, active); }

    /// Sets a flag either way; a saved purchase still counts.
    void TryAddPass(int64_t id, bool active) { SetFlag(id, active); }

private:
    void SetFlag(int64_t id, bool active) const;
    /// Whether the saved purchase holds the pass now.
    bool IsBought(int64_t itemId) const;

    // Worked out on the first question, which may come from a reading rule.
    mutable OrderedMap<int64_t, bool> BuffDictionary;
    mutable bool hasCheckAd = false;
    mutable bool hasCheckTorch = false;
};

}  // namespace ember
