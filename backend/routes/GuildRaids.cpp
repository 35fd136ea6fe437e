#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Nicknames.h"
#include "backend/common/Progress.h"
#include "backend/common/ReportedActions.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Guilds.h"
#include "backend/world/World.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/json/Fields.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The guild raid. The server counts the day's tries, with the Korean midnight's reset, and reads the fight's
// level from its damage, which it bounds by what the player's power can deal in the fight's time. A play pays
// its level's challenge reward, and counts the guild's reward boxes of the day up to the guild level's caps;
// each box counted waits once for every member, who opens it once.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr int BOX_KINDS[] = {static_cast<int>(GuildRaidBoxType::NormalBox),
                             static_cast<int>(GuildRaidBoxType::UncommonBox)};
/// A generated member's best damage, in multiples of its power, as a steady player's best fight deals.
constexpr double WORLD_SCORE_PER_POWER = 40;
/// More than any guild has members.
constexpr int MAX_RANKING_ROWS = 200;
/// A score goes out as text, which keeps all digits of its real, so that a large one is not rounded.
constexpr const char* EVERY_DIGIT = "{0:R}";

const Schema SCHEMA{"guild_raids", {R"(
    CREATE TABLE guild_raid_tries (
        character INTEGER PRIMARY KEY REFERENCES characters,
        day INTEGER NOT NULL,
        used INTEGER NOT NULL
    ) STRICT;
    CREATE TABLE guild_raid_scores (
        character INTEGER PRIMARY KEY REFERENCES characters,
        guild INTEGER NOT NULL,
        score REAL NOT NULL
    ) STRICT;
    CREATE INDEX guild_raid_scores_by_guild ON guild_raid_scores (guild, score DESC);
    CREATE TABLE guild_raid_box_days (
        guild INTEGER NOT NULL,
        kind INTEGER NOT NULL,
        day INTEGER NOT NULL,
        total INTEGER NOT NULL,
        PRIMARY KEY (guild, kind)
    ) STRICT;
    CREATE TABLE guild_raid_boxes (
        character INTEGER NOT NULL REFERENCES characters,
        guild INTEGER NOT NULL,
        kind INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (character, guild, kind)
    ) STRICT
)"}};

int64_t Today(Context& context) {
    return Contenders::KoreanDayStart(context.now).Ticks();
}

std::string NextResetText(Context& context) {
    return (Contenders::KoreanDayStart(context.now) + TimeSpan::FromDays(1)).ToString("o");
}

int TriesUsedToday(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT * FROM guild_raid_tries WHERE character = ?", {characterId});
    return row && row->Int64("day") == Today(context) ? row->Int("used") : 0;
}

int TriesLeft(Context& context, int characterId) {
    const int tries = context.Shared().guildConstData->guildDungeonMaxTryCount;
    return std::max(tries - TriesUsedToday(context, characterId), 0);
}

/// The boss level, counted from 1, at which a fight's whole damage stops.
int LevelOfDamage(Context& context, double damage) {
    const auto& levels = context.Shared().guildDungeonLevelData;
    int level = 1;
    for (const GuildDungeonLevelData& row : levels) {
        if (damage < row.hp) {
            break;
        }
        damage -= row.hp;
        ++level;
    }
    return std::min(level, static_cast<int>(levels.size()));
}

/// The guild's boxes of a kind counted today.
int BoxesToday(Context& context, int guildId, int kind) {
    const std::optional<Row> row =
        context.db.First("SELECT * FROM guild_raid_box_days WHERE guild = ? AND kind = ?", {guildId, kind});
    return row && row->Int64("day") == Today(context) ? row->Int("total") : 0;
}

int BoxCap(Context& context, int guildId, size_t kindIndex) {
    const std::optional<GuildUnitDto> guild = Guilds::Find(context, guildId);
    const int level = guild ? Guilds::LevelOf(context, guild->exp) : 1;
    const auto& levels = context.Shared().guildLevelData;
    if (levels.empty()) {
        return 0;
    }
    const std::vector<int>& caps = levels.Clamped(level - 1).maxGuildDungeonRewardBoxCounts;
    return kindIndex < caps.size() ? caps[kindIndex] : 0;
}

std::vector<GuildCurrentRewardBoxDto> BoxStatusOf(Context& context, int guildId) {
    std::vector<GuildCurrentRewardBoxDto> status;
    for (size_t index = 0; index < std::size(BOX_KINDS); ++index) {
        const int kind = BOX_KINDS[index];
        status.push_back({.rewardId = kind,
                          .totalCount = BoxesToday(context, guildId, kind),
                          .maxCount = BoxCap(context, guildId, index)});
    }
    return status;
}

/// One box of the kind for the guild, within today's cap: every member may open it once.
void CountBox(Context& context, int guildId, size_t kindIndex) {
    const int kind = BOX_KINDS[kindIndex];
    const int total = BoxesToday(context, guildId, kind);
    if (total >= BoxCap(context, guildId, kindIndex)) {
        return;
    }
    context.db.Run("REPLACE INTO guild_raid_box_days VALUES (?, ?, ?, ?)",
                   {guildId, kind, Today(context), total + 1});
    for (const GuildMemberUnitDto& member : Guilds::MembersOf(context, guildId)) {
        context.db.Run(
            "INSERT INTO guild_raid_boxes VALUES (?, ?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
            {member.characterId, guildId, kind});
    }
}

std::optional<size_t> KindIndexOf(int kind) {
    const auto* found = std::ranges::find(BOX_KINDS, kind);
    if (found == std::end(BOX_KINDS)) {
        return std::nullopt;
    }
    return static_cast<size_t>(found - std::begin(BOX_KINDS));
}

void CountBoxes(Call& call, int guildId, const GuildDungeonLevelData& row) {
    for (const int kind : row.fixedGuildAllRewardIds) {
        if (const std::optional<size_t> index = KindIndexOf(kind)) {
            CountBox(call, guildId, *index);
        }
    }
    for (size_t each = 0; each < row.randomGuildAllRewardIds.size(); ++each) {
        const float chance =
            each < row.randomGuildAllRewardChances.size() ? row.randomGuildAllRewardChances[each] : 0;
        const std::optional<size_t> index = KindIndexOf(row.randomGuildAllRewardIds[each]);
        if (index && call.random.Range(0.0f, 1.0f) < chance) {
            CountBox(call, guildId, *index);
        }
    }
}

std::vector<GuildRaidRewardUnitDto> PayReward(Context& context, int characterId, int rewardId) {
    std::vector<GuildRaidRewardUnitDto> paid;
    const DungeonRewardData* reward =
        context.Shared().guildDungeonRewardData.Find(&DungeonRewardData::id, rewardId);
    if (!reward) {
        return paid;
    }
    for (size_t each = 0; each < reward->rewardIds.size() && each < reward->rewardValues.size(); ++each) {
        Currencies::Add(context, characterId, static_cast<int>(reward->rewardIds[each]),
                        reward->rewardValues[each]);
        paid.push_back({.currencyKey = reward->rewardIds[each], .currencyValue = reward->rewardValues[each]});
    }
    return paid;
}

double ScoreOf(const std::string& text) {
    const double score = Contenders::HpRatioOf(text);
    Require(score >= 0, "A raid score is below nothing");
    return score;
}

struct PlayBody {
    int guildId = 0;
    int bossLevel = 0;
    std::string damagePercent;
    int bossType = 0;
    std::string score;

    void Describe(Fields& f) {
        f.Required("guildId", guildId);
        f.Required("bossLevel", bossLevel);
        f.Required("damagePercent", damagePercent);
        f.Required("bossType", bossType);
        f.Required("score", score);
    }
};

ResponsePlayRaidDto PlayRaid(Call& call, const PlayBody& body) {
    const double claimedPercent = Contenders::HpRatioOf(body.damagePercent);
    const double score = ScoreOf(body.score);
    Require(claimedPercent >= 0 && claimedPercent <= 100, "A damage share is beyond 0 to 100");
    Require(body.bossType == 0, "No such boss");
    Guilds::RequireMember(call, call.characterId, body.guildId);
    const auto& levels = call.Shared().guildDungeonLevelData;
    Require(!levels.empty() && body.bossLevel >= 0 && body.bossLevel < static_cast<int>(levels.size()),
            "No such boss level");
    if (TriesLeft(call, call.characterId) < 1) {
        throw Refusal::ByRule("No guild raid tries are left today");
    }
    const double seconds = call.Shared().guildConstData->guildBossRaidLimitedTimeSeconds;
    if (score > Progress::DamageReach(call, call.characterId, seconds)) {
        throw Refusal::ByRule(
            "The raid's damage is beyond what the player's power deals in the fight's time");
    }
    // The damage decides the level; a claim of a higher one counts for the level that the damage reaches.
    const int level = std::min(body.bossLevel + 1, LevelOfDamage(call, score));
    call.db.Run("REPLACE INTO guild_raid_tries VALUES (?, ?, ?)",
                {call.characterId, Today(call), TriesUsedToday(call, call.characterId) + 1});
    // A member's best counts for the guild it was made in; in a new guild the member starts again.
    call.db.Run(
        "INSERT INTO guild_raid_scores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET "
        "score = CASE WHEN guild = excluded.guild THEN max(score, excluded.score) ELSE excluded.score END, "
        "guild = excluded.guild",
        {call.characterId, body.guildId, score});

    const GuildDungeonLevelData& row = levels[level - 1];
    ResponsePlayRaidDto answer;
    answer.challengeRewards = PayReward(call, call.characterId, row.challengeRewardId);
    CountBoxes(call, body.guildId, row);
    Announce(call, ActionSeen{call.characterId, MissionPassMissionType::ClearGuildDungeon, 1});
    answer.remainRaidTryCount = TriesLeft(call, call.characterId);
    answer.nextRaidCountResetTime = NextResetText(call);
    answer.currentRewardStatus = BoxStatusOf(call, body.guildId);
    return answer;
}

std::vector<GuildRaidRewardBoxUnitDto> ReceivableOf(Context& context, int characterId, int guildId) {
    std::vector<GuildRaidRewardBoxUnitDto> boxes;
    for (const Row& row :
         context.db.Rows("SELECT * FROM guild_raid_boxes WHERE character = ? AND guild = ? AND count > 0",
                         {characterId, guildId})) {
        boxes.push_back({.guildId = guildId, .rewardId = row.Int("kind"), .count = row.Int("count")});
    }
    return boxes;
}

ResponseGuildRaidReward GetRaidReward(Call& call) {
    const int guildId = call.QueryInt("guildId");
    Guilds::RequireMember(call, call.characterId, guildId);
    ResponseGuildRaidReward answer;
    answer.receivableRaidRewards = ReceivableOf(call, call.characterId, guildId);
    return answer;
}

struct ReceiveBody {
    int guildId = 0;
    int rewardId = 0;

    void Describe(Fields& f) {
        f.Required("guildId", guildId);
        f.Required("rewardId", rewardId);
    }
};

/// Opens every box of the kind that waits for the player, each once.
ResponseGuildRaidRewardReceive ReceiveRaidReward(Call& call, const ReceiveBody& body) {
    Require(KindIndexOf(body.rewardId).has_value(), "No such box");
    Guilds::RequireMember(call, call.characterId, body.guildId);
    const std::optional<Row> row = call.db.First(
        "SELECT count FROM guild_raid_boxes WHERE character = ? AND guild = ? AND kind = ? AND count > 0",
        {call.characterId, body.guildId, body.rewardId});
    if (!row) {
        throw Refusal::ByRule("No box of that kind waits");
    }
    const int count = row->Int("count");
    call.db.Run("UPDATE guild_raid_boxes SET count = 0 WHERE character = ? AND guild = ? AND kind = ?",
                {call.characterId, body.guildId, body.rewardId});
    GuildRaidRewardBoxUnitDto opened{.guildId = body.guildId, .rewardId = body.rewardId, .count = count};
    for (int box = 0; box < count; ++box) {
        const std::vector<GuildRaidRewardUnitDto> paid = PayReward(call, call.characterId, body.rewardId);
        opened.rewardCurrencies.insert(opened.rewardCurrencies.end(), paid.begin(), paid.end());
    }
    ResponseGuildRaidRewardReceive answer;
    answer.receivedRewards.push_back(std::move(opened));
    return answer;
}

/// The places from `start` to `stop` included, at most a ranking's rows. Refuses a slice that is no range.
int RowsAsked(int start, int stop) {
    Require(start >= 0 && stop >= start, "No such places");
    // Counted wide, since a slice that ends at the largest place overflows an int.
    const int64_t asked = int64_t{stop} - start + 1;
    return static_cast<int>(std::min<int64_t>(asked, MAX_RANKING_ROWS));
}

/// The guild's present members by their best damage in it, from `start` to `stop` included.
ResponseGuildRaidRankingDto GetRaidRanking(Call& call) {
    const int guildId = call.QueryInt("guildId");
    const int start = call.QueryInt("start");
    const int count = RowsAsked(start, call.QueryInt("stop"));
    Guilds::RequireMember(call, call.characterId, guildId);
    ResponseGuildRaidRankingDto answer;
    answer.rankList.emplace();
    for (const Row& row :
         call.db.Rows("SELECT s.character, s.score FROM guild_raid_scores s JOIN guild_members "
                      "m ON m.character = s.character AND m.guild = s.guild WHERE s.guild = ? "
                      "ORDER BY s.score DESC, s.character LIMIT ? OFFSET ?",
                      {guildId, count, start})) {
        const int characterId = row.Int("character");
        answer.rankList->push_back({.characterId = characterId,
                                    .rank = start + static_cast<int>(answer.rankList->size()),
                                    .nickname = Nicknames::Of(call, characterId).name,
                                    .score = Format(EVERY_DIGIT, row.Real("score"))});
    }
    return answer;
}

/// The server's guilds by experience, from `start` to `stop` included, as the guild search orders them.
ResponseGuildExpRankingDto GetExpRanking(Call& call) {
    const int start = call.QueryInt("start");
    const int count = RowsAsked(start, call.QueryInt("stop"));
    ResponseGuildExpRankingDto answer;
    for (const Row& row : call.db.Rows("SELECT id FROM guilds WHERE server = ? ORDER BY exp DESC, id LIMIT ? "
                                       "OFFSET ?",
                                       {World::ServerOf(call, call.characterId), count, start})) {
        const std::optional<GuildUnitDto> guild = Guilds::Find(call, row.Int("id"));
        if (!guild) {
            continue;
        }
        answer.rankList.push_back({.guildId = guild->id,
                                   .rank = start + static_cast<int>(answer.rankList.size()) + 1,
                                   .guildName = guild->name,
                                   .score = guild->exp,
                                   .maxMemberCount = guild->maxMemberCount,
                                   .currentMemberCount = guild->currentMemberCount,
                                   .guildMarks = guild->guildMarks});
    }
    return answer;
}

/// The tries left, their reset and the guild's boxes of the day in the player's own guild info.
void AddToMyGuild(Context& context, const Guilds::MyGuildRead& read) {
    const std::optional<Guilds::Membership> membership = Guilds::Of(context, read.characterId);
    if (!membership) {
        return;
    }
    read.answer.remainRaidTryCount = TriesLeft(context, read.characterId);
    read.answer.nextRaidCountResetTime = NextResetText(context);
    read.answer.currentRewardStatus = BoxStatusOf(context, membership->guildId);
}

/// The world's members fight as their power allows, so their guilds' rankings move while the player is away.
/// A member's score changes only with its power, so only those who moved are scored again, unless the world's
/// guilds have no scores yet, as in a world older than the raids.
void ScoreWorldMembers(Context& context, const Guilds::WorldGuildsGrown& grown) {
    const bool isWhole = grown.moves.isWhole || !context.db.First(
                                                    "SELECT 1 FROM guild_raid_scores s JOIN "
                                                    "guilds g ON g.id = s.guild WHERE "
                                                    "g.is_world = 1 LIMIT 1");
    context.db.Run(
        "INSERT INTO guild_raid_scores (character, guild, score) SELECT m.character, m.guild, ROUND(w.power "
        "* ?1) FROM guild_members m JOIN world_characters w ON w.character = m.character JOIN guilds g ON "
        "g.id = m.guild WHERE g.is_world = 1 AND (?2 OR m.character IN (SELECT value FROM json_each(?3))) "
        "ON CONFLICT (character) DO UPDATE SET guild = excluded.guild, score = excluded.score WHERE guild != "
        "excluded.guild OR score != excluded.score",
        {WORLD_SCORE_PER_POWER, isWhole, grown.moves.CharactersJson()});
}

/// A member who leaves ranks no more, and starts again if it comes back.
void ForgetMember(Context& context, const Guilds::MemberLeft& left) {
    context.db.Run("DELETE FROM guild_raid_scores WHERE character = ? AND guild = ?",
                   {left.characterId, left.guildId});
}

void ForgetGuild(Context& context, const Guilds::GuildEnded& ended) {
    context.db.Run("DELETE FROM guild_raid_scores WHERE guild = ?", {ended.guildId});
    context.db.Run("DELETE FROM guild_raid_box_days WHERE guild = ?", {ended.guildId});
    context.db.Run("DELETE FROM guild_raid_boxes WHERE guild = ?", {ended.guildId});
}

const Listener<Guilds::MyGuildRead> ON_MY_GUILD{AddToMyGuild};
const Listener<Guilds::MemberLeft> ON_MEMBER_LEFT{ForgetMember};
const Listener<Guilds::GuildEnded> ON_GUILD_ENDED{ForgetGuild};
const Listener<Guilds::WorldGuildsGrown> ON_WORLD_GROWN{ScoreWorldMembers};

const Route ROUTES[] = {
    {POST, "/guild/{character}/playRaid/", Access::OwnCharacter, PlayRaid},
    {GET, "/guild/{character}/raidReward", Access::OwnCharacter, GetRaidReward},
    {POST, "/guild/{character}/raidReward/receive/", Access::OwnCharacter, ReceiveRaidReward},
    {GET, "/guild/{character}/rank/raid", Access::OwnCharacter, GetRaidRanking},
    {GET, "/guild/{character}/rank/exp", Access::OwnCharacter, GetExpRanking},
};

}  // namespace
}  // namespace ember::backend
