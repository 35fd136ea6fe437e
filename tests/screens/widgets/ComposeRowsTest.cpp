/*
 * Checks how a choice of keys is cut into rows of PER_ROW and when those rows count as full. CutOf
 * builds the ordered choice and a lookup that gives null for keys listed as gone; the tests then
 * compare the rows' sizes and contents.
 */
#include <gtest/gtest.h>

#include <map>

#include "screens/widgets/ComposeRows.h"

namespace ember {
namespace {

constexpr int PER_ROW = 4;
constexpr int MAX_ROWS = 2;

struct Row {
    std::vector<int64_t> Things;
};

/// The rows as the sizes of their lists.
std::vector<size_t> SizesOf(const std::vector<Row>& rows) {
    std::vector<size_t> sizes;
    for (const Row& row : rows) {
        sizes.push_back(row.Things.size());
    }
    return sizes;
}

std::vector<Row> CutOf(const std::vector<int64_t>& keys, const std::vector<int64_t>& gone = {}) {
    OrderedSet<int64_t> chosen;
    for (const int64_t key : keys) {
        chosen.Add(key);
    }
    // Static so that the lambda below can reach it without a capture; it is emptied on each call
    // so that no key of an earlier case is found.
    static std::map<int64_t, int64_t> held;
    held.clear();
    for (const int64_t key : keys) {
        if (std::ranges::find(gone, key) == gone.end()) {
            held[key] = key;
        }
    }
    return ComposeRows::Cut(chosen, PER_ROW, &Row::Things, [](int64_t key) -> const int64_t* {
        const auto found = held.find(key);
        return found == held.end() ? nullptr : &found->second;
    });
}

TEST(ComposeRows, TheChoicesFillRowsInTheOrderChosenAndAGoneOneLeavesNoEmptyRow) {
    EXPECT_TRUE(CutOf({}).empty());
    EXPECT_EQ(SizesOf(CutOf({7, 3, 9, 1, 5})), (std::vector<size_t>{4, 1}));
    EXPECT_EQ(CutOf({7, 3, 9, 1, 5}).front().Things, (std::vector<int64_t>{7, 3, 9, 1}));
    // Key 5 would have opened a second row. As it is gone, the four others fill one row and no
    // empty one follows.
    EXPECT_EQ(SizesOf(CutOf({1, 2, 3, 4, 5}, {5})), (std::vector<size_t>{4}));
    // Without key 2 the later keys move up: 1, 3, 4 and 5 fill the first row and 6 starts the
    // second.
    EXPECT_EQ(SizesOf(CutOf({1, 2, 3, 4, 5, 6}, {2})), (std::vector<size_t>{4, 1}));
}

TEST(ComposeRows, NothingMoreFitsOnceEveryRowIsTakenAndTheLastIsFull) {
    struct Case {
        std::vector<int64_t> chosen;
        bool full;
    };
    // Two rows of four hold eight keys, so seven still leave a place and eight do not.
    const Case cases[] = {
        {{}, false},
        {{1, 2, 3, 4, 5, 6, 7}, false},
        {{1, 2, 3, 4, 5, 6, 7, 8}, true},
    };
    for (const Case& each : cases) {
        const std::vector<Row> rows = CutOf(each.chosen);
        EXPECT_EQ(
            ComposeRows::IsFull(static_cast<int>(each.chosen.size()), rows, &Row::Things, PER_ROW, MAX_ROWS),
            each.full)
            << each.chosen.size();
    }
}

}  // namespace
}  // namespace ember
