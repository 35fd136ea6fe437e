/*
 * Checks how counts and names are worded in English, both through the placeholders of Format and
 * by direct calls to WordForms. The longer tests run over a table whose rows pair a result or a
 * name with the wording wanted.
 */
#include <gtest/gtest.h>

#include "engine/base/Decimal.h"
#include "engine/base/Format.h"
#include "engine/base/WordForms.h"

namespace ember {
namespace {

// The number before the colon picks the argument that is counted: {1:time|times} looks at the 1,
// not at the 150. As numbers or as text, 1 and -1 take the singular, while 0, 1.5 and "1,000" take
// the plural.
TEST(WordFormsTest, ACountChoosesItsWordInAnyKindOfArgument) {
    const struct {
        std::string text;
        std::string_view expected;
    } cases[] = {
        {Format("Send {0} chat {0:message|messages}", 1), "Send 1 chat message"},
        {Format("Send {0} chat {0:message|messages}", 0), "Send 0 chat messages"},
        {Format("Send {0} chat {0:message|messages}", 2), "Send 2 chat messages"},
        {Format("Defeat {0} field {0:boss|bosses}", "1"), "Defeat 1 field boss"},
        {Format("Defeat {0} field {0:boss|bosses}", "1,000"), "Defeat 1,000 field bosses"},
        {Format("{0} {0:point|points}", Decimal(1)), "1 point"},
        {Format("{0} {0:point|points}", 1.5), "1.5 points"},
        {Format("{0} {0:point|points}", -1), "-1 point"},
        {Format("Strikes {1} {1:time|times} for {0}%", 150, 1), "Strikes 1 time for 150%"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    EXPECT_EQ(WordForms::ByCount(1, "times"), "times") << "one form stands for every count";
}

TEST(WordFormsTest, ANameTakesTheArticleOfItsFirstLetter) {
    EXPECT_EQ(Format("You caught {0:a}!", "Pike"), "You caught a Pike!");
    EXPECT_EQ(Format("You caught {0:a}!", "Eel"), "You caught an Eel!");
    // The article is chosen by the first letter after the tag and goes inside the tag, so it
    // shares the name's colour.
    EXPECT_EQ(WordForms::WithArticle("<color=#61d78a>Old Boot</color>"),
              "<color=#61d78a>an Old Boot</color>");
    EXPECT_EQ(WordForms::WithArticle(""), "");
}

// With "of" in a name, the word before it takes the ending. Names of a substance, such as Gold,
// stay as they are.
TEST(WordFormsTest, NamesCountAsEnglishDoes) {
    const struct {
        std::string_view name;
        std::string_view plural;
    } cases[] = {
        {"Blue Gem", "Blue Gems"},
        {"Cook's Basket", "Cook's Baskets"},
        {"Sweep Ticket", "Sweep Tickets"},
        {"Glass of Blood", "Glasses of Blood"},
        {"Potion of Insight", "Potions of Insight"},
        {"Topaz", "Topazes"},
        {"Berry", "Berries"},
        {"Key", "Keys"},
        {"Gold", "Gold"},
        {"Mystic Powder", "Mystic Powder"},
        {"Blood Essence", "Blood Essence"},
    };
    for (const auto& [name, plural] : cases) {
        EXPECT_EQ(WordForms::PluralOf(name), plural);
    }
    // The number chooses the form and the text beside it is what gets printed.
    EXPECT_EQ(WordForms::Counted(1, "1", "Blue Gem"), "1 Blue Gem");
    EXPECT_EQ(WordForms::Counted(2, "2", "Blue Gem"), "2 Blue Gems");
}

}  // namespace
}  // namespace ember
