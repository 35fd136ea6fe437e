#pragma once

#include <cstdint>
#include <string>

namespace ember::CommonUI {

/// The description, with where the item drops. A stat book tells its effect and its uses instead.
std::string GetItemDesc(int64_t itemId);
/// A heading and the stages that drop the skill's book. With `returnEmptyText`, says so when none does.
std::string GetSkillBookDropStageNames(int64_t skillId, bool returnEmptyText);
/// A heading and the themes that drop the item. Empty when none does.
std::string GetMaterialDropThemeNames(int64_t itemId);
/// Which skill a piece of equipment casts, and when. Empty for a piece without one.
std::string GetEquipmentSkillStatDesc(int64_t itemId);
/// Id 0 stands for an empty socket.
std::string GetSkillStoneDescText(int64_t skillStoneId);

}  // namespace ember::CommonUI
