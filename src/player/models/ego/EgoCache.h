#pragma once

#include <string>
#include <string_view>

#include "player/models/companions/CompanionCache.h"
#include "player/models/companions/DemonGrowthCache.h"
#include "sdk/cloud/ego/EgoRecords.h"
#include "tables/shared/EgoRows.h"

namespace ember::Player {

/// What the companion caches read of egos.
struct EgoCacheKind {
    using Data = vantel::EgoData;
    using Record = vantel::EgoDto;
    using Level = vantel::EgoUpgradeData;

    static constexpr std::string_view NAME = "ego";
    static constexpr auto LEVEL_OF = &vantel::EgoUpgradeData::egoId;
    static constexpr auto SKILL_OF = &vantel::EgoUpgradeData::soulSkillId;
};

/// One kind of ego: its row, the server's record once the player holds it, and the equip record while it is
/// worn. An empty cache, without a row, is a screen's placeholder.
class EgoCache : public CompanionCache<EgoCacheKind> {
public:
    using CompanionCache::CompanionCache;

    bool HasEgo() const { return IsHeld(); }
};

/// One level of an ego.
class EgoUpgradeCache : public CompanionUpgradeCache<EgoCacheKind> {
public:
    using CompanionUpgradeCache::CompanionUpgradeCache;

    int EgoId() const { return CompanionId(); }
    int SoulSkillId() const { return SkillId(); }
    /// The model of its skill's strikes.
    std::string SkillResName() const { return "egoskill_" + std::to_string(EgoId()); }
};

/// The player's demon ego; all reads are 0 before the server has sent it.
class DemonEgoCache : public DemonGrowthCache<vantel::DemonEgoDto> {
public:
    using DemonGrowthCache::DemonGrowthCache;

    bool HasDemonEgo() const { return Data().has_value(); }
};

/// One step of the demon ego.
class DemonEgoUpgradeCache : public DemonStepCache<vantel::DemonEgoData> {
public:
    using DemonStepCache::DemonStepCache;

    int RewardEgoId() const { return Row().rewardEgoId; }
};

}  // namespace ember::Player
