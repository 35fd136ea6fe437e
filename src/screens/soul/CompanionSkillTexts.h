#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ember::vantel {
struct SoulSkillData;
}

/// How the info popups word a companion's skill: its description from its row's text, and its cool time. A
/// skill's parameters are either its row's own (fixed) or those of the companion's level.
namespace ember::CompanionSkillTexts {

struct SkillTexts {
    std::string description;
    /// Empty when no cool time is shown.
    std::string coolTime;
};

/// Souls and beast demons: every parameter in order, and the cool time of the row or of a parameter.
SkillTexts General(const vantel::SoulSkillData& skill, const std::vector<float>& levelParams);
/// Wings: the arguments by skill type; the row's cool time comes last and wins.
SkillTexts Wing(const vantel::SoulSkillData& skill, const std::vector<float>& levelParams);
/// Egos: the arguments by skill type from the level; the row's cool time comes first and may be replaced.
SkillTexts Ego(const vantel::SoulSkillData& skill, const std::vector<float>& levelParams);

}  // namespace ember::CompanionSkillTexts
