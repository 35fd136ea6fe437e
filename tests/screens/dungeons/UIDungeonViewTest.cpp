/*
 * Checks that a dungeon view raises two other nodes while it is shown and sets them back when it
 * is hidden. The fixture lays out fighters at height 10 and a hud at height 20 and names both in
 * the view's attributes; the tests then call Show and Hide and read the anchored positions.
 * Setting them back depends on the user state: once that is destroyed, Hide leaves both nodes
 * raised.
 */
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "screens/dungeons/UIDungeonView.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class UIDungeonViewTest : public UITest {
protected:
    UIDungeonViewTest() {
        Node* root = Show(R"(<Rect anchor="fill">
              <Rect name="fighters" anchor="bottom" y="10"/>
              <Rect name="hud" anchor="bottom" y="20"/>
              <UIDungeonView CharacterBottomPos="fighters" UIBottomPos="hud" active="false"/>
            </Rect>)");
        // The layout declares the view inactive, so the search has to include inactive nodes to
        // find it.
        view = root->GetComponentInChildren<UIDungeonView>(Inactive::INCLUDE);
        fighters = Shown("fighters").GetComponent<RectTransform>();
        hud = Shown("hud").GetComponent<RectTransform>();
    }

    UserInfoManager* user = Make<UserInfoManager>();
    UIDungeonView* view = nullptr;
    RectTransform* fighters = nullptr;
    RectTransform* hud = nullptr;
};

TEST_F(UIDungeonViewTest, ShowingRaisesTheFightersAndTheHudAndHidingPutsThemBack) {
    view->Show();
    // The two nodes do not share one distance: the fighters go from 10 to 195, which is 185, and
    // the hud from 20 to 230, which is 210.
    EXPECT_EQ(fighters->AnchoredPosition(), (Vector2{0, 195}));
    EXPECT_EQ(hud->AnchoredPosition(), (Vector2{0, 230}));

    view->Hide();
    EXPECT_EQ(fighters->AnchoredPosition(), (Vector2{0, 10}));
    EXPECT_EQ(hud->AnchoredPosition(), (Vector2{0, 20}));
}

// The final tower's floors follow one another in automatic mode, each showing the view again.
TEST_F(UIDungeonViewTest, ShowingAgainWhileShownStillPutsThemBackWhereTheyWere) {
    view->Show();
    // If this second call recorded the resting heights afresh, it would take the raised 195 and
    // 230 for them, and Hide would leave both nodes up.
    view->Show();
    view->Hide();
    EXPECT_EQ(fighters->AnchoredPosition(), (Vector2{0, 10}));
    EXPECT_EQ(hud->AnchoredPosition(), (Vector2{0, 20}));
}

TEST_F(UIDungeonViewTest, AStageOfNoDungeonKeepsTheDescription) {
    view->Show();
    Text& desc = *Shown("_textDesc", &view->GetNode()).GetComponent<Text>();
    desc.SetText("Before");
    // The test gives the view no stage, so this Show has no description to write and must leave
    // the words set by hand.
    view->Show();
    EXPECT_EQ(WordsOf("_textDesc", &view->GetNode()), "Before");
}

TEST_F(UIDungeonViewTest, HidingWithoutTheUserStateMovesNothing) {
    view->Show();
    user->GetNode().Destroy();
    Step();
    view->Hide();
    EXPECT_EQ(fighters->AnchoredPosition(), (Vector2{0, 195}));
    EXPECT_EQ(hud->AnchoredPosition(), (Vector2{0, 230}));
}

}  // namespace
}  // namespace ember
