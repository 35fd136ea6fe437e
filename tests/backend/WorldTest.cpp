/*
 * Checks the population of generated characters that shares the backend's database and stage board
 * with signed-up players: how a seed draws it, how it grows with the clock and how it ranks.
 * Fixture tests look at it in two ways, through a player's ranking requests and directly through
 * Operate, which hands a lambda the database and the current time. A board read brings the world
 * up to date first, while a direct query shows the rows as they stand, so which one a test uses
 * matters. The growth tests at the end need no backend and work on the curve alone.
 */
#include "backend/common/Rankings.h"
#include "backend/routes/Guilds.h"
#include "backend/routes/ShockTroops.h"
#include "backend/world/World.h"
#include "backend/world/WorldSaves.h"
#include "engine/base/Clock.h"
#include "engine/platform/Http.h"
#include "sdk/cloud/ranking/RankingRequests.h"
#include "tests/support/BackendTest.h"
#include "tests/support/TemporaryFolder.h"

namespace ember::backend {
namespace {

using namespace vantel;

// Six pages of PAGE, so the boards read from positions 0, 50 and 150 all lie well inside the
// world.
constexpr int WORLD_SIZE = 300;
constexpr int PAGE = 50;

/// What tells one generated character from another.
struct Drawn {
    std::string name;
    int serverId = 0;
    double pace = 0;

    // Compares member by member, with pace as an exact double: the same seed has to give the same
    // draws, also after they have been stored and read back.
    bool operator==(const Drawn&) const = default;
};

// Sorted by character, so two worlds can be compared position by position. The join drops a
// character without a nickname, which would show as a world smaller than WORLD_SIZE.
std::vector<Drawn> WorldOf(LocalBackend& backend) {
    std::vector<Drawn> world;
    backend.Operate([&](Context& context) {
        for (const Row& row : context.db.Rows("SELECT name, server, pace FROM world_characters "
                                              "JOIN nicknames USING (character) ORDER BY character")) {
            world.push_back({row.Text("name"), row.Int("server"), row.Real("pace")});
        }
    });
    return world;
}

/// The world's guilds' and troops' experience and the raid scores of their members, one line each.
std::vector<std::string> CountsOf(Context& context) {
    // Each query builds its text under the alias "line", so three different tables end in one flat
    // list. Guild 7 with 1200 experience gives "guild 7 1200". The fixed order of each query lets
    // two calls be compared with a plain ==.
    std::vector<std::string> counts;
    const auto add = [&](const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            counts.push_back(row.Text("line"));
        }
    };
    add(context.db.Rows(
        "SELECT 'guild ' || id || ' ' || exp AS line FROM guilds WHERE is_world = 1 ORDER BY id"));
    add(context.db.Rows(
        "SELECT 'troop ' || id || ' ' || exp AS line FROM shock_troops WHERE is_world = 1 ORDER BY id"));
    add(
        context.db.Rows("SELECT character || ' ' || guild || ' ' || score AS line FROM guild_raid_scores "
                        "ORDER BY character"));
    return counts;
}

/// The last generated member of a guild and of a troop sent away, as their masters send one away, so that the
/// next growth must count that guild and troop again.
void SendAwayMembers(Context& context) {
    // Read before the delete, because the leave row written afterwards still needs the guild that
    // the member belonged to.
    const Row guildMember = context.db.One(
        "SELECT character, guild FROM guild_members JOIN world_characters USING (character) "
        "ORDER BY character DESC");
    context.db.Run("DELETE FROM guild_members WHERE character = ?", {guildMember.Int("character")});
    // REPLACE lets a row already held under the same key give way instead of failing the
    // statement, as this helper runs several times on one world.
    context.db.Run("REPLACE INTO guild_leaves (character, left, guild) VALUES (?, ?, ?)",
                   {guildMember.Int("character"), context.now, guildMember.Int("guild")});
    const Row troopMember = context.db.One(
        "SELECT character, troop FROM shock_troop_members JOIN world_characters USING (character) "
        "ORDER BY character DESC");
    context.db.Run("DELETE FROM shock_troop_members WHERE character = ?", {troopMember.Int("character")});
    context.db.Run("REPLACE INTO shock_troop_departures (character, left_at, troop) VALUES (?, ?, ?)",
                   {troopMember.Int("character"), context.now, troopMember.Int("troop")});
}

// Gives each test a backend with a generated world of WORLD_SIZE and one player, ann, who is
// signed up before the test body begins.
class WorldTest : public BackendTest {
protected:
    WorldTest() : BackendTest(WORLD_SIZE) {}

