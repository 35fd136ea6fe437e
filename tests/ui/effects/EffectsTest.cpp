/*
 * Plays small effects from markup and checks what is visible after exact amounts of time. Several
 * tests stop game time by setting the time scale to 0, which separates effects that run on frame
 * time from delays that need game time. Others hide and show a parent, because effects differ in
 * whether they resume, start over or stay hidden. The last test follows the stage that renders
 * dolls into an image.
 */
#include "core/resources/ResourceManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "tests/support/WidgetTest.h"
#include "ui/effects/ScrollText.h"
#include "ui/effects/SpriteAnimator.h"
#include "ui/effects/UIAnimationInOrder.h"
#include "ui/effects/UIModeling.h"

namespace ember {
namespace {

// The spaces at both ends keep these attributes apart from the tag name or quote they are joined
// to.
const std::string FRAMES = R"( sprites="glyph_up, glyph_right, glyph_down" frameTime="1" )";

class EffectsTest : public WidgetTest {
protected:
    std::string ImageShows() { return Named<Image>("book").GetSprite().Name(); }
    bool IsShown(std::string_view name) { return Named(name).ActiveSelf(); }
};

TEST_F(EffectsTest, AFlipBookThatDoesNotLoopEndsOnItsLastFrameEvenWhilePaused) {
    Time::SetTimeScale(0);
    Show(R"(<Image name="book"><SpriteAnimator loop="false")" + FRAMES + "/></Image>");
    // The last name appears twice: one more second after the third frame must not bring the first
    // one back.
    for (const char* frame : {"glyph_up", "glyph_right", "glyph_down", "glyph_down"}) {
        EXPECT_EQ(ImageShows(), frame);
        StepFrameOf(1);
    }

    auto& book = Named<SpriteAnimator>("book");
    EXPECT_FALSE(book.IsPlaying());
    book.UpdateAnimationSettings(1, 0.1f);
    // Game time stands still, so the delay never runs out and the book does not go back to its
    // first frame, even after a full second.
    book.StartAnimation();
    StepFrameOf(1);
    EXPECT_EQ(ImageShows(), "glyph_down") << "the delay is in game time";
}

TEST_F(EffectsTest, AnImageResumesAndASpriteStartsOver) {
    Show(R"(<Rect name="both"><Image name="book"><SpriteAnimator)" + FRAMES +
         R"(/></Image><Sprite name="sprite"><SpriteRendererAnimator)" + FRAMES + "/></Sprite></Rect>");
    // The image stands on its second frame when it is hidden. On its return it goes on to the
    // third, while the sprite begins again at the first.
    StepFrameOf(1);
    Named("both").SetActive(false);
    Named("both").SetActive(true);
    Step();
    EXPECT_EQ(ImageShows(), "glyph_down");
    EXPECT_EQ(Named<SpriteRenderer>("sprite").GetSprite().Name(), "glyph_up");
}

TEST_F(EffectsTest, FramesMayBeReplacedDuringPlay) {
    for (const std::string kind : {"SpriteAnimator", "SpriteAnimatorLoop"}) {
        Show(R"(<Image name="book" class=")" + kind + '"' + FRAMES + "/>");
        StepSeconds(1.5);
        EXPECT_EQ(ImageShows(), "glyph_right");

        // The pointer is null in the second round, because the looping class is a separate
        // component with its own list. Cutting the list to one sprite leaves the current position,
        // the second, past its end, so play must return to the first.
        auto* book = Named("book").GetComponent<SpriteAnimator>();
        (book ? book->sprites : Named<SpriteAnimatorLoop>("book").sprites).resize(1);
        StepSeconds(1);
        EXPECT_EQ(ImageShows(), "glyph_up");
    }
}

TEST_F(EffectsTest, StepsRunInOrderFromAPreparedState) {
    Show(R"(<Rect name="sequence" class="UIAnimationInOrder" StartWhenEnable="true">
              <step Type="ACTIVATE" DelayTime="0.5" TargetObject="a"/>
              <step Type="INVOKE"/>
              <step Type="DEACTIVATE" DelayTime="1" TargetObject="b"/>
              <Rect name="a"/>
              <Rect name="b" active="false"/>
            </Rect>)");
    int calls = 0;
    Named<UIAnimationInOrder>("sequence").DataList[1].TargetEvent.Subscribe([&] { ++calls; });
    // The markup leaves "a" visible and "b" hidden. Each is first put into the opposite of what
    // its step will do, so "a" is hidden and "b" shown before the first step runs.
    EXPECT_FALSE(IsShown("a"));

    StepFrameOf(0.5);
    EXPECT_TRUE(IsShown("a") && IsShown("b"));
    // The second step has no delay, so it runs in the same frame as the first.
    EXPECT_EQ(calls, 1);
    StepFrameOf(1);
    EXPECT_FALSE(IsShown("b"));
}

TEST_F(EffectsTest, TimersAndFramesStayHiddenWhenTheirParentReturns) {
    Time::SetTimeScale(0);
    Show(R"(<Rect name="parent" size="300 200">
              <Rect name="brief"><UIAutoDisableTimer DisableTime="1"/></Rect>
              <Rect name="lasting"><UIAutoDisableTimer DisableTime="9"/></Rect>
              <PulsingHighlight name="frame"/>
            </Rect>)");
    StepFrameOf(1);
    EXPECT_FALSE(IsShown("brief"));
    EXPECT_TRUE(IsShown("lasting"));
    EXPECT_EQ(Named("frame").Size(), (Vector2{300, 200}));

    Named("parent").SetActive(false);
    Named("parent").SetActive(true);
    // Only 1 of its 9 seconds had passed for "lasting", but hiding the parent ends its time early,
    // and the parent's return does not show it again.
    EXPECT_FALSE(IsShown("lasting") || IsShown("frame"));
}

TEST_F(EffectsTest, APressOutsideClosesAPopup) {
    Show(R"(<Rect class="PopupCloser"><Box name="popup" size="300"><OkButton name="ok"/></Box></Rect>)");
    Tap("ok");
    EXPECT_TRUE(IsShown("popup"));
    // The start of a touch is enough to close the popup; no release is needed. A touch on a child,
    // such as the button above, counts as inside.
    Point(TouchPhase::Began, {10, 10});
    EXPECT_FALSE(IsShown("popup"));
}

TEST_F(EffectsTest, ATickerLeavesOnTheLeftBeforeItReturnsOnTheRight) {
    Show(R"(<Ticker name="ticker" width="100" speed="500"/>)");
    Named<ScrollText>("ticker").PlayScrollText("Far wider than its panel");
    RectTransform& text = Named("textMessage");
    EXPECT_EQ(text.AnchoredPosition().x, 100);

    // The text moves 10 units a frame from 100 to fully past the left edge. With a width of 305
    // that takes 41 frames, 405 / 10 rounded up. After 40 it stands at -300, within one step of
    // leaving, and the next frame puts it back at 100.
    Step(CeilToInt((100 + text.Width()) / 10) - 1);
    EXPECT_LE(text.AnchoredPosition().x, 10 - text.Width());
    Step();
    EXPECT_EQ(text.AnchoredPosition().x, 100);
}

TEST_F(EffectsTest, TheStageHoldsOnlyWhatWasLastShown) {
    Make<ResourceManager>();
    Templates::Instantiate("UIModeling");
    Templates::Define("test_doll", R"(<Sprite sprite="gallery_helm" position="1 0"/>)");
    Show(R"(<Image name="preview" size="400 200"/>)");
    UIModeling& stage = UIModeling::Instance();
    auto* preview = &Named<Image>("preview");

    // With the last flag false, the given place is added to the doll's own position: (1, 0) and
    // (0, 2) give (1, 2). With true, as below, it replaces it and gives (0, 2).
    stage.Show(preview, ResourceType::PREFAB_DOLL, "test_doll", {0, 2}, false, false).SetOrthSize(2);
    const Ref<Node> first = stage.GetCharacterList().at(0);
    EXPECT_EQ(first->LocalPosition(), Vector3(1, 2));
    EXPECT_EQ(preview->GetSprite().Size(), (Vector2{400, 200}));

    // The blank name adds no doll, so the list holds one. This call also undoes the camera size of
    // 2 set before.
    stage.Show(preview, ResourceType::PREFAB_DOLL, "test_doll", {0, 2}, false, true)
        .AddCharacter(ResourceType::PREFAB_DOLL, " ", {}, false, true)
        .SetColor(Color::Black());
    ASSERT_EQ(stage.GetCharacterList().size(), 1u);
    const Ref<Node> second = stage.GetCharacterList()[0];
    // A Ref turns false once its node is destroyed, which shows that the old doll is gone and not
    // merely hidden.
    EXPECT_FALSE(first);
    EXPECT_EQ(second->LocalPosition(), Vector3(0, 2));
    EXPECT_EQ(second->GetComponent<SpriteRenderer>()->GetColor(), Color::Black());
    EXPECT_EQ(stage.GetNode().GetComponentInChildren<Camera>()->OrthographicSize(),
              UIModeling::DefaultOrthSize);

    stage.Hide();
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace ember
