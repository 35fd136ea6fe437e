#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/dolls/DollCollectionRules.h"
#include "screens/doll_collection/DollCollectionScreens.h"
#include "screens/doll_collection/UIDollCollectionPanel.h"
#include "tables/rows/DollRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIFxRectangle.h"

namespace ember {
namespace {

constexpr int64_t FIRST_DOLL = 101;
constexpr int64_t SECOND_DOLL = 102;

class UIDollCollectionPanelTest : public UITest {
protected:
    UIDollCollectionPanelTest() { UseShippedTables(user); }

    /// The row that shows the doll, or none while it is out of view.
    static UIDollCollectionPanelSlot* RowOf(int64_t dollId) {
        for (UIDollCollectionPanelSlot* row : Node::FindComponents<UIDollCollectionPanelSlot>()) {
            if (row->DollId == dollId) {
                return row;
            }
        }
        return nullptr;
    }

    static bool IsFlashing(const UIDollCollectionPanelSlot* row) {
        return row && !row->GetNode().GetComponentsInChildren<UIFxRectangle>().empty();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

/// Cashing a doll in moves it down the list, below the dolls that can still level: the flash marks that doll,
/// not the one that takes its row, and it passes.
TEST_F(UIDollCollectionPanelTest, TheFlashOfACashedInDollMarksThatDollForAMoment) {
    user.DollCollection().AddDollCollection(FIRST_DOLL);
    user.DollCollection().AddDollCollection(SECOND_DOLL);
    DollCollectionScreens::ShowDollCollectionPanel();
    Step();
    ASSERT_TRUE(RowOf(FIRST_DOLL));
    RowOf(FIRST_DOLL)->OnRewardBtnClick();
    Step();

    EXPECT_EQ(user.DollCollection().GetUserDollCollectionLevel(FIRST_DOLL), 1);
    EXPECT_FALSE(IsFlashing(RowOf(SECOND_DOLL)));
    EXPECT_TRUE(IsFlashing(RowOf(FIRST_DOLL)));
    StepSeconds(2);
    EXPECT_FALSE(IsFlashing(RowOf(FIRST_DOLL))) << "the list looks as when the panel is opened afresh";
}

/// Dolls that can level up come first, then the rest, each by grade and then by id.
TEST_F(UIDollCollectionPanelTest, DollsThatCanLevelUpComeFirstThenByGradeAndId) {
    constexpr int64_t HIGHER_GRADE_DOLL = 201;
    user.DollCollection().AddDollCollection(HIGHER_GRADE_DOLL);
    user.DollCollection().AddDollCollection(SECOND_DOLL);
    user.DollCollection().AddDollCollection(FIRST_DOLL);
    ASSERT_TRUE(user.DollCollection().LevelUpDollCollectionLevel(FIRST_DOLL));
    DollCollectionScreens::ShowDollCollectionPanel();
    Step();

    const auto& order = UIManagedPanel::Get<UIDollCollectionPanel>()->SortedDollCollectionData();
    ASSERT_GE(order.size(), 3U);
    EXPECT_EQ(order[0]->DollId, SECOND_DOLL);
    EXPECT_EQ(order[1]->DollId, HIGHER_GRADE_DOLL);
    EXPECT_EQ(order[2]->DollId, FIRST_DOLL) << "the first of the dolls that cannot level up, by grade and id";
}

TEST_F(UIDollCollectionPanelTest, TheOpenPanelShowsWhatAFreshOpeningWouldAfterADollDrops) {
    ExpectFollowsTheState(
        []() -> UIManagedPanel& {
            DollCollectionScreens::ShowDollCollectionPanel();
            return *UIManagedPanel::Get<UIDollCollectionPanel>();
        },
        [&] { user.DollCollection().AddDollCollection(SECOND_DOLL); });
}

}  // namespace
}  // namespace ember
