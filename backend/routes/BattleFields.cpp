/*
 * Plays each server's monster map and answers the calls on it. The map moves only when Advance is
 * called: it replays the steps missed since the last call, and in each one PlayMap settles the
 * monsters that left, fills the free places and lets generated characters fight. Players' fights
 * run through FieldRules from start to finish, and a score that counts goes into
 * battle_field_scores beside the generated ones. Boards, records, rewards and the offer of a
 * boss's flag are all read from that table. Handlers that show the standing map must advance it
 * before they read.
 */
#include "backend/routes/BattleFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/common/Contenders.h"
#include "backend/common/Integrated.h"
#include "backend/common/Nicknames.h"
#include "backend/common/PairedFights.h"
#include "backend/common/Progress.h"
#include "backend/common/ReportedActions.h"
#include "backend/common/Saves.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/FieldRules.h"
#include "backend/routes/FlagBattles.h"
#include "backend/routes/ShockTroops.h"
#include "backend/world/World.h"
#include "engine/base/Random.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::backend {
namespace {

using namespace vantel;
using namespace BattleFields;
using enum HttpMethod;

using Field = FieldRules::Field<"battle_field", "server">;

// The primary key of the scores is what RecordScore's upsert meets, so a character has one row for
// each monster. The board index has the order of the rankings, score falling and then character
// rising; code that counts places must break ties the same way.
const Schema SCHEMA{"battle_field", {FieldRules::TABLES<Field, "server INTEGER NOT NULL,", R"(
    CREATE INDEX battle_field_monsters_alive ON battle_field_monsters (server, settled, disappears);

    -- A character's best fight against a monster; a fight that scored no more than an attempt keeps none.
    CREATE TABLE battle_field_scores (
        monster INTEGER NOT NULL REFERENCES battle_field_monsters,
        character INTEGER NOT NULL,
        troop INTEGER NOT NULL,
        score INTEGER NOT NULL,
        created INTEGER NOT NULL,
        PRIMARY KEY (monster, character)
    ) STRICT;
    CREATE INDEX battle_field_scores_board ON battle_field_scores (monster, score DESC, character);
    CREATE INDEX battle_field_scores_character ON battle_field_scores (character, created);
)">}};

using FieldRules::REGION_COUNT;

/// Keeps the map's stream apart from the world's other streams of the same seed.
constexpr uint64_t MAP_SALT = 0x6261747466696c64;
/// Generated characters of the server who fight each monster in a step.
constexpr int WORLD_FIGHTERS_PER_STEP = 2;
/// No fighter fells waves more often than this, whatever the power.
constexpr double MIN_SECONDS_PER_BLOW = 0.5;
/// Each tenfold of power is worth at most this many waves.
constexpr double WAVES_PER_POWER_DECADE = 10;
/// The most that a score can reach, by the score rule.
constexpr double MAX_SCORE = 9e18;
/// Rows of a monster's ranking; the map and the HUD show a few.
constexpr int RANKING_ROWS = 100;
// The most monsters one rank call may ask for. With 100 rows to a board, a call builds at most
// 5000 entries, and each entry of a character costs its own lookups of name and appearance.
constexpr int RANKING_IDS = 50;

int NowServer(Context& context, int characterId) {
    return World::ServerOf(context, characterId);
}

// Both the reset time sent to the client and the closing time in RequireOpenDay are counted from
// this value, so they move together.
DateTime NextReset(Context& context) {
    return Contenders::KoreanDayStart(context.now) + TimeSpan::FromDays(1);
}

// Converting a double beyond the range of int is undefined in C++, so the score is capped first:
// 3e9 becomes 2147483647. Scores above the cap therefore tie on a board, and the tie goes to the
// lower character id.
int BoardScore(double score) {
    return static_cast<int>(std::min(score, static_cast<double>(std::numeric_limits<int>::max())));
}

// `at` is the time of the step being played, which can lie well before the clock when a server was
// idle. Counting the stay from it lets a monster of a missed step leave on time, even within the
// same replay.
void Spawn(Context& context, int server, int region, bool boss, int position, DateTime at) {
    const SharedStaticDataWrapper& shared = context.Shared();
    const std::optional<FieldRules::SpawnDraw> drawn = FieldRules::DrawSpawn(
        context, shared.battleFieldMonsterData, shared.battleFieldMonsterDeleteTimeData, region, boss);
    // Without a draw the place stays empty, and FillRegion finds it free again at the next step.
    if (!drawn) {
        return;
    }
    context.db.Run(
        "INSERT INTO battle_field_monsters (server, kind, region, grade, level, position, style, "
        "reward_group, appeared, disappears) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {server, drawn->kind, region, drawn->grade, drawn->level, position, drawn->style, drawn->rewardGroup,
         at, at + drawn->stay});
}

/// Fills the region's free places: a monster on each of the map's slots, and a boss at the boss place while
/// the boss draws its chance.
void FillRegion(Context& context, int server, int region, DateTime at) {
    const BattleFieldConstData& rules = Rules(context);
    // A monster that leaves exactly at `at` no longer holds its place. PlayMap settles with the
    // opposite test, `disappears <= ?`, so each unsettled monster is either gone or standing in a
    // step, and its place can be filled in the step that settles it.
    const std::vector<Row> alive = context.db.Rows(
        "SELECT position, grade FROM battle_field_monsters WHERE server = ? AND region = ? AND NOT settled "
        "AND "
        "disappears > ?",
        {server, region, at});
    FieldRules::FillFreePlaces(
        rules, alive, [&](bool boss, int position) { Spawn(context, server, region, boss, position, at); });
}

/// Keeps the character's best against the monster.
void RecordScore(Context& context, int monster, int characterId, int score) {
    // On a second fight the score keeps the higher value, `created` moves to the new fight and the
    // troop stays that of the first. A character who scores 500 for troop 7 and later 300 for
    // troop 9 keeps 500 and troop 7, with the later time. GetRecord sorts and filters by that
    // time.
    context.db.Run(
        "INSERT INTO battle_field_scores (monster, character, troop, score, created) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (monster, character) DO UPDATE SET score = max(score, excluded.score), created = "
        "excluded.created",
        {monster, characterId, ShockTroops::TroopOf(context, characterId), score, context.now});
}

using FieldRules::Population;

/// A generated character of the server: the first at or after a drawn id, so that a draw reads the index
/// only.
int DrawFighter(Context& context, int server, const Population& population) {
    // Ids may have gaps, and a draw inside a gap goes to the next id. With the characters 10, 14
    // and 20, a draw of 11 gives 14 and a draw of 15 gives 20, so a character after a wide gap
    // fights more often.
    const int from = context.random.Range(population.low, population.high + 1);
    const std::optional<Row> row = context.db.First(
        "SELECT character FROM world_characters WHERE server = ? AND character >= ? ORDER BY character LIMIT "
        "1",
        {server, from});
    // Falls back to the highest id when the query finds no one at or after the draw.
    return row ? row->Int("character") : population.high;
}

/// Generated characters of the server fight the monsters that stand at the time, within what their power and
/// a day's seconds allow.
void WorldFights(Context& context, int server, const Population& population, DateTime at) {
    // An empty population has no id range to draw a fighter from.
    if (population.IsEmpty()) {
        return;
    }
    // `appeared <= ?` includes the monsters that FillRegion placed in this same step, since they
    // appear exactly at `at`.
    const std::vector<Row> standing = context.db.Rows(
        "SELECT id FROM battle_field_monsters WHERE server = ? AND NOT settled AND appeared <= ? AND "
        "disappears > ?",
        {server, at, at});
    // The scores land in the same table as those of players, so generated characters take places
    // on the boards and push players down.
    FieldRules::WorldFights(
        context, standing, WORLD_FIGHTERS_PER_STEP, [&] { return DrawFighter(context, server, population); },
        [&](const Row& monster, int characterId, double score) {
            RecordScore(context, monster.Int("id"), characterId, BoardScore(score));
        });
}

/// Mails each player among the monster's fighters the reward of its place.
void Settle(Context& context, const Row& monster) {
    const SharedStaticDataWrapper& shared = context.Shared();
    // Marked before the tables are tested, because PlayMap picks up every unsettled monster that
    // has left. If the early return came first, the monster would be picked again at each later
    // step.
    context.db.Run("UPDATE battle_field_monsters SET settled = 1 WHERE id = ?", {monster.Int("id")});
    if (shared.battleFieldRewardGroupData.empty() || shared.battleFieldRewardByRankData.empty()) {
        return;
    }
    const BattleFieldRewardGroupData& group =
        shared.battleFieldRewardGroupData.Clamped(monster.Int("reward_group"));
    // The event is judged by the context's clock, not by the time at which the monster left.
    const Table<BattleFieldRewardData>& rewards =
        FieldRules::IsEventOn(*shared.battleFieldEventData, context.now) ? shared.battleFieldEventRewardData
                                                                         : shared.battleFieldRewardData;
    // The board is read whole, with generated characters on it, because a row's index is its
    // place. A player behind two generated characters stands at index 2 and must be paid for that
    // place, though the two get no mail.
    const std::vector<Row> board = context.db.Rows(
        "SELECT character FROM battle_field_scores WHERE monster = ? ORDER BY score DESC, character",
        {monster.Int("id")});
    FieldRules::MailPlaces(context, board, shared.battleFieldRewardByRankData, group, rewards, "battleField");
}

/// A boss that leaves hands its region's flag, when nobody holds it, to the troop first on its board. The
/// world's troops stand in for the players who are not here, so a players' troop on the board comes first:
/// they win flags from players in fights.
void OfferFlag(Context& context, int server, const Row& monster) {
    if (monster.Int("grade") != BattleFieldMonsterDto::BOSS_GRADE) {
        return;
    }
    // `max(t.is_world)` sorts before the sum, so a players' troop with 100 points comes before a
    // world troop with 900. Equal sums go to the lower troop id. The join drops scores whose troop
    // has no row in shock_troops. `total` adds as floating point, so a large sum can't raise an
    // integer overflow in SQLite.
    const std::optional<Row> first = context.db.First(
        "SELECT s.troop FROM battle_field_scores s JOIN shock_troops t ON t.id = s.troop WHERE s.monster = ? "
        "GROUP BY s.troop ORDER BY max(t.is_world), total(s.score) DESC, s.troop LIMIT 1",
        {monster.Int("id")});
    // The offer carries the time at which the boss left, not that of the step that noticed it. A
    // boss with no troop on its board offers nothing.
    if (first) {
        FlagBattles::OfferFreeFlag(context, FlagBattles::BattleFieldOf(context, server),
                                   monster.Int("region"), first->Int("troop"), monster.Time("disappears"));
    }
}

/// The server's map as the character sees it now.
void AdvanceFor(Call& call) {
    Advance(call, NowServer(call, call.characterId));
}

// The server in the condition makes a monster of another server look unknown. Settled monsters and
// those that have left are still found, so a caller that wants only standing ones must test for
// that itself.
std::optional<Row> MonsterRowOf(Context& context, int server, int battlefieldId) {
    return context.db.First("SELECT * FROM battle_field_monsters WHERE id = ? AND server = ?",
                            {battlefieldId, server});
}

// The row must hold all the columns of the monster; callers select `*` or `m.*` for it.
BattleFieldMonsterDto MonsterOf(Context& context, const Row& row, int characterId) {
    BattleFieldMonsterDto monster;
    FieldRules::FillMonster<Field::SCORES, Field::FIGHTS>(context, row, characterId, monster);
    return monster;
}

std::vector<BattleFieldMonsterDto> RegionMonsters(Call& call, int region) {
    std::vector<BattleFieldMonsterDto> monsters;
    // The time test is needed even after the map has advanced: a monster that leaves between two
    // steps stays unsettled until the next step, and this is what hides it meanwhile.
    for (const Row& row : call.db.Rows("SELECT * FROM battle_field_monsters WHERE server = ? AND region = ? "
                                       "AND NOT settled AND disappears > ? "
                                       "ORDER BY position, id",
                                       {NowServer(call, call.characterId), region, call.now})) {
        monsters.push_back(MonsterOf(call, row, call.characterId));
    }
    return monsters;
}

using FieldRules::RegionOf;

// The status depends on the character's day and the clock, not on the monsters, so the map isn't
// advanced here.
ResponseGetBattleFieldStatus GetStatus(Call& call) {
    return StatusAnswer(call, call.characterId);
}

ResponseGetBattleFieldRegionDetail GetDetail(Call& call) {
    AdvanceFor(call);
    ResponseGetBattleFieldRegionDetail answer;
    answer.battlefields = RegionMonsters(call, RegionOf(call));
    return answer;
}

// Monsters that have left are answered too, as long as their row is on the caller's server.
ResponseGetBattleFieldMonsterDetail GetMonsterDetail(Call& call) {
    AdvanceFor(call);
    const std::optional<Row> row =
        MonsterRowOf(call, NowServer(call, call.characterId), call.QueryInt("battlefieldId"));
    if (!row) {
        throw Refusal::WithCode(NO_SUCH_MONSTER, "No such monster on the character's server");
    }
    ResponseGetBattleFieldMonsterDetail answer;
    answer.battlefield = MonsterOf(call, *row, call.characterId);
    return answer;
}

// The callback reads `entry.region`, so AllRegions has to set it before the call.
ResponseGetBattleFieldAllDetail GetAllDetail(Call& call) {
    AdvanceFor(call);
    return FieldRules::AllRegions<ResponseGetBattleFieldAllDetail>(
        [&](BattleFieldRegionDto& entry) { entry.battlefields = RegionMonsters(call, entry.region); });
}

// A string literal can't be a template argument for a pointer or reference, so the key needs a
// named array.
constexpr char BATTLEFIELD_KEY[] = "battlefieldId";
using MonsterBody = FieldRules::MonsterBody<BATTLEFIELD_KEY>;
using FinishBody = FieldRules::FinishBody<BATTLEFIELD_KEY>;

/// The monster that the character may enter now, or the refusal of the first test that fails.
Row EnterableMonster(Call& call, int battlefieldId) {
    const std::optional<Row> row = MonsterRowOf(call, NowServer(call, call.characterId), battlefieldId);
    if (!row) {
        throw Refusal::WithCode(NO_SUCH_MONSTER, "No such monster on the character's server");
    }
    // The existence test comes first because the remaining tests need both the row and the monster
    // as this character sees it.
    FieldRules::RequireEnterable(call, *row, MonsterOf(call, *row, call.characterId));
    return *row;
}

// Closes the last `calculateOffSet` seconds before the reset. With an offset of 600 and a reset at
// midnight, a start at 23:50:00 still passes and one just after it is refused. BattleFinish
// doesn't call this, so a fight begun before the closing time isn't refused here.
void RequireOpenDay(Call& call) {
    const DateTime settlement = NextReset(call) - TimeSpan::FromSeconds(Rules(call).calculateOffSet);
    if (call.now > settlement) {
        throw Refusal::WithCode(SETTLING, "The day is being settled");
    }
}

// Every test runs before StartFight writes, and the map is advanced before the monster is looked
// up, so the tests see its present state. The mission is announced only once the fight has
// started, and the status is built last so that it shows the day after the start.
ResponseGetBattleFieldStatus BattleStart(Call& call, const MonsterBody& body) {
    AdvanceFor(call);
    RequireOpenDay(call);
    const Row monster = EnterableMonster(call, body.monsterId);
    FieldRules::StartFight<Field::FIGHTS, Field::DAYS>(call, monster);
    Announce(call, ActionSeen{call.characterId, MissionPassMissionType::ChallengeBattlefield, 1});
    return StatusAnswer(call, call.characterId);
}

ResponseGetBattleFieldStatus BattleFinish(Call& call, const FinishBody& body) {
    // FinishFight works on the same two tables that StartFight was given, so the fight and the
    // day's counts stay paired. The map isn't advanced here.
    const FieldRules::FinishScore score = FieldRules::FinishFight<Field::FIGHTS, Field::DAYS>(
        call, body.monsterId, body.score, body.consumedSeconds);
    // A score that doesn't count leaves the table untouched, so the character gets no place and no
    // reward from it.
    if (score.Counts()) {
        RecordScore(call, body.monsterId, call.characterId, BoardScore(score.updated));
    }
    // Built after FinishFight so that the status includes what the finish changed in the day.
    return score.Into(StatusAnswer(call, call.characterId));
}

// Expects a JSON list such as `[12,15]`. An empty list gives an answer without boards, and an id
// named twice gets two boards, as nothing removes duplicates.
std::vector<int> IdsOf(Call& call) {
    std::vector<int> ids;
    try {
        ids = Json::Parse<std::vector<int>>(call.Query("battlefieldIds"));
    } catch (const ParseError&) {
        Require(false, "The monsters are no list of ids");
    }
    // 50 ids pass and 51 are refused, before any board is built.
    Require(ids.size() <= RANKING_IDS, "Too many monsters");
    return ids;
}

// `rank` counts from 0, as the loops over the boards pass it: the first place is 0.
BattleFieldRankingData EntryOf(Context& context, int characterId, int score, int rank) {
    BattleFieldRankingData entry(score, rank, characterId, Nicknames::Of(context, characterId).name);
    entry.appearanceType = Saves::AppearanceOf(context, characterId);
    entry.shockTroopId = ShockTroops::NONE;
    return entry;
}

// A troop that Find doesn't know keeps its id, score and rank but gets no name or marks.
// TroopBoard also comes here with NONE for a caller without a troop.
BattleFieldRankingData TroopEntryOf(Context& context, int troopId, int score, int rank) {
    BattleFieldRankingData entry;
    entry.score = score;
    entry.rank = rank;
    entry.shockTroopId = troopId;
    if (const std::optional<TroopCard> card = ShockTroops::Find(context, troopId)) {
        entry.shockTroopName = card->name;
        entry.shockTroopMarks = card->marks;
    }
    return entry;
}

/// The caller's score on a monster's list of one troop's members, as it fought for it, and its place there.
OwnPlace OwnPlaceAmongMembers(Call& call, int monster, int troop) {
    // Counts the members ahead of the caller with the tie rule of the board's ORDER BY, so the
    // result equals the caller's index in the full list. With 900 for character 4 and 700 for both
    // 5 and 9, character 9 has two ahead and gets place 2. A caller whose score was made for
    // another troop has no row here and gets the empty place.
    const std::optional<Row> own = call.db.First(
        "SELECT score, (SELECT count(*) FROM battle_field_scores o WHERE o.monster = s.monster AND o.troop = "
        "s.troop AND (o.score > s.score OR (o.score = s.score AND o.character < s.character))) AS place FROM "
        "battle_field_scores s WHERE monster = ? AND character = ? AND troop = ?",
        {monster, call.characterId, troop});
    return own ? OwnPlace{own->Int("score"), own->Int("place")} : OwnPlace{};
}

/// The monster's players, or those of one troop, in order, and the caller's own place on that list; a score
/// of 0 is no place.
BattleFieldRankingDto CharacterBoard(Call& call, const Row& monster, std::optional<int> troop) {
    BattleFieldRankingDto board;
    board.battlefieldId = monster.Int("id");
    board.monster = MonsterOf(call, monster, call.characterId);
    // The troop is the one stored with the score, not the one the character belongs to now.
    const std::vector<Row> rows =
        troop ? call.db.Rows(
                    "SELECT character, score FROM battle_field_scores WHERE monster = ? AND troop = ? ORDER "
                    "BY score DESC, character LIMIT ?",
                    {board.battlefieldId, *troop, RANKING_ROWS})
              : call.db.Rows(
                    "SELECT character, score FROM battle_field_scores WHERE monster = ? ORDER BY score DESC, "
                    "character LIMIT ?",
                    {board.battlefieldId, RANKING_ROWS});
    for (size_t place = 0; place < rows.size(); ++place) {
        board.rankings.push_back(
            EntryOf(call, rows[place].Int("character"), rows[place].Int("score"), static_cast<int>(place)));
    }
    // Asked for separately because the list stops at RANKING_ROWS; a caller at place 130 isn't
    // among the rows but still gets a score and place.
    const OwnPlace own =
        troop ? OwnPlaceAmongMembers(call, board.battlefieldId, *troop)
              : FieldRules::OwnPlaceAmongAll<Field::SCORES>(call, board.battlefieldId, call.characterId);
    board.myRanking = EntryOf(call, call.characterId, own.score, own.place);
    return board;
}

/// A boss's troops by the sum of their members' scores, and the caller's troop's place.
BattleFieldRankingDto TroopBoard(Call& call, const Row& monster) {
    BattleFieldRankingDto board;
    board.battlefieldId = monster.Int("id");
    board.monster = MonsterOf(call, monster, call.characterId);
    // Characters without a troop are left out, or they would be ranked together as one. The sums
    // follow the troop stored with each score, while `own` below is the caller's troop of today.
    const std::vector<Row> rows = call.db.Rows(
        "SELECT troop, total(score) AS total FROM battle_field_scores WHERE monster = ? AND troop != ? GROUP "
        "BY troop "
        "ORDER BY total DESC, troop",
        {board.battlefieldId, ShockTroops::NONE});
    const int own = ShockTroops::TroopOf(call, call.characterId);
    // Score 0 and rank -1 stand for no place. They remain when the caller has no troop or when its
    // troop has no score against this monster.
    board.myRanking = TroopEntryOf(call, own, 0, -1);
    // Runs over all the troops, not only the first 100, so that the caller's troop is found at any
    // place. Only the list itself is cut.
    for (size_t place = 0; place < rows.size(); ++place) {
        // A sum can pass the range of int: three members at 2147483647 add up to 6442450941, shown
        // as 2147483647. The order is still right, since the query sorted by the full sum.
        const BattleFieldRankingData entry = TroopEntryOf(
            call, rows[place].Int("troop"), BoardScore(rows[place].Real("total")), static_cast<int>(place));
        if (place < RANKING_ROWS) {
            board.rankings.push_back(entry);
        }
        if (own != ShockTroops::NONE && entry.shockTroopId == own) {
            board.myRanking = entry;
        }
    }
    return board;
}

/// One board for each asked monster that still stands on the caller's server; the others have left.
template <bool BY_TROOP>
ResponseGetBattleFieldRank GetRank(Call& call) {
    // Advancing first settles the monsters that are gone by the last step, so their boards drop
    // out below.
    AdvanceFor(call);
    const int server = NowServer(call, call.characterId);
    ResponseGetBattleFieldRank answer;
    for (const int id : IdsOf(call)) {
        const std::optional<Row> monster = MonsterRowOf(call, server, id);
        // Both tests are needed, as a monster may have left without being settled yet. Skipped ids
        // leave no gap in the answer, so boards must be matched by their `battlefieldId` and not
        // by their position in the request.
        if (!monster || monster->Bool("settled") || monster->Time("disappears") <= call.now) {
            continue;
        }
        answer.details.push_back(BY_TROOP ? TroopBoard(call, *monster)
                                          : CharacterBoard(call, *monster, std::nullopt));
    }
    return answer;
}

// Unlike GetRank, this refuses an unknown id and also answers for a monster that has left, since
// it tests neither `settled` nor the time.
BattleFieldRankingDto GetMemberRank(Call& call) {
    const std::optional<Row> monster =
        MonsterRowOf(call, NowServer(call, call.characterId), call.QueryInt("battlefieldId"));
    if (!monster) {
        throw Refusal::WithCode(NO_SUCH_MONSTER, "No such monster on the character's server");
    }
    return CharacterBoard(call, *monster, call.QueryInt("shockTroopId"));
}

/// The character's fights of the last days that the records keep, newest first, with their places now.
ResponseGetBattleFieldRecord GetRecord(Call& call) {
    AdvanceFor(call);
    // The age is measured from the last fight against a monster, because each new counted fight
    // moves `created`.
    const DateTime kept = call.now - TimeSpan::FromSeconds(Rules(call).rankingRecordAliveSeconds);
    ResponseGetBattleFieldRecord answer;
    // There is one record for each monster, not for each fight: three counted fights against the
    // same one show once, with the best score and the latest time. `id` is the monster's, as the
    // scores have no such column.
    for (const Row& row :
         call.db.Rows("SELECT s.score, s.created, m.* FROM battle_field_scores s JOIN battle_field_monsters "
                      "m ON m.id = "
                      "s.monster WHERE s.character = ? AND s.created >= ? ORDER BY s.created DESC LIMIT ?",
                      {call.characterId, kept, RANKING_ROWS})) {
        BattleFieldRecordDto record;
        record.battlefieldId = row.Int("id");
        record.score = row.Int("score");
        record.createdTime = row.IsoTime("created");
        // The place is counted against the board as it stands at this call, so a record's rank can
        // change until the monster has left and its board stops moving.
        record.rank =
            FieldRules::RankOf<Field::SCORES>(call, record.battlefieldId, call.characterId, record.score);
        record.battlefield = MonsterOf(call, row, call.characterId);
        answer.records.push_back(std::move(record));
    }
    return answer;
}

// Puts the same status into the integrated load that the status call returns.
const Listener<IntegratedLoad> ON_LOAD{
    FieldRules::AddToLoad<&ResponseGetIntegrated::battlefield, StatusAnswer>};

// The check call is wholly a FieldRules template and must name the same FIGHTS table as
// BattleStart and BattleFinish. GetRank appears twice, for the list of characters and for that of
// troops.
const Route ROUTES[] = {
    {GET, "/battlefield/{character}", Access::OwnCharacter, GetStatus},
    {GET, "/battlefield/{character}/detail", Access::OwnCharacter, GetDetail},
    {GET, "/battlefield/{character}/detail/monster", Access::OwnCharacter, GetMonsterDetail},
    {GET, "/battlefield/{character}/detail/all", Access::OwnCharacter, GetAllDetail},
    {POST, "/battlefield/{character}/battle/start", Access::OwnCharacter, BattleStart},
    {POST, "/battlefield/{character}/battle/check", Access::OwnCharacter,
     FieldRules::CheckFight<Field::FIGHTS, StatusAnswer, MonsterBody>},
    {POST, "/battlefield/{character}/battle/finish", Access::OwnCharacter, BattleFinish},
    {GET, "/battlefield/{character}/rank", Access::OwnCharacter, GetRank<false>},
    {GET, "/battlefield/{character}/rank/big-boss/shock-troop", Access::OwnCharacter, GetRank<true>},
    {GET, "/battlefield/{character}/rank/big-boss/member", Access::OwnCharacter, GetMemberRank},
    {GET, "/battlefield/{character}/record", Access::OwnCharacter, GetRecord},
};

/// Plays the server's map from the step on, up to the clock.
void PlayMap(Context& context, int server, DateTime from) {
    const Population population = FieldRules::PopulationOf(context, server, server);
    // Plays every missed step in turn, the clock's own moment included. If a step were 10 minutes,
    // a server last due at 10:00 and called at 10:25 would play 10:00, 10:10 and 10:20. If `from`
    // is later than the clock, nothing is played.
    for (DateTime at = from; at <= context.now; at += FieldRules::STEP) {
        // Monsters that are gone come first, so that their places are free for the filling below.
        // The rows are read in full before the loop, so Settle can update the table meanwhile.
        for (const Row& gone : context.db.Rows("SELECT id, reward_group, region, grade, disappears FROM "
                                               "battle_field_monsters WHERE server = ? AND NOT settled AND "
                                               "disappears <= ?",
                                               {server, at})) {
            Settle(context, gone);
            OfferFlag(context, server, gone);
        }
        for (int region = 0; region < REGION_COUNT; ++region) {
            FillRegion(context, server, region, at);
        }
        // The fights follow the filling so that new monsters are fought in the step in which they
        // appear.
        WorldFights(context, server, population, at);
        // Noted last in each step, after its work is done, so that the next call goes on from
        // there and doesn't play the step twice.
        FieldRules::PlayedUntil<Field>(context, server, at);
    }
}

}  // namespace

