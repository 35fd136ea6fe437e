#pragma once

#include <string_view>

#include "player/models/companions/CompanionCache.h"
#include "player/models/companions/DemonGrowthCache.h"
#include "sdk/cloud/wing/WingRecords.h"
#include "tables/shared/WingRows.h"

namespace ember::Player {

/// What the companion caches read of wings.
struct WingCacheKind {
    using Data = vantel::WingData;
    using Record = vantel::WingDto;
    using Level = vantel::WingUpgradeData;

    static constexpr std::string_view NAME = "wing";
    static constexpr auto LEVEL_OF = &vantel::WingUpgradeData::wingId;
    static constexpr auto SKILL_OF = &vantel::WingUpgradeData::soulSkillId;
};

/// One kind of wing: its row, the server's record once the player holds it, and the equip record while it is
/// worn. An empty cache, without a row, is a screen's placeholder.
class WingCache : public CompanionCache<WingCacheKind> {
public:
    using CompanionCache::CompanionCache;

    bool HasWing() const { return IsHeld(); }
};

/// One level of a wing.
class WingUpgradeCache : public CompanionUpgradeCache<WingCacheKind> {
public:
    using CompanionUpgradeCache::CompanionUpgradeCache;

    int WingId() const { return CompanionId(); }
    int SoulSkillId() const { return SkillId(); }
};

/// The player's demon wing; all reads are 0 before the server has sent it.
class DemonWingCache : public DemonGrowthCache<vantel::DemonWingDto> {
public:
    using DemonGrowthCache::DemonGrowthCache;

    bool HasDemonWing() const { return Data().has_value(); }
};

/// One step of the demon wing.
class DemonWingUpgradeCache : public DemonStepCache<vantel::DemonWingData> {
public:
    using DemonStepCache::DemonStepCache;

    int RewardWingId() const { return Row().rewardWingId; }
};

}  // namespace ember::Player
