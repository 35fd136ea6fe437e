/*
 * Builds a small tree by naming the children under each parent, then asks for the types above
 * several of them. The matchers ignore order, so the tree may return the ancestors in any
 * sequence.
 */
#include <gmock/gmock.h>

#include "ui/red_dots/ReddotTree.h"

namespace ember {
namespace {

using enum ReddotType;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// A type under two parents lights both, and the parents above them; a root or an absent type lights none.
TEST(ReddotTreeShapeTest, AncestorsAreEveryTypeAboveEachPlaceOfTheType) {
    ReddotTree tree;
    tree.AddChildNode(MAIN_VIEW_QUICK_MENU_NODE, {QUICK_MENU_MISSION_NODE, CAN_RECEIVE_MAIL});
    tree.AddChildNode(QUICK_MENU_MISSION_NODE, {CAN_ACQUIRE_DAY_MISSION_REWARD});
    tree.AddChildNode(BLACK_MARKET_BTN, {CAN_RESET_BLACK_MARKET_FOR_FREE});
    // This parent already has children, and a second call must add to them: were they replaced,
    // the mission and mail types would lose it as an ancestor.
    tree.AddChildNode(MAIN_VIEW_QUICK_MENU_NODE, {CAN_RESET_BLACK_MARKET_FOR_FREE});

    EXPECT_THAT(tree.AncestorsOf(CAN_ACQUIRE_DAY_MISSION_REWARD),
                UnorderedElementsAre(QUICK_MENU_MISSION_NODE, MAIN_VIEW_QUICK_MENU_NODE));
    EXPECT_THAT(tree.AncestorsOf(CAN_RESET_BLACK_MARKET_FOR_FREE),
                UnorderedElementsAre(BLACK_MARKET_BTN, MAIN_VIEW_QUICK_MENU_NODE));
    EXPECT_THAT(tree.AncestorsOf(CAN_RECEIVE_MAIL), UnorderedElementsAre(MAIN_VIEW_QUICK_MENU_NODE));
    EXPECT_THAT(tree.AncestorsOf(MAIN_VIEW_QUICK_MENU_NODE), IsEmpty());
    EXPECT_THAT(tree.AncestorsOf(CAN_MANUFACTURE_ITEM), IsEmpty());
}

}  // namespace
}  // namespace ember
