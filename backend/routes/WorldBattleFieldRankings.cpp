/*
 * Turns stored scores into ranked boards and places, and mails the rewards that follow from a
 * season's places. A board handler fetches items already in order and gives them to BoardOf, which
 * makes an entry of each from its index and settles the caller's own entry. Places count from 0,
 * and NO_PLACE stands for unranked. In the queries here equal scores go to the lower id, both
 * where a list is ordered and where a place is counted, so the two must change together.
 * RewardReceive counts the places afresh, looks up their bundles in range tables, mails them and
 * then marks the season.
 */
#include <algorithm>

#include "backend/common/Contenders.h"
#include "backend/common/Nicknames.h"
#include "backend/common/Saves.h"
#include "backend/framework/Route.h"
#include "backend/routes/BattleFields.h"
#include "backend/routes/FlagBattles.h"
#include "backend/routes/ShockTroops.h"
#include "backend/routes/WorldBattleFieldShared.h"
#include "backend/routes/WorldBattleFields.h"
#include "engine/json/Json.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"

// The world battle field's boards: each monster's fighters and a boss's troops, the season's characters,
// troops, servers, flag attackers and flag defenders of a group, the character's records, and the rewards of
// a season's places.

namespace ember::backend {
namespace {

using namespace vantel;
using namespace WorldBattleFields;
using enum HttpMethod;

/// Rows of a monster's ranking and of a season's; the lists show every row they get.
constexpr int RANKING_ROWS = 100;
// The most ids that one request may name. Repeated ids count too, and each gets a board of its
// own.
constexpr int RANKING_IDS = 50;
// Below 0, as 0 is the first place.
constexpr int NO_PLACE = -1;

// The ids come as a JSON array in one query value, such as [3,8]. Text that does not parse is
// refused in the same way as a list that is too long.
std::vector<int> IdsOf(Call& call) {
    std::vector<int> ids;
    try {
        ids = Json::Parse<std::vector<int>>(call.Query("worldBattlefieldIds"));
    } catch (const ParseError&) {
        Require(false, "The monsters are no list of ids");
    }
    Require(ids.size() <= RANKING_IDS, "Too many monsters");
    return ids;
}

WorldBattleFieldRankingData EntryOf(Context& context, int characterId, int score, int rank) {
    WorldBattleFieldRankingData entry(score, rank, characterId, Nicknames::Of(context, characterId).name);
    // Marks the entry as a character's and not a troop's.
    entry.shockTroopId = ShockTroops::NONE;
    entry.languageDivisionServerId = ServerOf(context, characterId);
    return entry;
}

/// A troop plays on the server of its members' scores.
WorldBattleFieldRankingData TroopEntryOf(Context& context, int troopId, int server, int score, int rank) {
    // The character id is left untouched, and AddLook goes by that to skip the entry.
    WorldBattleFieldRankingData entry;
    entry.score = score;
    entry.rank = rank;
    entry.shockTroopId = troopId;
    entry.languageDivisionServerId = server;
    // A troop that is not found keeps its score and place but has no name or marks. The caller's
    // own entry comes this way too when it has no troop.
    if (const std::optional<TroopCard> card = ShockTroops::Find(context, troopId)) {
        entry.shockTroopName = card->name;
        entry.shockTroopMarks = card->marks;
    }
    return entry;
}

// The total is read as 64 bits, since the sum of many members' scores can pass the range of an
// int; BoardScore turns it into the score that an entry carries.
WorldBattleFieldRankingData TroopEntryOf(Context& context, const Row& row, int place) {
    return TroopEntryOf(context, row.Int("troop"), row.Int("server"),
                        BoardScore(static_cast<double>(row.Int64("total"))), place);
}

WorldBattleFieldRankingData ServerEntryOf(int server, int score, int rank) {
    WorldBattleFieldRankingData entry;
    entry.score = score;
    entry.rank = rank;
    entry.shockTroopId = ShockTroops::NONE;
    entry.languageDivisionServerId = server;
    return entry;
}

/// A character's entry shows its look; a troop's or a server's has none.
void AddLook(Context& context, WorldBattleFieldRankingData& entry) {
    // An id of 0 means that the entry stands for no character.
    if (entry.characterId != 0) {
        entry.appearanceType = Saves::AppearanceOf(context, entry.characterId);
    }
}

/// A board of items already in order; the caller's own entry is the one that `isOwn` picks, or `own`
/// unranked. Only the rows shown and the caller's own read their looks.
template <class Item, class Make, class IsOwn>
WorldBattleFieldRankingDto BoardOf(Context& context, const std::vector<Item>& items, Make make, IsOwn isOwn,
                                   WorldBattleFieldRankingData own) {
    WorldBattleFieldRankingDto board;
    // Stays as it is when no item proves to be the caller's.
    board.myRanking = std::move(own);
    // The walk goes on past the rows shown, as the caller may stand further down: at index 250 it
    // is missing from the list but still gets 250 as its own place. The index is the place, so
    // items in another order would give wrong ranks.
    for (size_t place = 0; place < items.size(); ++place) {
        WorldBattleFieldRankingData entry = make(items[place], static_cast<int>(place));
        if (isOwn(entry)) {
            // A copy, as the entry itself may be moved into the list below.
            board.myRanking = entry;
        }
        if (place < RANKING_ROWS) {
            AddLook(context, entry);
            board.rankings.push_back(std::move(entry));
        }
    }
    // The copy was taken before any look was added, so the look is read here, for the unranked
    // entry as well.
    AddLook(context, *board.myRanking);
    return board;
}

/// Troops by their members' summed scores; the caller's own entry is its troop's, unranked when it has none
/// or its troop scored nothing. The rows leave out characters without a troop.
WorldBattleFieldRankingDto TroopBoardOf(Call& call, const std::vector<Row>& rows) {
    // Without a troop this equals ShockTroops::NONE. A row with that id would then pass for the
    // caller's own troop, which is why the queries must leave such rows out.
    const int own = ShockTroops::TroopOf(call, call.characterId);
    return BoardOf(
        call, rows, [&](const Row& row, int place) { return TroopEntryOf(call, row, place); },
        [&](const WorldBattleFieldRankingData& entry) { return entry.shockTroopId == own; },
        TroopEntryOf(call, own, ServerOf(call, call.characterId), 0, NO_PLACE));
}

/// On a monster's list of one troop's members.
BattleFields::OwnPlace OwnPlaceAmongMembers(Call& call, const Row& monster, int troop) {
    // The inner query counts the members ahead of the caller: those with a higher score, or with
    // the same score and a lower id. With 500 for character 4, 500 for character 9 and 300 for
    // character 2, character 9 gets place 1 and character 2 gets place 2, just as the list in
    // CharacterBoard is ordered.
    const std::optional<Row> own = call.db.First(
        "SELECT s.score, (SELECT count(*) FROM world_battle_field_scores o JOIN world_battle_field_seasons u "
        "ON u.character = o.character AND u.season = t.season WHERE o.monster = s.monster AND u.troop = "
        "t.troop AND (o.score > s.score OR (o.score = s.score AND o.character < s.character))) AS place "
        "FROM world_battle_field_scores s JOIN world_battle_field_seasons t ON t.character = s.character AND "
        "t.season = ? WHERE s.monster = ? AND s.character = ? AND t.troop = ?",
        {monster.Int("season"), monster.Int("id"), call.characterId, troop});
    // No row comes back when the caller has no score on this monster or is not in the asked troop,
    // and a default OwnPlace stands for that.
    return own ? BattleFields::OwnPlace{own->Int("score"), own->Int("place")} : BattleFields::OwnPlace{};
}

/// The monster's characters, or those of one troop, in order, and the caller's own place on that list.
WorldBattleFieldRankingDto CharacterBoard(Call& call, const Row& monster, std::optional<int> troop) {
    const int id = monster.Int("id");
    // Both queries stop at RANKING_ROWS, so a caller further down is not among the rows.
    const std::vector<Row> rows =
        troop ? call.db.Rows(
                    "SELECT s.character, s.score FROM world_battle_field_scores s JOIN "
                    "world_battle_field_seasons t ON t.character = s.character AND "
                    "t.season = ? WHERE s.monster = ? AND t.troop = ? ORDER BY s.score "
                    "DESC, s.character LIMIT ?",
                    {monster.Int("season"), id, *troop, RANKING_ROWS})
              : call.db.Rows(
                    "SELECT character, score FROM world_battle_field_scores WHERE "
                    "monster = ? ORDER BY score DESC, character LIMIT ?",
                    {id, RANKING_ROWS});
    // The place is counted by a query of its own, because the limited rows can't show it.
    const BattleFields::OwnPlace own =
        troop ? OwnPlaceAmongMembers(call, monster, *troop) : OwnPlaceOf(call, id, call.characterId);
    // No row is ever picked as the caller's own: the entry given last already holds the right
    // score and place, so BoardOf keeps it.
    WorldBattleFieldRankingDto board = BoardOf(
        call, rows,
        [&](const Row& row, int place) {
            return EntryOf(call, row.Int("character"), row.Int("score"), place);
        },
        [&](const WorldBattleFieldRankingData&) { return false; },
        EntryOf(call, call.characterId, own.score, own.place));
    board.worldBattlefieldId = id;
    board.monster = MonsterOf(call, monster, call.characterId);
    return board;
}

/// A boss's troops by the sum of their members' scores, and the caller's troop's place.
WorldBattleFieldRankingDto TroopBoard(Call& call, const Row& monster) {
    // There is no limit here, as BoardOf finds the caller's troop by walking the rows. The join
    // takes each member's troop from the row of the monster's season. Grouping needs a single
    // server for each troop, and min gives it.
    const std::vector<Row> rows = call.db.Rows(
        "SELECT t.troop, min(t.server) AS server, sum(s.score) AS total FROM world_battle_field_scores s "
        "JOIN world_battle_field_seasons "
        "t ON t.character = s.character AND t.season = ? WHERE s.monster = ? AND t.troop != ? GROUP BY "
        "t.troop "
        "ORDER BY total DESC, t.troop",
        {monster.Int("season"), monster.Int("id"), ShockTroops::NONE});
    WorldBattleFieldRankingDto board = TroopBoardOf(call, rows);
    board.worldBattlefieldId = monster.Int("id");
    board.monster = MonsterOf(call, monster, call.characterId);
    return board;
}

/// One board for each asked monster that still stands in the caller's group; the others have left.
template <bool BY_TROOP>
ResponseGetWorldBattleFieldRank GetRank(Call& call) {
    // Parsed first, so a malformed list is refused before the field is advanced.
    const std::vector<int> ids = IdsOf(call);
    // Must come before the monsters are read, so that the boards show the field as it stands now.
    AdvanceFor(call);
    const int group = GroupOfCharacter(call, call.characterId);
    ResponseGetWorldBattleFieldRank answer;
    for (const int id : ids) {
        const std::optional<Row> monster = MonsterRowOf(call, group, id);
        // A monster whose time to disappear is exactly now counts as gone. Such an id is skipped
        // without an error, so the answer can hold fewer boards than ids were asked.
        if (!monster || monster->Time("disappears") <= call.now) {
            continue;
        }
        answer.details.push_back(BY_TROOP ? TroopBoard(call, *monster)
                                          : CharacterBoard(call, *monster, std::nullopt));
    }
    return answer;
}

WorldBattleFieldRankingDto GetMemberRank(Call& call) {
    const std::optional<Row> monster =
        MonsterRowOf(call, GroupOfCharacter(call, call.characterId), call.QueryInt("worldBattlefieldId"));
    // Here one monster is asked for, so a missing one is refused, where GetRank would skip it. The
    // time it disappears is not looked at.
    if (!monster) {
        throw Refusal::WithCode(NO_SUCH_MONSTER, "No such monster in the character's group");
    }
    // The troop may be any that the query names. A caller outside it sees its members, with no
    // place of its own among them.
    return CharacterBoard(call, *monster, call.QueryInt("shockTroopId"));
}

/// Only the whole board is asked for; a window other than 0 to -1 is refused.
void RequireWholeBoard(Call& call) {
    // Even the whole board shows no more than RANKING_ROWS rows, as BoardOf cuts the list.
    Require(call.QueryInt("start") == 0 && call.QueryInt("stop") == -1, "Only the whole ranking is served");
}

// Lists the season's characters of the group, narrowed to a server or a troop. The callers give at
// most one of the two; if both were set, the server would win and the troop be ignored.
WorldBattleFieldRankingDto SeasonCharacterBoard(Call& call, std::optional<int> server,
                                                std::optional<int> troop) {
    RequireWholeBoard(call);
    const int group = QueryGroup(call);
    const int season = ShownSeason(call);
    // All three queries leave out characters without points and have no limit, so BoardOf can find
    // the caller at any depth.
    const std::vector<Row> rows =
        server ? call.db.Rows(
                     "SELECT character, score FROM world_battle_field_seasons WHERE season = ? AND "
                     "group_id = ? AND server = ? AND score > 0 ORDER BY score DESC, character",
                     {season, group, *server})
        : troop ? call.db.Rows(
                      "SELECT character, score FROM world_battle_field_seasons WHERE season = ? AND "
                      "group_id = ? AND troop = ? AND score > 0 ORDER BY score DESC, character",
                      {season, group, *troop})
                : call.db.Rows(
                      "SELECT character, score FROM world_battle_field_seasons WHERE season = ? AND "
                      "group_id = ? AND score > 0 ORDER BY score DESC, character",
                      {season, group});
    // A caller that is not in the rows, for want of points or for being of another server or
    // troop, gets score 0 and NO_PLACE.
    return BoardOf(
        call, rows,
        [&](const Row& row, int place) {
            return EntryOf(call, row.Int("character"), row.Int("score"), place);
        },
        [&](const WorldBattleFieldRankingData& entry) { return entry.characterId == call.characterId; },
        EntryOf(call, call.characterId, 0, NO_PLACE));
}

WorldBattleFieldRankingDto GetSeasonCharacters(Call& call) {
    return SeasonCharacterBoard(call, std::nullopt, std::nullopt);
}

WorldBattleFieldRankingDto GetSeasonServerCharacters(Call& call) {
    const int server = call.QueryInt("languageDivisionServerId");
    const std::vector<int> servers = ServersOf(QueryGroup(call));
    // Tells a server outside the group apart from one that merely has no scores, which would give
    // an empty board.
    Require(std::ranges::find(servers, server) != servers.end(), "The server is not of the group");
    return SeasonCharacterBoard(call, server, std::nullopt);
}

WorldBattleFieldRankingDto GetSeasonTroopMembers(Call& call) {
    // The caller need not belong to the troop; if it does not, its own entry is unranked.
    return SeasonCharacterBoard(call, std::nullopt, call.QueryInt("shockTroopId"));
}

WorldBattleFieldRankingDto GetSeasonTroops(Call& call) {
    RequireWholeBoard(call);
    // Troops are summed from the season's rows, with equal totals in order of troop id. Rows
    // without a troop are left out, as TroopBoardOf requires.
    const std::vector<Row> rows = call.db.Rows(
        "SELECT troop, min(server) AS server, sum(score) AS total FROM world_battle_field_seasons WHERE "
        "season = ? AND group_id = ? AND "
        "troop != ? AND score > 0 GROUP BY troop ORDER BY total DESC, troop",
        {ShownSeason(call), QueryGroup(call), ShockTroops::NONE});
    return TroopBoardOf(call, rows);
}

WorldBattleFieldRankingDto GetSeasonServers(Call& call) {
    RequireWholeBoard(call);
    // A server appears once one of its characters has points. Until then the caller's server is
    // shown with score 0 and NO_PLACE.
    const std::vector<Row> rows = call.db.Rows(
        "SELECT server, sum(score) AS total FROM world_battle_field_seasons WHERE season = ? AND group_id = "
        "? AND score > 0 GROUP BY server ORDER BY total DESC, server",
        {ShownSeason(call), QueryGroup(call)});
    const int own = ServerOf(call, call.characterId);
    // The caller's own entry is its server's, so entries are matched by server and not by
    // character.
    return BoardOf(
        call, rows,
        [&](const Row& row, int place) {
            return ServerEntryOf(row.Int("server"), BoardScore(static_cast<double>(row.Int64("total"))),
                                 place);
        },
        [&](const WorldBattleFieldRankingData& entry) { return entry.languageDivisionServerId == own; },
        ServerEntryOf(own, 0, NO_PLACE));
}

template <FlagBattles::Side SIDE>
WorldBattleFieldRankingDto GetFlagBoard(Call& call) {
    RequireWholeBoard(call);
    const int group = QueryGroup(call);
    // The standings must come best first, as BoardOf ranks them by their index alone.
    const std::vector<FlagBattles::Standing> standings = FlagStandings(call, group, ShownSeason(call), SIDE);
    return BoardOf(
        call, standings,
        [&](const FlagBattles::Standing& standing, int place) {
            return EntryOf(call, standing.characterId, standing.score, place);
        },
        [&](const WorldBattleFieldRankingData& entry) { return entry.characterId == call.characterId; },
        EntryOf(call, call.characterId, 0, NO_PLACE));
}

/// The character's fights that the records keep, newest first, with their places now.
ResponseGetWorldBattleFieldRecord GetRecord(Call& call) {
    // Advances the field before the fights and their monsters are read.
    AdvanceFor(call);
    // Fights are kept by age: with a rule of 3600 seconds, one made exactly an hour ago is still
    // listed and an older one is not.
    const DateTime kept =
        call.now - TimeSpan::FromSeconds(BattleFields::Rules(call).rankingRecordAliveSeconds);
    ResponseGetWorldBattleFieldRecord answer;
    // The monster's columns are selected along with the score, so the same row can go to MonsterOf
    // below without a second read. The id in it is therefore the monster's.
    const std::vector<Row> rows = call.db.Rows(
        "SELECT s.score, s.created, m.* FROM world_battle_field_scores s JOIN world_battle_field_monsters m "
        "ON "
        "m.id = s.monster WHERE s.character = ? AND s.created >= ? ORDER BY s.created DESC LIMIT ?",
        {call.characterId, kept, RANKING_ROWS});
    for (const Row& row : rows) {
        WorldBattleFieldRecordDto record;
        record.battlefieldId = row.Int("id");
        record.score = row.Int("score");
        record.createdTime = row.IsoTime("created");
        // The place is not stored with the fight but worked out for each record from its score.
        record.rank = RankOf(call, record.battlefieldId, call.characterId, record.score);
        record.worldBattlefield = MonsterOf(call, row, call.characterId);
        answer.records.push_back(std::move(record));
    }
    return answer;
}

/// The bundles of the range that holds the place, if any.
template <class Rank>
const std::vector<int>* BundlesAt(const Table<Rank>& ranges, int place) {
    // Both ends of a range belong to it, a negative end leaves it open, and the first match wins.
    // With ranges 0 to 0, 1 to 9 and 10 to -1, place 4 falls in the second and place 250 in the
    // third. NO_PLACE matches nothing as long as the ranges start at 0 or above. The pointer
    // returned leads into the table and holds only while the table does.
    for (const Rank& range : ranges.Rows()) {
        if (place >= range.rangeStart && (range.rangeEnd < 0 || place <= range.rangeEnd)) {
            return &range.mailBundleIds;
        }
    }
    return nullptr;
}

// The query must count those ahead and name the count n; that count is the place, as nobody ahead
// means 0.
int PlaceIn(Context& context, Sql above, std::initializer_list<SqlValue> values) {
    return context.db.One(above, values).Int("n");
}

/// The character's place among the group's characters; one that scored nothing has none.
int CharacterPlaceOf(Call& call, const WaitingReward& season) {
    if (season.score <= 0) {
        return NO_PLACE;
    }
    // With 90 for character 5, 70 for character 3 and 70 for character 8, two are ahead of
    // character 8, so its place is 2. The tie rule is that of the season's character board.
    return PlaceIn(call,
                   "SELECT count(*) AS n FROM world_battle_field_seasons WHERE season = ? AND "
                   "group_id = ? AND (score > ? OR (score = ? AND character < ?))",
                   {season.season, season.group, season.score, season.score, call.characterId});
}

/// The place of the character's server among the group's; a character that scored nothing added nothing to
/// it and has none.
int ServerPlaceOf(Call& call, const WaitingReward& season) {
    if (season.score <= 0) {
        return NO_PLACE;
    }
    const int64_t serverTotal = call.db
                                    .One(
                                        "SELECT sum(score) AS total FROM world_battle_field_seasons WHERE "
                                        "season = ? AND group_id = ? AND server = ?",
                                        {season.season, season.group, season.server})
                                    .Int64("total");
    // Adds up each server first and then counts those ahead. With totals of 900 for server 2 and
    // 400 for servers 1 and 4, server 4 has place 2, as the lower id wins the tie, just as in
    // GetSeasonServers.
    return PlaceIn(call,
                   "SELECT count(*) AS n FROM (SELECT server, sum(score) AS total FROM "
                   "world_battle_field_seasons WHERE season = ? AND group_id = ? GROUP BY server) "
                   "WHERE total > ? OR (total = ? AND server < ?)",
                   {season.season, season.group, serverTotal, serverTotal, season.server});
}

/// Mails the rewards of the season's places: the character's in the group, its server's, and its places
/// among the flag's attackers and defenders.
ResponseWorldBattleFieldRewardReceive RewardReceive(Call& call) {
    const std::optional<WaitingReward> season = WaitingSeason(call, call.characterId);
    if (!season) {
        throw Refusal::WithCode(NO_REWARD, "No season's reward waits");
    }
    const SharedStaticDataWrapper& shared = call.Shared();
    ResponseWorldBattleFieldRewardReceive answer;
    // The whole list is built before the loop starts, so all four places are settled before the
    // first mail goes out. Each element points into the shared tables, or is null where no range
    // holds the place.
    for (const std::vector<int>* bundles :
         {BundlesAt(shared.worldBattleFieldRewardByGroupCharacterRankData, CharacterPlaceOf(call, *season)),
          BundlesAt(shared.worldBattleFieldRewardByGroupServerRankData, ServerPlaceOf(call, *season)),
          BundlesAt(shared.flagBattleRewardByAttackRankData,
                    FlagPlaceOf(call, call.characterId, season->group, season->season,
                                FlagBattles::Side::Attacker)),
          BundlesAt(shared.flagBattleRewardByDefenseRankData,
                    FlagPlaceOf(call, call.characterId, season->group, season->season,
                                FlagBattles::Side::Defender))}) {
        // Null becomes an empty list, so a place without a reward mails nothing and the other
        // places still get theirs.
        for (const int bundle : bundles ? *bundles : std::vector<int>{}) {
            Contenders::MailBundle(call, call.characterId, bundle, "worldBattleField");
            // A bundle that two places both grant is mailed twice and listed twice.
            answer.rewardedMailBundleIds.push_back(bundle);
        }
    }
    // Comes after the mails and only once for all four places. Without it the season would go on
    // waiting, and the next request would mail its rewards again.
    MarkRewarded(call, call.characterId, *season);
    return answer;
}

// The variants of GetRank and GetFlagBoard are chosen by template argument, since a route takes a
// handler whose only parameter is the call: true selects the boards by troop, false those by
// character.
const Route ROUTES[] = {
    {GET, "/world-battlefield/{character}/rank", Access::OwnCharacter, GetRank<false>},
    {GET, "/world-battlefield/{character}/rank/big-boss/shock-troop", Access::OwnCharacter, GetRank<true>},
    {GET, "/world-battlefield/{character}/rank/big-boss/member", Access::OwnCharacter, GetMemberRank},
    {GET, "/world-battlefield/{character}/record", Access::OwnCharacter, GetRecord},
    {POST, "/world-battlefield/{character}/reward/receive", Access::OwnCharacter, RewardReceive},
    {GET, "/world-battlefield/{character}/season-rank/group/character", Access::OwnCharacter,
     GetSeasonCharacters},
    {GET, "/world-battlefield/{character}/season-rank/group/shock-troop", Access::OwnCharacter,
     GetSeasonTroops},
    {GET, "/world-battlefield/{character}/season-rank/shock-troop/member", Access::OwnCharacter,
     GetSeasonTroopMembers},
    {GET, "/world-battlefield/{character}/season-rank/group/server", Access::OwnCharacter, GetSeasonServers},
    {GET, "/world-battlefield/{character}/season-rank/server/character", Access::OwnCharacter,
     GetSeasonServerCharacters},
    {GET, "/world-battlefield/{character}/season-rank/group/attacker", Access::OwnCharacter,
     GetFlagBoard<FlagBattles::Side::Attacker>},
    {GET, "/world-battlefield/{character}/season-rank/group/defender", Access::OwnCharacter,
     GetFlagBoard<FlagBattles::Side::Defender>},
};

}  // namespace
}  // namespace ember::backend
