#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"
#include "tables/shared/ResetType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The content that a battle pass applies to.
NAMED_ENUM(BattlePassType,
    Undefined = -1,
    BattleField = 0,
);

/// What a battle pass improves.
NAMED_ENUM(BattlePassEffectType,
    Undefined = -1,
    AddBattleFieldPlayableCount = 0,
    AddBattleFieldPlayableSeconds = 1,
    BattlefieldFieldScoreUp = 2,
);

/// A product that raises the battle field's allowance.
struct BattlePassData {
    int id = 0;
    int costKey = 0;  // item id
    int costValue = 0;
    int currencyKey = 0;  // item id that stands for the pass (a pass item is recognised by it)
    int level = 0;
    int mailBundleId = 0;
    int maxPurchaseCount = 0;  // purchase limit per reset period
    TextId nameLmk;
    float param0 = 0;
    std::vector<int> passEffectIds;
    BattlePassType passType{};
    int productId = 0;              // the store row that sells it
    ResetType purchaseResetType{};  // when the purchase count resets

    void Describe(Fields& f);
};

/// One effect of a battle pass.
struct BattlePassEffectData {
    int id = 0;
    BattlePassEffectType battlePassEffectType{};
    TextId lmk;
    float passEffectValue = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
