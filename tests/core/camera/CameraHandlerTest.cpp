/*
 * Steps a camera made from a template frame by frame and checks where it sits, how far it is
 * zoomed and how it shakes. The position is read from the handler's node, while zoom, shake and
 * canvas heights are read from its MainCamera. Timed changes of half a second are given 0.6 s, so
 * they are over when the values are compared.
 */
#include "core/camera/CameraHandler.h"
#include "core/options/OptionManager.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

struct CameraHandlerTest : EngineTest {
    // Member initialisers run before this body, so the camera and the target already exist when
    // the managers are created and the options applied.
    CameraHandlerTest() {
        Templates::Instantiate("CoreManagers");
        OptionManager::ApplyOptionAll();
    }

    // A shake moves the camera's own node sideways relative to its parent, so this is 0 at rest
    // wherever the handler has travelled.
    float ShakeOffset() const { return camera.MainCamera->GetNode().LocalPosition().x; }

    CameraHandler& camera = *Templates::Instantiate<CameraHandler>("GameCamera");
    Node* target = Node::Create("target");
};

TEST_F(CameraHandlerTest, FollowsTheTargetAndPansInGameTime) {
    camera.SetTarget(target);
    target->SetPosition({100, 0});
    Step();
    // One step covers 9 of the 100 units, so the camera approaches its target instead of jumping
    // to it.
    EXPECT_FLOAT_EQ(camera.GetNode().Position().x, 9);

    camera.SetFixedMode(true, 1);
    camera.ChangeOffset({0, 0}, {2, 1}, 0.5f);
    StepSeconds(0.6);
    // A pan of no duration leaves the offset alone: the finished pan's {2, 1} still counts, which
    // gives 100 + 2 and 0 + 1.
    camera.ChangeOffset({9, 9}, {9, 9}, 0);
    Step();
    EXPECT_EQ(camera.GetNode().Position(), Vector3(102, 1));
}

TEST_F(CameraHandlerTest, KeepsTheTargetAtTheMarkedHeightAtAnyZoom) {
    camera.ResolutionRt = Make<RectTransform>(&Make<Canvas>()->GetNode());
    camera.ResolutionRt->SetAnchoredPosition({0, 400});
    camera.SetFixedMode(true, 1);
    camera.SetTarget(target);
    // The mark at 400 is expected at canvas height 1360, and the same figure must hold after the
    // zoom below.
    EXPECT_NEAR(camera.MainCamera->WorldToCanvas(target->Position()).y, 1360, 0.1f);

    camera.SetOrthographicValue(3, 0.5f);
    StepSeconds(0.6);
    EXPECT_EQ(camera.MainCamera->OrthographicSize(), 3);
    EXPECT_NEAR(camera.MainCamera->WorldToCanvas(target->Position()).y, 1360, 0.1f);

    camera.SetOrthographicValue(1, 0.5f);
    // An immediate zoom has to cancel the running one, which would otherwise have reached 1 by the
    // time of the check.
    camera.SetOrthographicValue(5, 0);
    StepSeconds(0.6);
    EXPECT_EQ(camera.MainCamera->OrthographicSize(), 5);
}

TEST_F(CameraHandlerTest, DrawsBackUntilTheFightFitsUnderTheDisplayAndKeepsTheTargetOnTheGround) {
    Canvas* canvas = Make<Canvas>();
    camera.ResolutionRt = Make<RectTransform>(&canvas->GetNode());
    camera.ResolutionRt->SetAnchoredPosition({0, 200});
    camera.CeilingRt = Make<RectTransform>(&canvas->GetNode());
    camera.SetFixedMode(true, 1);
    camera.SetTarget(target);
    camera.SetOrthographicValue(2);
    Step();
    // Taken before the ceiling is moved, so that each case can show that drawing back leaves the
    // target at the same height.
    const float ground = camera.MainCamera->WorldToCanvas(target->Position()).y;
    // The room between the ground and the display above it, and the share of the size asked for.
    struct Case {
        float room;
        float fit;
    };
    // A fit of 0.8 turns the size of 2 into 2 / 0.8 = 2.5. Ample room is capped at 1, scarce room
    // stops at MIN_FIT, and the last case shows that the camera comes back from there.
    const Case cases[] = {{CameraHandler::FIGHT_HEIGHT * 2, 1},
                          {CameraHandler::FIGHT_HEIGHT * 0.8f, 0.8f},
                          {CameraHandler::FIGHT_HEIGHT * 0.1f, CameraHandler::MIN_FIT},
                          {CameraHandler::FIGHT_HEIGHT, 1}};
    for (const Case& c : cases) {
        camera.CeilingRt->SetAnchoredPosition({0, 200 + c.room});
        Step();
        EXPECT_NEAR(camera.Fit(), c.fit, 0.001f) << c.room;
        EXPECT_NEAR(camera.MainCamera->OrthographicSize(), 2 / c.fit, 0.001f) << c.room;
        EXPECT_NEAR(camera.MainCamera->WorldToCanvas(target->Position()).y, ground, 0.1f) << c.room;
    }

    // A zoom asked for while drawn back is drawn back as well.
    camera.CeilingRt->SetAnchoredPosition({0, 200 + CameraHandler::FIGHT_HEIGHT / 2});
    // Half the height gives a fit of 0.5, so the requested 3 ends as 3 / 0.5 = 6.
    camera.SetOrthographicValue(3, 0.5f);
    StepSeconds(0.6);
    EXPECT_NEAR(camera.MainCamera->OrthographicSize(), 6, 0.001f);
}

TEST_F(CameraHandlerTest, OnlyAStrongerShakeReplacesARunningOne) {
    camera.ShakeCamera(0.12f, 0.15f, 8);
    // The weaker shake is dropped, so the swing keeps its full 0.12 to both sides before it
    // settles at 0.
    camera.ShakeCamera(0.08f, 0.15f, 8);
    EXPECT_EQ(ShakeOffset(), 0.12f);
    EXPECT_TRUE(StepUntil([&] { return ShakeOffset() == -0.12f; }, 0.1));
    EXPECT_TRUE(StepUntil([&] { return ShakeOffset() == 0; }, 0.3));

    OptionManager::SetOption(OptionType::SHAKE_POWER, 0);
    camera.ShakeCamera(0.12f, 0.15f, 8);
    EXPECT_EQ(ShakeOffset(), 0);
}

TEST_F(CameraHandlerTest, AShakeThatIsCutOffDoesNotBlockLaterOnes) {
    camera.ShakeCamera(0.12f, 0.15f, 8);
    // Deactivating ends the shake midway. Both its offset and its strength must be forgotten, or
    // the weaker 0.03 below would be refused.
    camera.SetActive(false);
    camera.SetActive(true);
    EXPECT_EQ(ShakeOffset(), 0);

    camera.ShakeCamera(0.03f, 0.15f, 8);
    EXPECT_EQ(ShakeOffset(), 0.03f);
}

}  // namespace
}  // namespace ember
