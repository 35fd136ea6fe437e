/*
 * Turns small option records and lists into JSON text in the secured preferences and back, with
 * the rune compose index kept there as a plain integer and the top bar ids as text in the ordinary
 * preferences. JSON loads go through one reader that gives nothing for an absent or unparsable
 * value, and the caller picks the fallback. Saves to the secured store also note a state change,
 * while saving the top bar ids does not. Reading a skill stone filter can itself save, because a
 * filter that cannot be read is created in full and stored.
 */
#include "player/options/SavedOptions.h"

#include <algorithm>
#include <cmath>

#include "core/save/SecuredPrefs.h"
#include "core/states/StateChanges.h"
#include "engine/base/Parse.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"
#include "tables/GameVariables.h"

namespace ember {

// The quoted names key the fields in the stored JSON, so renaming one cuts the link to choices
// already saved.
void CraftingOptionData::Describe(Fields& f) {
    f("Type", Type);
    f("Grade", Grade);
}

void AutoCraftingOptionData::Describe(Fields& f) {
    f("OptionType", OptionType);
    f("PriceRatio", PriceRatio);
}

}  // namespace ember

namespace ember::CommonGame {
namespace {

constexpr int DEFAULT_COMPOSE_ALL_FILTER = 1;

// Places here pair with those of DEFAULT_TOP_BAR, and the loops below index this array by the size
// of TopBarResIds, so all three must keep the same length and order.
constexpr const char* TOP_BAR_KEYS[] = {GameVariables::SavedTopBarResIdKey1,
                                        GameVariables::SavedTopBarResIdKey2,
                                        GameVariables::SavedTopBarResIdKey3};
constexpr TopBarResIds DEFAULT_TOP_BAR = {GameVariables::DefaultTopBarResId1,
                                          GameVariables::DefaultTopBarResId2,
                                          GameVariables::DefaultTopBarResId3};

template <class Value>
std::optional<Value> Read(std::string_view key) {
    if (!SecuredPrefs::HasKey(key)) {
        return std::nullopt;
    }

    // Only a parse failure is turned into an empty result; any other exception reaches the caller.
    try {
        return Json::Parse<std::optional<Value>>(SecuredPrefs::GetString(key));
    } catch (const ParseError&) {
        return std::nullopt;
    }
}

// A caller cannot tell a missing or damaged list from one saved empty, as both come back empty.
template <class Item>
std::vector<Item> ReadList(std::string_view key) {
    return Read<std::vector<Item>>(key).value_or(std::vector<Item>());
}

template <class Value>
void Write(std::string_view key, const Value& value) {
    // Storing comes before the note, so that a screen redrawn because of it reads the new value.
    SecuredPrefs::SetString(key, Json::Write(value));
    // The screens that filter by these choices draw them again.
    StateChanges::Note();
}

// The index becomes a suffix, so index 2 gives the base key followed by "_2" and the filters never
// share an entry.
std::string SkillStoneKey(int index) {
    return Format("{0}_{1}", GameVariables::SkillStoneOptionKey, index);
}

std::vector<SkillStoneEffectType> AllSkillStoneEffects() {
    const auto& values = EnumValues<SkillStoneEffectType>();
    std::vector<SkillStoneEffectType> effects(values.begin(), values.end());
    // NONE must stay out, since the size of this list is what counts as an unnarrowed filter.
    std::erase(effects, SkillStoneEffectType::NONE);
    return effects;
}

}  // namespace

std::vector<CraftingOptionData> GetSavedCraftingOptionList() {
    return ReadList<CraftingOptionData>(GameVariables::CraftingOptionKey);
}

void SaveCraftingOptionList(const std::vector<CraftingOptionData>& dataList) {
    Write(GameVariables::CraftingOptionKey, dataList);
}

std::vector<CraftingOptionData> GetSavedAbilityOptionList(std::string_view abilityKey) {
    return ReadList<CraftingOptionData>(abilityKey);
}

void SaveAbilityOptionDataList(std::string_view abilityKey, const std::vector<CraftingOptionData>& dataList) {
    Write(abilityKey, dataList);
}

AutoCraftingOptionData GetAutoCraftingOptionData() {
    AutoCraftingOptionData data =
        Read<AutoCraftingOptionData>(GameVariables::AutoCraftingOptionKey).value_or(AutoCraftingOptionData());
    // Past the highest reachable price auto crafting would never stop until the monster eyes ran out.
    data.PriceRatio = std::isnan(data.PriceRatio) ? AutoCraftingOptionData().PriceRatio
                                                  : std::clamp(data.PriceRatio, 0.0f, 1.0f);
    return data;
}

void SaveAutoCraftingOptionData(AutoCraftingOptionType type, float priceRatio) {
    Write(GameVariables::AutoCraftingOptionKey, AutoCraftingOptionData{type, priceRatio});
}

std::vector<SkillStoneEffectType> GetSkillStoneOptionList(int index) {
    const auto saved = Read<std::vector<SkillStoneEffectType>>(SkillStoneKey(index));
    // A list saved empty is returned as it is; only an unreadable or absent one is replaced by the
    // full list, which also writes it and notes a state change.
    return saved ? *saved : MakeEmptySkillStoneOptionList(index);
}

void SaveSkillStoneOptionList(int index, const std::vector<SkillStoneEffectType>& typeList) {
    Write(SkillStoneKey(index), typeList);
}

std::vector<SkillStoneEffectType> MakeEmptySkillStoneOptionList(int index) {
    std::vector<SkillStoneEffectType> effects = AllSkillStoneEffects();
    SaveSkillStoneOptionList(index, effects);
    return effects;
}

// Compares sizes only, so order does not matter. An empty saved list counts as narrowed, and a
// first call with nothing saved stores the full list and returns false.
bool IsSkillStoneOptionSelected(int index) {
    return GetSkillStoneOptionList(index).size() != AllSkillStoneEffects().size();
}

std::vector<StatType> GetSaveRuneFilterDataList(std::string_view key) {
    return ReadList<StatType>(key);
}

void SaveRuneFilterDataList(std::string_view key, const std::vector<StatType>& dataList) {
    Write(key, dataList);
}

int GetSaveRuneComposeAllFilterIndex(std::string_view key) {
    // The key is checked first so that a stored 0 is kept and not taken for a missing choice,
    // which reads as 1.
    return SecuredPrefs::HasKey(key) ? SecuredPrefs::GetInt(key) : DEFAULT_COMPOSE_ALL_FILTER;
}

void SaveRuneComposeAllFilterIndex(std::string_view key, int index) {
    SecuredPrefs::SetInt(key, index);
    StateChanges::Note();
}

TopBarResIds GetTopBarResId() {
    TopBarResIds resIds = DEFAULT_TOP_BAR;
    for (size_t place = 0; place < resIds.size(); ++place) {
        // Each place falls back alone: text that is no number, or an id below 1, leaves that
        // place's default while the others still load.
        if (const int64_t id = TryParseInt64(Preferences::GetString(TOP_BAR_KEYS[place])).value_or(0);
            id > 0) {
            resIds[place] = id;
        }
    }
    return resIds;
}

void SaveTopBarResId(const TopBarResIds& resIds) {
    for (size_t place = 0; place < resIds.size(); ++place) {
        // With ids 5, 0 and 7, the first and third are written and the second keeps whatever was
        // stored before.
        if (resIds[place] > 0) {
            Preferences::SetString(TOP_BAR_KEYS[place], std::to_string(resIds[place]));
        }
    }
}

}  // namespace ember::CommonGame
