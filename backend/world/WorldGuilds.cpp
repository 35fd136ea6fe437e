#include <vector>

#include "backend/common/Contenders.h"
#include "backend/common/Server.h"
#include "backend/framework/Listener.h"
#include "backend/routes/GuildShared.h"
#include "backend/routes/Guilds.h"
#include "backend/world/World.h"
#include "backend/world/WorldNames.h"
#include "engine/base/Random.h"
#include "engine/json/Json.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The world's own guilds, founded once with the world from its seed: each generated character of a server
// joins one, a guild's experience follows its members' stages as the world grows, and the masters of those
// that take members by approval let in whoever asks while there is room.

namespace ember::backend {
namespace {

using namespace vantel;
using namespace Guilds;
using Role = GuildMemberRole;

constexpr uint64_t WORLD_GUILD_SALT = 0x6775696c64;
constexpr int CHARACTERS_PER_WORLD_GUILD = 40;
constexpr int MIN_WORLD_MEMBERS = 6;
constexpr int MAX_WORLD_EXP_BASE = 5000;
/// A world guild's experience grows by this for each stage that its members clear.
constexpr int EXP_PER_MEMBER_STAGE = 1;
/// One in this many world guilds takes members only by approval, which its master gives as the world grows.
constexpr int APPROVAL_GUILD_SHARE = 4;
constexpr const char* WORLD_GUILD_STARTS = "names/WorldGuildNameStarts.txt";
constexpr const char* WORLD_GUILD_ENDS = "names/WorldGuildNameEnds.txt";

struct WorldGuild {
    int guildId = 0;
    int server = 0;
    int size = 0;
    std::vector<int> members;
};

/// The master first, then as many of each higher role as the table allows, the rest regular.
Role RoleOfNth(Context& context, size_t nth) {
    if (nth == 0) {
        return Role::Master;
    }
    size_t before = 1;
    for (const Role role : {Role::ViceMaster, Role::Elder, Role::Senior}) {
        const GuildRoleData* row = RoleRowOf(context, role);
        before += row ? static_cast<size_t>(row->maxAmount) : 0;
        if (nth < before) {
            return role;
        }
    }
    return Role::Regular;
}

std::vector<std::string> TakenGuildNames(Context& context) {
    std::vector<std::string> names;
    for (const Row& row : context.db.Rows("SELECT name FROM guilds")) {
        names.push_back(row.Text("name"));
    }
    return names;
}

std::vector<WorldGuild> FoundWorldGuilds(Context& context, RandomSource& random, int characterCount) {
    const auto& levels = context.Shared().guildLevelData.Rows();
    const int firstLimit = levels.empty() ? 0 : levels.front().maxGuildMemberCount;
    const int count = characterCount / CHARACTERS_PER_WORLD_GUILD;
    WorldNames names(TakenGuildNames(context), WORLD_GUILD_STARTS, WORLD_GUILD_ENDS);

    std::vector<WorldGuild> guilds;
    for (int index = 0; index < count && firstLimit >= MIN_WORLD_MEMBERS; ++index) {
        const int server = random.Range(Server::ID, Server::ID + World::SERVER_COUNT);
        const GuildJoinType joinType =
            random.Range(0, APPROVAL_GUILD_SHARE) == 0 ? GuildJoinType::Approval : GuildJoinType::Automatic;
        const int base = random.Range(0, MAX_WORLD_EXP_BASE + 1);
        const int guildId = Found(context, {.server = server,
                                            .name = names.Draw(random),
                                            .joinType = joinType,
                                            .exp = base,
                                            .isWorld = true});
        const std::vector<int> plainLayers(MARK_LAYERS, 0);
        SetMarks(context, guildId, plainLayers, plainLayers);
        guilds.push_back({guildId, server, random.Range(MIN_WORLD_MEMBERS, firstLimit + 1), {}});
    }
    return guilds;
}

/// Each generated character joins one guild of its server, until the guilds have their sizes.
void FillWorldGuilds(Context& context, RandomSource& random, std::vector<WorldGuild>& guilds) {
    for (const Row& row :
         context.db.Rows("SELECT character, server FROM world_characters ORDER BY character")) {
        std::vector<WorldGuild*> open;
        for (WorldGuild& guild : guilds) {
            if (guild.server == row.Int("server") && std::ssize(guild.members) < guild.size) {
                open.push_back(&guild);
            }
        }
        if (open.empty()) {
            continue;
        }
        WorldGuild& guild = *open[static_cast<size_t>(random.Range(0, static_cast<int>(open.size())))];
        guild.members.push_back(row.Int("character"));
    }
    for (const WorldGuild& guild : guilds) {
        for (size_t nth = 0; nth < guild.members.size(); ++nth) {
            context.db.Run(
                "INSERT INTO guild_members (character, guild, position, week, joined) VALUES (?, ?, ?, ?, ?)",
                {guild.members[nth], guild.guildId, static_cast<int>(RoleOfNth(context, nth)),
                 Contenders::KoreanWeekStart(context.now), context.now});
        }
        if (!guild.members.empty()) {
            context.db.Run("UPDATE guilds SET host = ? WHERE id = ?", {guild.members.front(), guild.guildId});
        }
    }
}

/// The masters of the world's guilds answer the requests that wait, as far as their guilds have room.
void AnswerWorldRequests(Context& context) {
    for (const Row& request : context.db.Rows("SELECT r.guild, r.character FROM guild_requests r JOIN guilds "
                                              "g ON g.id = r.guild WHERE g.is_world = 1 "
                                              "ORDER BY r.created")) {
        const int guildId = request.Int("guild");
        const int characterId = request.Int("character");
        const Row guild = context.db.One("SELECT exp FROM guilds WHERE id = ?", {guildId});
        if (!Guilds::Of(context, characterId) &&
            MemberCountOf(context, guildId) < MemberLimitOf(context, guild.Int("exp"))) {
            AddMember(context, guildId, characterId, Role::Regular);
        }
    }
}

}  // namespace

std::vector<int> Guilds::WorldGuildIds(Context& context) {
    std::vector<int> ids;
    for (const Row& row : context.db.Rows("SELECT id FROM guilds WHERE is_world = 1 ORDER BY id")) {
        ids.push_back(row.Int("id"));
    }
    return ids;
}

void Guilds::PopulateWorld(Context& context, uint64_t seed) {
    if (context.db.First("SELECT 1 FROM guild_world")) {
        return;
    }
    context.db.Run("INSERT INTO guild_world VALUES (1)");
    SeededRandom random(seed ^ WORLD_GUILD_SALT);
    const int characters =
        static_cast<int>(context.db.One("SELECT COUNT(*) AS count FROM world_characters").Int64("count"));
    std::vector<WorldGuild> guilds = FoundWorldGuilds(context, random, characters);
    FillWorldGuilds(context, random, guilds);
    GrowWorld(context, {.isWhole = true});
}

std::string Guilds::WorldMoves::CharactersJson() const {
    return Json::Write(characters);
}

/// Only the guilds that a moved character is in, or that one left, have a sum that changed.
void Guilds::GrowWorld(Context& context, const WorldMoves& moves) {
    context.db.Run(
        "UPDATE guilds SET exp = exp_base + ?1 * (SELECT COALESCE(SUM(w.stage), 0) FROM guild_members m "
        "JOIN world_characters w ON w.character = m.character WHERE m.guild = guilds.id) WHERE is_world = 1 "
        "AND (?2 OR id IN (SELECT guild FROM guild_members WHERE character IN (SELECT value FROM "
        "json_each(?3))) OR id IN (SELECT guild FROM guild_leaves WHERE left >= ?4))",
        {EXP_PER_MEMBER_STAGE, moves.isWhole, moves.CharactersJson(), moves.since});
    AnswerWorldRequests(context);
    Announce(context, WorldGuildsGrown{moves});
}

}  // namespace ember::backend
