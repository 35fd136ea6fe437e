#pragma once

#include <string>
#include <vector>

#include "engine/async/Ref.h"

namespace ember {
class Text;
enum class ItemType;
enum class MailType;
enum class PromotionType;
}  // namespace ember

// The names of things. An id, a grade or a type that is unknown gives the empty text.

namespace ember::CommonUI {

std::string GetGradeString(int grade);
void SetGradeString(Ref<Text> text, int grade);
std::string GetDifficultyName(int difficulty);
/// What an orb of this grade has in front of its name.
std::string GetOrbSubNameString(int grade);
/// The rank of an enchantment, from D to S+.
std::string GetSepcialEquipmentEnchantText(int enchant);

/// "+3 Iron Sword", or only the name when it is not upgraded.
std::string GetItemName(int64_t id, int upgrade = 0);
void SetItemName(Ref<Text> text, int64_t id, int upgrade = 0);
std::string GetRuneName(int64_t id, int upgrade = 0);
/// The name of a reward of any kind. Passes and VIP levels have none.
std::string GetItemName(int itemId, MailType mailType);
std::string GetItemTypeString(ItemType type);
/// In the default colour of its grade.
std::string GetSkillStoneName(int64_t stoneId);
std::string GetPromotionName(PromotionType type);

std::string GetStageNameWithoutDifficulty(int64_t stageId);
/// One name a line.
std::string GetStageNameString(const std::vector<int64_t>& stageIds);
std::string GetThemeNameString(const std::vector<int64_t>& themeIds);
/// A theme's name behind the difficulty that its stages are titled with, as "(Hard) Alpha's Den"; the lands
/// of every difficulty share their names.
std::string GetThemeTitle(int64_t themeId);
/// One title a line.
std::string GetThemeTitleString(const std::vector<int64_t>& themeIds);

/// The numeral at this position of the shared table.
std::string GetRomeNumber(int number);
std::string ToRoman(int number);

}  // namespace ember::CommonUI
