#pragma once

#include <set>

#include "tables/types/SkillStoneEffectType.h"

namespace ember {

struct SkillStoneInfoData;

/// The effects that one list of skill stones lets through, as the player chose them on this device.
class SkillStoneFilter {
public:
    explicit SkillStoneFilter(int optionIndex);

    /// A stone passes when either of its effects is chosen.
    bool Lets(const SkillStoneInfoData& row) const;

private:
    std::set<SkillStoneEffectType> chosen;
};

}  // namespace ember
