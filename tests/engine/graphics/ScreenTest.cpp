#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/engine/graphics/TestPictures.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

/// Pixels in a row, three unless said otherwise, whose every presented frame is written down.
class WatchedDisplay final : public Display {
public:
    explicit WatchedDisplay(std::vector<std::string>& shown, int width = 3) : shown(shown), width(width) {}

    PixelSize Size() const override { return {width, 1}; }
    void Present(const Bitmap& frame) override { shown.push_back(Describe(frame)); }
    // The whole frame is noted as well as the changed part, so the list of shown frames stays
    // complete whichever way a frame arrives.
    void PresentPart(const Bitmap& frame, const PixelRect& changed) override {
        Present(frame);
        parts.push_back(changed);
    }

    std::vector<PixelRect> parts;
    std::vector<DisplayEvent> TakeEvents() override { return {}; }
    void StartTextInput(const Rect&) override {}
    void StopTextInput() override {}

private:
    // Refers to the fixture's list, so frames survive a change of display and two displays can
    // write into the same history.
    std::vector<std::string>& shown;
    int width;
};

class ScreenTest : public EngineTest {
protected:
    // The camera and the sprite already exist here, since members are set up before the body runs.
    // The view is three units wide on three pixels, so the sprite fills it exactly.
    ScreenTest() {
        Screen::SetDisplay(std::make_unique<WatchedDisplay>(shown));
        camera->SetOrthographicSize(0.5f);
        sprite->SetSprite(SpriteOf("RGB"));
        sprite->SetSize({3, 1});
    }

    /// Draws a frame, and tells whether it was drawn afresh.
    bool DrawIsFresh() {
        const int64_t before = Screen::RenderedFrames();
        Screen::Draw();
        return Screen::RenderedFrames() > before;
    }

    std::vector<std::string> shown;
    Camera* camera = Make<Camera>();
    SpriteRenderer* sprite = Make<SpriteRenderer>();
};

TEST_F(ScreenTest, AStillFrameIsNeitherDrawnNorPresentedAgainButANewDisplayGetsIt) {
    EXPECT_TRUE(DrawIsFresh());
    EXPECT_FALSE(DrawIsFresh());
    EXPECT_FALSE(DrawIsFresh());
    EXPECT_EQ(shown, (std::vector<std::string>{"RGB"}));

    // Nothing in the scene has changed, yet the new display has not been given a frame, so one
    // draw must happen.
    Screen::SetDisplay(std::make_unique<WatchedDisplay>(shown));
    EXPECT_TRUE(DrawIsFresh());
    EXPECT_EQ(shown, (std::vector<std::string>{"RGB", "RGB"}));
}

TEST_F(ScreenTest, EveryChangeToWhatIsSeenDrawsTheFrameAfresh) {
    struct Change {
        std::function<void()> make;
        std::string picture;
    };
    // The changes build on one another, so their order matters. The third picture, WWR, is still
    // mirrored and moved by one pixel: black, then R and W.
    const std::vector<Change> changes = {
        {[this] { sprite->GetNode().SetPosition({1, 0, 0}); }, "KRG"},
        {[this] { sprite->SetFlipX(true); }, "KBG"},
        {[this] { sprite->SetSprite(SpriteOf("WWR")); }, "KRW"},
        {[this] { sprite->SetEnabled(false); }, "KKK"},
        {[] { Screen::SetClearColor(Color::White()); }, "WWW"},
        {[this] { sprite->SetEnabled(true); }, "WRW"},
        {[this] { camera->SetEnabled(false); }, "WWW"},
    };

    EXPECT_TRUE(DrawIsFresh());
    for (const Change& change : changes) {
        change.make();
        EXPECT_TRUE(DrawIsFresh()) << change.picture;
        EXPECT_EQ(shown.back(), change.picture);
        EXPECT_FALSE(DrawIsFresh()) << change.picture;
    }
    // One frame for each change and one for the start: the still draws in between presented
    // nothing.
    EXPECT_EQ(shown.size(), changes.size() + 1);
}

TEST_F(ScreenTest, WhatAnOpaqueCoverHidesCanChangeWithoutADraw) {
    // The second camera draws no sprites, only its background over the first camera's picture.
    auto* cover = Make<Camera>();
    cover->SetCullingMask(0);
    cover->SetBackgroundColor(Color::White());
    EXPECT_TRUE(DrawIsFresh());

    sprite->SetFlipX(true);
    EXPECT_FALSE(DrawIsFresh());
    // Half-clear white over pure colours gives blends that match no letter, hence the question
    // marks. The last frame shows the mirrored sprite, whose change had gone undrawn under the
    // cover.
    cover->SetBackgroundColor(Color::White().WithAlpha(0.5f));
    EXPECT_TRUE(DrawIsFresh());
    cover->SetEnabled(false);
    EXPECT_TRUE(DrawIsFresh());

    EXPECT_EQ(shown, (std::vector<std::string>{"WWW", "???", "BGR"}));
}

TEST_F(ScreenTest, ASmallChangeIsDrawnAndPresentedAloneAndALargeOneWhole) {
    auto display = std::make_unique<WatchedDisplay>(shown, 20);
    // Moving the pointer into the screen does not move the display itself, so this reference stays
    // good while the screen keeps that display.
    const std::vector<PixelRect>& parts = display->parts;
    Screen::SetDisplay(std::move(display));
    sprite->GetNode().SetPosition({-7, 0, 0});
    auto* other = Make<SpriteRenderer>();
    other->SetSprite(SpriteOf("RGB"));
    other->SetSize({3, 1});
    other->GetNode().SetPosition({6, 0, 0});
    EXPECT_TRUE(DrawIsFresh());

    other->SetFlipX(true);
    EXPECT_TRUE(DrawIsFresh());
    EXPECT_EQ(shown.back(), "KKRGBKKKKKKKKKKBGRKK");
    EXPECT_EQ(Describe(Screen::Capture()), shown.back());
    // The mirrored sprite fills pixels 15 to 17, and the part from 14 up to 19 leaves one pixel to
    // spare on either side.
    EXPECT_EQ(parts.back().left, 14);
    EXPECT_EQ(parts.back().right, 19);

    Screen::SetClearColor(Color::White());
    EXPECT_TRUE(DrawIsFresh());
    EXPECT_EQ(shown.back(), "WWRGBWWWWWWWWWWBGRWW");
    EXPECT_EQ(parts.back().Width(), 20);
}

TEST_F(ScreenTest, AFrameAfterACaptureIsDrawnAfresh) {
    EXPECT_TRUE(DrawIsFresh());
    EXPECT_EQ(Describe(Screen::Capture()), "RGB");

    // The capture is not presented, but the next draw cannot count on the frame before it; only
    // the draw after that may rest.
    EXPECT_TRUE(DrawIsFresh());
    EXPECT_FALSE(DrawIsFresh());
    EXPECT_EQ(shown, (std::vector<std::string>{"RGB", "RGB"}));
}

}  // namespace
}  // namespace ember
