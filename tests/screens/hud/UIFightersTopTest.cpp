/*
 * Checks where the HUD's mark comes to stand: on the bottom edge of its area without a fighter,
 * above the head with one, and unmoved when the head shifts by a hair. The fixture lays the mark
 * in a box under a game camera, PlaceFighter adds a player with a model, and MarkAboveArea reads
 * the result, so the tests step the scene before they read.
 */
#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "core/camera/CameraHandler.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class UIFightersTopTest : public UITest {
protected:
    UIFightersTopTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        Make<UserInfoManager>();
        Templates::Instantiate<CameraHandler>("GameCamera");
        Show(R"(
            <Box name="area" anchor="bottom-edge" height="1200">
              <Rect name="mark" class="UIFightersTop" anchor="bottom-edge" height="0"/>
            </Box>)");
        Step();
    }

    /// A fighter whose head stands this high over its feet, in the world.
    void PlaceFighter(Vector3 feet, float head) {
        Node* root = Node::Create("Game");
        game = root->AddComponent<GameManager>();
        Node* body = Node::Create("Player", root);
        body->SetPosition(feet);
        game->Player = body->AddComponent<GamePlayer>();
        Node* model = Build(R"(
            <Node name="Model" class="GameActor" ModelRenderer="body" ModelAnimator="body" Top="top" ColliderWidth="1">
              <Sprite name="body">
                <Animator/>
              </Sprite>
              <Node name="top"/>
            </Node>)",
                            body);
        GameActor* actor = model->GetComponent<GameActor>();
        actor->Top->SetLocalPosition({0, head, 0});
        game->Player->Actor = actor;
        Step();
        // Ends the routines the manager began during the step above, so that the later steps do
        // not carry them on.
        game->StopAllRoutines();
    }

    // Both are world rectangles, so the difference does not depend on where the area itself lies.
    static float MarkAboveArea() {
        return Shown("mark").GetComponent<RectTransform>()->WorldRect().y -
               Shown("area").GetComponent<RectTransform>()->WorldRect().y;
    }

    GameManager* game = nullptr;
};

TEST_F(UIFightersTopTest, WithoutAFighterTheMarkLiesOnTheFloor) {
    Step();
    EXPECT_FLOAT_EQ(MarkAboveArea(), 0);
}

TEST_F(UIFightersTopTest, TheMarkStandsOverTheFightersHeadAndWhatRisesOverIt) {
    const Camera& camera = *Camera::Main();
    PlaceFighter({0, 0, 0}, 1);
    Step();
    const float feet = camera.WorldToCanvas({0, 0, 0}).y;
    const float head = camera.WorldToCanvas({0, 1, 0}).y;
    const float area = Shown("area").GetComponent<RectTransform>()->WorldRect().y;
    ASSERT_GT(head, area) << "the fighter stands within the display";
    EXPECT_GT(MarkAboveArea(), head - area);
    // The room over the head stays under one fighter's height: with the head at 500 over the area
    // and the feet at 400, the mark must lie between 500 and 600.
    EXPECT_LT(MarkAboveArea(), head - area + (head - feet));

    // A fighter that bobs by a little leaves the display as it was laid out.
    const float before = MarkAboveArea();
    // A thousandth of a world unit upward; the exact comparison below shows that the mark ignores
    // it.
    game->Player->Actor->Top->SetLocalPosition({0, 1.001f, 0});
    Step();
    EXPECT_FLOAT_EQ(MarkAboveArea(), before);
}

}  // namespace
}  // namespace ember
