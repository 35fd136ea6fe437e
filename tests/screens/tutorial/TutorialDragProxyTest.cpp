#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "screens/tutorial/TutorialDragProxy.h"
#include "tests/support/WidgetTest.h"

namespace ember {
namespace {

class TutorialDragProxyTest : public WidgetTest {};

// The catcher lies over the list as the tutorial lays it: the list below never sees the finger itself.
TEST_F(TutorialDragProxyTest, ADragOnTheCatcherMovesTheListAndTurnsThePageWhenLetGo) {
    Show(
        "<Stack size='1080 400'>"
        "<ScrollRow name='list' size='fill'><Box size='3000 400'/></ScrollRow>"
        "<Rect name='catcher' anchor='fill' background='#FFFFFF00'><TutorialDragProxy/></Rect>"
        "</Stack>");
    auto& list = Named<ScrollView>("list");
    int turns = 0;
    Named<TutorialDragProxy>("catcher").SetUI(list, [&] { ++turns; });

    Drag(CenterOf("catcher"), {-300, 0});
    EXPECT_LT(list.ContentPosition().x, -100);
    EXPECT_EQ(turns, 0) << "the page turns only once the finger lets go";

    Release();
    EXPECT_EQ(turns, 1);
}

}  // namespace
}  // namespace ember
