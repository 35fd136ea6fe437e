#include <gtest/gtest.h>

#include <string>

#include "engine/base/Format.h"
#include "screens/arena/BattleRecordSlot.h"
#include "screens/arena/ViewArenaRecordSlot.h"
#include "screens/battle_field/ViewFlagBattleRecordSlot.h"
#include "screens/covenant/ViewCovenantofBloodRecordSlot.h"
#include "screens/hud/UICharacterIcon.h"
#include "screens/invade/ViewDemonTownInvadeBattleRecordSlot.h"
#include "screens/labyrinth/ViewDemonTownLabyrinthBattleRecordSlot.h"
#include "tables/types/PromotionType.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

template <class Row>
struct RowTemplate;

template <>
struct RowTemplate<ViewArenaRecordSlot> {
    static constexpr const char* NAME = "ViewArenaRecordSlot";
};
template <>
struct RowTemplate<ViewFlagBattleRecordSlot> {
    static constexpr const char* NAME = "ViewFlagBattleRecordSlot";
};
template <>
struct RowTemplate<ViewCovenantofBloodRecordSlot> {
    static constexpr const char* NAME = "ViewCovenantofBloodRecordSlot";
};
template <>
struct RowTemplate<ViewDemonTownInvadeBattleRecordSlot> {
    static constexpr const char* NAME = "ViewDemonTownInvadeBattleRecordSlot";
};
template <>
struct RowTemplate<ViewDemonTownLabyrinthBattleRecordSlot> {
    static constexpr const char* NAME = "ViewDemonTownLabyrinthBattleRecordSlot";
};

template <class Row>
class BattleRecordSlotTest : public UITest {};

using RecordRows =
    ::testing::Types<ViewArenaRecordSlot, ViewFlagBattleRecordSlot, ViewCovenantofBloodRecordSlot,
                     ViewDemonTownInvadeBattleRecordSlot, ViewDemonTownLabyrinthBattleRecordSlot>;
TYPED_TEST_SUITE(BattleRecordSlotTest, RecordRows);

// The portrait lies inside the profile button and takes the finger's press: it opens the same sheet.
TYPED_TEST(BattleRecordSlotTest, EitherPortraitOpensItsFightersSheet) {
    Node* shown = this->Show(Format("<{0}/>", RowTemplate<TypeParam>::NAME));
    TypeParam& row = *shown->GetComponentInChildren<TypeParam>();
    std::string opened;
    // The record popups fill the portraits without a tap of their own, as here.
    row.LeftCharacterIcon().SetUI(PromotionType::NONE, nullptr);
    row.RightCharacterIcon().SetUI(PromotionType::NONE, nullptr);
    row.SetOnClickLeftProfile([&opened] { opened += "left "; }).SetOnClickRightProfile([&opened] {
        opened += "right ";
    });

    this->Tap("leftIcon", shown);
    this->Tap("rightIcon", shown);
    EXPECT_EQ(opened, "left right ");
}

}  // namespace
}  // namespace ember
