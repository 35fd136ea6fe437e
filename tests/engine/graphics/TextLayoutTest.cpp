/*
 * Checks how text is read, broken into lines, fitted to a box and shaped. Most tests build a
 * layout with one helper, arrange it in a box and look at the lines or the font size of the
 * resulting block. Sizes in the default style are 10, so a full-width character is 10 units wide
 * and widths can be given in characters.
 */
#include "engine/base/Resettable.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/graphics/Fonts.h"
#include "engine/graphics/TextLayout.h"
#include "engine/graphics/text/Markup.h"
#include "engine/graphics/text/TextBlock.h"

namespace ember {
namespace {

constexpr float SIZE = 10;

class TextLayoutTest : public testing::Test {
protected:
    void TearDown() override { ResetStatics(); }

    static TextLayout LayoutOf(std::string_view text, const TextStyle& style = {.size = SIZE}) {
        TextLayout layout;
        layout.SetStyle(style);
        layout.SetText(text);
        return layout;
    }

    /// The lines, with a bar between each two.
    static std::string Wrapped(std::string_view text, float widthInEms) {
        // The layout is kept in a variable because the block is used by reference in the loop
        // below.
        const TextLayout layout = LayoutOf(text);
        const TextBlock& block = layout.Arrange({widthInEms * SIZE, 0});

        std::vector<std::string> lines;
        for (const TextLine& line : block.lines) {
            std::string words;
            // A line is a range of glyphs whose end is not included. The text is rebuilt from
            // their code points, and trimming drops the space at which a line was broken.
            for (size_t index = line.begin; index < line.end; ++index) {
                AppendCodePoint(words, block.glyphs[index].codePoint);
            }
            lines.push_back(TrimEnd(words));
        }
        return Join("|", lines);
    }
};

TEST_F(TextLayoutTest, BreaksLinesByTheRulesOfEachScript) {
    // Korean breaks at spaces, Chinese between characters. A full stop may not start a line, so だ
    // moves down with it, and an opening bracket may not end one. A Latin word stays whole after
    // Chinese characters, but one wider than the box is split. Even a width of 0 puts one
    // character on each line, so breaking always comes to an end.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"the demon king rises", 6, "the demon|king rises"},
        {"half-forgotten", 5, "half-|forgotten"},
        {"WWWWW", 2, "WW|WW|W"},
        {"one\n\ntwo\n", 20, "one||two|"},
        {"악마의 왕이 깨어난다", 4, "악마의|왕이|깨어난다"},
        {"魔王再次苏醒了", 3, "魔王再|次苏醒|了"},
        {"魔王だ。逃げろ", 3, "魔王|だ。逃|げろ"},
        {"魔王「炎」だ", 3, "魔王|「炎」|だ"},
        {"魔王チャン", 3, "魔王|チャン"},
        {"魔王Level", 3, "魔王|Level"},
        {"ab", 0, "a|b"},
    };
    for (const auto& [text, width, expected] : cases) {
        EXPECT_EQ(Wrapped(text, width), expected);
    }
}

TEST_F(TextLayoutTest, ReadsNestedTagsAndLeavesOtherBracketsAlone) {
    const auto marked = ReadMarkup("a<color=red>b<b><color=#00FF0080>c</color>d</b></color>e", true);

    // Tags give no characters of their own, so a to e are five. After the inner colour closes, d
    // goes back to red and is still bold; e has neither.
    ASSERT_EQ(marked.size(), 5u);
    EXPECT_EQ(marked[1].color, Color::Red());
    EXPECT_EQ(marked[2].color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(marked[3].color, Color::Red());
    EXPECT_TRUE(marked[3].bold);
    EXPECT_FALSE(marked[4].bold || marked[4].color);

    // Closing tags without an opening one, an unknown colour and unfinished tags are shown as
    // typed instead of being swallowed.
    for (const char* plain : {"1 < 2 > 0", "</b></color>", "<color=nope>x", "<>", "<b"}) {
        EXPECT_EQ(LayoutOf(plain).PlainText(), plain);
    }
    EXPECT_EQ(LayoutOf("<b>x</b>", {.richText = false}).PlainText(), "<b>x</b>");
}

TEST_F(TextLayoutTest, DrawsAPlayersWordsAsWrittenAmongTags) {
    // Typed tags must neither style the words nor close the red tag around them, as the second row
    // tries to. An escape character typed by the player is left out of the drawn text.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>bold</b>", "<b>bold</b>"},
        {"<color=#00FF00>x</color></color>", "<color=#00FF00>x</color></color>"},
        {"a\x1b<b>b", "a<b>b"},
        {"isn't it, 50% off :)", "isn't it, 50% off :)"},
    };
    for (const auto& [typed, drawn] : cases) {
        const std::string shown = "<color=red>" + PlainWords(typed) + "</color>";

        EXPECT_EQ(LayoutOf(shown).PlainText(), drawn);
        for (const MarkedCharacter& character : ReadMarkup(shown, true)) {
            EXPECT_FALSE(character.bold) << typed;
            EXPECT_EQ(character.color, Color::Red()) << typed;
        }
    }
}

TEST_F(TextLayoutTest, FitsABoxOfItsOwnMeasure) {
    const TextLayout layout = LayoutOf("Stage <b>12-7</b> 클리어", {.size = 37, .minSize = 10});
    // A box of exactly the measured size must hold the text on one line at full size; any loss in
    // rounding would wrap it or shrink it.
    const TextBlock& block = layout.Arrange(layout.Measure());

    EXPECT_EQ(block.lines.size(), 1u);
    EXPECT_EQ(block.fontSize, 37);
    // One unit less in width is enough to force a second line.
    EXPECT_FLOAT_EQ(layout.Measure(block.size.x - 1).y, 2 * layout.LineHeight());
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordButNotBelowItsLeast) {
    const TextLayout layout = LayoutOf("Resurrection", {.size = 40, .minSize = 20});

    // The word is too wide for 180 at size 40, but shrinking keeps it on one line. A box of 40 by
    // 20 would need less than the least size, so shrinking stops at 20 and the text overflows.
    EXPECT_EQ(layout.Arrange({180, 200}).lines.size(), 1u);
    EXPECT_FALSE(layout.Overflows({180, 200}));
    EXPECT_EQ(layout.Arrange({40, 20}).fontSize, 20);
    EXPECT_TRUE(layout.Overflows({40, 20}));
}

// A box laid out at its text's measure holds what it draws: a word wider than the width takes one shrunk
// line, not the two that it would break into at its full size.
TEST_F(TextLayoutTest, MeasuresAWordTooWideAtTheSizeThatItShrinksTo) {
    const TextLayout layout = LayoutOf("Resurrection", {.size = 40, .minSize = 20});
    const Vector2 measured = layout.Measure(180);
    const TextBlock& block = layout.Arrange({180, measured.y});

    EXPECT_EQ(block.lines.size(), 1u);
    // LineHeight is that of the full size, so a smaller measure shows that the shrunk size was
    // used.
    EXPECT_LT(measured.y, layout.LineHeight());
    EXPECT_FLOAT_EQ(measured.y, TextBlock::SizeOf(block.lines, layout.Style(), block.fontSize).y);
}

TEST_F(TextLayoutTest, ShapesAgainOnlyForNewWordsOrAnotherFace) {
    TextLayout layout = LayoutOf("骨");
    const FontFace* koreanFace = layout.Arrange({50, 50}).glyphs[0].face;

    layout.SetText("骨");
    // Size, alignment, outline and box change where glyphs go but not which glyphs they are, so
    // the count stays at 1, as it does for setting equal text.
    layout.SetStyle({.size = 99, .align = TextAlign::Right, .outlineWidth = 2});
    layout.Measure(7);
    layout.Arrange({80, 80});
    // The count is shared by all layouts, so exact numbers depend on statics being reset after
    // each test.
    EXPECT_EQ(TextLayout::ShapingCount(), 1);

    // The same character has a different shape in another region's font, so the words must be
    // shaped again although the text has not changed.
    Fonts::SetRegion(FontRegion::SimplifiedChinese);
    EXPECT_NE(layout.Arrange({80, 80}).glyphs[0].face, koreanFace);
    EXPECT_EQ(TextLayout::ShapingCount(), 2);
}

TEST_F(TextLayoutTest, PlacesTheCaretByByte) {
    const TextLayout layout = LayoutOf("魔王\n炎");
    const Vector2 box{100, layout.Measure().y};

    // Each of these characters takes 3 bytes. Byte 3 is after the first one, on the upper line,
    // which is one line height up as y points up. Byte 7 is past two characters and the line
    // break, so it starts the lower line.
    EXPECT_EQ(layout.CaretPosition(box, 3), (Vector2{SIZE, layout.LineHeight()}));
    EXPECT_EQ(layout.CaretPosition(box, 7), (Vector2{0, 0}));
    EXPECT_EQ(layout.CaretPosition(box, layout.Text().size()), (Vector2{SIZE, 0}));
    EXPECT_EQ(LayoutOf("").CaretPosition(box, 0).x, 0);
}

}  // namespace
}  // namespace ember
