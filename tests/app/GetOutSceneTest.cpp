/*
 * Loads the exit scene twice, first with no message chosen and then with one, and checks the words
 * shown each time. It then taps the quit button of the second scene and expects a quit request.
 */
#include "battle/ExitMessage.h"
#include "core/texts/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

struct GetOutSceneTest : EngineTest {
    GetOutSceneTest() { LoadShippedTexts(); }

    template <class T>
    static T& Named(std::string_view name) {
        // Searches the last root, which is taken to be the scene just loaded. The name and the
        // component must exist there, since both results are dereferenced.
        return *Node::Roots().back()->FindDescendant(name)->GetComponent<T>();
    }
};

TEST_F(GetOutSceneTest, ShowsTheChosenMessageOrTheUsualOneAndQuits) {
    Await(Scenes::Load("GetOutScene"));
    // This check has to stay ahead of the assignment to GetOutSceneLmk, as it expects the usual
    // message.
    EXPECT_THAT(Named<Text>("textNotice").PlainText(), testing::HasSubstr("restart"));

    constexpr TextId CHOSEN_TEXT{12153};
    GetOutSceneLmk = CHOSEN_TEXT;
    Await(Scenes::Load("GetOutScene"));
    EXPECT_EQ(Named<Text>("textNotice").PlainText(), Localization::Dev(CHOSEN_TEXT));

    Input::InjectTap(Named<RectTransform>("quitBtn").WorldRect().Center());
    // The tap is only injected above; a step lets the engine handle it before the quit flag is
    // read.
    Step();
    EXPECT_TRUE(Engine::IsQuitRequested());
}

}  // namespace
}  // namespace ember
