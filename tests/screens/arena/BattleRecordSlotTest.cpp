#include <gtest/gtest.h>

#include <string>

#include "engine/base/Format.h"
#include "engine/widgets/Button.h"
#include "screens/hud/UICharacterIcon.h"
#include "tables/types/PromotionType.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class BattleRecordSlotTest : public UITest {};

// The portrait lies inside the profile button and takes the finger's press: it opens the same sheet.
TEST_F(BattleRecordSlotTest, EitherPortraitOpensItsFightersSheet) {
    const char* rows[] = {"ViewArenaRecordSlot", "ViewFlagBattleRecordSlot", "ViewCovenantofBloodRecordSlot",
                          "ViewDemonTownInvadeBattleRecordSlot", "ViewDemonTownLabyrinthBattleRecordSlot"};
    for (const char* name : rows) {
        Node* row = Show(Format("<{0}/>", name));
        std::string opened;
        for (const std::string side : {"left", "right"}) {
            // The record popups fill the portraits without a tap of their own, as here.
            Shown(side + "Icon", row).GetComponent<UICharacterIcon>()->SetUI(PromotionType::NONE, nullptr);
            Button& profile = *Shown(side == "left" ? "_buttonLeftProfile" : "_buttonRightProfile", row)
                                   .GetComponent<Button>();
            profile.ReplaceOnClick(&profile, [&opened, side] { opened += side + " "; });
        }
        Tap("leftIcon", row);
        Tap("rightIcon", row);
        EXPECT_EQ(opened, "left right ") << name;
        row->Destroy();
        Step();
    }
}

}  // namespace
}  // namespace ember
