/*
 * Drives guild raids, reward boxes, rankings, donations and the guild shop through the same
 * request classes that a game client uses, against the fixture's backend. State lives on the
 * server, so a test acts as one player and then checks the effect through that player's or
 * another's answers. The wall clock belongs to the test, which moves it on to reach a new day or
 * to get past a wait. Where a state is awkward to reach by requests, a test publishes its own data
 * tables or writes to the database through Operate.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/base/Clock.h"
#include "sdk/cloud/guild/GuildRaidRequests.h"
#include "sdk/cloud/guild/GuildRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

constexpr int RED_GEM = 102;
constexpr int FUNDS = 1000;  // what founding the guild costs, and more

using namespace vantel;

// Answers carry a box's kind as a plain int in rewardId, hence the casts from the enum.
constexpr int NORMAL_BOX = static_cast<int>(GuildRaidBoxType::NormalBox);
constexpr int UNCOMMON_BOX = static_cast<int>(GuildRaidBoxType::UncommonBox);
constexpr int GUILD_COIN = 20001;
// Marks and colours pair up by position: mark 1 takes colour 0, mark 2 colour 4 and mark 3 colour
// 7. The two lists must stay equally long, or founding is refused.
const std::vector<int> MARKS{1, 2, 3};
const std::vector<int> COLORS{0, 4, 7};

/// Ann's guild, which Bob has joined; Eve is in none.
class BackendGuildRaidsTest : public BackendTest {
protected:
    // The order matters: the gems must be there before the founding that they pay for, and Bob can
    // join only once the guild's id is known, which is read back from Ann's own view. The checks
    // are EXPECT because ASSERT returns from its function in a way that a constructor does not
    // allow.
    BackendGuildRaidsTest() : ann(SignUp("ann")), bob(SignUp("bob")), eve(SignUp("eve")) {
        GiveItem(ann, RED_GEM, FUNDS);
        EXPECT_TRUE(Await(GuildsOf(ann).CreateGuild("Ashfall", MARKS, COLORS, {})).IsSuccess());
        const ResponseMyGuildDto mine = Await(GuildsOf(ann).GetMyGuild({}));
        guildId = mine.info->id;
        EXPECT_TRUE(Await(GuildsOf(bob).JoinGuild(guildId, {})).IsSuccess());
    }

    static GuildRequests GuildsOf(const TestPlayer& player) { return CloudOf(player).Of<GuildRequests>(); }
    static GuildRaidRequests RaidOf(const TestPlayer& player) {
        return CloudOf(player).Of<GuildRaidRequests>();
    }

    // A guild of 0 stands for Ann's guild, so a test passes an id only to play elsewhere. The
    // fixed 50 is the share, which the server refuses above 100. Each call that succeeds uses up
    // one of the player's two tries of the day.
    ResponsePlayRaidDto Play(const TestPlayer& player, double score, int bossLevel = 0, int guild = 0) {
        return Await(RaidOf(player).PlayRaid(guild ? guild : guildId, bossLevel, 50, 0, score, {}));
    }

    // Counts the boxes of one kind that this player can still open. A kind that is absent from the
    // answer gives 0, so callers cannot tell it from a kind listed with a count of zero.
    int BoxesOf(const TestPlayer& player, int kind) {
        const ResponseGuildRaidReward boxes = Await(RaidOf(player).GetRaidReward(guildId, {}));
        for (const GuildRaidRewardBoxUnitDto& box : boxes.receivableRaidRewards) {
            if (box.rewardId == kind) {
                return box.count;
            }
        }
        return 0;
    }

    TestPlayer ann;
    TestPlayer bob;
    TestPlayer eve;
    int guildId = 0;
};

// Two tries a day: the first play leaves 1, the second 0, and the third is refused. The guild's
// own view must report the same number as the play's answer.
TEST_F(BackendGuildRaidsTest, TheDaysTriesAreCountedHereAndComeBackAtTheKoreanMidnight) {
    const ResponsePlayRaidDto first = Play(ann, 500);
    ASSERT_TRUE(first.IsSuccess());
    EXPECT_EQ(first.remainRaidTryCount, 1);
    ASSERT_TRUE(first.nextRaidCountResetTime.has_value());
    EXPECT_EQ(Play(ann, 500).remainRaidTryCount, 0);
    EXPECT_FALSE(Play(ann, 500).IsSuccess()) << "no third try in a day";
    EXPECT_EQ(Await(GuildsOf(ann).GetMyGuild({})).remainRaidTryCount, 0);

    // A whole day crosses exactly one midnight whatever hour the test started at, so both tries
    // are back.
    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(Await(GuildsOf(ann).GetMyGuild({})).remainRaidTryCount, 2);
    EXPECT_TRUE(Play(ann, 500).IsSuccess());
}

// Tries are counted when a play is accepted, so after Ann's four refused plays her count must
// still be the full 2. Eve's refusal concerns membership and has no part in that count.
TEST_F(BackendGuildRaidsTest, AFightBeyondThePlayersReachOrOutsideItsGuildIsRefusedAndCostsNoTry) {
    EXPECT_FALSE(Play(ann, 1e30).IsSuccess());
    ClaimStage(ann, 9'999);
    EXPECT_FALSE(Play(ann, 1e15).IsSuccess()) << "a claimed stage lends no power";
    EXPECT_FALSE(Play(eve, 500).IsSuccess()) << "not a member";
    // These two calls bypass Play, whose share is fixed. Each changes one argument of a play that
    // other tests show to be accepted, so the refusal can be traced to the level of 99 or the
    // share of 150 alone.
    EXPECT_FALSE(Await(RaidOf(ann).PlayRaid(guildId, 99, 50, 0, 500, {})).IsSuccess()) << "no such level";
    EXPECT_FALSE(Await(RaidOf(ann).PlayRaid(guildId, 0, 150, 0, 500, {})).IsSuccess()) << "a share over 100";
    EXPECT_EQ(Await(GuildsOf(ann).GetMyGuild({})).remainRaidTryCount, 2);
}

// One play gives the guild one normal box, which is then tracked per member: Bob, who has not
// played, opens it once, while Ann's stays unopened. Opening is thus recorded for the member and
// does not use up the guild's box.
TEST_F(BackendGuildRaidsTest, APlayPaysItsLevelsRewardAndEveryMemberOpensTheGuildsBoxOnce) {
    const ResponsePlayRaidDto play = Play(ann, 500);
    ASSERT_FALSE(play.challengeRewards.empty());
    EXPECT_EQ(play.challengeRewards.front().currencyKey, GUILD_COIN);
    ASSERT_FALSE(play.currentRewardStatus.empty());
    EXPECT_EQ(play.currentRewardStatus.front().rewardId, NORMAL_BOX);
    EXPECT_EQ(play.currentRewardStatus.front().totalCount, 1);

    EXPECT_EQ(BoxesOf(bob, NORMAL_BOX), 1) << "a box counts for every member";
    const ResponseGuildRaidRewardReceive opened =
        Await(RaidOf(bob).RaidRewardReceive(guildId, NORMAL_BOX, {}));
    // The answer groups rewards by kind of box, so opening one kind gives one entry, whose
    // rewardCurrencies hold what was paid.
    ASSERT_TRUE(opened.IsSuccess());
    ASSERT_EQ(opened.receivedRewards.size(), 1U);
    EXPECT_FALSE(opened.receivedRewards.front().rewardCurrencies.empty());
    EXPECT_EQ(BoxesOf(bob, NORMAL_BOX), 0);
    EXPECT_FALSE(Await(RaidOf(bob).RaidRewardReceive(guildId, NORMAL_BOX, {})).IsSuccess()) << "taken once";
    EXPECT_FALSE(Await(RaidOf(bob).RaidRewardReceive(guildId, 7, {})).IsSuccess()) << "no such box";
    EXPECT_EQ(BoxesOf(ann, NORMAL_BOX), 1);
    EXPECT_GE(BoxesOf(ann, UNCOMMON_BOX), 0);
}

// Ann plays 300 and later 100, Bob 800. Her lower second score must not replace the first, so the
// rows read Bob 800, then Ann 300. Her two plays are also the most that one day allows her.
TEST_F(BackendGuildRaidsTest, TheRaidRankingListsTheGuildsMembersByTheirBestDamage) {
    ASSERT_TRUE(Play(ann, 300).IsSuccess());
    ASSERT_TRUE(Play(bob, 800).IsSuccess());
    ASSERT_TRUE(Play(ann, 100).IsSuccess());

    const std::optional<std::vector<GuildRaidRankingUnitDto>> rows =
        Await(RaidOf(ann).GetGuildRaidRanking(guildId, 0, 9, 0, {}));
    ASSERT_TRUE(rows && rows->size() == 2);
    EXPECT_EQ(rows->at(0).characterId, bob.characterId);
    EXPECT_DOUBLE_EQ(rows->at(0).Score(), 800);
    EXPECT_DOUBLE_EQ(rows->at(1).Score(), 300) << "a member's best stays";
    // A refused ranking comes back as an empty optional, which differs from an accepted request
    // that finds no rows.
    EXPECT_FALSE(Await(RaidOf(eve).GetGuildRaidRanking(guildId, 0, 9, 0, {}))) << "not a member";
}

TEST_F(BackendGuildRaidsTest, AScoreBeyondFifteenDigitsReadsBackWithEveryDigit) {
    // A double may need 17 significant digits to survive being written as text. Cut to 15, this
    // one would read back as 123456789012346000, about 320 away from the value stored.
    constexpr double LARGE = 123456789012345678.0;
    ASSERT_TRUE(Play(ann, 300).IsSuccess());
    // The score is written straight into the table because a play so high would be refused: even
    // 1e15 is beyond Ann's reach. The play before it is needed to create the row, since an UPDATE
    // without a matching row changes nothing.
    backend->Operate([&](Context& context) {
        context.db.Run("UPDATE guild_raid_scores SET score = ? WHERE character = ?",
                       {LARGE, ann.characterId});
    });
    const std::optional<std::vector<GuildRaidRankingUnitDto>> rows =
        Await(RaidOf(ann).GetGuildRaidRanking(guildId, 0, 9, 0, {}));
    ASSERT_TRUE(rows && rows->size() == 1);
    // Exact equality is meant here. EXPECT_DOUBLE_EQ would accept a neighbouring double and so
    // hide a lost last digit.
    EXPECT_EQ(rows->at(0).Score(), LARGE);
}

// Leaving takes Bob's 800 out of the ranking at once, so Ann's 300 is the one row left.
TEST_F(BackendGuildRaidsTest, AMemberWhoLeftRanksNoMore) {
    ASSERT_TRUE(Play(ann, 300).IsSuccess());
    ASSERT_TRUE(Play(bob, 800).IsSuccess());
    ASSERT_TRUE(Await(GuildsOf(bob).GuildLeave(guildId, {})).IsSuccess());

    const std::optional<std::vector<GuildRaidRankingUnitDto>> rows =
        Await(RaidOf(ann).GetGuildRaidRanking(guildId, 0, 9, 0, {}));
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->at(0).characterId, ann.characterId);

    // The clock moves on so that Bob may join again; a member put out of a guild is refused for a
    // while. His old score must not return with him, so the ranking still holds one row until he
    // plays.
    WallClock().Advance(TimeSpan::FromHours(2));
    ASSERT_TRUE(Await(GuildsOf(bob).JoinGuild(guildId, {})).IsSuccess());
    EXPECT_EQ(Await(RaidOf(ann).GetGuildRaidRanking(guildId, 0, 9, 0, {}))->size(), 1U)
        << "a member who comes back starts again";
}

TEST_F(BackendGuildRaidsTest, AGuildFoundedAfterOneEndedInheritsNoneOfItsScoresOrBoxes) {
    GiveItem(eve, RED_GEM, 2 * FUNDS);  // two foundings
    ASSERT_TRUE(Await(GuildsOf(eve).CreateGuild("Embers", MARKS, COLORS, {})).IsSuccess());
    const int ended = Await(GuildsOf(eve).GetMyGuild({})).info->id;
    // The guild is passed explicitly because Play would otherwise send Eve to Ann's guild, where
    // she is no member.
    ASSERT_TRUE(Play(eve, 500, 0, ended).IsSuccess());
    ASSERT_TRUE(Await(GuildsOf(eve).GuildDelete(ended, {})).IsSuccess());

    WallClock().Advance(TimeSpan::FromHours(2));
    ASSERT_TRUE(Await(GuildsOf(eve).CreateGuild("Cinders", MARKS, COLORS, {})).IsSuccess());
    const ResponseMyGuildDto founded = Await(GuildsOf(eve).GetMyGuild({}));
    EXPECT_NE(founded.info->id, ended) << "an ended guild's id is not given again";
    // The two views show nothing in different ways: currentRewardStatus still lists a kind with a
    // count of 0, while the list of boxes to open and the ranking are empty.
    ASSERT_FALSE(founded.currentRewardStatus.empty());
    EXPECT_EQ(founded.currentRewardStatus.front().totalCount, 0);
    EXPECT_TRUE(Await(RaidOf(eve).GetRaidReward(founded.info->id, {})).receivableRaidRewards.empty());
    EXPECT_TRUE(Await(RaidOf(eve).GetGuildRaidRanking(founded.info->id, 0, 9, 0, {}))->empty());
}

// Ann opens her first box before the second play and so has one left at the end, while Bob lets
// two gather and opens both with one request.
TEST_F(BackendGuildRaidsTest, EveryBoxOfAKindOpensAtOnceAndPaysEach) {
    ASSERT_TRUE(Play(ann, 500).IsSuccess());
    const ResponseGuildRaidRewardReceive one = Await(RaidOf(ann).RaidRewardReceive(guildId, NORMAL_BOX, {}));
    ASSERT_EQ(one.receivedRewards.size(), 1U);
    // The number of rewards in one box is measured, not written down, so the test holds for other
    // reward tables as long as boxes of a kind pay equally many entries.
    const size_t paidForOne = one.receivedRewards.front().rewardCurrencies.size();
    ASSERT_GT(paidForOne, 0U);

    ASSERT_TRUE(Play(ann, 500).IsSuccess());
    ASSERT_EQ(BoxesOf(bob, NORMAL_BOX), 2);
    const ResponseGuildRaidRewardReceive two = Await(RaidOf(bob).RaidRewardReceive(guildId, NORMAL_BOX, {}));
    ASSERT_EQ(two.receivedRewards.size(), 1U);
    EXPECT_EQ(two.receivedRewards.front().count, 2);
    // Rewards of the same kind of box are listed one after another and not merged: if one box pays
    // a single entry, Bob's two must pay two, under one entry whose count is 2.
    EXPECT_EQ(two.receivedRewards.front().rewardCurrencies.size(), 2 * paidForOne);
    EXPECT_EQ(BoxesOf(bob, NORMAL_BOX), 0);
    EXPECT_EQ(BoxesOf(ann, NORMAL_BOX), 1) << "each member opens its own";
}

TEST_F(BackendGuildRaidsTest, TheGuildsBoxesOfADayStopAtItsLevelsCapAndComeBackTheNextDay) {
    // The caps go by position: three normal boxes a day and no uncommon ones. The table must be
    // published before the first play, since the caps are checked from that play on.
    Publish("guildLevelData", R"([{"id": 1, "level": 1, "maxGuildMemberCount": 20,
        "needExpForNextLevel": 1000, "maxGuildDungeonRewardBoxCounts": [3, 0]}])");
    // The number beside each player is the guild's running count for the day: 1, 2, 3 and 3 again.
    // The fourth play is still accepted but adds no box. Two players are needed because each has
    // two tries. The struct holds references, so the fixture's players are not copied.
    const struct {
        const TestPlayer& player;
        int today;
    } plays[] = {{ann, 1}, {ann, 2}, {bob, 3}, {bob, 3}};
    for (const auto& play : plays) {
        const ResponsePlayRaidDto answer = Play(play.player, 500);
        ASSERT_TRUE(answer.IsSuccess());
        ASSERT_EQ(answer.currentRewardStatus.size(), 2U);
        EXPECT_EQ(answer.currentRewardStatus[0].totalCount, play.today);
        EXPECT_EQ(answer.currentRewardStatus[0].maxCount, 3);
        EXPECT_EQ(answer.currentRewardStatus[1].totalCount, 0) << "a cap of none";
    }
    EXPECT_EQ(BoxesOf(ann, NORMAL_BOX), 3);
    EXPECT_EQ(BoxesOf(bob, NORMAL_BOX), 3);

    // The day's count and the store of unopened boxes are separate: the new day's first play
    // brings the count to 1, while Bob's unopened boxes go from 3 to 4.
    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(Play(ann, 500).currentRewardStatus[0].totalCount, 1);
    EXPECT_EQ(BoxesOf(bob, NORMAL_BOX), 4) << "unopened boxes wait";
}

TEST_F(BackendGuildRaidsTest, ASliceToTheLargestPlaceIsBounded) {
    ASSERT_TRUE(Play(ann, 300).IsSuccess());
    // The stop is included in a slice, so its length is stop - start + 1, which for this value is
    // 2147483648 and does not fit an int. The request must give the one row that exists.
    constexpr int LAST_PLACE = std::numeric_limits<int>::max();
    const std::optional<std::vector<GuildRaidRankingUnitDto>> rows =
        Await(RaidOf(ann).GetGuildRaidRanking(guildId, 0, LAST_PLACE, 0, {}));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 1U);
    EXPECT_TRUE(Await(RaidOf(ann).GetGuildExpRanking(0, LAST_PLACE, {})).IsSuccess());
}

// A donation is named by its kind and its cost together: an ad goes with cost 0, a currency
// donation with the id of the item that is paid.
constexpr int AD_COST = 0;
constexpr int BLUE_GEM_COST = 101;
constexpr int AD_KIND = 1;
constexpr int CURRENCY_KIND = 2;

// Picks one cost's steps out of the mixed list and keeps their order, so a position in the result
// is the step's number. A cost with no steps gives an empty list.
std::vector<bool> DonatedOf(const std::vector<DonationStatusDto>& steps, int costId) {
    std::vector<bool> donated;
    for (const DonationStatusDto& step : steps) {
        if (step.costId == costId) {
            donated.push_back(step.hasDonated);
        }
    }
    return donated;
}

// The last number of Donation tells a single step (0) from a batch (1). Bob's ad makes the first
// of three ad steps; the batch then makes the three gem steps together and leaves the other ad
// steps alone.
TEST_F(BackendGuildRaidsTest, EachDonationStepIsMadeOnceADayAndABatchMakesAllThatAreLeft) {
    const ResponseDonationDto ad = Await(RaidOf(bob).Donation(AD_KIND, AD_COST, 0, {}));
    ASSERT_TRUE(ad.IsSuccess());
    EXPECT_THAT(DonatedOf(ad.currentDonationStatus, AD_COST), testing::ElementsAre(true, false, false));
    EXPECT_EQ(ad.rewardIds, std::vector<int64_t>{GUILD_COIN});

    const ResponseDonationDto batch = Await(RaidOf(bob).Donation(CURRENCY_KIND, BLUE_GEM_COST, 1, {}));
    ASSERT_TRUE(batch.IsSuccess());
    EXPECT_THAT(DonatedOf(batch.currentDonationStatus, BLUE_GEM_COST),
                testing::ElementsAre(true, true, true));
    ASSERT_EQ(batch.rewardIds.size(), 1U) << "the batch's rewards are summed by item";
    // rewardIds and rewardValues run in parallel, so the 60 belongs to the batch's one item and is
    // the sum over its three steps.
    EXPECT_EQ(batch.rewardValues[0], 60);
    EXPECT_FALSE(Await(RaidOf(bob).Donation(CURRENCY_KIND, BLUE_GEM_COST, 0, {})).IsSuccess()) << "none left";
    EXPECT_FALSE(Await(RaidOf(eve).Donation(AD_KIND, AD_COST, 0, {})).IsSuccess()) << "in no guild";

    const ResponseMyGuildDto mine = Await(GuildsOf(bob).GetMyGuild({}));
    // One ad step and three gem steps bring the guild 40 experience. The refused donations by Bob
    // and Eve must not show up in it.
    EXPECT_EQ(mine.info->exp, 40) << "four steps";
    EXPECT_THAT(DonatedOf(mine.currentDonationStatus, BLUE_GEM_COST), testing::ElementsAre(true, true, true));
    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(Await(RaidOf(bob).Donation(CURRENCY_KIND, BLUE_GEM_COST, 0, {})).IsSuccess()) << "a new day";
}

TEST_F(BackendGuildRaidsTest, TheGuildShopKeepsEachProductsLimitAndGuildLevel) {
    constexpr int64_t AMETHYSTS = 17010;  // five a day
    constexpr int64_t EMBERS = 17030;     // from the guild's third level
    // The limit counts items, not purchases: one purchase of five uses up the day, so a sixth item
    // is refused. The other refusals each break a different rule: the guild's level, membership,
    // and a product that this shop does not sell.
    EXPECT_TRUE(Await(RaidOf(ann).GuildShopPurchase(guildId, AMETHYSTS, 5, {})).IsSuccess());
    EXPECT_FALSE(Await(RaidOf(ann).GuildShopPurchase(guildId, AMETHYSTS, 1, {})).IsSuccess())
        << "the day's five";
    EXPECT_FALSE(Await(RaidOf(ann).GuildShopPurchase(guildId, EMBERS, 1, {})).IsSuccess()) << "a young guild";
    EXPECT_FALSE(Await(RaidOf(eve).GuildShopPurchase(guildId, AMETHYSTS, 1, {})).IsSuccess()) << "no member";
    EXPECT_FALSE(Await(RaidOf(ann).GuildShopPurchase(guildId, 4040, 1, {})).IsSuccess())
        << "not of the guild shop";

    const ResponseMyGuildDto mine = Await(GuildsOf(ann).GetMyGuild({}));
    // Just the accepted purchase is recorded. The refused ones must leave neither a row of their
    // own nor a higher count.
    ASSERT_EQ(mine.purchasedProducts.size(), 1U);
    EXPECT_EQ(mine.purchasedProducts[0].purchaseCount, 5);
    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(Await(RaidOf(ann).GuildShopPurchase(guildId, AMETHYSTS, 1, {})).IsSuccess());
}

/// The world's guilds on Ann's server, which she may join.
class BackendWorldGuildRaidsTest : public BackendTest {
protected:
    // The world test in GuildsTest.cpp counts one guild for each 40 generated characters, so 400
    // give ten guilds, enough to find an open one and to compare a ranking.
    static constexpr int WORLD_SIZE = 400;

    BackendWorldGuildRaidsTest() : BackendTest(WORLD_SIZE), ann(SignUp("ann")) {}

    static GuildRequests GuildsOf(const TestPlayer& player) { return CloudOf(player).Of<GuildRequests>(); }
    static GuildRaidRequests RaidOf(const TestPlayer& player) {
        return CloudOf(player).Of<GuildRaidRequests>();
    }

    // Reads the ranking as Ann, so she must have joined the guild first. A refusal yields an empty
    // list instead of an exception, and the callers' size checks then fail.
    std::vector<double> ScoresOf(int guildId) {
        const std::optional<std::vector<GuildRaidRankingUnitDto>> rows =
            Await(RaidOf(ann).GetGuildRaidRanking(guildId, 0, 99, 0, {}));
        std::vector<double> scores;
        for (const GuildRaidRankingUnitDto& row : rows.value_or(std::vector<GuildRaidRankingUnitDto>{})) {
            scores.push_back(row.Score());
        }
        return scores;
    }

    TestPlayer ann;
};

TEST_F(BackendWorldGuildRaidsTest, TheWorldsMembersScoreInTheirGuildsRankingAndClimbWithTheClock) {
    const std::vector<GuildUnitDto> found =
        Await(GuildsOf(ann).GetSearchGuildList("", 0, 10, {})).guilds.value();
    // Takes the first guild that accepts members without approval, because Ann must be inside
    // before she can read its ranking. The iterator points into found, which therefore has to
    // outlive it.
    const auto open =
        std::ranges::find(found, static_cast<int>(GuildJoinType::Automatic), &GuildUnitDto::joinType);
    ASSERT_NE(open, found.end());
    ASSERT_TRUE(Await(GuildsOf(ann).JoinGuild(open->id, {})).IsSuccess());

    const std::vector<double> before = ScoresOf(open->id);
    // The member count comes from the search made before Ann joined, so it leaves her out. She has
    // no row in the ranking either, as she has not played, and the two numbers agree.
    ASSERT_EQ(before.size(), static_cast<size_t>(open->currentMemberCount)) << "every generated member";
    EXPECT_TRUE(std::ranges::is_sorted(before, std::greater{}));
    EXPECT_GT(before.back(), 0);

    WallClock().Advance(TimeSpan::FromDays(3));
    const std::vector<double> after = ScoresOf(open->id);
    ASSERT_EQ(after.size(), before.size());
    // The sums are compared because members may change places in three days, and the scores alone
    // do not tell whose each one is.
    EXPECT_GT(std::accumulate(after.begin(), after.end(), 0.0),
              std::accumulate(before.begin(), before.end(), 0.0));
}

TEST_F(BackendWorldGuildRaidsTest, TheGuildRankingListsTheServersGuildsByExperience) {
    const std::vector<GuildUnitDto> found =
        Await(GuildsOf(ann).GetSearchGuildList("", 0, 10, {})).guilds.value();
    const ResponseGuildExpRankingDto ranking = Await(RaidOf(ann).GetGuildExpRanking(0, 50, {}));
    ASSERT_FALSE(ranking.rankList.empty());
    ASSERT_EQ(ranking.rankList.size(), found.size()) << "the server's guilds, as the search lists them";
    // The search with an empty text and the ranking must give the same guilds in the same order.
    // Ranks count from 1, so the guild at index 0 has rank 1.
    for (size_t place = 0; place < found.size(); ++place) {
        const GuildExpRankingUnitDto& row = ranking.rankList[place];
        EXPECT_EQ(row.guildId, found[place].id);
        EXPECT_EQ(row.rank, static_cast<int>(place) + 1);
        EXPECT_EQ(row.score, found[place].exp);
        EXPECT_EQ(row.currentMemberCount, found[place].currentMemberCount);
        EXPECT_EQ(row.guildMarks.size(), 3U);
    }
    // A start after the stop is refused here, unlike a slice of the raid ranking that merely
    // begins past the last row, which is accepted and empty.
    EXPECT_FALSE(Await(RaidOf(ann).GetGuildExpRanking(5, 2, {})).IsSuccess()) << "no such places";
}

/// Each level's row caps each kind of the guild's boxes, whatever the others allow.
TEST_F(BackendGuildRaidsTest, EachLevelOfTheGuildCapsEachKindOfBoxByItsOwnRow) {
    Publish("guildLevelData", R"([
        {"id": 1, "level": 1, "maxGuildMemberCount": 20, "needExpForNextLevel": 100,
         "maxGuildDungeonRewardBoxCounts": [3, 0]},
        {"id": 2, "level": 2, "maxGuildMemberCount": 20, "needExpForNextLevel": 200,
         "maxGuildDungeonRewardBoxCounts": [4, 1]},
        {"id": 3, "level": 3, "maxGuildMemberCount": 20, "needExpForNextLevel": 300,
         "maxGuildDungeonRewardBoxCounts": [6, 2]}])");
    // The experience is held against each row's need as a total, not added up from row to row: 250
    // passes level 2's 200 and so gives level 3, where a sum would ask for 300. Beyond the last
    // need, the last row stays in force.
    const struct {
        int exp;
        std::vector<int> caps;
    } levels[] = {{0, {3, 0}}, {100, {4, 1}}, {250, {6, 2}}, {99'999, {6, 2}}};
    for (const auto& level : levels) {
        backend->Operate([&](Context& context) {
            context.db.Run("UPDATE guilds SET exp = ? WHERE id = ?", {level.exp, guildId});
        });
        const ResponseMyGuildDto mine = Await(GuildsOf(ann).GetMyGuild({}));
        std::vector<int> caps;
        for (const GuildCurrentRewardBoxDto& box : mine.currentRewardStatus) {
            caps.push_back(box.maxCount);
        }
        EXPECT_EQ(caps, level.caps) << "at " << level.exp << " experience";
    }
}

/// The damage decides the level, whose own row pays the challenge reward, whatever level the client claims.
TEST_F(BackendGuildRaidsTest, EachLevelThatTheDamageReachesPaysItsOwnChallengeReward) {
    Publish("guildDungeonLevelData", R"([
        {"id": 1, "bossLevel": 1, "hp": 100, "challengeRewardId": 11},
        {"id": 2, "bossLevel": 2, "hp": 100, "challengeRewardId": 12},
        {"id": 3, "bossLevel": 3, "hp": 100, "challengeRewardId": 13}])");
    Publish("guildDungeonRewardData", R"([
        {"id": 11, "rewardIds": [20001], "rewardValues": [1]},
        {"id": 12, "rewardIds": [20001], "rewardValues": [2]},
        {"id": 13, "rewardIds": [20001], "rewardValues": [3]}])");
    // The claimed level counts from 0 and bounds the pay. A claim of 2 allows the third row, so
    // damage of 50, 150 and 250 pays 1, 2 and 3, as each level takes 100. A claim of 0 pays the
    // first row's 1 even for 250.
    const struct {
        double damage;
        int claimedLevel;
        int paid;
    } plays[] = {{50, 2, 1}, {150, 2, 2}, {250, 2, 3}, {250, 0, 1}};
    for (const auto& play : plays) {
        // A new day before each play, since four plays are more than one day's two tries.
        WallClock().Advance(TimeSpan::FromDays(1));
        const ResponsePlayRaidDto answer = Play(ann, play.damage, play.claimedLevel);
        ASSERT_EQ(answer.challengeRewards.size(), 1U) << play.damage;
        EXPECT_EQ(answer.challengeRewards.front().currencyValue, play.paid) << play.damage;
    }
}

/// A slice of the ranking holds the places from its start to its stop, both included.
TEST_F(BackendGuildRaidsTest, ASliceOfTheRankingHoldsItsFirstAndLastPlace) {
    ASSERT_TRUE(Play(ann, 300).IsSuccess());
    ASSERT_TRUE(Play(bob, 800).IsSuccess());
    // With Bob at place 0 and Ann at place 1, equal start and stop give one row. The slice from 2
    // to 5 lies past the end and must come back as a present but empty list, not as a refusal.
    const struct {
        int start;
        int stop;
        std::vector<int> members;
    } slices[] = {{0, 0, {bob.characterId}},
                  {1, 1, {ann.characterId}},
                  {0, 1, {bob.characterId, ann.characterId}},
                  {2, 5, {}}};
    for (const auto& slice : slices) {
        const std::optional<std::vector<GuildRaidRankingUnitDto>> rows =
            Await(RaidOf(ann).GetGuildRaidRanking(guildId, slice.start, slice.stop, 0, {}));
        ASSERT_TRUE(rows);
        std::vector<int> members;
        for (const GuildRaidRankingUnitDto& row : *rows) {
            members.push_back(row.characterId);
        }
        EXPECT_EQ(members, slice.members) << slice.start << " to " << slice.stop;
    }
}

}  // namespace
}  // namespace ember::backend
