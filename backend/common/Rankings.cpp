#include "backend/common/Rankings.h"

#include <cmath>
#include <mutex>

#include "backend/common/Progress.h"
#include "backend/common/Saves.h"
#include "backend/common/Server.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/MathUtil.h"
#include "player/records/PlayerRecords.h"
#include "sdk/cloud/ranking/RankingRecords.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

using Achievements = decltype(PlayerRecords::achievementMap);

constexpr const char* SUB_DATA_TABLE = "sub_data";
constexpr const char* ACHIEVEMENT_TABLE = "achievement";
using Rankings::STAGE_BOARD;

/// The longest board that the game shows, the stage's.
constexpr int MAX_PAGE_ROWS = 5000;
/// A page longer than the game's first look at a board, whose building takes a while and holds its rows and
/// their text.
constexpr int LONG_PAGE_ROWS = 100;

/// Long pages are built one at a time, so that however many callers ask for them, what they hold stays that
/// of one.
std::mutex longPageBuild;

/// A score ahead of the one in ?2, ?3 and ?4: higher, or as high and reached earlier, or reached at the same
/// time by a character of a lower id. A macro, as a query is one literal.
#define AHEAD_OF_OWN \
    "(score > ?2 OR (score = ?2 AND (reached < ?3 OR (reached = ?3 AND scores.character < ?4))))"

/// A boss raid lasts no longer than this, however well it goes.
constexpr double LONGEST_RAID_SECONDS = 180;

struct RaidBoard {
    const char* name;
    double UserSubInfo::* saved;
    double RankData::* shown;
};

constexpr RaidBoard RAID_BOARDS[] = {
    {Rankings::BOSS_RAID_BOARDS[0], &UserSubInfo::BestBossRaidScore, &RankData::bestBossRaidScore1},
    {Rankings::BOSS_RAID_BOARDS[1], &UserSubInfo::BestBossRaidScore2, &RankData::bestBossRaidScore2},
    {Rankings::BOSS_RAID_BOARDS[2], &UserSubInfo::BestBossRaidScore3, &RankData::bestBossRaidScore3},
    {Rankings::BOSS_RAID_BOARDS[3], &UserSubInfo::BestBossRaidScore4, &RankData::bestBossRaidScore4},
    {Rankings::BOSS_RAID_BOARDS[4], &UserSubInfo::BestBossRaidScore5, &RankData::bestBossRaidScore5},
    {Rankings::BOSS_RAID_BOARDS[5], &UserSubInfo::BestBossRaidScore6, &RankData::bestBossRaidScore6},
};

const Schema SCHEMA{"rankings",
                    {R"(
    CREATE TABLE scores (
        board TEXT NOT NULL,
        character INTEGER NOT NULL REFERENCES characters,
        score REAL NOT NULL,
        reached INTEGER NOT NULL,
        PRIMARY KEY (board, character)
    ) STRICT;

    CREATE VIEW places AS
    SELECT board, character, score,
        row_number() OVER (PARTITION BY board ORDER BY score DESC, reached, character) - 1 AS place
    FROM scores
        JOIN characters ON characters.id = character
        JOIN accounts ON accounts.id = account
    WHERE NOT is_banned
)",
                     R"(
    CREATE INDEX scores_order ON scores (board, score DESC, reached, character);

    -- The board in the order of the index, so that a page or a place reads only the rows before it.
    CREATE VIEW ranked AS
    SELECT board, character, score, reached
    FROM scores
        JOIN characters ON characters.id = character
        JOIN accounts ON accounts.id = account
    WHERE NOT is_banned
)"}};

double BestStage(Context& context, int characterId) {
    const auto achievements = Saves::Read<Achievements>(context, characterId, ACHIEVEMENT_TABLE);
    const UserAchievementInfo* stage = achievements.Find(AchievementType::MAX_STAGE_LEVEL);
    return stage ? static_cast<double>(stage->AchievementValue) : 0;
}

bool IsReachable(const std::string& board, int characterId, double score, double most) {
    if (std::isfinite(score) && score <= most) {
        return true;
    }
    Log::Warning(
        Format("Local backend: character {0} saved a score out of reach on {1}", characterId, board));
    return false;
}

/// The board takes the stage as far as the server believes it; one that no player can reach is not taken.
void ScoreStage(Context& context, int characterId, double claimed) {
    if (IsReachable(STAGE_BOARD, characterId, claimed, Progress::MAX_STAGE)) {
        const int believed = Progress::See(context, characterId, static_cast<int>(claimed));
        Rankings::SetScore(context, STAGE_BOARD, characterId, believed);
    }
}

/// A raid score beyond what the believed power deals in a raid is not taken, and the board keeps the last
/// one.
void ScoreRaid(Context& context, const std::string& board, int characterId, double score) {
    const double most = Progress::DamageReach(context, characterId, LONGEST_RAID_SECONDS);
    if (IsReachable(board, characterId, score, most)) {
        Rankings::SetScore(context, board, characterId, score);
    }
}

