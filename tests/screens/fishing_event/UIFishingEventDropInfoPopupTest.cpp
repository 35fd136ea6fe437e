/*
 * Builds the popup on a scripted session whose two loot tables are small enough to check by eye,
 * then opens it and reads the rows back from the scroll content. The order expected is a label,
 * the normal fish in table order, a second label and the mythic fish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Text.h"
#include "screens/fishing_event/UIFishingEventDropInfoPopup.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The drop table over three normal fish and two mythic ones.
class UIFishingEventDropInfoPopupTest : public PanelSessionTest<UIFishingEventDropInfoPopup> {
protected:
    UIFishingEventDropInfoPopupTest()
        : PanelSessionTest(
              {{"fishingEventNormalLootData",
                R"([{"id": 1, "nameLmk": 955030, "iconResName": "icon_fish_minnow", "rate": 0.5, "point": 10, "grade": 1},
                                 {"id": 2, "nameLmk": 955031, "iconResName": "icon_fish_minnow", "rate": 30, "point": 20, "grade": 2},
                                 {"id": 3, "nameLmk": 955032, "iconResName": "icon_fish_minnow", "rate": 69.5, "point": 40, "grade": 3}])"},
               {"fishingEventMythicLootData",
                R"([{"id": 1, "nameLmk": 955040, "iconResName": "icon_fish_minnow", "rate": 60, "point": 500},
                                 {"id": 2, "nameLmk": 955041, "iconResName": "icon_fish_minnow", "rate": 40, "point": 900}])"}}) {
    }

    /// The class of each section and row in the order they are listed.
    static std::vector<std::string> Listed() {
        // Sections and rows are siblings under one parent, so a single pass over its children
        // gives the order on screen. Inactive children are passed over, as they are not part of
        // the list shown.
        std::vector<std::string> listed;
        for (const Node* child : Below("scrollContent")->ChildrenView()) {
            if (!child->ActiveSelf()) {
                continue;
            }
            if (child->GetComponent<ViewFishingEventDropInfoLabelSlot>()) {
                listed.emplace_back("label");
            } else if (child->GetComponent<ViewFishingEventDropInfoSlot>()) {
                listed.push_back(child->FindDescendant("fishName")->GetComponent<Text>()->GetText());
            }
        }
        return listed;
    }
};

TEST_F(UIFishingEventDropInfoPopupTest, TheNormalFishComeBeforeTheMythicOnesAndEachOpeningReusesTheRows) {
    // One opening could not tell reused rows from added ones: rows added again would make the
    // second list longer than these seven entries.
    for (int opening = 0; opening < 2; ++opening) {
        PushPanel<UIFishingEventDropInfoPopup>();
        Step();
        const std::vector<std::string> expected = {"label", "Minnow",    "Perch", "Pike",
                                                   "label", "Leviathan", "Kraken"};
        EXPECT_EQ(Listed(), expected) << "opening " << opening;
        PopPanel();
        Step();
    }
    PushPanel<UIFishingEventDropInfoPopup>();
    Step();
    // Both texts belong to the first normal fish: its rate of 0.5 is already a percentage and
    // gains two decimals, and its points show as they are.
    EXPECT_EQ(TextOf("fishRate"), "0.50%");
    EXPECT_EQ(TextOf("fishPoint"), "10");
}

}  // namespace
}  // namespace ember
