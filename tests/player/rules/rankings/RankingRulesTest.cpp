/*
 * Runs the ranking rules against a fake board that makes up its rows and records how it was asked.
 * Rows reach the rules either as a slice or as the whole board, and the tests compare both the
 * lists kept by the rules and the requests that were sent. Places on the board are counted from 0
 * in requests, while the player's own place is counted from 1, with 0 for a player who is not
 * found. The automatic refresh also depends on the server clock, the saved update time and a list
 * kept in the device preferences.
 */
#include "core/time/TimeManager.h"
#include "engine/platform/Preferences.h"
#include "player/rules/rankings/RankingRules.h"
#include "player/rules/rankings/RankingServices.h"
#include "sdk/cloud/ranking/RankingRecords.h"
#include "tables/GameVariables.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum ServerSaveDataType;
using testing::ElementsAre;
using testing::IsEmpty;

/// A board of `size` players, named by their place from 1.
struct Boards : RankingServices {
    int size = 30;
    // When false, requests end without a value, which the rules must tell apart from a board with
    // no rows.
    bool answers = true;
    // The ranges asked for, in order, so a test can see what was fetched as well as what was kept.
    std::vector<std::pair<int, int>> slices;
    int wholeBoards = 0;

    Ranks Rows(int from, int to) const {
        if (!answers) {
            return std::nullopt;
        }
        std::vector<vantel::RankData> rows;
        // The range includes its end and is cut at the last player: asking for 0 to 49 of 30
        // players gives places 0 to 29.
        for (int place = from; place <= std::min(to, size - 1); ++place) {
            rows.push_back({.characterId = 100 + place,
                            .nickname = "p" + std::to_string(place + 1),
                            .bestBossRaidScore3 = 1000.0 - place,
                            .stage = 500 - place,
                            .appearanceType = 4});
        }
        return rows;
    }

    Task<Ranks> GetRanks(ServerSaveDataType) override {
        ++wholeBoards;
        co_return Rows(0, size - 1);
    }

    Task<Ranks> GetRanks(ServerSaveDataType, int start, int end) override {
        slices.emplace_back(start, end);
        co_return Rows(start, end);
    }
};

class RankingRulesTest : public PlayerTest {
protected:
    // The fake board names its players p1, p2 and so on, so this player stands at place 7.
    RankingRulesTest() { records.userSubDataInfo.UserName = "p7"; }

    // Declared before the rules because members are set up in this order: the fake board is in
    // place when the rules are fetched.
    Boards& boards = services.Install<RankingServices, Boards>();
    RankingRules& rankings = state.Rule<RankingRules>();
};

TEST_F(RankingRulesTest, ALoadTakesTheBoardsRowsInPlaceOrder) {
    rankings.LoadDataFromServer(GET_RANKING_BOSS_RAID3, 0, 49).Result();

    const std::vector<UserRaidRankingData> rows = rankings.GetRaidRankingDataList(BossRaidType::RAID_3);
    ASSERT_EQ(rows.size(), 30);
    EXPECT_EQ(rows[0].UserName, "p1");
    EXPECT_EQ(rows[0].Value, 1000);
    // The fake board sets no server, and such a row carries -1.
    EXPECT_EQ(rows[0].ServerId, -1);
    EXPECT_THAT(boards.slices, ElementsAre(std::pair(0, 49)));
}

TEST_F(RankingRulesTest, AnAppendAsksOnlyForThePlacesNotYetHeld) {
    boards.size = 100;
    rankings.LoadDataFromServer(GET_RANKING_STAGE, 0, 49).Result();

    // Places 0 to 49 are held, so of 20 to 69 only 50 to 69 are requested, and the list grows from
    // 50 to 70 without repeating a row.
    rankings.AppendRankList(GET_RANKING_STAGE, 20, 69).Result();
    const std::vector<UserRankingData> rows = rankings.GetRankingDataList();
    ASSERT_EQ(rows.size(), 70);
    EXPECT_EQ(rows[50].UserName, "p51");
    EXPECT_EQ(rows[50].UpdateTime, 50);
    EXPECT_EQ(rows[0].AppearanceType, 4);

    // This range is held in full, so no third request appears in the slices below.
    rankings.AppendRankList(GET_RANKING_STAGE, 0, 40).Result();
    EXPECT_EQ(rankings.GetRankingDataList().size(), 70);
    EXPECT_THAT(boards.slices, ElementsAre(std::pair(0, 49), std::pair(50, 69)));
}

TEST_F(RankingRulesTest, ABoardThatAnswersNothingKeepsTheOldRows) {
    // A range of 0 to 0 loads the whole board: 30 rows are kept, where a slice of that range would
    // hold only one.
    rankings.LoadDataFromServer(GET_RANKING_STAGE, 0, 0).Result();
    boards.answers = false;

    rankings.LoadDataFromServer(GET_RANKING_STAGE, 0, 0).Result();
    EXPECT_EQ(rankings.GetRankingDataList().size(), 30);
}

TEST_F(RankingRulesTest, ThePlayersPlaceIsFoundByName) {
    // Nothing was loaded beforehand, so the rules have to fetch the board themselves to find the
    // name.
    EXPECT_EQ(rankings.GetMyRaidRanking(BossRaidType::RAID_3).Result(), 7);
    EXPECT_EQ(rankings.GetMyRanking().Result(), 7);

    records.userSubDataInfo.UserName = "nobody";
    EXPECT_EQ(rankings.GetMyRanking().Result(), 0);
}

