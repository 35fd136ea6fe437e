/*
 * Checks where a camera puts things and what it draws, by placing small written sprites in the
 * world and reading the pixels back as letters. With an orthographic size of 0.5 the view is one
 * world unit high, so on a screen one pixel high a unit is a pixel and the expected letters follow
 * from the positions.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/engine/graphics/TestPictures.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

class CameraTest : public EngineTest {
protected:
    /// A sprite one world unit high.
    SpriteRenderer* Place(std::string_view picture, Vector3 position, float width) {
        SpriteRenderer* renderer = Make<SpriteRenderer>();
        renderer->SetSprite(SpriteOf(picture));
        renderer->SetSize({width, 1});
        renderer->GetNode().SetPosition(position);
        return renderer;
    }

    Camera* camera = Make<Camera>();
};

TEST_F(CameraTest, TheCanvasFitsTheWidthOfATallScreenAndTheHeightOfAWideOne) {
    // The width needs a factor of 1080 / 540 = 2 and the height only 1920 / 1200 = 1.6; the larger
    // one wins, which gives 1080 by 2400.
    Screen::SetOffscreenSize(540, 1200);
    EXPECT_EQ(Screen::CanvasSize(), (Vector2{1080, 2400}));

    Screen::SetOffscreenSize(960, 960);
    EXPECT_EQ(Screen::CanvasSize(), (Vector2{1920, 1920}));
}

TEST_F(CameraTest, ConvertsAmongWorldScreenAndCanvasEvenWhenDisabled) {
    camera->GetNode().SetPosition({10, -50, -10});
    camera->SetEnabled(false);

    const Vector2 canvas = camera->WorldToCanvas({11, -48.2f});

    EXPECT_NEAR(canvas.x, 540 + CANVAS_UNITS_PER_WORLD_UNIT, 0.1f);
    EXPECT_NEAR(canvas.y, 1920, 0.1f);
    EXPECT_LT(Distance(camera->CanvasToWorld(canvas), Vector3{11, -48.2f}), 0.001f);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, DrawsBySortingOrderThenDepthAndSkipsWhatIsOff) {
    Screen::SetOffscreenSize(6, 1);
    camera->SetOrthographicSize(0.5f);
    camera->SetCullingMask(1 << static_cast<int>(WorldLayer::Default));

    // The view starts at x = -3. R and G share pixel 1, where R's sorting order beats G's nearer
    // z; G and B share pixel 2, where the smaller z wins. Either wide W would hide the whole row
    // if it were drawn.
    Place("R", {-2, 0, 5}, 2)->SetSortingOrder(1);
    Place("G", {-1, 0, -1}, 2);
    Place("B", {0, 0, 0}, 2);
    Place("WR", {2, 0, 0}, 2)->SetFlipX(true);
    Place("W", {0, 0, -9}, 6)->SetEnabled(false);
    Place("W", {0, 0, -9}, 6)->SetLayer(WorldLayer::Model);
    EXPECT_EQ(Describe(Screen::Capture()), "RRGBRW");

    camera->SetEnabled(false);
    EXPECT_EQ(Describe(Screen::Capture()), "KKKKKK");
}

TEST_F(CameraTest, AnOffScreenCameraShowsOnlyThroughItsLivePicture) {
    Screen::SetOffscreenSize(2, 1);
    camera->SetOrthographicSize(0.5f);
    camera->SetPictureSize({200, 100});
    const Sprite picture = camera->Picture();
    const auto shown = [&] {
        Bitmap bitmap({4, 1});
        Painter(bitmap).DrawSprite(picture, {1, 0, 2, 1});
        return Describe(bitmap);
    };

    // The view spans x from -1 to 1 and so cuts G and B out of the four letters. Moving the model
    // by 1 brings R and G into the same sprite, which was taken only once.
    SpriteRenderer* model = Place("RGBW", {0, 0}, 4);
    EXPECT_EQ(shown(), ".GB.");
    EXPECT_EQ(Describe(Screen::Capture()), "KK");

    model->GetNode().SetPosition({1, 0});
    EXPECT_EQ(shown(), ".RG.");

    camera->GetNode().Destroy();
    Step();
    EXPECT_EQ(shown(), "....");
}

}  // namespace
}  // namespace ember
