#pragma once

#include "engine/base/Decimal.h"
#include "tables/types/SummonItemType.h"

namespace ember {

/// One result of a summon, a box, a craft or a composition.
struct SummonData {
    SummonItemType Type{};
    int64_t Id = 0;
    int64_t DBKey = 0;  // Of the piece that was stored, or 0.
    Decimal Count;
    int Upgrade = 0;
    bool SuccessCompose = false;

    SummonData() = default;
    SummonData(SummonItemType type, int64_t id, Decimal count, int upgrade)
        : SummonData(type, id, 0, count, upgrade) {}
    SummonData(SummonItemType type, int64_t id, int64_t dbKey, Decimal count, int upgrade)
        : Type(type), Id(id), DBKey(dbKey), Count(count), Upgrade(upgrade) {}

    bool operator==(const SummonData&) const = default;
};

}  // namespace ember
