#pragma once

#include <string_view>

#include "player/models/companions/CompanionCache.h"
#include "sdk/cloud/carriage/CarriageRecords.h"
#include "tables/shared/CarriageRows.h"

namespace ember::Player {

/// What the companion caches read of carriages.
struct CarriageCacheKind {
    using Data = vantel::CarriageData;
    using Record = vantel::CarriageDto;
    using Level = vantel::CarriageUpgradeData;

    static constexpr std::string_view NAME = "carriage";
    static constexpr auto LEVEL_OF = &vantel::CarriageUpgradeData::carriageId;
    static constexpr auto SKILL_OF = &vantel::CarriageUpgradeData::carriageSkillId;
};

/// One kind of carriage: its row, the server's record once the player holds it, and the equip record while it
/// is worn. An empty cache, without a row, is a screen's placeholder.
class CarriageCache : public CompanionCache<CarriageCacheKind> {
public:
    using CompanionCache::CompanionCache;

    bool HasCarriage() const { return IsHeld(); }
};

/// One level of a carriage.
class CarriageUpgradeCache : public CompanionUpgradeCache<CarriageCacheKind> {
public:
    using CompanionUpgradeCache::CompanionUpgradeCache;

    int CarriageId() const { return CompanionId(); }
    int CarriageSkillId() const { return SkillId(); }
};

}  // namespace ember::Player