void ScoreSave(Context& context, const SaveStored& save) {
    if (!save.Has(SUB_DATA_TABLE) && !save.Has(ACHIEVEMENT_TABLE)) {
        return;
    }

    const auto subData = Saves::Read<UserSubInfo>(context, save.characterId, SUB_DATA_TABLE);
    if (subData.IsCharacterOff) {
        context.db.Run("DELETE FROM scores WHERE character = ?", {save.characterId});
        return;
    }

    // The stage first, since it bounds the raids.
    ScoreStage(context, save.characterId, BestStage(context, save.characterId));
    for (const RaidBoard& board : RAID_BOARDS) {
        ScoreRaid(context, board.name, save.characterId, subData.*board.saved);
    }
}

/// Each board has its own field for the score.
void ShowScore(RankData& rank, const std::string& board, double score) {
    const RaidBoard* raid = std::ranges::find(RAID_BOARDS, board, &RaidBoard::name);
    if (raid != std::end(RAID_BOARDS)) {
        rank.*raid->shown = score;
    } else if (board == STAGE_BOARD) {
        rank.stage = ToInt64(score);
    } else {
        rank.value = ToInt64(score);
    }
}

/// A page of the longest board names thousands of characters, so their names and servers come in the page's
/// one pass of the index, not in a look-up each.
ResponseGetRanking ReadBoard(Call& call, const std::string& board, int start, int count) {
    ResponseGetRanking answer;
    for (const Row& row :
         call.db.Rows("SELECT ranked.character, score, name, coalesce(server, ?) AS server FROM ranked "
                      "JOIN nicknames ON nicknames.character = ranked.character "
                      "LEFT JOIN world_characters ON world_characters.character = ranked.character "
                      "WHERE board = ? ORDER BY score DESC, reached, ranked.character LIMIT ? OFFSET ?",
                      {Server::ID, board, count, start})) {
        RankData rank{
            .characterId = row.Int("character"), .nickname = row.Text("name"), .serverId = row.Int("server")};
        ShowScore(rank, board, row.Real("score"));
        answer.list.push_back(std::move(rank));
    }
    return answer;
}

/// Served apart from the turns at the database, so that a flood of long pages costs only its callers.
Response GetBoard(Call& call) {
    const std::string& board = call.Path("board");
    const int start = call.QueryInt("start");
    const int stop = call.QueryInt("stop");
    Require(start >= 0 && int64_t{stop} - start < MAX_PAGE_ROWS, "The page is too long");
    const int count = std::max(0, stop - start + 1);
    std::unique_lock build(longPageBuild, std::defer_lock);
    if (count > LONG_PAGE_ROWS) {
        build.lock();
    }
    return {.body = Json::Write(ReadBoard(call, board, start, count))};
}

ResponseGetMyRanking GetOwnPlace(Call& call) {
    return {Rankings::PlaceOf(call, call.Path("board"), call.characterId)};
}

const Listener<SaveStored> ON_SAVE{ScoreSave};

const Route ROUTES[] = {
    {GET, "/ranking/board/{board}/{division}", Access::Account, GetBoard, Turn::Apart},
    {GET, "/character/{character}/{division}/ranking/board/{board}", Access::OwnCharacter, GetOwnPlace},
};

}  // namespace

std::vector<Row> Rankings::Page(Context& context, const std::string& board, int start, int stop) {
    const int first = std::max(0, start);
    const int count = std::max(0, stop - first + 1);
    return context.db.Rows(
        "SELECT * FROM ranked WHERE board = ? ORDER BY score DESC, reached, character LIMIT ? OFFSET ?",
        {board, count, first});
}

int Rankings::PlaceOf(Context& context, const std::string& board, int characterId) {
    const std::optional<Row> own = context.db.First(
        "SELECT score, reached FROM ranked WHERE board = ? AND character = ?", {board, characterId});
    if (!own) {
        return -1;
    }
    // Those ahead are counted on the index alone, and the banned among them, found from the few banned
    // accounts, taken off: a look-up of each one ahead in the characters and accounts would cost many times
    // as much. Every score has its character and account, so the banned are all that the board leaves out.
    const Row ahead =
        context.db.One("SELECT (SELECT count(*) FROM scores WHERE board = ?1 AND " AHEAD_OF_OWN
                       ") - "
                       "(SELECT count(*) FROM accounts "
                       "CROSS JOIN characters ON characters.account = accounts.id "
                       "CROSS JOIN scores ON scores.board = ?1 AND scores.character = characters.id "
                       "WHERE is_banned AND " AHEAD_OF_OWN ") AS place",
                       {board, own->Real("score"), own->Int64("reached"), characterId});
    return ahead.Int("place");
}

double Rankings::ScoreOf(Context& context, const std::string& board, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT score FROM scores WHERE board = ? AND character = ?", {board, characterId});
    return row ? row->Real("score") : 0;
}

void Rankings::SetScore(Context& context, const std::string& board, int characterId, double score) {
    if (score > 0) {
        context.db.Run(
            "INSERT INTO scores VALUES (?, ?, ?, ?) "
            "ON CONFLICT DO UPDATE SET score = excluded.score, reached = excluded.reached "
            "WHERE score != excluded.score",
            {board, characterId, score, context.now});
    } else {
        context.db.Run("DELETE FROM scores WHERE board = ? AND character = ?", {board, characterId});
    }
}

}  // namespace ember::backend
