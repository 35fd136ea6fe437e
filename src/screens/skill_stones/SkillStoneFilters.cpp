/*
 * Copies one list's chosen effects into a set at construction, so later choices need a new filter;
 * with an empty set no stone passes.
 */
#include "screens/skill_stones/SkillStoneFilters.h"

#include "player/options/SavedOptions.h"
#include "tables/rows/SkillRows.h"

namespace ember {

SkillStoneFilter::SkillStoneFilter(int optionIndex) {
    for (const SkillStoneEffectType type : CommonGame::GetSkillStoneOptionList(optionIndex)) {
        chosen.insert(type);
    }
}

bool SkillStoneFilter::Lets(const SkillStoneInfoData& row) const {
    return chosen.contains(row.EffectType1) || chosen.contains(row.EffectType2);
}

}  // namespace ember
