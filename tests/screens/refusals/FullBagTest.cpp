#include <gtest/gtest.h>

#include <memory>

#include "player/UserInfoManager.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "tables/GameVariables.h"
#include "tests/screens/refusals/GrowthSetUps.h"
#include "tests/screens/refusals/RefusalWorld.h"

namespace ember {
namespace {

using enum LocalSaveDataType;

/// Enough blue gems for a summon of one and then one of eleven, which the summon popup draws without asking.
constexpr int64_t GEMS = 1'500;
constexpr const char* RUNE_STORAGE_FULL = "Your rune storage is full.";
constexpr const char* EQUIPMENT_BAG_FULL = "The bag is full. Make room first.";
/// The sword of the lowest grade, the first recipe of the manufacture page.
constexpr int64_t FIRST_RECIPE = 10101;

void GiveRunes(int count) {
    RefusalWorld::Give(GameVariables::BlueGemItemId, GEMS);
    for (int i = 0; i < count; ++i) {
        UserInfoManager::Instance().Runes().AddRune(RefusalWorld::FirstRing(), 0);
    }
}

void FillRuneStorage() {
    GiveRunes(GameVariables::MaxRuneCount);
}

/// One rune short of a full storage, so that the first summon fills it.
void AlmostFillRuneStorage() {
    GiveRunes(GameVariables::MaxRuneCount - 1);
}

/// A bag of equipment with no room left, and the materials of a sword, so that only the room is lacking.
void FillEquipmentBag() {
    EquipmentRules& equipment = UserInfoManager::Instance().Equipment();
    while (equipment.GetTotalEquipmentCount() < equipment.GetMaxEquipmentCount()) {
        equipment.AddEquipment(FIRST_RECIPE, 0, LogSourceType::item_use);
    }
    for (const ManufactureRules::Material& material :
         ManufactureRules::GetManufactureMaterials(FIRST_RECIPE)) {
        if (material.itemId != 0) {
            RefusalWorld::Give(material.itemId, material.count);
        }
    }
}

/// A storage of skill stones with no room left, and the topaz of a summon, so that only the room is lacking.
void FillSkillStoneStorage() {
    GrowthSetUps::OpenSkillStones();
    SkillStoneRules& stones = UserInfoManager::Instance().SkillStones();
    const int64_t anyStone = stones.GetSkillStoneDataList().front().StoneId;
    while (stones.GetUserSkillStoneCount() < GameVariables::MaxSkillStoneCount) {
        stones.AddSkillStone(anyStone);
    }
    RefusalWorld::Give(GameVariables::TopazId, GameVariables::SummonSkillStoneCost11);
}

/// A summon of what the player has no room for: what the player holds, the steps up to its button, and the
/// button.
struct BaggedSpend {
    const char* name;
    void (*setUp)();
    std::vector<std::string> steps;
    std::string button;
    const char* notice;

    friend void PrintTo(const BaggedSpend& spend, std::ostream* out) { *out << spend.name; }
};

const BaggedSpend BAGGED_SPENDS[] = {
    {"StoreRuneSummon",
     FillRuneStorage,
     {"tap text=Shop"},
     "UIStoreViewGachaSlot[1]/_buttonSummon",
     RUNE_STORAGE_FULL},
    {"RuneWindowSummon",
     FillRuneStorage,
     {"tap text=Items", "tap text=Runes"},
     "UIRuneInfoPanel/_buttonSummon",
     RUNE_STORAGE_FULL},
    {"SummonAgain",
     AlmostFillRuneStorage,
     {"tap text=Shop", "tap UIStoreViewGachaSlot[1]/_buttonSummon", "tap UIConfirmPopup/first",
      "reach UISummonPopup/_buttonSummon 10"},
     "UISummonPopup/_buttonSummon",
     RUNE_STORAGE_FULL},
    {"SkillStoneTopazSummon",
     FillSkillStoneStorage,
     {"tap text=Skills", "tap SkillStoneBtn"},
     "GachaBtn",
     "Your skill stone storage is full."},
    {"Manufacture",
     FillEquipmentBag,
     {"tap text=Items", "tap text=Manufacture", "tap UIItemViewManufactureSlot/ManufactureBtn",
      "until UIManufactureInfoPopup 5"},
     "UIManufactureInfoPopup/ManufactureBtn",
     EQUIPMENT_BAG_FULL},
};

/// A summon or a make with the storage full: the notice says so, nothing is spent or drawn, and the screen
/// takes the next tap.
class FullBagTest : public testing::TestWithParam<BaggedSpend> {
protected:
    std::unique_ptr<RefusalWorld> world = std::make_unique<RefusalWorld>();
};

TEST_P(FullBagTest, TheNoticeSaysWhyAndNothingIsSpent) {
    const BaggedSpend& spend = GetParam();
    world->Prepare(spend.setUp);
    for (const std::string& step : spend.steps) {
        world->Run(step);
        world->Run("wait 0.5");
    }
    const std::string before = RefusalWorld::Records({ITEM, RUNE});

    world->Run("tap " + spend.button);
    world->Run("wait 0.3");

    EXPECT_EQ(RefusalWorld::LastNotice(), spend.notice);
    world->Settle();
    EXPECT_EQ(RefusalWorld::Records({ITEM, RUNE}), before);
    EXPECT_FALSE(RefusalWorld::IsInputLocked());
    world->CloseAll();
}

INSTANTIATE_TEST_SUITE_P(, FullBagTest, testing::ValuesIn(BAGGED_SPENDS),
                         [](const testing::TestParamInfo<BaggedSpend>& info) { return info.param.name; });

}  // namespace
}  // namespace ember
