/*
 * Serves the pages of the two rankings and of the dungeon, and pays out the runs that are over.
 * The route handlers find the caller's run through `StartedRun`, which first brings the world's
 * scores up to the clock, and then read or write the board named after the run's id. A dungeon
 * clear counts a try, keeps the better score and enters the character in the run. `SettleEnded`
 * later finds that entry, mails the rewards of both boards and marks the entry settled, so the
 * scores have to be final before the mailing and the mark comes after it.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "backend/common/Contenders.h"
#include "backend/common/Nicknames.h"
#include "backend/common/PlaceRewards.h"
#include "backend/common/Rankings.h"
#include "backend/common/Rewards.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/SummonEvents.h"
#include "backend/world/World.h"
#include "engine/base/Random.h"
#include "sdk/cloud/summon_events/SummonEventRecords.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SummonEventRows.h"

// The summon events' two rankings, by draws and by the dungeon's best score, and the dungeon's runs. Some of
// the world's characters take part in each run, scoring by the clock with a random source of the run's own,
// so that no other feature's draws move. When a run's pages end, each player who took part is mailed the
// reward of its places, once, at its next call.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr const char* RANKING_TAG = "summon event ranking";
constexpr const char* DUNGEON_RANKING_TAG = "summon event dungeon ranking";
/// The longest page that the ranking pages ask for.
constexpr int MAX_PAGE_ROWS = 1000;
/// How many of the world's characters take part in a run.
constexpr int WORLD_ENTRANTS = 60;
/// A generated entrant draws this many times an hour, at most and at least.
constexpr double FEWEST_DRAWS_AN_HOUR = 0.2;
// With the two bounds an entrant's total after 100 hours lies between 20 and 300 draws, depending
// on the pace that its random source gives it.
constexpr double MOST_DRAWS_AN_HOUR = 3.0;
/// A generated entrant reaches its best dungeon score over the run's first days.
constexpr double DAYS_TO_BEST_DUNGEON_SCORE = 3;
/// How far the clock moves before the entrants score again.
constexpr TimeSpan SCORING_STEP = TimeSpan::FromMinutes(10);
/// No wave of the dungeon falls faster, so a run of its time limit clears no more waves than this allows.
constexpr double SHORTEST_WAVE_SECONDS = 1;

// The tries keep one row for a character and run, and `day` says which Korean day the two counts
// belong to, so a row of an earlier day counts as no tries. The second table remembers when a
// run's world entrants last scored, which is what `ScoreWorld` measures its step from.
const Schema SCHEMA{"summon_event_rankings", {R"(
    CREATE TABLE summon_event_dungeon_tries (
        character INTEGER NOT NULL REFERENCES characters,
        run INTEGER NOT NULL,
        day INTEGER NOT NULL,
        free INTEGER NOT NULL,
        ad INTEGER NOT NULL,
        PRIMARY KEY (character, run)
    ) STRICT;
    CREATE TABLE summon_event_world_scored (
        run INTEGER PRIMARY KEY,
        scored INTEGER NOT NULL
    ) STRICT
)"}};

// The score comes as text and is parsed strictly by `ScoreOf`. The type is a plain integer that
// `ClearDungeon` compares with the values of `SummonEventDungeonTryType` before using it.
struct ClearBody {
    int eventId = 0;
    std::string score;
    int type = 0;

    void Describe(Fields& f) {
        f.Required("eventId", eventId);
        f.Required("score", score);
        f.Required("type", type);
    }
};

// Gives null for an event without a dungeon row, so callers test the result before they read
// limits from it.
const SummonEventDungeonData* DungeonOf(Context& context, int eventId) {
    return context.Shared().summonEventDungeonData.Find(&SummonEventDungeonData::eventId, eventId);
}

/// The best score that a run of the dungeon can reach in its time.
double MostScore(const SummonEventDungeonData& dungeon) {
    // A time limit of 60 seconds at 1 second a wave allows 60 waves, which at 50 points a wave
    // makes 3000. A negative limit counts as 0 and gives a maximum of 0, while a wave is worth at
    // least 1 point.
    const double waves = std::ceil(std::max<double>(dungeon.timeLimitSeconds, 0) / SHORTEST_WAVE_SECONDS);
    return waves * std::max(dungeon.scorePerWave, 1);
}

// The world's entrants.

std::vector<int> WorldEntrants(Context& context, int runId) {
    // The multiplier comes from the run's id, so the same run picks the same entrants at every
    // scoring as long as the world's characters stay the same. Run 1220000 gives 0 + 7 = 7: adding
    // 7 keeps the multiplier from being 0, which would give every character the same sort key.
    std::vector<int> entrants;
    // Each run takes its own share of the world, in an order that the run's id scrambles.
    for (const Row& row :
         context.db.Rows("SELECT character FROM world_characters ORDER BY (character * ?) % 1000003 "
                         "LIMIT ?",
                         {runId % 1000 + 7, WORLD_ENTRANTS})) {
        entrants.push_back(row.Int("character"));
    }
    return entrants;
}

// Scores are computed afresh from the time elapsed rather than added to, so a skipped or repeated
// scoring loses and doubles nothing. The work happens on demand, when a player's call needs the
// boards.
void ScoreWorld(Context& context, const SummonEvents::Run& run) {
    const std::optional<Row> scored =
        context.db.First("SELECT scored FROM summon_event_world_scored WHERE run = ?", {run.runId});
    // Within ten minutes of the last scoring the boards stay as they are, which spares the ranking
    // pages a rewrite of up to 60 entrants on each call.
    if (scored && context.now - scored->Time("scored") < SCORING_STEP) {
        return;
    }
    // The clock stops at the content's end, so a scoring that happens days later still gives the
    // scores of that moment.
    const DateTime until = std::min(context.now, run.contentEnd);
    const double hours = std::max((until - run.start).TotalHours(), 0.0);
    // The share of the best dungeon score reached so far: 1.5 days into the run it is 0.5, and
    // from the third day on it stays at 1.
    const double grown = std::min((until - run.start).TotalDays() / DAYS_TO_BEST_DUNGEON_SCORE, 1.0);
    const SummonEventDungeonData* dungeon = DungeonOf(context, run.event->id);
    for (const int character : WorldEntrants(context, run.runId)) {
        // The seed depends on the run and the character alone, so an entrant gets the same numbers
        // at each scoring and its scores only grow with time. The pace is drawn first and the
        // dungeon's share second; swapping them or drawing in between would change the scores of
        // runs under way. The casts widen the run's id before the product, which does not fit 32
        // bits.
        SeededRandom random(static_cast<uint64_t>(run.runId) * 1'000'003 + static_cast<uint64_t>(character));
        const double pace =
            FEWEST_DRAWS_AN_HOUR + random.NextDouble() * (MOST_DRAWS_AN_HOUR - FEWEST_DRAWS_AN_HOUR);
        // A pace of 1.5 draws an hour gives 15 after 10 hours and still 15 half an hour later,
        // since only whole draws count.
        Rankings::SetScore(context, SummonEvents::DrawBoard(run.runId), character, std::floor(pace * hours));
        if (dungeon) {
            // With a maximum of 3000, a drawn share of 0.8 and half of the growth time gone, the
            // entrant stands at 1200.
            const double best = MostScore(*dungeon) * random.NextDouble() * grown;
            Rankings::SetScore(context, SummonEvents::DungeonBoard(run.runId), character, std::floor(best));
        }
    }
    // Written after the entrants' scores and replacing the run's earlier row, this starts the next
    // ten-minute step.
    context.db.Run("REPLACE INTO summon_event_world_scored VALUES (?, ?)", {run.runId, context.now});
}

// The rankings.

MissionRankingDto EntryOf(Context& context, int characterId, int place, double score) {
    // The name and server are looked up for each entry, for players and world characters alike.
    // The fraction of a score is cut off.
    return {.characterId = characterId,
            .rank = place,
            .languageDivisionServerId = World::ServerOf(context, characterId),
            .nickname = Nicknames::Of(context, characterId).name,
            .score = static_cast<int64_t>(score)};
}

// The range of places that a call asks for, as checked by `PageOf`.
struct Page {
    int start = 0;
    int stop = 0;
};

// The start is checked before the difference is taken, so the subtraction cannot overflow. From
// start 0 a stop of 999 passes and a stop of 1000 is refused.
Page PageOf(const Call& call) {
    const Page page{.start = call.QueryInt("start"), .stop = call.QueryInt("stop")};
    Require(page.start >= 0 && page.stop >= page.start && page.stop - page.start < MAX_PAGE_ROWS,
            "The page is out of range");
    return page;
}

// Builds the page's entries, the caller's own entry and the list of servers in one pass over the
// board. It reads the board as it stands, so whoever needs current world scores has to call
// `ScoreWorld` before.
ResponseGetSummonEventRank RankingOf(Call& call, const std::string& board, Page page) {
    ResponseGetSummonEventRank answer;
    // The caller's own server is always listed, even if nobody from it is on the page. The set
    // drops duplicates and sorts the servers for the answer.
    std::set<int> servers{World::ServerOf(call, call.characterId)};
    // Ranks count on from the page's start, so the first row of a page that starts at 50 has rank
    // 50, and the top row of the board has rank 0.
    int place = page.start;
    for (const Row& row : Rankings::Page(call, board, page.start, page.stop)) {
        answer.rankList.push_back(EntryOf(call, row.Int("character"), place++, row.Real("score")));
        servers.insert(answer.rankList.back().languageDivisionServerId);
    }
    const int own = Rankings::PlaceOf(call, board, call.characterId);
    // A negative place means that the caller is not on the board. Its entry then shows rank 0 with
    // score 0, and the board is not asked for a score.
    answer.myRank = EntryOf(call, call.characterId, std::max(own, 0),
                            own < 0 ? 0 : Rankings::ScoreOf(call, board, call.characterId));
    answer.serverList = std::vector<int>(servers.begin(), servers.end());
    return answer;
}

// The common entry of the handlers here. It returns a run that has begun but may be over already,
// so a handler that changes something has to test `IsPlayable` itself.
SummonEvents::Run StartedRun(Call& call, int eventId) {
    std::optional<SummonEvents::Run> run = SummonEvents::LatestRun(call, call.characterId, eventId);
    if (!run) {
        throw Refusal::ByRule("The summon event has not begun");
    }
    // Scoring comes before the return, so that the handlers read boards that are at most one
    // scoring step old.
    ScoreWorld(call, *run);
    return *run;
}

// The page is checked before the run is looked up, so a bad range is refused without scoring the
// world.
ResponseGetSummonEventRank GetRanking(Call& call) {
    const Page page = PageOf(call);
    const SummonEvents::Run run = StartedRun(call, call.QueryInt("eventId"));
    return RankingOf(call, SummonEvents::DrawBoard(run.runId), page);
}

ResponseGetSummonEventRank GetDungeonRanking(Call& call) {
    const Page page = PageOf(call);
    const SummonEvents::Run run = StartedRun(call, call.QueryInt("eventId"));
    return RankingOf(call, SummonEvents::DungeonBoard(run.runId), page);
}

// The dungeon's tries, counted for the Korean day.

struct Tries {
    // The tries used up today by kind, not the ones left.
    int free = 0;
    int ad = 0;
};

// Nothing resets the counts at midnight: two free tries of yesterday simply read as none today,
// and the next clear overwrites the old row.
Tries TriesOf(Context& context, int characterId, int runId) {
    const std::optional<Row> row = context.db.First(
        "SELECT day, free, ad FROM summon_event_dungeon_tries WHERE character = ? AND run = ?",
        {characterId, runId});
    if (!row || row->Time("day") != Contenders::KoreanDayStart(context.now)) {
        return {};
    }
    return {.free = row->Int("free"), .ad = row->Int("ad")};
}

// Reports the used tries next to the row's limits and leaves the subtraction to the client. It
// answers after the content's end as well, since only a clear needs a playable run.
ResponseGetSummonEventDungeon GetDungeon(Call& call) {
    const SummonEvents::Run run = StartedRun(call, call.QueryInt("eventId"));
    const SummonEventDungeonData* dungeon = DungeonOf(call, run.event->id);
    if (!dungeon) {
        throw Refusal::ByRule("The summon event has no dungeon");
    }
    const Tries tries = TriesOf(call, call.characterId, run.runId);
    ResponseGetSummonEventDungeon answer;
    answer.freeTryCount = tries.free;
    answer.freeTryLimit = dungeon->freeTryCount;
    answer.adTryCount = tries.ad;
    answer.adTryLimit = dungeon->adTryCount;
    return answer;
}

// The whole text has to be one number: "12.5" passes, while "12x", " 12" and "+12" are refused.
// `from_chars` also accepts "inf" and "nan", which is why the result must be finite. A negative
// number passes here and is refused by the caller.
double ScoreOf(const std::string& text) {
    double score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    Require(error == std::errc{} && end == text.data() + text.size() && std::isfinite(score),
            "The score is no number");
    return score;
}

// Collects the rewards of every band that holds the score. Both bounds are inclusive and a maximum
// of 0 or less means no upper bound, so with the bands 0 to 100 and 100 upwards a score of 100
// earns both.
std::vector<MailBundleDto> ScoreRewards(Context& context, int eventId, double score) {
    std::vector<MailBundleDto> rewards;
    for (const SummonEventDungeonRewardByScoreData& band :
         context.Shared().summonEventDungeonRewardByScoreData) {
        if (band.eventId == eventId && score >= band.minScore &&
            (band.maxScore <= 0 || score <= band.maxScore)) {
            const std::vector<MailBundleDto> items = Contenders::BundleItems(context, band.mailBundleId);
            rewards.insert(rewards.end(), items.begin(), items.end());
        }
    }
    return rewards;
}

// All checks come before the first write, so a refused clear uses up no try and leaves the board
// alone.
RequestPostSummonEventDungeonClear ClearDungeon(Call& call, const ClearBody& body) {
    const double score = ScoreOf(body.score);
    Require(score >= 0, "A score is not negative");
    Require(body.type == static_cast<int>(SummonEventDungeonTryType::Free) ||
                body.type == static_cast<int>(SummonEventDungeonTryType::Ad),
            "A run is free or paid by an advertisement");
    const SummonEvents::Run run = StartedRun(call, body.eventId);
    const SummonEventDungeonData* dungeon = DungeonOf(call, body.eventId);
    if (!dungeon || !run.IsPlayable(call.now)) {
        throw Refusal::ByRule("The summon event's dungeon is not open");
    }
    Tries tries = TriesOf(call, call.characterId, run.runId);
    const bool free = body.type == static_cast<int>(SummonEventDungeonTryType::Free);
    // Advertisement tries open only once the free ones are used up. With 3 free and 2
    // advertisement tries, a clear of the second kind is refused after 2 free runs and allowed
    // after the third.
    if (free ? tries.free >= dungeon->freeTryCount
             : tries.free < dungeon->freeTryCount || tries.ad >= dungeon->adTryCount) {
        throw Refusal::ByRule("No try of that kind is left today");
    }
    // The limit comes from the dungeon's own row, so a change of its time limit or points per wave
    // moves it too.
    if (score > MostScore(*dungeon)) {
        throw Refusal::ByRule("The score is beyond what a run allows");
    }
    // The conditional names the counter itself, not a copy, so the increment lands in `tries` and
    // is saved by the next statement together with today's date.
    ++(free ? tries.free : tries.ad);
    call.db.Run("REPLACE INTO summon_event_dungeon_tries VALUES (?, ?, ?, ?, ?)",
                {call.characterId, run.runId, Contenders::KoreanDayStart(call.now), tries.free, tries.ad});
    const std::string board = SummonEvents::DungeonBoard(run.runId);
    // The board keeps the character's best run, so a lower score still costs a try and earns its
    // rewards but does not change the place.
    if (score > Rankings::ScoreOf(call, board, call.characterId)) {
        Rankings::SetScore(call, board, call.characterId, std::floor(score));
    }
    // Without this entry `SettleEnded` would not find the run, and the place on the board would
    // earn no mail.
    SummonEvents::Join(call, call.characterId, run);
    RequestPostSummonEventDungeonClear answer;
    // The rewards follow from this run's score, not from the best one on the board.
    answer.rewardBundles = ScoreRewards(call, body.eventId, score);
    AnnounceRewards(call, call.characterId, answer.rewardBundles);
    return answer;
}

// The rewards of ended runs.

/// The mails carry the event's name, so that the player knows which run paid them.
TextId EventNameOf(Context& context, int eventId) {
    // An event whose row is gone gives an empty text id, so its ended runs can still be paid out.
    const SummonEventData* event = context.Shared().summonEventData.Find(&SummonEventData::id, eventId);
    return event ? event->eventNameLmk : TextId{};
}

// Both reward tables have the same row type, so one function serves the draw and the dungeon
// ranking. The tables hold the bands of all events, and the filter leaves those of the ended one.
void MailPlaceRewards(Context& context, int characterId, const Table<SummonEventRankingRewardData>& rewards,
                      int eventId, const std::string& board, const char* tag) {
    PlaceRewards::Mail(
        context, characterId, rewards,
        [&](const SummonEventRankingRewardData& band) { return band.eventId == eventId; }, board, tag,
        EventNameOf(context, eventId));
}

}  // namespace

// Pages a board that the caller names, by the `start` and `stop` of the call. Unlike the handlers
// above it neither looks up a run nor scores the world.
ResponseGetSummonEventRank SummonEvents::RankingPage(Call& call, const std::string& board) {
    return RankingOf(call, board, PageOf(call));
}

// Pays out the caller's entries that are past their content's end and not settled yet. The end is
// the one saved when the character joined, so the query needs no event row.
void SummonEvents::SettleEnded(Call& call) {
    const std::vector<Row> ended = call.db.Rows(
        "SELECT run, event FROM summon_event_entries WHERE character = ? AND settled = 0 AND content_end < ?",
        {call.characterId, call.now});
    for (const Row& entry : ended) {
        const int runId = entry.Int("run");
        const int eventId = entry.Int("event");
        // Scoring needs the run's start and end, which are known only while it is still the
        // event's latest one. Once a newer run has begun, the ended one is paid by the scores its
        // board last got.
        if (const std::optional<SummonEvents::Run> run =
                SummonEvents::LatestRun(call, call.characterId, eventId);
            run && run->runId == runId) {
            ScoreWorld(call, *run);
        }
        // The mailing reads the places from the boards, so it has to follow the scoring above.
        MailPlaceRewards(call, call.characterId, call.Shared().summonEventRankingRewardData, eventId,
                         SummonEvents::DrawBoard(runId), RANKING_TAG);
        MailPlaceRewards(call, call.characterId, call.Shared().summonEventDungeonRewardByRankingData, eventId,
                         SummonEvents::DungeonBoard(runId), DUNGEON_RANKING_TAG);
        // The mark is what makes the payment happen once: a settled entry no longer matches the
        // query. It is set run by run, after both of the run's mailings.
        call.db.Run("UPDATE summon_event_entries SET settled = 1 WHERE character = ? AND run = ?",
                    {call.characterId, runId});
    }
}

namespace {

// Each of these four handlers goes through `StartedRun`, so even the reading routes may write
// world scores.
const Route ROUTES[] = {
    {GET, "/summon-event/{character}/rank", Access::OwnCharacter, GetRanking},
    {GET, "/summon-event/{character}/dungeon", Access::OwnCharacter, GetDungeon},
    {GET, "/summon-event/{character}/dungeon-rank", Access::OwnCharacter, GetDungeonRanking},
    {POST, "/summon-event/{character}/dungeon-clear", Access::OwnCharacter, ClearDungeon},
};

}  // namespace
}  // namespace ember::backend
