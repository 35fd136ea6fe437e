#pragma once

#include <optional>
#include <string>

#include "core/resources/ResourceType.h"
#include "engine/base/Decimal.h"
#include "tables/mail/MailBundleDto.h"

// What the summon event pages show of a reward: its name, its picture and its count.
namespace ember::SummonEventRewardLooks {

struct RewardLook {
    std::string name;
    ResourceType atlas = ResourceType::ATLAS_PUBLIC;
    std::string sprite;
    /// A package's count is that of its current product.
    Decimal count;
    /// Companions' pictures are drawn smaller in their atlases.
    float iconScale = 1;
};

/// None where the reward's item, package or store row is missing; a kind without a look has an empty one.
std::optional<RewardLook> LookOf(const vantel::MailBundleDto& reward);

}  // namespace ember::SummonEventRewardLooks
