/*
 * Feeds article catalogs to the news board and checks which articles each tab lists, in what
 * order, and which of them count as read. Migrate passes a catalog through MigrationData, which
 * fills the tab lists and brings the saved read marks into line; Tab and Stored then read the two
 * results as plain ids. The marks are kept in Preferences as JSON, so some tests write or read
 * that text directly. The tab rows set in the fixture decide both how many articles a tab takes
 * and how many marks are kept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "screens/news/LocalUserArticleSaveDtoGroup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/ports/News.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using testing::ElementsAre;
using vantel::ArticleType;

constexpr int SERVER = 3;
// Tab positions follow sortingOrder and not the order of the rows: the notice row has 1 and comes
// first, the event row has 2 and comes second. The row out of service gets no position.
constexpr int NOTICE_TAB = 0;
constexpr int EVENT_TAB = 1;

// Korean time runs nine hours ahead of UTC, so taking nine hours off gives the UTC time in ISO
// form: noon in Korea is written as 03:00.
std::string KstText(TimeSpan fromNow) {
    return (TimeManager::ServerTimeKstNow() + fromNow - TimeSpan::FromHours(9)).ToString("o");
}

GameArticlePreviewDto Preview(int id, ArticleType type = ArticleType::Notice) {
    // The id is also the article's age in hours, so among otherwise equal articles a higher id is
    // an older one.
    return {.id = id, .createdTime = KstText(TimeSpan::FromHours(-id)), .articleType = type};
}

// A null list, which is what looking up a tab without a list may give, reads as no ids.
std::vector<int> IdsOf(const ArticleBoard::PreviewList* list) {
    std::vector<int> ids;
    for (const GameArticlePreviewDto& preview : list ? *list : ArticleBoard::PreviewList{}) {
        ids.push_back(preview.id);
    }
    return ids;
}

/// The news board with a notice tab of three articles and an event tab of two, the events sorted first.
class LocalUserArticleSaveDtoGroupTest : public SessionTest {
protected:
    LocalUserArticleSaveDtoGroupTest() {
        session.SetCharacterServer(SERVER);
        tables->articleTypeData.Replace({
            {.id = 1,
             .filterArticleTypes = {ArticleType::Event},
             .isService = true,
             .maxArticleCount = 2,
             .sortingOrder = 2},
            {.id = 2, .filterArticleTypes = {ArticleType::Note}, .isService = false, .maxArticleCount = 5},
            {.id = 3,
             .filterArticleTypes = {ArticleType::Notice, ArticleType::Maintenance},
             .isService = true,
             .maxArticleCount = 3,
             .sortingOrder = 1},
        });
        vantel::VantelStaticData::Get().SetShared(tables);
    }

    static std::vector<int> Tab(int index) {
        return IdsOf((*ArticleBoard::ArticlePreviewListByTabDic)->Find(index));
    }

    static void Migrate(std::vector<GameArticlePreviewDto> previews) {
        GameArticleCatalogDto catalog{.catalog = std::move(previews)};
        LocalUserArticleSaveDtoGroup::MigrationData(catalog);
    }

    static std::vector<int> Stored() {
        std::vector<int> ids;
        for (const ArticleSaveDto& entry : LocalUserArticleSaveDtoGroup::Instance().dtos) {
            ids.push_back(entry.id);
        }
        return ids;
    }

    // Members are initialised before the constructor's body runs, so the tables exist when the
    // body fills them. The pointer is kept so that a test can replace the tab rows after they have
    // been installed.
    std::shared_ptr<vantel::SharedStaticDataWrapper> tables = SharedTables();
};

TEST_F(LocalUserArticleSaveDtoGroupTest, TabsCollectTheirFirstArticlesThenSortThem) {
    GameArticlePreviewDto ended = Preview(1);
    ended.endTime = KstText(TimeSpan::FromMinutes(-1));
    GameArticlePreviewDto flagged = Preview(2);
    flagged.state = 1;
    Migrate(
        {ended, flagged, Preview(3, ArticleType::Maintenance), Preview(4), Preview(5, ArticleType::Event)});

    EXPECT_EQ(ArticleBoard::CurrentActiveTabDatas().front().id, 3);
    // The tab takes the first three matching articles in catalog order, 1, 2 and 3, and sorts them
    // only then: 3 has no state, 2 has state 1, and 1 has ended and goes last. Article 4 would
    // sort ahead of 2, but was cut before the sorting.
    EXPECT_THAT(Tab(NOTICE_TAB), ElementsAre(3, 2, 1)) << "article 4 is past the tab's three";
    EXPECT_THAT(Tab(EVENT_TAB), ElementsAre(5));
    EXPECT_EQ((*ArticleBoard::ArticlePreviewListByTabDic)->At(NOTICE_TAB).back().state,
              GameArticlePreviewDto::ENDED_STATE);
    // The sum of the tabs in service, 2 + 3. The row out of service would add another 5 and is
    // left out.
    EXPECT_EQ(LocalUserArticleSaveDtoGroup::MAX_COUNT(), 5);
}

// A catalog is outside input: a state far past the flags, or a start centuries ahead, still sorts in order.
TEST_F(LocalUserArticleSaveDtoGroupTest, AnArticleOfALargeStateOrAFarStartSortsInItsPlace) {
    GameArticlePreviewDto faraway = Preview(1);
    faraway.state = 3000;
    GameArticlePreviewDto future = Preview(2);
    future.startTime = "9999-12-30T00:00:00Z";
    GameArticlePreviewDto past = Preview(3);
    past.startTime = "0001-01-02T00:00:00Z";

    // A smaller order stands earlier in the list. The start times in the years 9999 and 1 lie
    // thousands of years either side of now, so the order must not overflow or wrap on such
    // distances.
    EXPECT_GT(faraway.SortingOrder(), Preview(4).SortingOrder()) << "a higher state comes later";
    EXPECT_LT(future.SortingOrder(), Preview(4).SortingOrder()) << "a newer article comes first";
    EXPECT_GT(past.SortingOrder(), Preview(4).SortingOrder());
}

TEST_F(LocalUserArticleSaveDtoGroupTest, OnlyArticlesOpenNowForThisVersionAndServerAreListed) {
    // The case that uses this version as both minimum and maximum shows that both bounds are
    // inclusive.
    const std::string app = Device::Current().Version();
    struct Case {
        const char* what;
        GameArticlePreviewDto preview;
        bool listed;
    };
    const Case cases[] = {
        {"plain", Preview(1), true},
        {"started", {.id = 2, .startTime = KstText(TimeSpan::FromHours(-1))}, true},
        {"not started", {.id = 3, .startTime = KstText(TimeSpan::FromHours(1))}, false},
        {"disappeared", {.id = 4, .disappearTime = KstText(TimeSpan::FromHours(-1))}, false},
        {"still shown", {.id = 5, .disappearTime = KstText(TimeSpan::FromHours(1))}, true},
        {"disappearing now", {.id = 11, .disappearTime = KstText(TimeSpan::Zero())}, true},
        {"from this version", {.id = 6, .minVersion = app, .maxVersion = app}, true},
        {"for later versions", {.id = 7, .minVersion = "999.0.0"}, false},
        {"for older versions", {.id = 8, .maxVersion = "0.0.1"}, false},
        {"for this server", {.id = 9, .targetServers = {1, SERVER}}, true},
        {"for another server", {.id = 10, .targetServers = {SERVER + 1}}, false},
    };
    for (const Case& c : cases) {
        GameArticlePreviewDto preview = c.preview;
        EXPECT_EQ(preview.IsActive(), c.listed) << c.what;
    }

    // The limits differ at the exact moment: an article whose disappearTime is now is still
    // listed, while one whose endTime is now has already ended. Both checks need a clock that
    // stands still between writing the time and reading it.
    GameArticlePreviewDto endingNow{.id = 12, .endTime = KstText(TimeSpan::Zero())};
    EXPECT_EQ(endingNow.State(), GameArticlePreviewDto::ENDED_STATE);
}

TEST_F(LocalUserArticleSaveDtoGroupTest, ACatalogMarksNewArticlesAndForgetsThoseItNoLongerLists) {
    Migrate({Preview(1), Preview(2)});
    EXPECT_THAT(Stored(), ElementsAre(1, 2));
    EXPECT_TRUE(IsNewsRedDotNeeded());

    LocalUserArticleSaveDtoGroup::SetReadAll();
    EXPECT_FALSE(IsNewsRedDotNeeded());

    // Article 1 is gone from this catalog, 2 is listed again and 3 is new. So the mark of 1 is
    // dropped, 2 stays read from the SetReadAll above, and 3 starts unread and brings the red dot
    // back.
    Migrate({Preview(2), Preview(3, ArticleType::Event)});
    EXPECT_THAT(Stored(), ElementsAre(2, 3));
    EXPECT_TRUE(LocalUserArticleSaveDtoGroup::HasRead(2));
    EXPECT_FALSE(LocalUserArticleSaveDtoGroup::HasRead(3));
    EXPECT_FALSE(LocalUserArticleSaveDtoGroup::HasAnyUnReady(NOTICE_TAB));
    EXPECT_TRUE(LocalUserArticleSaveDtoGroup::HasAnyUnReady(EVENT_TAB));
    EXPECT_FALSE(LocalUserArticleSaveDtoGroup::HasAnyUnReady(EVENT_TAB + 1)) << "a tab without a list";
    EXPECT_TRUE(IsNewsRedDotNeeded());
}

// Old notices ahead of an event in the catalog leave it listed: its read mark is the player's, and stays.
TEST_F(LocalUserArticleSaveDtoGroupTest, AReadArticleListedFarDownTheCatalogStaysRead) {
    // The event is sixth, while only five marks are kept in all. The notice tab lists just 1, 2
    // and 3, so counting listed articles leaves room for 6, whereas counting down the catalog
    // would lose its mark.
    const std::vector<GameArticlePreviewDto> catalog = {
        Preview(1), Preview(2), Preview(3), Preview(4), Preview(5), Preview(6, ArticleType::Event)};
    Migrate(catalog);
    ASSERT_THAT(Tab(EVENT_TAB), ElementsAre(6));
    LocalUserArticleSaveDtoGroup::SetRead(6, true);

    Migrate(catalog);
    EXPECT_TRUE(LocalUserArticleSaveDtoGroup::HasRead(6));
    EXPECT_FALSE(LocalUserArticleSaveDtoGroup::HasAnyUnReady(EVENT_TAB));
}

TEST_F(LocalUserArticleSaveDtoGroupTest, WithoutATabInServiceNoMarkIsKept) {
    // A mark is stored beforehand, so the empty result shows that an existing mark is removed and
    // not merely that none was added.
    Preferences::SetString(LocalUserArticleSaveDtoGroup::PREFERENCE_KEY,
                           R"({"dtos": [{"id": 1, "hasRead": true}]})");
    tables->articleTypeData.Replace({{.id = 1, .isService = false, .maxArticleCount = 5}});
    Migrate({Preview(1)});
    EXPECT_THAT(Stored(), testing::IsEmpty());
    EXPECT_FALSE(IsNewsRedDotNeeded());
}

TEST_F(LocalUserArticleSaveDtoGroupTest, ReadMarksAreKeptAndTheOldestGoesFirst) {
    // Six marks go in where five fit, so the first one, id 1, has to make way. Id 2 is the only
    // one stored as unread, and it alone keeps the red dot on.
    for (int id = 1; id <= LocalUserArticleSaveDtoGroup::MAX_COUNT() + 1; ++id) {
        LocalUserArticleSaveDtoGroup::SetRead(id, id != 2);
    }
    EXPECT_THAT(Stored(), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_TRUE(IsNewsRedDotNeeded());

    // Parsed from the stored text and not taken from Instance(), so it proves that the marks were
    // really saved.
    const auto saved = Json::Parse<LocalUserArticleSaveDtoGroup>(
        Preferences::GetString(LocalUserArticleSaveDtoGroup::PREFERENCE_KEY));
    EXPECT_EQ(saved.dtos.size(), 5U);
    EXPECT_FALSE(saved.dtos.front().hasRead);
}

TEST_F(LocalUserArticleSaveDtoGroupTest, DamagedMarksStartAfresh) {
    // Both texts break off in the middle. Damaged marks are dropped quietly and the list starts
    // empty, but a damaged catalog throws to its caller.
    Preferences::SetString(LocalUserArticleSaveDtoGroup::PREFERENCE_KEY, R"({"dtos": [{"id": )");
    EXPECT_THAT(Stored(), testing::IsEmpty());
    EXPECT_THROW(MigrateArticleCatalog("{\"catalog\": ["), JsonError);
}

// On the device's own clock, which runs on between two readings, as in the game's window.
TEST(GameArticleOpenTime, AnArticleWithoutTimesIsOpenOnARunningClock) {
    constexpr int READINGS = 100;
    const GameArticlePreviewDto preview{.id = 1};
    // If a missing time were filled in with the current one and the clock read again for the
    // comparison, the two could differ by a moment. A hundred readings make such a mismatch likely
    // to show.
    for (int reading = 0; reading < READINGS; ++reading) {
        ASSERT_TRUE(preview.IsOpenTime()) << "reading " << reading;
    }
}

}  // namespace
}  // namespace ember
