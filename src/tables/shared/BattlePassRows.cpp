/*
 * Names the members of two row types to a Fields object, one call per member. The key is a plain
 * string, so the compiler does not notice when it and the member's name drift apart.
 */
#include "tables/shared/BattlePassRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void BattlePassData::Describe(Fields& f) {
    f("id", id);
    f("costKey", costKey);
    f("costValue", costValue);
    f("currencyKey", currencyKey);
    f("level", level);
    f("mailBundleId", mailBundleId);
    f("maxPurchaseCount", maxPurchaseCount);
    f("nameLmk", nameLmk);
    f("param0", param0);
    f("passEffectIds", passEffectIds);
    f("passType", passType);
    f("productId", productId);
    f("purchaseResetType", purchaseResetType);
}

void BattlePassEffectData::Describe(Fields& f) {
    f("id", id);
    f("battlePassEffectType", battlePassEffectType);
    f("lmk", lmk);
    f("passEffectValue", passEffectValue);
}

}  // namespace ember::vantel
