/*
 * Checks sprites from their written sheets to their pixels, along with the pictures they are made
 * of: drawings in SVG and downloaded images. Broken input is as much the subject as good input.
 * Looking up a bad sprite leaves a report in the error list, a bad drawing throws, and a damaged
 * image gives an empty sprite. Tests on sheets build a library of their own, so they do not depend
 * on the game's sprites.
 */
#include "engine/base/Errors.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/Sprites.h"
#include "engine/graphics/sprites/SpriteLibrary.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "tests/engine/graphics/TestPictures.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using SpritesTest = EngineTest;

TEST_F(SpritesTest, EverySpriteOfTheGameDrawsSomething) {
    // Without this check an empty list would let the loops below pass without looking at a single
    // sprite.
    ASSERT_FALSE(Sprites::AtlasNames().empty());
    for (const std::string& atlas : Sprites::AtlasNames()) {
        for (const std::string& name : Sprites::SpriteNames(atlas)) {
            // Get is used because it reports a sprite that cannot be found, whereas Find would
            // pass over it in silence.
            if (const Sprite sprite = Sprites::Get(atlas, name)) {
                const Bitmap bitmap = sprite.Source()->Rasterize({24, 24});
                // A pixel is 0 only when it is wholly transparent, so a largest value above 0
                // means that something was drawn.
                EXPECT_NE(std::ranges::max(bitmap.Pixels()), 0u) << atlas << "/" << name;
            }
        }
    }
}

TEST_F(SpritesTest, OnlyGetReportsAMissingSprite) {
    // Find, HasSprite and Get with an empty name must all stay quiet; the check for errors has to
    // come before the one lookup that does report.
    EXPECT_FALSE(Sprites::Find("TitleAtlas", "nothing"));
    EXPECT_FALSE(Sprites::HasSprite("../..", "nothing"));
    EXPECT_FALSE(Sprites::Get(""));
    EXPECT_EQ(Sprites::Get("TitleAtlas/title_sky"), Sprites::Find("TitleAtlas", "title_sky"));
    EXPECT_TRUE(TakeErrors().empty());

    EXPECT_FALSE(Sprites::Get("TitleAtlas/nothing"));
    ExpectError("nothing");
}

TEST_F(SpritesTest, LinesInheritAcrossFilesAndAtlasesAndStackTheirLayers) {
    // The badge refers to lines in sheets that are added after it, so links can only be followed
    // once a sprite is looked up. Its size comes from @small, its pivot from @blue, and the blue
    // fill wins because @blue is named last.
    SpriteLibrary library;
    library.AddSheet("Test", "a",
                     "# A comment\nthe badge like=Other/@small,@blue icon=plain-square scale=0.5\n");
    library.AddSheet("Test", "b", "@blue fill=#0000ff pivot=0.5,0");
    library.AddSheet("Other", "c",
                     "@small size=40x40 fill=#00ff00 over=back\nback icon=plain-square scale=2 fill=#f00");

    const Sprite badge = library.Find("Test", "the badge");

    ASSERT_TRUE(badge);
    EXPECT_EQ(badge.Size(), (Vector2{40, 40}));
    EXPECT_EQ(badge.Pivot(), (Vector2{0.5f, 0}));
    // The line that starts with @ lends its values but is not listed as a sprite.
    EXPECT_EQ(library.Names("Test"), std::vector<std::string>{"the badge"});
    // The red layer fills all 8 pixels and the blue one, at half scale, the middle 4. Dots in the
    // pattern let the blended edge pixels be anything.
    EXPECT_THAT(Describe(badge.Source()->Rasterize({8, 8})),
                testing::MatchesRegex("RRRRRRRR/.*/RR.BB.RR/.*"));
}

