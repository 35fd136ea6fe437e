#pragma once

#include <algorithm>

#include "tables/rows/SkillRows.h"

namespace ember {

/// The level that a saved one reads as: at least the first, and at most the skill's last where it has one,
/// since an effect may grow by a power of it.
inline int SkillLevelWithin(const SkillInfoData& skill, int saved) {
    const int held = std::max(saved, 1);
    return skill.MaxLevel > 0 ? std::min(held, skill.MaxLevel) : held;
}

}  // namespace ember
