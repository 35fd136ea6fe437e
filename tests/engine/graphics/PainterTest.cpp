/*
 * Checks the painter by drawing small sprites into bitmaps and comparing the result, as letters or
 * as exact pixels, and checks the cache that keeps rasters between frames. The painter's y axis
 * points up, while the expected text lists rows from the top, so a rectangle at y = 0 ends up in
 * the last rows. The cache tests stand apart from the fixture and make a cache of their own.
 */
#include "engine/base/Resettable.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/RasterCache.h"
#include "engine/graphics/TextLayout.h"
#include "tests/engine/graphics/TestPictures.h"

namespace ember {
namespace {

constexpr Rect WHOLE{0, 0, 4, 4};

class PainterTest : public testing::Test {
protected:
    // Statics outlive a test, so they are put back here to keep one test from changing the next.
    void TearDown() override { ResetStatics(); }

    static std::string Painted(const Affine& transform, const Sprite& sprite, Rect rect,
                               SpriteStyle style = {}) {
        // Each call starts from an empty bitmap, so a dot in the result means that nothing was
        // drawn there.
        Bitmap bitmap({4, 4});
        Painter(bitmap).Transformed(transform).DrawSprite(sprite, rect, style);
        return Describe(bitmap);
    }

    const Sprite quarters = SpriteOf("RRGG/RRGG/BBWW/BBWW");
};

TEST_F(PainterTest, MovesMirrorsAndTurnsASprite) {
    const Affine centre = Affine::Translation({2, 2});
    // The rectangle drawn below is centred on the origin, so scaling and turning act about the
    // sprite's middle and the translation says where that middle lands. A move to {3, 3} is one
    // pixel right and up from the centre and loses the top row and the right column. A turn of 90
    // degrees is anticlockwise: G goes from top right to top left. No width, NaN and huge offsets
    // must simply draw nothing.
    const std::pair<Affine, const char*> cases[] = {
        {centre, "RRGG/RRGG/BBWW/BBWW"},
        {Affine::Translation({3, 3}), ".RRG/.BBW/.BBW/...."},
        {Affine::Translation({1, 2}) * Affine::Scaling({-1, 1}), "GRR./GRR./WBB./WBB."},
        {centre * Affine::Scaling({1, -1}), "BBWW/BBWW/RRGG/RRGG"},
        {centre * Affine::Rotation(90), "GGWW/GGWW/RRBB/RRBB"},
        {centre * Affine::Scaling({0.5f, 0.5f}), "..../.RG./.BW./...."},
        {centre * Affine::Scaling({0, 1}), "..../..../..../...."},
        {Affine::Translation({NAN, 1e30f}), "..../..../..../...."},
    };
    for (const auto& [transform, expected] : cases) {
        EXPECT_EQ(Painted(transform, quarters, {-2, -2, 4, 4}), expected);
    }
}

TEST_F(PainterTest, ShowsOnlyTheFilledPart) {
    // An amount of 0.25 is one of four columns or rows. The round fills start at the top: three
    // quarters clockwise covers all but the top left.
    const std::tuple<FillMethod, float, const char*> cases[] = {
        {FillMethod::FromLeft, 0.25f, "R.../R.../B.../B..."},
        {FillMethod::FromRight, 0.5f, "..GG/..GG/..WW/..WW"},
        {FillMethod::FromTop, 0.25f, "RRGG/..../..../...."},
        {FillMethod::FromBottom, 0.25f, "..../..../..../BBWW"},
        {FillMethod::Clockwise, 0.75f, "..GG/..GG/BBWW/BBWW"},
        {FillMethod::Anticlockwise, 0.25f, "RR../RR../..../...."},
        {FillMethod::Clockwise, 0, "..../..../..../...."},
    };
    for (const auto& [method, amount, expected] : cases) {
        EXPECT_EQ(Painted({}, quarters, WHOLE, {.fillMethod = method, .fillAmount = amount}), expected);
    }
}

TEST_F(PainterTest, FitsASpriteToItsRectangle) {
    // With borders of one pixel the corners keep their size, and only the edges and the middle
    // stretch from one pixel to two.
    const Sprite frame = SpriteOf("RGR/GWG/BGB", {1, 1, 1, 1});

    EXPECT_EQ(Painted({}, frame, WHOLE), "RGGR/GWWG/GWWG/BGGB");
    EXPECT_EQ(Painted({}, SpriteOf("RGB"), WHOLE, {.fit = SpriteFit::Tile}), "RGBR/RGBR/RGBR/RGBR");
    // Contain halves the 4 by 4 picture to fit a height of 2 and centres it; Cover keeps its full
    // width and cuts off the top and bottom rows.
    EXPECT_EQ(Painted({}, quarters, {0, 0, 4, 2}, {.fit = SpriteFit::Contain}), "..../..../.RG./.BW.");
    EXPECT_EQ(Painted({}, quarters, {0, 0, 4, 2}, {.fit = SpriteFit::Cover}), "..../..../RRGG/BBWW");
}

TEST_F(PainterTest, ClipsNestAndDoNotLeak) {
    Bitmap bitmap({4, 4});
    const Painter painter(bitmap);

    // The two clips overlap only in x 1 to 3 and y 1 to 3, the middle four pixels. The fill after
    // them reaches the corner outside, because clipping gives a new painter and leaves this one
    // alone.
    painter.Clipped({1, 0, 9, 3}).Clipped({0, 1, 3, 9}).DrawSprite(quarters, WHOLE);
    painter.FillRect({-5, -5, 6, 6}, Color::White());

    EXPECT_EQ(Describe(bitmap), "..../.RG./.BW./W...");
}

TEST_F(PainterTest, ShadesWhatItDraws) {
    constexpr Pixel BEHIND = 0xFF000080;
    const std::pair<Shading, Pixel> cases[] = {
        {{}, 0xFF00FF00},
        {{.tint = {1, 0.5f, 1, 1}}, 0xFF007F00},
        {{.tint = {1, 1, 1, 0.5f}}, 0xFF007F41},
        {{.whiteFlash = 1}, 0xFFFFFFFF},
        {{.redFlash = 1}, 0xFFFF1813},
        {{.darkness = 1}, 0xFF000000},
        {{.greyness = 1}, 0xFF959595},
        {{.additive = true}, 0xFF00FF80},
    };
    for (const auto& [shading, expected] : cases) {
        // The second pixel of the sprite is transparent, so no shading, not even a full flash, may
        // change what lies behind it.
        Bitmap bitmap({2, 1});
        bitmap.Clear(BEHIND);
        Painter(bitmap).DrawSprite(SpriteOf("G."), {0, 0, 2, 1}, {shading});

        EXPECT_EQ(bitmap.At(0, 0), expected) << std::hex << bitmap.At(0, 0);
        EXPECT_EQ(bitmap.At(1, 0), BEHIND);
    }
}

TEST_F(PainterTest, DrawsEveryScriptInItsTagsColourInsideItsOutline) {
    for (const std::string word : {"Hi", "마왕", "ひカ", "魔王"}) {
        TextLayout text;
        text.SetStyle({.size = 20, .bold = true, .outlineWidth = 1, .outlineColor = Color::Blue()});
        text.SetText("<color=red>" + word + "</color>" + word);

        Bitmap bitmap({300, 100});
        // The threefold scale makes strokes and outline wide enough to hold solid pixels, not just
        // blended edges. Green is the colour for the word outside the tag.
        Painter(bitmap).Transformed(Affine::Scaling({3, 3})).DrawText(text, {2, 0, 98, 33}, Color::Green());

        const std::string picture = Describe(bitmap);
        for (const char* solidColor : {"RRR", "GGG", "BB"}) {
            EXPECT_THAT(picture, testing::HasSubstr(solidColor)) << word;
        }
    }
}

TEST(RasterCacheTest, StandsInWhileASizeChangesAndSharpensOnceItRests) {
    RasterCache cache;
    const auto widthInNextFrame = [&](int side) {
        cache.BeginFrame(RasterCache::Quality::Quick);
        return cache.Get({1}, {side, side}, [=] { return Bitmap({side, side}); })->Width();
    };

    // 105 and 110 each differ from the frame before, so the raster of 100 stands in. The second
    // 110 has come to rest and is drawn at its own size, and 300 is too far from 110 to be stood
    // in for.
    EXPECT_EQ(widthInNextFrame(100), 100);
    EXPECT_EQ(widthInNextFrame(105), 100);
    EXPECT_EQ(widthInNextFrame(110), 100);
    EXPECT_EQ(widthInNextFrame(110), 110);
    EXPECT_EQ(widthInNextFrame(300), 300);
}

TEST(RasterCacheTest, StaysInItsBudgetAndKeepsWhatIsInUse) {
    // A raster of 10 by 10 pixels at four bytes each takes 400 bytes, so a hundred owners need
    // about ten times the budget and most must be dropped.
    constexpr size_t BUDGET = 4000;
    RasterCache cache(BUDGET);
    const auto get = [&](uint64_t owner) {
        return cache.Get({owner}, {10, 10}, [] { return Bitmap({10, 10}); });
    };

    const RasterCache::Raster favourite = get(0);
    for (uint64_t owner = 1; owner < 100; ++owner) {
        get(owner);
        // Asking for owner 0 after each newcomer keeps it in recent use, so it must never be the
        // one that is dropped.
        EXPECT_EQ(get(0), favourite);
        EXPECT_LE(cache.UsedBytes(), BUDGET);
    }
}

}  // namespace
}  // namespace ember