TEST_F(SpritesTest, ABrokenLineIsReportedOnceWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"x icon=no-such-icon", "no icon"},
        {"x icon=imp colour=red", "colour"},
        {"x icon=imp fill=#12", "#12"},
        {"x icon=imp size=0", "size"},
        {"x icon=imp borders=100", "borders"},
        {"x like=nothing", "Test/nothing"},
        {"x like=x", "itself"},
        {"x over=x", "itself"},
        {"x size=10", "no picture"},
        {"x icon=imp\nx icon=imp", "already"},
    };
    for (const auto& [line, message] : cases) {
        SpriteLibrary library;
        // The leading line break puts the faulty line second, which is the place the message must
        // give.
        library.AddSheet("Test", "test.sprites", std::string("\n") + line);
        library.Find("Test", "x");
        // The second lookup must not report again: the list below has to hold exactly one error.
        library.Find("Test", "x");

        using namespace testing;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("test.sprites:2"), HasSubstr(message))));
    }
}

TEST_F(SpritesTest, ADrawingFollowsItsViewBoxAndRefusesWhatCannotBeDrawn) {
    // The view box starts at 10,10 and is 2 wide and high, so the square at 11,10 is its top right
    // quarter: the right half of the upper row. It takes its red from the outer element.
    const SvgPicture picture(R"(<svg width="8" height="4" viewBox="10 10 2 2" fill="#f00">
                                    <rect x="11" y="10" width="1" height="1"/></svg>)");

    EXPECT_EQ(picture.Size(), (Vector2{8, 4}));
    EXPECT_EQ(Describe(picture.Rasterize({4, 2}, Affine::Scaling({4, 2}))), "..RR/....");
    for (const char* broken : {"", "<svg", "<svg/>", R"(<svg width="1" height="1"><mask/></svg>)"}) {
        EXPECT_THROW(SvgPicture{broken}, ParseError) << broken;
    }
}

TEST_F(SpritesTest, ADownloadedImageBecomesASpriteUnlessItIsDamaged) {
    const std::string path = DataFolder::PathOf("banner.png");
    ImageCodec::SavePng(SpriteOf("RGB/WKW").Source()->Rasterize({3, 2}), path);
    const std::string bytes = Files::Read(path);

    const Sprite sprite = Sprites::FromImage(bytes);

    EXPECT_EQ(sprite.Size(), (Vector2{3, 2}));
    EXPECT_EQ(Describe(sprite.Source()->Rasterize({3, 2})), "RGB/WKW");
    // Half a file, an error page in place of an image and an empty download must each give an
    // empty sprite.
    EXPECT_FALSE(Sprites::FromImage(bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(Sprites::FromImage("<html>Not found</html>"));
    EXPECT_FALSE(Sprites::FromImage(""));
}

TEST_F(SpritesTest, AnImagesSizeIsReadFromItsHeaderAlone) {
    const std::string path = DataFolder::PathOf("banner.png");
    ImageCodec::SavePng(SpriteOf("RGB/WKW").Source()->Rasterize({3, 2}), path);
    const std::string png = Files::Read(path);
    // A start, a marker segment of 4 bytes, a fill byte, then a frame header that claims 65535 by 40000
    // pixels.
    const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xFF\xC2\x00\x11\x08\x9C\x40\xFF\xFF", 18);

    EXPECT_EQ(ImageCodec::SizeOf(png), (PixelSize{3, 2}));
    // Twenty bytes of a PNG end just after the width, before the height. The JPEG cut at 12 ends
    // inside the length of its frame header.
    EXPECT_EQ(ImageCodec::SizeOf(png.substr(0, 20)), std::nullopt);
    EXPECT_EQ(ImageCodec::SizeOf(jpeg), (PixelSize{0xFFFF, 0x9C40}));
    EXPECT_EQ(ImageCodec::SizeOf(jpeg.substr(0, 12)), std::nullopt);
    EXPECT_EQ(ImageCodec::SizeOf("<html>Not found</html>"), std::nullopt);
}

}  // namespace
}  // namespace ember
