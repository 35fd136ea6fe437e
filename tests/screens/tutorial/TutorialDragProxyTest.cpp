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
    std::vector<Vector2> taps;
    Named<TutorialDragProxy>("catcher").SetUI(
        list, [&] { ++turns; }, [&](Vector2 at) { taps.push_back(at); });

    Drag(CenterOf("catcher"), {-300, 0});
    EXPECT_LT(list.ContentPosition().x, -100);
    EXPECT_EQ(turns, 0) << "the page turns only once the finger lets go";

    Release();
    EXPECT_EQ(turns, 1);
    EXPECT_TRUE(taps.empty()) << "a drag is no tap";

    // A tap still reaches the slot below, through whoever set the catcher up.
    Tap("catcher");
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], CenterOf("catcher"));
}

}  // namespace
}  // namespace ember
