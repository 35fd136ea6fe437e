/*
 * Checks how tab-separated text is split into lines and cells, and how a line reports the file and
 * line it came from.
 */
#include <gmock/gmock.h>

#include "core/files/TabText.h"

namespace ember {
namespace {

using testing::ElementsAre;

std::vector<std::vector<std::string>> CellsOf(std::string_view text, size_t cellCount) {
    std::vector<std::vector<std::string>> lines;
    ForEachTabLine(
        text, [&](const TabLine& line) { lines.emplace_back(line.cells.begin(), line.cells.end()); },
        cellCount);
    return lines;
}

TEST(TabTextTest, ALineIsCutIntoItsCellsOrAsFewAsAsked) {
    const std::string_view text = "# a comment\n1\ta\tb\tc\n\n2\td\n";
    EXPECT_THAT(CellsOf(text, std::numeric_limits<size_t>::max()),
                ElementsAre(ElementsAre("1", "a", "b", "c"), ElementsAre("2", "d")));
    // With a limit of two, the last cell takes the rest of the line, tabs included. Comments and
    // blank lines yield nothing.
    EXPECT_THAT(CellsOf(text, 2), ElementsAre(ElementsAre("1", "a\tb\tc"), ElementsAre("2", "d")));
    EXPECT_THAT(CellsOf(text, 1), ElementsAre(ElementsAre("1\ta\tb\tc"), ElementsAre("2\td")));
}

TEST(TabTextTest, EachJoinedFileCountsItsLinesAnew) {
    std::vector<std::string> origins;
    ForEachTabLine("#source one.tsv\na\n\nb\n#source two.tsv\nc\n",
                   [&](const TabLine& line) { origins.push_back(line.Origin()); });
    EXPECT_THAT(origins, ElementsAre("one.tsv:1", "one.tsv:3", "two.tsv:1"));
}

}  // namespace
}  // namespace ember
