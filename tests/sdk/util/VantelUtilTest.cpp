/*
 * Checks the general helpers: text rules, time texts, week arithmetic, language codes, weighted
 * draws, delayed calls, outline geometry, node lists and sprite cutting. The tests run on the
 * engine fixture, because some of them need nodes, a random source or a clock that StepSeconds
 * moves by hand. Most keep their cases in a table and run one loop over it, so a new rule usually
 * means a new row.
 */
#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/sprites/SpriteSource.h"
#include "sdk/util/VantelExtension.h"
#include "sdk/util/VantelUtil.h"
#include "sdk/util/VantelUtilGeometry.h"
#include "sdk/util/VantelUtilScene.h"
#include "tests/support/EngineTest.h"

namespace ember::vantel {
namespace {

using namespace testing;
using namespace VantelUtil;
using VantelUtilTest = EngineTest;

const TimeUnitFormats UNITS{"{0}s", "{0}m", "{0}h", "{0}d"};

// Carries no data; it exists so that the typed searches and lists below have a component to look
// for.
struct Item : Component {};

TEST_F(VantelUtilTest, ChecksNicknamesAndTexts) {
    using enum RegexCondition;
    // All takes Hangul, kana, Chinese characters, Latin letters and digits, but no blank,
    // underscore or line break, not even a trailing one. Bytes that aren't valid UTF-8, an empty
    // name and a condition outside the enumerators are refused. Number lets letters through and
    // English lets digits through, while Korean refuses a Latin letter.
    const std::tuple<RegexCondition, const char*, bool> cases[] = {
        {All, "가나다123abc", true},
        {All, "炎のツノー", true},
        {All, "a b", false},
        {All, "a_b", false},
        {All, "ab\n", false},
        {All, "\xff", false},
        {All, "", false},
        {RegexCondition{7}, "a", false},
        {Number, "abc", true},
        {English, "123", true},
        {Korean, "가a", false},
    };
    for (const auto& [type, nickname, allowed] : cases) {
        EXPECT_EQ(CheckNicknameCondition(type, nickname), allowed) << nickname;
    }
    // Here true means that something was found, the reverse of the nickname check. Underscore,
    // hyphen and full stop don't count as special.
    EXPECT_TRUE(CheckingSpecialText("a#b"));
    EXPECT_FALSE(CheckingSpecialText("a_b-c.d"));
    // A lone Hangul letter is reported, a complete syllable isn't; the digit matters in neither.
    EXPECT_TRUE(CheckingText("1ㅏ"));
    EXPECT_FALSE(CheckingText("1힣"));
}

TEST_F(VantelUtilTest, WritesTimeSpansInEachForm) {
    // One unit; full with and without seconds; short with and without seconds.
    const std::pair<TimeSpan, std::vector<std::string>> cases[] = {
        {TimeSpan(1, 0, 3, 4), {"1d", "1d 0h 3m 4s", "1d 0h 3m ", "1d", "1d"}},
        {TimeSpan(2, 3, 4), {"2h", "2h 3m 4s", "2h 3m ", "2h 3m", "2h 3m"}},
        {TimeSpan(0, 1, 30), {"1m", "1m 30s", "1m ", "1m 30s", "1m"}},
        {TimeSpan::FromSeconds(59.9), {"59s", "59s", "0m ", "0m 59s", "0m "}},
    };
    for (const auto& [span, texts] : cases) {
        EXPECT_THAT(texts, ElementsAre(GetTimeSpanStringSimple(span, UNITS),
                                       GetTimeSpanString(span, UNITS, true, true),
                                       GetTimeSpanString(span, UNITS, true, false),
                                       GetTimeSpanString(span, UNITS, false, true),
                                       GetTimeSpanString(span, UNITS, false, false)));
    }
}

TEST_F(VantelUtilTest, CountsWeeks) {
    constexpr int MONDAY = 1;
    constexpr int WEDNESDAY = 3;
    const DateTime wednesday(2024, 3, 6, 12);
    EXPECT_EQ(AddDayTargetWeek(wednesday, WEDNESDAY, 0), wednesday);
    // 6 March 2024 is a Wednesday, and asking for its own weekday returned it with its time
    // intact. Week 0 otherwise goes forward, to Monday the 11th. Week -1 lands on 26 February, two
    // weeks before that and not one.
    EXPECT_EQ(GetYmd(AddDayTargetWeek(wednesday, MONDAY, 0)), 20240311);
    EXPECT_EQ(GetYmd(AddDayTargetWeek(wednesday, MONDAY, -1)), 20240226);
    // 12 January 1970 was a Monday, so the index steps up at its midnight, one hour after the
    // first of these two times.
    EXPECT_EQ(GlobalWeekIndex(DateTime(1970, 1, 11, 23), MONDAY), 0);
    EXPECT_EQ(GlobalWeekIndex(DateTime(1970, 1, 12), MONDAY), 1);
}

TEST_F(VantelUtilTest, GivesEachLanguageACode) {
    // 31, 42 and 99 have no code of their own and fall back to en, which is also the proper code
    // of 4.
    const std::pair<int, const char*> cases[] = {
        {0, "af"},  {4, "en"},     {23, "ko"}, {31, "en"}, {39, "vi"},
        {40, "zh"}, {41, "zh-TW"}, {42, "en"}, {99, "en"},
    };
    for (const auto& [number, code] : cases) {
        EXPECT_EQ(VantelExtension::ToShortCode(SystemLanguage{number}), code) << number;
    }
}

TEST_F(VantelUtilTest, DrawsByCumulativeWeight) {
    std::array<int, 3> counts{};
    for (int i = 0; i < 1000; i++) {
        // The array holds running totals, not single weights: the shares are 1, 0 and 9 out of 10.
        // In 1000 draws the first index is expected 100 times with a deviation of about 9.5, so
        // the bounds of 60 and 140 leave four deviations on either side. The second index must not
        // come up at all.
        counts.at(GetRandomIndex(std::array{1.f, 1.f, 10.f}))++;
    }
    EXPECT_THAT(counts, ElementsAre(AllOf(Gt(60), Lt(140)), 0, _));
    EXPECT_THROW(GetRandomIndex({}), ArgumentError);
}

// Fixes the draw at its lowest value, so the refusals below can't depend on chance. A search from
// the front could settle on the first weight with this draw, which makes the exception proof that
// the total is looked at.
struct LowestDraw final : RandomSource {
    double NextDouble() override { return 0; }
};

TEST_F(VantelUtilTest, RefusesWeightsWithoutAFiniteTotal) {
    Random::SetSource(std::make_unique<LowestDraw>());
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    // The last running total is the total of all weights, so the bad value goes there.
    for (const float total : {INFINITE, -1.f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(GetRandomIndex(std::array{1.f, total}), ArgumentError) << total;
    }
}

TEST_F(VantelUtilTest, PushesAfterADelayUnlessCancelled) {
    int calls = 0;
    CancellationSource cancelled;
    // The delay is in milliseconds. Adding 1 and 10 shows in one number which of the two calls
    // ran; the empty token of the first can't be cancelled.
    PushAfter(500, [&] { calls += 1; }, {});
    PushAfter(500, [&] { calls += 10; }, cancelled);
    StepSeconds(0.4);
    EXPECT_EQ(calls, 0);

    // Cancelled at 0.4 seconds, while both calls are still pending. At 0.6 only the uncancelled
    // one has run.
    cancelled.Cancel();
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(VantelUtilTest, FindsPointsOnAndInsideAnOutline) {
    std::vector<Ref<Node>> square;
    // The corners are listed in order around the square, and the last one joins up with the first.
    for (const Vector2 corner : {Vector2{0, 0}, {4, 0}, {4, 4}, {0, 4}}) {
        square.emplace_back(Node::Create("corner"))->SetPosition(corner);
    }
    EXPECT_TRUE(IsInside(square, {1, 3}));
    EXPECT_FALSE(IsInside(square, {5, 3}));
    // The result is the nearest point of the outline: on an edge, at a corner for a point beyond
    // both edges, and for the centre, 2 away from all four edges, on the first edge.
    EXPECT_EQ(GetIntersectPoint(square, {-1, 3}), (Vector2{0, 3}));
    EXPECT_EQ(GetIntersectPoint(square, {6, 6}), (Vector2{4, 4}));
    EXPECT_EQ(GetIntersectPoint(square, {2, 2}), (Vector2{2, 0}));
    EXPECT_NEAR(Rotate({1, 0}, 90).y, 1, 1e-6);
}

TEST_F(VantelUtilTest, FindsChildrenAndResizesLists) {
    Node* root = Node::Create("root");
    Node* list = Node::Create("list", root);
    std::vector<Ref<Item>> items{Make<Item>(list)};
    EXPECT_EQ(FindChild(root, "list"), list);
    // Without the last argument only direct children are searched, and the item sits one level
    // deeper, below the list.
    EXPECT_EQ(FindChild<Item>(root), nullptr);
    EXPECT_EQ(FindChild<Item>(root, "", true), items[0].Get());

    // Growing adds nodes under the list. UpdateListDontDestroy leaves all four in place although
    // only one is wanted, whereas UpdateList removes the surplus.
    UpdateList(items, 4);
    UpdateListDontDestroy(items, 1);
    EXPECT_EQ(list->ChildCount(), 4);
    EXPECT_THAT(UpdateList(items, 2), SizeIs(2));
    EXPECT_EQ(list->ChildCount(), 2);

    list->SetActive(false);
    // An inactive parent hides its items from the search.
    EXPECT_EQ(FindChild<Item>(root, "", true), nullptr);
    // A list taken down to no items can't grow again and throws.
    EXPECT_THROW(UpdateList(UpdateList(items, 0), 1), ArgumentError);
}

TEST_F(VantelUtilTest, CutsASpriteFromTheBottomLeft) {
    Bitmap texture({3, 3});
    // Bitmap rows count from the top but the cut rectangle counts from the bottom, so y 0 is row 2
    // of 3. As the sole white pixel is there, a cut counted from the top would miss it.
    texture.Row(2)[1] = OPAQUE_WHITE;
    const Sprite sprite = TextureToSprite(texture, {1, 0, 1, 1}, {0, 1});
    EXPECT_EQ(sprite.Pivot(), (Vector2{0, 1}));
    EXPECT_EQ(sprite.Source()->Rasterize({1, 1}).At(0, 0), OPAQUE_WHITE);
}

}  // namespace
}  // namespace ember::vantel
