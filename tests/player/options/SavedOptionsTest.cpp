/*
 * Stores option text through the save calls or directly as strings, then reads it back through the
 * getters. The crafting keys are planted through SecuredPrefs and the filter and top bar keys
 * through Preferences, so a case must write to the store that its getter reads.
 */
#include <gmock/gmock.h>

#include "core/save/SecuredPrefs.h"
#include "engine/platform/Preferences.h"
#include "player/options/SavedOptions.h"
#include "tables/GameVariables.h"
#include "tests/support/EngineTest.h"

namespace ember::CommonGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SavedOptionsTest : public EngineTest {
protected:
    // The fixture is built anew for each test, so SecuredPrefs is initialised before any body
    // touches it.
    SavedOptionsTest() { SecuredPrefs::Init(); }
};

TEST_F(SavedOptionsTest, ListsKeepTheirStoredFormAndDamageReadsAsTheDefault) {
    const CraftingOptionData option{StatType::MOVE_SPEED, 4};
    SaveCraftingOptionList({option});
    EXPECT_EQ(SecuredPrefs::GetString(GameVariables::CraftingOptionKey), R"([{"Type":700,"Grade":4}])");
    EXPECT_THAT(GetSavedCraftingOptionList(), ElementsAre(option));

    // Three kinds of damage: JSON cut short, a valid JSON null, and text that was never
    // compressed.
    SecuredPrefs::SetString(GameVariables::CraftingOptionKey, "[{");
    SecuredPrefs::SetString(GameVariables::AutoCraftingOptionKey, "null");
    Preferences::SetString(GameVariables::RuneFilterKey, "not compressed");

    EXPECT_THAT(GetSavedCraftingOptionList(), IsEmpty());
    EXPECT_EQ(GetAutoCraftingOptionData().PriceRatio, 0.8f);
    EXPECT_THAT(GetSaveRuneFilterDataList(GameVariables::RuneFilterKey), IsEmpty());
    EXPECT_EQ(GetSaveRuneComposeAllFilterIndex(GameVariables::RuneComposeAllFilterKey), 1);
}

TEST_F(SavedOptionsTest, TheAutoCraftingPriceRatioReadsWithinNoneAndAll) {
    // 5 is cut to 1, -2 is raised to 0, and 0.5 passes through unchanged.
    const std::pair<const char*, float> cases[] = {
        {R"({"OptionType":1,"PriceRatio":5})", 1.0f},
        {R"({"OptionType":1,"PriceRatio":-2})", 0.0f},
        {R"({"OptionType":1,"PriceRatio":0.5})", 0.5f},
    };
    for (const auto& [stored, ratio] : cases) {
        SecuredPrefs::SetString(GameVariables::AutoCraftingOptionKey, stored);
        EXPECT_EQ(GetAutoCraftingOptionData().PriceRatio, ratio) << stored;
    }
}

TEST_F(SavedOptionsTest, EachSkillStoneFilterStartsWithEveryEffect) {
    SaveSkillStoneOptionList(1, {SkillStoneEffectType::ADD_STR});

    EXPECT_TRUE(IsSkillStoneOptionSelected(1));
    // Filter 2 holds its full default list yet counts as not selected; narrowing the list, as for
    // filter 1, is what selects it.
    EXPECT_FALSE(IsSkillStoneOptionSelected(2));
    EXPECT_EQ(GetSkillStoneOptionList(2).size(), EnumValues<SkillStoneEffectType>().size() - 1);
    // Nothing here saves filter 2, so the calls above stored its default themselves.
    EXPECT_TRUE(SecuredPrefs::HasKey("skill_stone_option_key_2"));
}

TEST_F(SavedOptionsTest, TheTopBarChangesOnlyWhereItIsGivenAnItem) {
    Preferences::SetString(GameVariables::SavedTopBarResIdKey1, "gold");
    Preferences::SetString(GameVariables::SavedTopBarResIdKey3, "-7");
    // 0 and -1 name no item, so the first and third slots keep their stored text, which is no
    // usable id and reads as 108 and 100.
    SaveTopBarResId({0, 205, -1});
    EXPECT_THAT(GetTopBarResId(), ElementsAre(108, 205, 100));
}

}  // namespace
}  // namespace ember::CommonGame
