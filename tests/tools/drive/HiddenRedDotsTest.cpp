/*
 * Checks that a red dot is reported as hidden when it was told to show while its own node is off
 * under a parent that is on, and in none of the other states tried.
 */
#include <gmock/gmock.h>

#include "tests/support/UITest.h"
#include "tools/drive/HiddenRedDots.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class HiddenRedDotsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        tab = Show(R"(<Rect name="tab"><RedDot name="dot" active="false"/></Rect>)");
        dot = tab->FindDescendant("dot")->GetComponent<UIReddot>();
    }

    Node* tab = nullptr;
    UIReddot* dot = nullptr;
};

TEST_F(HiddenRedDotsTest, FindsADotSwitchedOnThroughItsImageUnderAnOffNode) {
    // Leaves the node itself off, so the dot stays out of sight although it was asked for.
    dot->Show(true);

    EXPECT_THAT(FindHiddenRedDots(), ElementsAre(EndsWith("tab/dot")));
}

TEST_F(HiddenRedDotsTest, LetsBeDotsThatThePlayerIsNotMeantToSee) {
    // Switched by its node alone, its image is on from the start.
    EXPECT_THAT(FindHiddenRedDots(), IsEmpty());

    dot->Show(false);
    EXPECT_THAT(FindHiddenRedDots(), IsEmpty());

    dot->Show(true);
    // With the whole tab off, nobody expects to see its dot.
    tab->SetActive(false);
    EXPECT_THAT(FindHiddenRedDots(), IsEmpty());

    tab->SetActive(true);
    dot->GetNode().SetActive(true);
    EXPECT_THAT(FindHiddenRedDots(), IsEmpty());
}

}  // namespace
}  // namespace ember
