#pragma once

#include <string>

#include "engine/base/TextId.h"
#include "tables/shared/ContentGate.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/ResetType.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The price of founding a shock troop, its size and its waiting times.
struct ShockTroopsConstData : ContentGate {
    int joinCoolTimeSeconds = 0;
    int makeCostId = 0;
    int makeCostValue = 0;
    int masterMoveRoleSeconds = 0;
    int maxMemberCount = 0;

    void Describe(Fields& f);
};

/// A shock troop level.
struct ShockTroopsLevelData : GroupLevelData {
    int maxMemberCount = 0;

    void Describe(Fields& f);
};

/// The rights of a shock troop role.
struct ShockTroopsRoleData : GroupRoleData {
    bool canEditShockTroopsName = false;

    void Describe(Fields& f);
};

/// One choice for a part of a shock troop's mark.
struct ShockTroopsMarkData : GroupMarkData {
    GuildMarkType markType{};

    void Describe(Fields& f);
};

/// A product of the shock troop's store, held by no table.
struct ShockTroopStoreData {
    int id = 0;
    int costKey = 0;
    int costValue = 0;
    int mailBundleId = 0;
    int maxPurchaseCount = 0;
    TextId nameLmk;
    ResetType purchaseResetType{};

    void Describe(Fields& f);
};

}  // namespace ember::vantel