    /// A player restored to a stage among the world's best, as its save then shows it.
    void ReachStage(const TestPlayer& player, int stage) {
        RestoreStage(player, stage);
        ClaimStage(player, stage);
    }

    // Positions count from 0 and the end is inclusive: start 0 asks for 0 to 49 and start 50 for
    // 50 to 99, so neighbouring pages neither overlap nor leave a gap.
    std::vector<RankData> StageBoard(const TestPlayer& viewer, int start) {
        return Await(
            CloudOf(viewer).Of<RankingRequests>().GetRanking("Stage", 1, start, start + PAGE - 1, {}));
    }

    /// From 1, as the game shows it.
    int PlaceOf(const TestPlayer& player) {
        // One more than the position in StageBoard: the row at position 0 has place 1.
        return Await(CloudOf(player).Of<RankingRequests>().GetMyRanking("Stage", 1, {}));
    }

    /// The best generated character's stage, as the board shows it.
    int64_t TopStage() { return StageBoard(ann, 0).at(0).stage; }

    // Initialised after the base class has its backend running, which makes her the first account;
    // a test below relies on her ids being 1.
    const TestPlayer ann = SignUp("ann");
};

TEST_F(WorldTest, TheSameSeedMakesTheSameWorldAndARestartKeepsIt) {
    const std::vector<Drawn> world = WorldOf(*backend);
    // Stops here on a wrong size, since two empty worlds would also be equal and the comparisons
    // below would prove nothing.
    ASSERT_EQ(world.size(), WORLD_SIZE);

    const TemporaryFolder otherFolder;
    // Has a folder of its own, so the seed and the size are all that the two worlds have in
    // common.
    LocalBackend other({.dataFolder = otherFolder.Path(), .seed = RANDOM_SEED, .worldSize = WORLD_SIZE});
    EXPECT_EQ(WorldOf(other), world);

    const TemporaryFolder thirdFolder;
    // One step of the seed has to change the draw; without this check a world that ignored its
    // seed would pass.
    LocalBackend third({.dataFolder = thirdFolder.Path(), .seed = RANDOM_SEED + 1, .worldSize = WORLD_SIZE});
    EXPECT_NE(WorldOf(third), world);

    RestartBoth();
    EXPECT_EQ(WorldOf(*backend), world);

    // Sets drop duplicates, so their sizes count distinct values: as many names as characters
    // means that no name occurs twice.
    std::set<int> servers;
    std::set<std::string> names;
    for (const Drawn& character : world) {
        servers.insert(character.serverId);
        names.insert(character.name);
        // size() counts bytes, so a name with letters of several bytes reaches the limit of 12
        // sooner.
        EXPECT_LE(character.name.size(), 12u) << character.name;
    }
    EXPECT_EQ(servers.size(), World::SERVER_COUNT);
    EXPECT_EQ(names.size(), world.size());

    // The players count from 1 all the same, and keep the names that they are given.
    EXPECT_EQ(ann.accountId, 1);
    EXPECT_EQ(ann.characterId, 1);
    EXPECT_EQ(StageBoard(ann, 0).size(), PAGE);
}

TEST_F(WorldTest, GeneratedCharactersGrowWhileThePlayerIsAway) {
    const int64_t before = TopStage();
    // With the best generated character at stage 400, ann stands at 401 and leads the board.
    ReachStage(ann, static_cast<int>(before) + 1);
    EXPECT_EQ(PlaceOf(ann), 1);

    // Less than a login lasts unused, so the player's own calls still pass.
    WallClock().Advance(TimeSpan::FromDays(20));
    // Growth alone is not enough here: in the example above the best must reach 402 or more, past
    // ann's stage, or she would keep her place.
    EXPECT_GT(TopStage(), before + 1);
    EXPECT_GT(PlaceOf(ann), 1);

    // Within a few minutes nothing moves, and the clock never takes a stage away.
    const std::vector<RankData> board = StageBoard(ann, 0);
    WallClock().Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(StageBoard(ann, 0).at(0).stage, board.at(0).stage);
}

TEST(WorldStartTest, TheWorldGrowsAtTheStartBeforeAnyCall) {
    // Locals are destroyed in reverse order, so the clock and the folder outlive the backend that
    // uses them.
    VirtualClock clock;
    const TemporaryFolder folder;
    const BackendOptions options{.dataFolder = folder.Path(), .seed = 1, .worldSize = WORLD_SIZE};
    const auto topStage = [](LocalBackend& backend) {
        int64_t top = 0;
        backend.Operate([&](Context& context) {
            top = context.db.One("SELECT max(stage) AS top FROM world_characters").Int64("top");
        });
        return top;
    };
    // The temporary backend is gone at the end of this statement, before the clock moves, so the
    // folder is free for the second one.
    const int64_t before = topStage(*std::make_unique<LocalBackend>(options));

    clock.Advance(TimeSpan::FromDays(20));
    LocalBackend backend(options);
    const DateTime startedAt = Clock::UtcNow();
    // Sets the look a minute apart from the start. A growth made by the look would store a time
    // one minute after startedAt and fail the comparison below.
    clock.Advance(TimeSpan::FromMinutes(1));

    // A direct look never grows the world itself: the start has grown it, to the start's own time.
    EXPECT_GT(topStage(backend), before);
    backend.Operate([&](Context& context) {
        EXPECT_EQ(context.db.One("SELECT grown FROM world").Time("grown"), startedAt);
    });
}

TEST_F(WorldTest, ABoardReadJustAfterTheStartsFirstAnswerShowsTheWholeGrowth) {
    WallClock().Advance(TimeSpan::FromDays(20));
    // Together with the time taken after the first answer, this brackets the moment of the start,
    // which the test cannot read directly.
    const DateTime restarted = Clock::UtcNow();
    RestartBoth();

    // The configuration needs no database and is answered whatever the growth holds; the board waits for it.
    EXPECT_EQ(Await(Http::Send({.url = backend->ConfigUrl()})).status, 200);
    const DateTime answered = Clock::UtcNow();
    const int64_t shown = TopStage();
    backend->Operate([&](Context& context) {
        // Had the board answered in the middle of the growth, the rows written after it would lift
        // this maximum above the stage shown.
        EXPECT_EQ(shown, context.db.One("SELECT max(stage) AS top FROM world_characters").Int64("top"));
        // To the start's own time, not the board's.
        const DateTime grown = context.db.One("SELECT grown FROM world").Time("grown");
        EXPECT_GE(grown, restarted);
        EXPECT_LE(grown, answered);
    });
}

TEST_F(WorldTest, EachGrowthBringsEveryCharacterToItsPlansStageAlsoInAnOlderWorld) {
    // An older world has no times of the next moves, so all of its characters are due at once.
    backend->Operate([](Context& context) { context.db.Run("UPDATE world_characters SET moves = 0"); });
    // The spans add up: the checks fall 10 minutes, 20 minutes, 80 minutes, then about 1 day and
    // 31 days after the beginning. The first pass meets the cleared times; the later ones depend
    // on the times that the pass before them wrote.
    for (const TimeSpan away : {TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(10), TimeSpan::FromHours(1),
                                TimeSpan::FromDays(1), TimeSpan::FromDays(30)}) {
        WallClock().Advance(away);
        backend->Operate([&](Context& context) {
            // Called in the same Operate as the checks, so the growth and the expected stages use
            // the same context.now.
            World::Grow(context);
            const std::vector<Row> rows = context.db.Rows(
                "SELECT character, born, pace, stage, power, moves, score FROM world_characters "
                "JOIN scores USING (character) WHERE board = ?",
                {Rankings::STAGE_BOARD});
            // A failed ASSERT leaves the lambda, not the test, so the loop still goes on to the
            // next span.
            ASSERT_EQ(rows.size(), WORLD_SIZE);
            for (const Row& row : rows) {
                // Rebuilt from the stored birth and pace, so the expected stage does not depend on
                // how many growths came before.
                const GrowthPlan plan{.born = row.Time("born"), .pace = row.Real("pace")};
                const int characterId = row.Int("character");
                const int stage = Growth::StageAt(plan, context.now);
                ASSERT_EQ(row.Int("stage"), stage) << characterId << " after " << away.TotalMinutes();
                EXPECT_EQ(row.Real("score"), stage) << characterId;
                EXPECT_EQ(row.Real("power"), WorldSaves::PowerCurve(context, characterId)(stage))
                    << characterId;
                // The stored time has to belong to the new stage: one that is too late would keep
                // the character out of a growth in which it is due.
                EXPECT_EQ(row.Time("moves"), Growth::NextMoveAt(plan, stage)) << characterId;
            }
        });
    }
}

TEST_F(WorldTest, AGrowthCountsOnlyWhatMovedYetLeavesWhatAFullCountWould) {
    for (const TimeSpan away : {TimeSpan::FromMinutes(10), TimeSpan::FromHours(1), TimeSpan::FromDays(3)}) {
        WallClock().Advance(away);
        backend->Operate([&](Context& context) {
            // Comes before the growth, because a changed membership is one of the things that the
            // partial count has to notice besides characters that moved.
            SendAwayMembers(context);
            World::Grow(context);
            const std::vector<std::string> grown = CountsOf(context);
            // Counts everything again at the same context.now, so a difference can come from a
            // guild or troop that the growth left out, not from passing time.
            Guilds::GrowWorld(context, {.isWhole = true});
            ShockTroops::GrowWorld(context, {.isWhole = true});
            EXPECT_EQ(grown, CountsOf(context)) << away.TotalMinutes();
        });
    }
}

TEST_F(WorldTest, PlayersAndGeneratedCharactersShareOneOrderedBoard) {
    const TestPlayer bob = SignUp("bob");
    const int64_t top = TopStage();
    // With the best at 400, ann gets 402 and bob 401, so the first three rows have no ties and
    // their order is certain.
    ReachStage(ann, static_cast<int>(top) + 2);
    ReachStage(bob, static_cast<int>(top) + 1);

    const std::vector<RankData> first = StageBoard(bob, 0);
    ASSERT_EQ(first.size(), PAGE);
    EXPECT_EQ(first.at(0).characterId, ann.characterId);
    EXPECT_EQ(first.at(1).characterId, bob.characterId);
    EXPECT_EQ(PlaceOf(bob), 2);
    // Starts at 1 because each row is compared with the one before it; equal stages are allowed.
    for (size_t index = 1; index < first.size(); ++index) {
        EXPECT_GE(first[index - 1].stage, first[index].stage);
    }
    // Skips ann and bob, whose rows lead the board, to look at generated characters.
    for (const RankData& row : first | std::views::drop(2)) {
        EXPECT_GE(row.serverId, 1);
        EXPECT_LE(row.serverId, World::SERVER_COUNT);
        EXPECT_FALSE(row.nickname.empty());
    }
    // Checks the order across the page boundary as well, from position 49 to position 50.
    EXPECT_LE(StageBoard(bob, PAGE).at(0).stage, first.back().stage);
}

TEST_F(WorldTest, OpponentsNearAPowerAreTheNearestFirst) {
    // Taken from the middle of the board, where others stand both above and below, so the nearest
    // ten can come from either side.
    const int middleId = StageBoard(ann, WORLD_SIZE / 2).at(0).characterId;
    backend->Operate([&](Context& context) {
        const WorldCharacter middle = World::Find(context, middleId).value();
        const double power = middle.progress.power;
        const std::vector<int> near = World::OpponentsNear(context, power, 10);
        ASSERT_EQ(near.size(), 10u);

        // No distance is below 0, so the first opponent passes and each later one is measured
        // against its predecessor.
        double last = 0;
        for (const int characterId : near) {
            const double distance = std::abs(World::Find(context, characterId)->progress.power - power);
            EXPECT_GE(distance, last);
            last = distance;
        }
        EXPECT_EQ(World::OpponentsNear(context, power, 0).size(), 0u);
        // Find knows generated characters alone; a player's id gives an empty result rather than a
        // failure.
        EXPECT_FALSE(World::Find(context, ann.characterId));
    });
}

TEST(GrowthTest, TheCurveNeverGoesBackAndOpensEachRaidAtItsStage) {
    // Far enough from the smallest date that a time one day before the birth can still be
    // expressed.
    const DateTime born = DateTime::MinValue() + TimeSpan::FromDays(1000);
    const GrowthPlan steady{.born = born};
    EXPECT_EQ(Growth::At(steady, born - TimeSpan::FromDays(1)).stage, 1);

    GrowthProgress last = Growth::At(steady, born);
    // Each point is compared with the one before it instead of with fixed values, so the curve may
    // be tuned as long as it does not fall.
    for (const double days : {0.1, 1.0, 7.0, 30.0, 90.0, 365.0, 3650.0}) {
        const GrowthProgress progress = Growth::At(steady, born + TimeSpan::FromDays(days));
        EXPECT_GE(progress.stage, last.stage) << days;
        EXPECT_GE(progress.level, last.level) << days;
        EXPECT_GE(progress.power, last.power) << days;
        for (size_t board = 0; board < std::size(progress.bossRaidScores); ++board) {
            const bool open = progress.stage >= Growth::RaidOpeningStage(static_cast<int>(board));
            // Compares two truths, so it fails both for a raid that scores too early and for an
            // open one without a score.
            EXPECT_EQ(progress.bossRaidScores[board] > 0, open) << days << " " << board;
            EXPECT_GE(progress.bossRaidScores[board], last.bossRaidScores[board]);
        }
        last = progress;
    }

    const DateTime month = born + TimeSpan::FromDays(30);
    EXPECT_GT(Growth::At({.born = born, .pace = 2}, month).stage, Growth::At(steady, month).stage);
}

TEST(GrowthTest, TheNextMoveIsNeverLateAndAtMostAMinuteEarly) {
    // The allowed minute and one second more: 61 seconds after the announced move the stage must
    // have been passed.
    constexpr TimeSpan MARGIN = TimeSpan::FromMinutes(1) + TimeSpan::FromSeconds(1);
    const DateTime born = DateTime::MinValue() + TimeSpan::FromDays(1000);
    for (const double pace : {0.5, 1.0, 2.0}) {
        const GrowthPlan plan{.born = born, .pace = pace};
        // LATE_STAGE - 2 is the last stage held to this margin; the step from LATE_STAGE - 1 has
        // its own checks below.
        for (const int stage : {1, 2, 43, 500, 1500, 2500, Growth::LATE_STAGE - 2}) {
            const DateTime moves = Growth::NextMoveAt(plan, stage);
            EXPECT_LE(Growth::StageAt(plan, moves), stage) << pace << " " << stage;
            EXPECT_GT(Growth::StageAt(plan, moves + MARGIN), stage) << pace << " " << stage;
        }
        // The late stage comes only when the curve rounds up to it, and nothing comes after.
        const DateTime last = Growth::NextMoveAt(plan, Growth::LATE_STAGE - 1);
        EXPECT_EQ(Growth::StageAt(plan, last), Growth::LATE_STAGE - 1) << pace;
        EXPECT_EQ(Growth::StageAt(plan, last + TimeSpan::FromDays(200)), Growth::LATE_STAGE) << pace;
        // The largest date stands for "no further move", so a character at the late stage does not
        // fall due again.
        EXPECT_EQ(Growth::NextMoveAt(plan, Growth::LATE_STAGE), DateTime::MaxValue());
    }
}

TEST(GrowthTest, EachRaidScoresFromTheVeryStageThatOpensIt) {
    const GrowthPlan steady{.born = DateTime::MinValue() + TimeSpan::FromDays(1000)};
    // Holds the progress of the minute before and decides when the loop ends, so the loop passes
    // the whole opening stage of board 5 before it stops.
    GrowthProgress last = Growth::At(steady, steady.born);
    // A stage takes many minutes early on, so a minute's steps meet every stage.
    for (DateTime now = steady.born; last.stage <= Growth::RaidOpeningStage(5);
         now += TimeSpan::FromMinutes(1)) {
        const GrowthProgress progress = Growth::At(steady, now);
        for (int board = 0; board < static_cast<int>(std::size(progress.bossRaidScores)); ++board) {
            if (progress.stage == Growth::RaidOpeningStage(board)) {
                EXPECT_GT(progress.bossRaidScores[board], 0) << "raid " << board + 1;
            }
            // The stage just below the opening must still score 0, which together with the check
            // above fixes the threshold from both sides.
            if (progress.stage == Growth::RaidOpeningStage(board) - 1) {
                EXPECT_EQ(progress.bossRaidScores[board], 0) << "raid " << board + 1;
            }
        }
        last = progress;
    }
}

}  // namespace
}  // namespace ember::backend
