#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "tables/types/SkillStoneEffectType.h"
#include "tables/types/StatType.h"

namespace ember {

class Fields;

/// A stat that a reroll is looking for, and the least grade that will do.
struct CraftingOptionData {
    StatType Type{};
    int Grade = 0;

    bool operator==(const CraftingOptionData&) const = default;
    void Describe(Fields& f);
};

NAMED_ENUM(AutoCraftingOptionType,
    DEFAULT = 0,
    SELL_PRICE = 1);

/// When automatic crafting stops: at the wanted stats, or at a share of the best price.
struct AutoCraftingOptionData {
    AutoCraftingOptionType OptionType = AutoCraftingOptionType::DEFAULT;
    float PriceRatio = 0.8f;

    void Describe(Fields& f);
};

/// The three items whose counts the top bar shows.
using TopBarResIds = std::array<int64_t, 3>;

}  // namespace ember

/// The filters and choices that screens keep on this device. One that is missing or damaged reads as its
/// default.
namespace ember::CommonGame {

std::vector<CraftingOptionData> GetSavedCraftingOptionList();
void SaveCraftingOptionList(const std::vector<CraftingOptionData>& dataList);

std::vector<CraftingOptionData> GetSavedAbilityOptionList(std::string_view abilityKey);
void SaveAbilityOptionDataList(std::string_view abilityKey, const std::vector<CraftingOptionData>& dataList);

AutoCraftingOptionData GetAutoCraftingOptionData();
void SaveAutoCraftingOptionData(AutoCraftingOptionType type, float priceRatio);

/// Each list of skill stones has its own filter, by index. At first it lets every effect through.
std::vector<SkillStoneEffectType> GetSkillStoneOptionList(int index);
void SaveSkillStoneOptionList(int index, const std::vector<SkillStoneEffectType>& typeList);

/// Puts the filter back to every effect.
std::vector<SkillStoneEffectType> MakeEmptySkillStoneOptionList(int index);

/// Whether the player has narrowed the filter.
bool IsSkillStoneOptionSelected(int index);

std::vector<StatType> GetSaveRuneFilterDataList(std::string_view key);
void SaveRuneFilterDataList(std::string_view key, const std::vector<StatType>& dataList);

int GetSaveRuneComposeAllFilterIndex(std::string_view key);
void SaveRuneComposeAllFilterIndex(std::string_view key, int index);

TopBarResIds GetTopBarResId();

/// An id below 1 leaves its place as it is.
void SaveTopBarResId(const TopBarResIds& resIds);

}  // namespace ember::CommonGame