TEST_F(RankingRulesTest, OnlyTheNumberedRaidsHaveAPlace) {
    EXPECT_EQ(rankings.GetMyRaidRanking(BossRaidType::RAID_100).Result(), 0);
    // The raid is turned away before the whole board is asked for, so the 0 does not come from a
    // failed search.
    EXPECT_EQ(boards.wholeBoards, 0);
    EXPECT_THAT(rankings.GetRaidRankingDataList(BossRaidType::RAID_100), IsEmpty());
}

TEST_F(RankingRulesTest, TheCallbackComesOnlyForARankingThatArrivesOrForNoRanking) {
    int calls = 0;
    // This type is no ranking, so there is nothing to wait for and the callback comes at once.
    rankings.LoadDataFromServer(LAST_LOGIN_INFO, [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    // The player has no guild. The form with a range throws for this, as the next test shows,
    // while this form ends quietly without the callback.
    rankings.LoadDataFromServer(GET_RANKING_GUILD_BOSS_RAID1, [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    boards.answers = false;
    rankings.LoadDataFromServer(GET_RANKING_STAGE, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(RankingRulesTest, TheGuildRaidRankingNeedsAGuild) {
    EXPECT_ANY_THROW(rankings.LoadDataFromServer(GET_RANKING_GUILD_BOSS_RAID1, 0, 10).Result());
}

TEST_F(RankingRulesTest, RaidRowsAreReadFromAMapOfValues) {
    std::vector<UserRaidRankingData> list;
    EXPECT_TRUE(RankingRules::LoadRaidRankingByDouble(
        list, {{"UserName", std::string("a")}, {"Value", 12.5}, {"characterId", int64_t{3}}}));
    // A score of 0 is read without error but adds no row, which is why the list holds one entry at
    // the end.
    EXPECT_TRUE(
        RankingRules::LoadRaidRankingByDouble(list, {{"UserName", std::string("b")}, {"Value", 0.0}}));
    // The long reader refuses a value stored as a double and leaves the list as it was.
    EXPECT_FALSE(RankingRules::LoadRaidRankingByLong(list, {{"UserName", std::string("c")}, {"Value", 1.5}}));

    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].CharacterId, 3);
}

// One moment of the last update, one of the check, and whether the ranking must be fetched between
// them.
struct RefreshCase {
    DateTime last;
    DateTime now;
    bool isDue;
};

TEST_F(RankingRulesTest, TheStageRankingTurnsOverAtFiveInTheMorning) {
    // The ranking day starts at 05:00, not at midnight: from 23:00 to 04:30 is still the same day,
    // while the two minutes from 04:59 to 05:01 cross into a new one. A default time lies so far
    // back that an update is due at any hour.
    const RefreshCase cases[] = {
        {DateTime(2030, 3, 9, 23, 0, 0), DateTime(2030, 3, 10, 4, 30, 0), false},
        {DateTime(2030, 3, 9, 23, 0, 0), DateTime(2030, 3, 10, 5, 0, 1), true},
        {DateTime(2030, 3, 10, 4, 59, 0), DateTime(2030, 3, 10, 5, 1, 0), true},
        {DateTime(2030, 3, 10, 5, 1, 0), DateTime(2030, 3, 10, 23, 59, 0), false},
        {DateTime(), DateTime(2030, 3, 10, 3, 0, 0), true},
    };
    for (const RefreshCase& refresh : cases) {
        // New rules for each case, so a list loaded in one case cannot decide the next.
        RankingRules fresh(state);
        records.userSubDataInfo.LastUpdateRankingTime = refresh.last.Ticks();
        TimeManager::SetServerTickByDateTime(refresh.now);
        boards.wholeBoards = 0;
        // A ranking kept from earlier today is shown unless the day has turned.
        Preferences::SetString(GameVariables::StageRankingSavedKey, R"([{"UserName":"x"},{"UserName":"y"}])");

        // The saved list has two rows on purpose: a list of one row is dropped and fetched again,
        // which would look like a refresh in the cases where none is due.
        fresh.AutoUpdateUserRanking();
        EXPECT_EQ(boards.wholeBoards == 1, refresh.isDue) << refresh.now.ToString();
    }
}

TEST_F(RankingRulesTest, ASavedRankingOfOneRowIsDroppedForThePlayersOwn) {
    TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 10, 12, 0, 0));
    // The last update was an hour ago on the same ranking day, so only the single saved row can
    // cause the reload.
    records.userSubDataInfo.LastUpdateRankingTime = DateTime(2030, 3, 10, 11, 0, 0).Ticks();
    Preferences::SetString(GameVariables::StageRankingSavedKey, R"([{"UserName":"x","Value":3}])");

    rankings.AutoUpdateUserRanking();

    EXPECT_THAT(rankings.GetRankingDataList(), testing::SizeIs(30));
    // What is kept on the device is the list before the reload: the player's own row.
    EXPECT_THAT(Preferences::GetString(GameVariables::StageRankingSavedKey), testing::HasSubstr("\"p7\""));
    EXPECT_THAT(Preferences::GetString(GameVariables::StageRankingSavedKey),
                testing::Not(testing::HasSubstr("\"x\"")));
    EXPECT_THAT(services.events, ElementsAre(UIEventType::UPDATE_USER_RANKING));
}

}  // namespace
}  // namespace ember
