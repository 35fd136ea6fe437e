#include "player/models/demon_town/MagicLab.h"
#include "screens/results/UIBulkBossDollSlotUpgradeResultPopup.h"
#include "screens/results/UIBulkGolemEvolutionlResultPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The callbacks of these results finish what the result tells of, as the golem's counts the new battle
/// power: the back key must leave them as their button does.
class ResultPopupCloseTest : public UITest {
protected:
    ResultPopupCloseTest() { vantel::VantelStaticData::Get().SetShared(SharedTables()); }

    void ExpectTheBackKeyRunsItOnce() {
        Step();
        PressBack();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    }

    int calls = 0;
};

TEST_F(ResultPopupCloseTest, ABossDollSlotUpgrade) {
    PushPanel<UIBulkBossDollSlotUpgradeResultPopup>()->UpgradeSuccessUI(0, 1, ItemType::WEAPON,
                                                                        [this] { ++calls; });
    ExpectTheBackKeyRunsItOnce();
}

TEST_F(ResultPopupCloseTest, AGolemPromotion) {
    const Player::MagicLabGolemCache golem(vantel::DemonTownMagicLabGolemDto{.grade = 1});
    PushPanel<UIBulkGolemEvolutionlResultPopup>()->GolemEvolutionSuccessUI(golem, [this] { ++calls; });
    ExpectTheBackKeyRunsItOnce();
}

}  // namespace
}  // namespace ember