// Everything inside the callback must use `mapContext`: its random stream belongs to this server's
// map, and draws taken from the outer context would mix the two streams.
void BattleFields::Advance(Context& context, int server) {
    FieldRules::PlayOnOwnStream<Field>(context, MAP_SALT, server, [&](Context& mapContext, DateTime from) {
        PlayMap(mapContext, server, from);
    });
}

const BattleFieldConstData& BattleFields::Rules(Context& context) {
    return *context.Shared().battleFieldConstData;
}

BattleFieldStatusDto BattleFields::StatusOf(Context& context, int characterId) {
    return FieldRules::DayStatus<Field::DAYS>(context, characterId);
}

// The shared answer of the status, start, check and finish calls and of the integrated load, so a
// change here reaches all of them.
ResponseGetBattleFieldStatus BattleFields::StatusAnswer(Context& context, int characterId) {
    ResponseGetBattleFieldStatus answer;
    answer.userStatus = StatusOf(context, characterId);
    answer.nextResetTime = PairedFights::TimeText(NextReset(context));
    return answer;
}

// The bound is the smaller of what time and power allow, in waves, times the score of a wave. With
// 10 points a wave, a `calculateCount` of 2, power 100 and 5 seconds, there are 10 blows and so 30
// waves by time, but 1 + 10 * 2 = 21 by power, which gives 210.
double BattleFields::ScoreBound(Context& context, double power, double seconds) {
    const BattleFieldConstData& rules = Rules(context);
    // Negative seconds count as 0, which makes the whole bound 0. A part of a blow is dropped: 1.4
    // seconds give 2 blows.
    const double blows = std::floor(std::max(seconds, 0.0) / MIN_SECONDS_PER_BLOW);
    // A blow's overflow goes on to at most `calculateCount` more waves.
    const double byTime = blows * (1 + std::max(rules.calculateCount, 0));
    // Power below 1 is raised to 1, where the logarithm is 0, so the weakest fighter still gets
    // one wave and the logarithm never meets 0 or a negative number.
    const double byPower = 1 + std::floor(WAVES_PER_POWER_DECADE * std::log10(std::max(power, 1.0)));
    return std::min(rules.scorePerWave * std::min(byTime, byPower), MAX_SCORE);
}

}  // namespace ember::backend
