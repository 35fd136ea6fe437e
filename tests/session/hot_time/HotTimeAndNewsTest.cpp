/*
 * Covers the choice between the usual and the event rows of the hot time, the status kept from the
 * server, the repeated refresh, and the addresses and failures of the news catalog. The hot time
 * tests publish tables, call RefreshHottime and read the chosen rows back from the player's server
 * data. The news tests need the content CDN that the fixture's constructor sets up.
 */
#include <gmock/gmock.h>

#include "core/texts/LocalizationReader.h"
#include "player/UserInfoManager.h"
#include "player/rules/server_data/ServerDataRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/hot_time/HotTimeCalls.h"
#include "session/news/NewsCalls.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using namespace testing;

class HotTimeAndNewsTest : public SessionTest {
protected:
    HotTimeAndNewsTest() { ServeContentCdn(); }

    /// The usual rows have priority 1, those of the event period 2.
    void PublishHotTimes(bool hasEventRows, const std::string& start, const std::string& end) {
        // There is one usual row and two event rows, so a result shows by its length as well as
        // its priorities which set was taken, and a mixture of both would be noticed.
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"hotTime", R"([{"priority":1}])"},
            {"hotTimeEvent", R"([{"priority":2},{"priority":2}])"},
            {"hotTimeDurationData",
             Format(
                 R"({{"isHotTimeEventActivate":{0},"startEventTime":"{1}","endEventTime":"{2}","reloadSeconds":5}})",
                 hasEventRows ? "true" : "false", start, end)},
        }));
    }

    std::vector<int> Priorities() const {
        std::vector<int> priorities;
        for (const HottimeBuffServerData& row : user.ServerData().HottimeDataList()) {
            priorities.push_back(row.priority);
        }
        return priorities;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    HotTimeCalls& hotTime = session.Of<HotTimeCalls>();
};

TEST_F(HotTimeAndNewsTest, TheEventRowsApplyOnlyInTheirPeriodAndWhenSwitchedOn) {
    PublishHotTimes(true, "2000-01-01T00:00:00", "2999-01-01T00:00:00");
    hotTime.RefreshHottime();
    EXPECT_THAT(Priorities(), ElementsAre(2, 2));
    EXPECT_TRUE(hotTime.IsHotTimeEventOnDuration());
    EXPECT_EQ(hotTime.HotTimeReloadSeconds(), 5);

    PublishHotTimes(false, "2000-01-01T00:00:00", "2999-01-01T00:00:00");
    hotTime.RefreshHottime();
    EXPECT_THAT(Priorities(), ElementsAre(1));

    // The switch is on here and the period is over, so the dates alone rule the event rows out; in
    // the step before it was the switch alone.
    PublishHotTimes(true, "2000-01-01T00:00:00", "2000-01-02T00:00:00");
    hotTime.RefreshHottime();
    EXPECT_THAT(Priorities(), ElementsAre(1));
    EXPECT_FALSE(hotTime.IsHotTimeEventOnDuration());
}

TEST_F(HotTimeAndNewsTest, OnlyASuccessfulStatusIsKept) {
    network->Answer("/blessing-event/7/", R"({"successCode":0,"usedCount":2})");
    EXPECT_EQ(Await(hotTime.GetHotTimeStatusAsync()).usedCount, 2);
    network->Answer("/blessing-event/7/", R"({"successCode":3,"usedCount":9})");
    EXPECT_EQ(Await(hotTime.GetHotTimeStatusAsync()).usedCount, 9);
    // The caller got the refused answer with its 9, while the held status still has the 2 of the
    // last success.
    EXPECT_EQ(hotTime.HotTimeDto().usedCount, 2);

    network->Answer("/blessing-event/7/start", R"({"successCode":0,"isActive":true})");
    ExpectSent(hotTime.HotTimeStartAsync(), "POST /blessing-event/7/start", "{}");
    // The start's answer says active, but it is not copied into the held status.
    EXPECT_FALSE(hotTime.HotTimeDto().isActive);
}

TEST_F(HotTimeAndNewsTest, TheRefreshAsksAtEachTurnAndOutlivesAFailure) {
    network->Drop("/blessing-event/7/");
    hotTime.IeHotTimeRefresh(10);
    // With a turn of 10 seconds, 25 seconds hold requests at 0, 10 and 20, which makes the 3
    // expected. The connection drops each time, so a loop that ended at the first failure would
    // show 1.
    StepSeconds(25);
    TakeErrors();
    EXPECT_THAT(network->Sent("/blessing-event/7/"), SizeIs(3));
}

TEST_F(HotTimeAndNewsTest, TheNewsLiesUnderTheLanguagesName) {
    LocalizationReader::SaveLanguage(LocalizationLanguage::Japanese);
    EXPECT_EQ(NewsCalls::GetArticleLanguage(), "japanese");
    EXPECT_EQ(NewsCalls::GetArticleCatalogUrl(), "https://cdn.test/article/japanese/catalog.json");
    EXPECT_EQ(NewsCalls::GetArticleUrlById(42), "https://cdn.test/article/japanese/42.json");
}

TEST_F(HotTimeAndNewsTest, AFailedCatalogEndsTheCheck) {
    for (const bool isDropped : {false, true}) {
        if (isDropped) {
            network->Drop(CDN_URL);
        } else {
            network->Answer(CDN_URL, "{[", 404);
        }
        Await(session.Of<NewsCalls>().IeCheckArticle(0));
    }
    TakeErrors();
    // One request for the 404 with a broken body and one for the dropped connection: the check
    // finishes both times and does not ask again by itself.
    EXPECT_THAT(network->Sent("/catalog.json"), SizeIs(2));
}

}  // namespace
}  // namespace ember
