#pragma once

#include <string>
#include <string_view>

#include "player/models/companions/CompanionCache.h"
#include "player/models/companions/DemonGrowthCache.h"
#include "sdk/cloud/soul/SoulRecords.h"
#include "tables/shared/SoulRows.h"

namespace ember::Player {

/// What the companion caches read of souls.
struct SoulCacheKind {
    using Data = vantel::SoulData;
    using Record = vantel::SoulDto;
    using Level = vantel::SoulUpgradeData;

    static constexpr std::string_view NAME = "soul";
    static constexpr auto LEVEL_OF = &vantel::SoulUpgradeData::soulId;
    static constexpr auto SKILL_OF = &vantel::SoulUpgradeData::soulSkillId;
};

/// One kind of soul: its row, the server's record once the player holds it, and the equip record while it is
/// worn. An empty cache, without a row, is a screen's placeholder.
class SoulCache : public CompanionCache<SoulCacheKind> {
public:
    using CompanionCache::CompanionCache;

    std::string DetailResName() const;
    bool HasSoul() const { return IsHeld(); }
};

/// One level of a soul.
class SoulUpgradeCache : public CompanionUpgradeCache<SoulCacheKind> {
public:
    using CompanionUpgradeCache::CompanionUpgradeCache;

    int SoulId() const { return CompanionId(); }
    int SoulSkillId() const { return SkillId(); }
};

/// The player's demon deal; all reads are 0 before the server has sent it.
class DemonDealCache : public DemonGrowthCache<vantel::DemonDealDto> {
public:
    using DemonGrowthCache::DemonGrowthCache;

    bool HasDemonDeal() const { return Data().has_value(); }
};

/// One step of the demon deal.
class DemonDealUpgradeCache : public DemonStepCache<vantel::DemonDealData> {
public:
    using DemonStepCache::DemonStepCache;

    int RewardSoulId() const { return Row().rewardSoulId; }
};

}  // namespace ember::Player
