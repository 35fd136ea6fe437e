/*
 * Answers the game's guild requests and gives other features the same guild data through the
 * functions of Guilds. A request reaches its handler through ROUTES, arrives as one of the body
 * structs, passes checks that throw a Refusal, and then changes rows in the guild tables.
 * Membership is one row per character in guild_members, so a character is in one guild at most.
 * AddMember and RemoveMember write that row and also tell the chat hub, so a change of membership
 * has to go through them. Rights come from the role table by way of RightsOf, and limits on
 * members from the guild's level.
 */
#include "backend/routes/Guilds.h"

#include <algorithm>
#include <ranges>

#include "backend/common/ChatHub.h"
#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/GroupTexts.h"
#include "backend/common/GroupUnits.h"
#include "backend/common/JoinRequests.h"
#include "backend/common/Nicknames.h"
#include "backend/common/Progress.h"
#include "backend/common/ReadableTexts.h"
#include "backend/common/Saves.h"
#include "backend/common/Server.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/framework/SqlText.h"
#include "backend/routes/GuildShared.h"
#include "backend/world/World.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;
using Role = GuildMemberRole;
using Guilds::AddMember;
using Guilds::Found;
using Guilds::MARK_LAYERS;
using Guilds::MemberCountOf;
using Guilds::MemberLimitOf;
using Guilds::RoleRowOf;
using Guilds::SetMarks;

/// The codes by which the game picks its notice.
constexpr int CANNOT_JOIN_YET = 2;
constexpr int GUILD_FULL = 3;
constexpr int NAME_TAKEN = 4;
// Covers names and notices alike.
constexpr int TEXT_NOT_ALLOWED = 5;

/// A page of the search or of the join requests; the game asks for 10 and 50.
constexpr int MAX_PAGE_LENGTH = 100;
/// Guilds that one character may wait on at once, so that nobody fills every guild's list.
constexpr int MAX_PENDING_REQUESTS = 10;
// Holds for accepting and rejecting; a longer list is refused whole, before any applicant is
// looked at.
constexpr int MAX_CONFIRMS_AT_ONCE = 50;

/// A generated member was last active up to this long ago.
constexpr int MAX_IDLE_MINUTES = 2 * 24 * 60;

// Each table's columns after those that refer to a guild, which the rebuild below names anew.
constexpr SqlPart GUILD_COLUMNS{R"(
        server INTEGER NOT NULL,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        join_type INTEGER NOT NULL,
        host INTEGER NOT NULL,
        notice TEXT NOT NULL,
        exp INTEGER NOT NULL,
        exp_base INTEGER NOT NULL,
        is_world INTEGER NOT NULL,
        created INTEGER NOT NULL,
        updated INTEGER NOT NULL
    ) STRICT;
)"};
// The key of guild and layer leaves room for one row per layer, which lets SetMarks overwrite an
// emblem with REPLACE.
constexpr SqlPart MARK_COLUMNS{R"(
        layer INTEGER NOT NULL,
        mark INTEGER NOT NULL,
        color INTEGER NOT NULL,
        PRIMARY KEY (guild, layer)
    ) STRICT;
)"};
// The weekly points count only for the week whose start stands in `week`, so a reader has to
// compare that first, as MemberOf does. `total` runs on from week to week.
constexpr SqlPart MEMBER_COLUMNS{R"(
        position INTEGER NOT NULL,
        weekly INTEGER NOT NULL DEFAULT 0,
        week INTEGER NOT NULL,
        total INTEGER NOT NULL DEFAULT 0,
        joined INTEGER NOT NULL
    ) STRICT;
)"};
// One request for each pair of guild and character; JoinTry's INSERT OR IGNORE rests on this key.
constexpr SqlPart REQUEST_COLUMNS{R"(
        character INTEGER NOT NULL REFERENCES characters,
        created INTEGER NOT NULL,
        PRIMARY KEY (guild, character)
    ) STRICT;
)"};
// A part of its own because dropping a table drops its indexes, so the rebuild has to create them
// again. The first matches the order of the search. The last serves lookups by character alone,
// which the key of guild_requests cannot, since it begins with the guild.
constexpr SqlPart INDEXES{R"(
    CREATE INDEX guilds_by_exp ON guilds (server, exp DESC, id);
    CREATE INDEX guild_members_by_guild ON guild_members (guild, position);
    CREATE INDEX guild_requests_by_character ON guild_requests (character);
)"};

// The steps build on one another. The second copies with SELECT *, which goes by position, so the
// old and new tables must have the same columns in the same order; sharing the column parts
// ensures that. It drops the referring tables before guilds, and renaming guilds_new carries the
// references along to the final name. The guild column of guild_leaves refers to no table, because
// it holds -1 or the id of a guild that may have ended.
const Schema SCHEMA{
    "guilds",
    {JOINED_SQL<"CREATE TABLE guilds (id INTEGER PRIMARY KEY,", GUILD_COLUMNS,
                "CREATE TABLE guild_marks (guild INTEGER NOT NULL REFERENCES guilds,", MARK_COLUMNS,
                "CREATE TABLE guild_members (character INTEGER PRIMARY KEY REFERENCES characters,"
                " guild INTEGER NOT NULL REFERENCES guilds,",
                MEMBER_COLUMNS, "CREATE TABLE guild_requests (guild INTEGER NOT NULL REFERENCES guilds,",
                REQUEST_COLUMNS, INDEXES, R"(
    CREATE TABLE guild_leaves (
        character INTEGER PRIMARY KEY REFERENCES characters,
        left INTEGER NOT NULL
    ) STRICT;

    CREATE TABLE guild_world (
        id INTEGER PRIMARY KEY
    ) STRICT
)">,
     // An ended guild's id is never given again, so nothing of it reaches a later guild. The tables that
     // refer to it are built anew to refer to the new one.
     JOINED_SQL<"CREATE TABLE guilds_new (id INTEGER PRIMARY KEY AUTOINCREMENT,", GUILD_COLUMNS,
                "INSERT INTO guilds_new SELECT * FROM guilds;",
                "CREATE TABLE guild_marks_new (guild INTEGER NOT NULL REFERENCES guilds_new,", MARK_COLUMNS,
                "INSERT INTO guild_marks_new SELECT * FROM guild_marks;",
                "CREATE TABLE guild_members_new (character INTEGER PRIMARY KEY REFERENCES characters,"
                " guild INTEGER NOT NULL REFERENCES guilds_new,",
                MEMBER_COLUMNS, "INSERT INTO guild_members_new SELECT * FROM guild_members;",
                "CREATE TABLE guild_requests_new (guild INTEGER NOT NULL REFERENCES guilds_new,",
                REQUEST_COLUMNS, R"(
    INSERT INTO guild_requests_new SELECT * FROM guild_requests;

    DROP TABLE guild_marks;
    DROP TABLE guild_members;
    DROP TABLE guild_requests;
    DROP TABLE guilds;
    ALTER TABLE guilds_new RENAME TO guilds;
    ALTER TABLE guild_marks_new RENAME TO guild_marks;
    ALTER TABLE guild_members_new RENAME TO guild_members;
    ALTER TABLE guild_requests_new RENAME TO guild_requests;
)",
                INDEXES>,
     // The guild that a character left, which its news line names. -1 for a leave from before it was kept.
     "ALTER TABLE guild_leaves ADD COLUMN guild INTEGER NOT NULL DEFAULT -1"}};

// Bodies

struct SearchBody {
    // Free text, which Search turns into a LIKE pattern.
    std::string guildName;
    // How many guilds to skip, not a page number: with a length of 10, the third page starts at
    // 20.
    int start = 0;
    // At most MAX_PAGE_LENGTH; zero is accepted and yields an empty list.
    int length = 0;

    // Ties each key of the request to the field that receives it. The key is part of what the game
    // sends, so a field may be renamed here while its key has to stay.
    void Describe(Fields& f) {
        f.Required("guildName", guildName);
        f.Required("start", start);
        f.Required("length", length);
    }
};

// The two lists run in parallel, entry 0 of both belonging to layer 0. Nothing here ensures their
// lengths; RequireMarks does.
struct CreateBody {
    std::string guildName;
    std::vector<int> markIds;
    std::vector<int> colorIds;

    void Describe(Fields& f) {
        f.Required("guildName", guildName);
        f.Required("markIds", markIds);
        f.Required("colorIds", colorIds);
    }
};

// Serves joining, cancelling, leaving and ending, where the guild is the one thing to name.
struct GuildBody {
    int guildId = 0;

    void Describe(Fields& f) { f.Required("guildId", guildId); }
};

struct ModifyInfoBody {
    int guildId = 0;
    // A plain number from the request, to be checked with IsDefined before it is used as a
    // GuildJoinType.
    int joinType = 0;
    std::string notice;

    void Describe(Fields& f) {
        f.Required("guildId", guildId);
        f.Required("joinType", joinType);
        f.Required("notice", notice);
    }
};

// Same parallel lists as in CreateBody, for a guild that already exists.
struct MarkBody {
    int guildId = 0;
    std::vector<int> markIds;
    std::vector<int> colorIds;

    void Describe(Fields& f) {
        f.Required("guildId", guildId);
        f.Required("markIds", markIds);
        f.Required("colorIds", colorIds);
    }
};

struct NameBody {
    int guildId = 0;
    std::string guildName;

    void Describe(Fields& f) {
        f.Required("guildId", guildId);
        f.Required("guildName", guildName);
    }
};

struct PositionBody {
    int guildId = 0;
    int targetCharacterId = 0;
    // The wanted role as a number; ChangePosition checks that it is a real one.
    int targetPosition = 0;

    void Describe(Fields& f) {
        f.Required("guildId", guildId);
        f.Required("targetCharacterId", targetCharacterId);
        f.Required("targetPosition", targetPosition);
    }
};

struct KickBody {
    int guildId = 0;
    int targetCharacterId = 0;

    void Describe(Fields& f) {
        f.Required("guildId", guildId);
        f.Required("targetCharacterId", targetCharacterId);
    }
};

struct ApplicantsBody {
    int guildId = 0;
    // May hold duplicates: answering the first one removes the request, so the second finds none
    // and is skipped.
    std::vector<int> targetCharacterIds;

    void Describe(Fields& f) {
        f.Required("guildId", guildId);
        f.Required("targetCharacterIds", targetCharacterIds);
    }
};

// Rules

/// A role that the table does not list may do nothing.
const GuildRoleData& RightsOf(Context& context, Role role) {
    // Static because the function returns a reference, which must outlive the call.
    static const GuildRoleData NO_RIGHTS;
    const GuildRoleData* row = RoleRowOf(context, role);
    return row ? *row : NO_RIGHTS;
}

// A role with an empty list controls nobody.
bool MayControl(const GuildRoleData& rights, Role role) {
    return std::ranges::find(rights.controlAbleRoles, role) != rights.controlAbleRoles.end();
}

/// `sql` names its count `count`.
int CountOf(Context& context, Sql sql, const Database::Parameters& parameters = {}) {
    // COUNT without GROUP BY yields one row even when nothing matches, so One has a row to read
    // and an empty result becomes 0.
    return static_cast<int>(context.db.One(sql, parameters).Int64("count"));
}

// Counts the holders as they stand, so a caller that is about to add one has to compare before it
// writes.
int RoleCountOf(Context& context, int guildId, Role role) {
    return CountOf(context, "SELECT COUNT(*) AS count FROM guild_members WHERE guild = ? AND position = ?",
                   {guildId, static_cast<int>(role)});
}

// A guild that renames itself passes its own id as `exceptGuild`, so its present name does not
// count as taken.
void RequireAllowedName(Context& context, const std::string& name, std::optional<int> exceptGuild = {}) {
    if (!GroupTexts::IsAllowedName(name)) {
        throw Refusal::WithCode(TEXT_NOT_ALLOWED, "The guild name is not allowed");
    }
    // The column compares without regard to ASCII case, so "moon" finds a guild called "Moon",
    // just as the UNIQUE rule on the column would.
    const std::optional<Row> holder = context.db.First("SELECT id FROM guilds WHERE name = ?", {name});
    // SQLite hands out ids from 1, so the 0 that stands for no exception matches no guild.
    if (holder && holder->Int("id") != exceptGuild.value_or(0)) {
        throw Refusal::WithCode(NAME_TAKEN, "Another guild has the name");
    }
}

/// Each layer names a row of its own kind, and each colour a colour row.
void RequireMarks(Context& context, const std::vector<int>& markIds, const std::vector<int>& colorIds) {
    // Has to come first, as the loop below indexes both lists up to MARK_LAYERS.
    Require(markIds.size() == MARK_LAYERS && colorIds.size() == MARK_LAYERS, "An emblem has three layers");
    // An id is valid from 0 up to one below the number of rows of its kind: with 12 colour rows, 0
    // to 11 pass and 12 is refused.
    const auto countOf = [&](GuildMarkType type) {
        return static_cast<int>(
            std::ranges::count(context.Shared().guildMarkData.Rows(), type, &GuildMarkData::guildMarkType));
    };
    const int colors = countOf(GuildMarkType::Color);
    for (int layer = 0; layer < MARK_LAYERS; ++layer) {
        // The layer's number is used as the kind of mark, so the values 0, 1 and 2 of
        // GuildMarkType must stay the picture kinds of those layers.
        const int pictures = countOf(static_cast<GuildMarkType>(layer));
        const auto index = static_cast<size_t>(layer);
        Require(markIds[index] >= 0 && markIds[index] < pictures, "The emblem has no such picture");
        Require(colorIds[index] >= 0 && colorIds[index] < colors, "The emblem has no such colour");
    }
}

// Writes the time stamp alone; a route calls it after its own change to the guild.
void Touch(Context& context, int guildId) {
    context.db.Run("UPDATE guilds SET updated = ? WHERE id = ?", {context.now, guildId});
}

/// A character that leaves or is sent away waits before it joins again.
void RemoveMember(Context& context, int characterId) {
    // Read before the row is deleted, since the announcement and the leave record both need the
    // guild's id.
    const std::optional<Guilds::Membership> membership = Guilds::Of(context, characterId);
    if (membership) {
        Announce(context, Guilds::MemberLeft{characterId, membership->guildId});
    }
    context.db.Run("DELETE FROM guild_members WHERE character = ?", {characterId});
    // REPLACE keeps one row per character, the latest departure, from which RequireFreeToJoin
    // reckons the waiting time. A character without a guild is recorded with -1.
    context.db.Run("REPLACE INTO guild_leaves (character, left, guild) VALUES (?, ?, ?)",
                   {characterId, context.now, membership ? membership->guildId : -1});
    // -1 stands for no guild, so the character's chat no longer belongs to the one it left.
    ChatHub::SetGuild(context.db, characterId, -1);
}

void DeleteGuild(Context& context, int guildId) {
    // Rows returns a finished list, so deleting members inside the loop does not disturb it. Going
    // through RemoveMember gives each one its announcement, its leave record and its waiting time,
    // the member who ends the guild included.
    for (const Row& member :
         context.db.Rows("SELECT character FROM guild_members WHERE guild = ?", {guildId})) {
        RemoveMember(context, member.Int("character"));
    }
    Announce(context, Guilds::GuildEnded{guildId});
    // The rows that refer to the guild go before the guild itself, or the reference would be left
    // without its target.
    context.db.Run("DELETE FROM guild_marks WHERE guild = ?", {guildId});
    context.db.Run("DELETE FROM guild_requests WHERE guild = ?", {guildId});
    JoinRequests::ForgetGroup(context, JoinRequests::Group::Guild, guildId);
    context.db.Run("DELETE FROM guilds WHERE id = ?", {guildId});
}

/// Refuses a character in a guild, or one whose last guild it left too recently.
void RequireFreeToJoin(Context& context, int characterId) {
    // The same code answers both refusals, so the game shows one notice for them.
    if (Guilds::Of(context, characterId)) {
        throw Refusal::WithCode(CANNOT_JOIN_YET, "The character is in a guild");
    }
    const std::optional<Row> left =
        context.db.First("SELECT left FROM guild_leaves WHERE character = ?", {characterId});
    const TimeSpan coolDown =
        TimeSpan::FromSeconds(context.Shared().guildConstData->guildJoinCoolTimeSeconds);
    // The end of the wait is already free: with a wait of 3600 seconds and a departure at
    // 12:00:00, 12:59:59 is refused and 13:00:00 passes. A character that has no leave record
    // passes at once.
    if (left && context.now < left->Time("left") + coolDown) {
        throw Refusal::WithCode(CANNOT_JOIN_YET, "The character left a guild too recently");
    }
}

// Expects an existing guild, which callers have shown beforehand, JoinTry by RequireGuild and
// JoinConfirm by the caller's membership.
void RequireRoom(Context& context, int guildId) {
    const Row guild = context.db.One("SELECT exp FROM guilds WHERE id = ?", {guildId});
    // Compares before the newcomer is added: with a limit of 30, a guild of 29 takes one more and
    // a guild of 30 refuses.
    if (MemberCountOf(context, guildId) >= MemberLimitOf(context, guild.Int("exp"))) {
        throw Refusal::WithCode(GUILD_FULL, "The guild is full");
    }
}

// Returns the whole row, so callers can read several columns without asking again.
Row RequireGuild(Context& context, int guildId) {
    const std::optional<Row> guild = context.db.First("SELECT * FROM guilds WHERE id = ?", {guildId});
    if (!guild) {
        throw Refusal::ByRule("There is no such guild");
    }
    return *guild;
}

/// The caller's rights in the guild that the body names.
const GuildRoleData& RightsIn(Call& call, int guildId) {
    // Membership is checked first, so rights held in one guild give nothing in another. The result
    // refers to the role table or to the static NO_RIGHTS, not to the temporary membership, and so
    // stays valid afterwards.
    return RightsOf(call, Guilds::RequireMember(call, call.characterId, guildId).role);
}

DateTime LastActiveOf(Context& context, int characterId) {
    if (Contenders::IsGenerated(characterId)) {
        // Derived from the id rather than drawn at random, so repeated requests agree. An id of
        // 1000 gives 7919000, which leaves 1880 when divided by 2880: active 31 hours and 20
        // minutes ago.
        const int idle = (characterId * 7919) % MAX_IDLE_MINUTES;
        return context.now - TimeSpan::FromMinutes(idle);
    }
    const std::optional<Row> row =
        context.db.First("SELECT updated FROM characters WHERE id = ?", {characterId});
    // A character without a row counts as active right now.
    return row ? row->Time("updated") : context.now;
}

// Shows an applicant in the shape of a member. It has no membership row yet, so its position is
// the Regular role that JoinConfirm would give it, and its creation time is that of the request.
GuildMemberUnitDto ApplicantOf(Context& context, const Row& request) {
    const int characterId = request.Int("character");
    GuildMemberUnitDto applicant{
        GroupMemberUnitDto{.characterId = characterId,
                           .position = static_cast<int>(Role::Regular),
                           .createdTime = request.IsoTime("created"),
                           .lastUpdateTime = LastActiveOf(context, characterId).ToString("o"),
                           .characterNickname = Nicknames::Of(context, characterId).name,
                           .stage = Progress::StageOf(context, characterId)}};
    // The braces above fill the base part of the object, so the guild's id is set separately.
    applicant.guildId = request.Int("guild");
    return applicant;
}

// Takes a row of the query in MembersOf, which supplies `nickname` and `world_stage` beside the
// table's own columns. A `world_stage` below zero means that the world stores none, and the stage
// is then asked of Progress.
GuildMemberUnitDto MemberOf(Context& context, const Row& row) {
    const int characterId = row.Int("character");
    // The row keeps last week's points until the next contribution, so a member that had 40 then
    // and has done nothing since is shown with 0.
    const bool isThisWeek = row.Time("week") >= Contenders::KoreanWeekStart(context.now);
    GuildMemberUnitDto member{
        GroupMemberUnitDto{.characterId = characterId,
                           .position = row.Int("position"),
                           .weeklyContributionPoint = isThisWeek ? row.Int("weekly") : 0,
                           .totalContributionPoint = row.Int("total"),
                           .createdTime = row.IsoTime("joined"),
                           .updatedTime = row.IsoTime("joined"),
                           .lastResetTime = row.IsoTime("week"),
                           .lastUpdateTime = LastActiveOf(context, characterId).ToString("o"),
                           .characterNickname = row.Text("nickname"),
                           .stage = row.Int("world_stage") < 0 ? Progress::StageOf(context, characterId)
                                                               : row.Int("world_stage")}};
    member.guildId = row.Int("guild");
    return member;
}

// The result carries no layer numbers; an entry's place in the list is its layer, hence the
// ordering.
std::vector<GuildMarkUnitDto> MarksOf(Context& context, int guildId) {
    std::vector<GuildMarkUnitDto> marks;
    for (const Row& row :
         context.db.Rows("SELECT * FROM guild_marks WHERE guild = ? ORDER BY layer", {guildId})) {
        marks.push_back({row.Int("mark"), row.Int("color")});
    }
    return marks;
}

/// A search result carries no members.
GuildUnitDto UnitOf(Context& context, const Row& guild) {
    const int guildId = guild.Int("id");
    GuildUnitDto unit{
        GroupUnits::Of(guild, MemberLimitOf(context, guild.Int("exp")), MemberCountOf(context, guildId))};
    // Guild 7 becomes "guild-7". Since ids are not given out twice, neither is this.
    unit.guildUuid = Format("guild-{0}", guildId);
    unit.guildMarks = MarksOf(context, guildId);
    return unit;
}

int ServerOfCaller(Call& call) {
    return World::ServerOf(call, call.characterId);
}

// Routes

ResponseMyGuildDto GetMyGuild(Call& call) {
    ResponseMyGuildDto answer;
    const std::optional<Guilds::Membership> membership = Guilds::Of(call, call.characterId);
    // A character without a guild gets a default unit, so `info` is filled in that case too.
    answer.info = membership ? Guilds::Find(call, membership->guildId) : GuildUnitDto{};
    // Comes after `info` is set, because the announcement carries the answer along; -1 tells
    // listeners that there is no guild.
    Announce(call, Guilds::MyGuildRead{call.characterId, membership ? membership->guildId : -1, answer});
    return answer;
}

/// An empty name lists the server's guilds by experience, as the ranking does.
ResponseGuildSearchListDto Search(Call& call, const SearchBody& body) {
    Require(body.start >= 0 && body.length >= 0 && body.length <= MAX_PAGE_LENGTH, "No such page of guilds");
    // The query declares the backslash as its escape sign, so a pattern can hold a typed % or _ as
    // plain text. The id in the ordering settles ties in experience; without it, guilds with equal
    // experience could repeat or go missing between pages.
    const std::string pattern = GroupTexts::SearchPattern(body.guildName);
    const std::vector<Row> rows = call.db.Rows(
        "SELECT * FROM guilds WHERE server = ? AND name LIKE ? ESCAPE '\\' ORDER BY exp DESC, id LIMIT ? "
        "OFFSET ?",
        {ServerOfCaller(call), pattern, body.length, body.start});

    // Starts as an empty list rather than an absent one, so a search without matches still answers
    // with a list.
    ResponseGuildSearchListDto answer{.guilds = std::vector<GuildUnitDto>{}};
    // The member count, the emblem and the pending flag each take a query per guild, at least 300
    // for a full page of 100, so raising MAX_PAGE_LENGTH has its cost here.
    for (const Row& row : rows) {
        GuildUnitDto unit = UnitOf(call, row);
        unit.hasRequestedJoin = call.db
                                    .First("SELECT 1 FROM guild_requests WHERE guild = ? AND character = ?",
                                           {unit.id, call.characterId})
                                    .has_value();
        answer.guilds->push_back(std::move(unit));
    }
    return answer;
}

/// Everything is checked before the price is taken, so a refusal costs nothing.
ResponseBase Create(Call& call, const CreateBody& body) {
    RequireFreeToJoin(call, call.characterId);
    RequireMarks(call, body.markIds, body.colorIds);
    RequireAllowedName(call, body.guildName);
    const GuildConstData& constants = *call.Shared().guildConstData;
    Currencies::Spend(call, call.characterId, constants.guildMakeCostId, constants.guildMakeCostValue);

    // The fields not named keep their defaults: no experience, and a guild that admits at once
    // until ModifyInfo changes it.
    const int guildId =
        Found(call, {.server = ServerOfCaller(call), .name = body.guildName, .host = call.characterId});
    SetMarks(call, guildId, body.markIds, body.colorIds);
    // Needs the guild's row to exist, as the member row refers to it. It also withdraws the
    // requests that the founder had waiting elsewhere.
    AddMember(call, guildId, call.characterId, Role::Master);
    return {};
}

/// Only what changes needs the right to change it, since the game always sends both.
ResponseBase ModifyInfo(Call& call, const ModifyInfoBody& body) {
    const GuildRoleData& rights = RightsIn(call, body.guildId);
    const Row guild = RequireGuild(call, body.guildId);
    const auto joinType = static_cast<GuildJoinType>(body.joinType);
    // The cast accepts any number, so this check keeps undefined values out of the table.
    Require(IsDefined(joinType), "No such way to join");
    if (body.joinType != guild.Int("join_type") && !rights.canEditAcceptType) {
        throw Refusal::ByRule("The role may not change how members join");
    }
    // Brought into its readable form before the comparison, so that differences which this removes
    // do not count as a change and call for a right.
    const std::string notice = ReadableTexts::Lines(body.notice);
    if (notice != GroupUnits::StoredNotice(guild)) {
        if (!rights.canEditNotice) {
            throw Refusal::ByRule("The role may not change the notice");
        }
        if (!GroupTexts::IsAllowedNotice(notice)) {
            throw Refusal::WithCode(TEXT_NOT_ALLOWED, "The notice is not allowed");
        }
    }
    call.db.Run("UPDATE guilds SET join_type = ?, notice = ? WHERE id = ?",
                {body.joinType, notice, body.guildId});
    Touch(call, body.guildId);
    return {};
}

ResponseBase ChangeMark(Call& call, const MarkBody& body) {
    // Comes before the emblem is examined, so a caller without the right, or from outside the
    // guild, is refused first.
    if (!RightsIn(call, body.guildId).canEditIcon) {
        throw Refusal::ByRule("The role may not change the emblem");
    }
    RequireMarks(call, body.markIds, body.colorIds);
    SetMarks(call, body.guildId, body.markIds, body.colorIds);
    Touch(call, body.guildId);
    return {};
}

ResponseBase ChangeName(Call& call, const NameBody& body) {
    if (!RightsIn(call, body.guildId).canEditGuilName) {
        throw Refusal::ByRule("The role may not rename the guild");
    }
    // The guild's own id is passed along, which allows a change of case alone, such as "Moon" to
    // "MOON".
    RequireAllowedName(call, body.guildName, body.guildId);
    // A new name costs what founding does.
    const GuildConstData& constants = *call.Shared().guildConstData;
    // Taken after the name has passed, so a refused name costs nothing.
    Currencies::Spend(call, call.characterId, constants.guildMakeCostId, constants.guildMakeCostValue);
    call.db.Run("UPDATE guilds SET name = ? WHERE id = ?", {body.guildName, body.guildId});
    Touch(call, body.guildId);
    return {};
}

/// Oldest first, as the join list shows them.
std::vector<int> ApplicantsOf(Context& context, int guildId) {
    std::vector<int> applicants;
    for (const Row& request : context.db.Rows(
             "SELECT character FROM guild_requests WHERE guild = ? ORDER BY created, character", {guildId})) {
        applicants.push_back(request.Int("character"));
    }
    return applicants;
}

/// An automatic guild admits at once; one by approval files a request.
ResponseBase JoinTry(Call& call, const GuildBody& body) {
    const Row guild = RequireGuild(call, body.guildId);
    // Applies to both ways of joining, so a character in a guild or still in its waiting time
    // cannot file a request either.
    RequireFreeToJoin(call, call.characterId);
    if (guild.Int("server") != ServerOfCaller(call)) {
        throw Refusal::ByRule("The guild is on another server");
    }
    // A full guild takes no requests, even when it admits by approval.
    RequireRoom(call, body.guildId);
    if (guild.Int("join_type") == static_cast<int>(GuildJoinType::Automatic)) {
        AddMember(call, body.guildId, call.characterId, Role::Regular);
        return {};
    }
    // Counts the requests to all guilds, this one included. With 9 waiting a tenth is filed; with
    // 10 the call is refused, even if one of them is for this guild.
    const int pending =
        CountOf(call, "SELECT COUNT(*) AS count FROM guild_requests WHERE character = ?", {call.characterId});
    if (pending >= MAX_PENDING_REQUESTS) {
        throw Refusal::ByRule("The character waits on too many guilds");
    }
    JoinRequests::RequireNotRejected(call, JoinRequests::Group::Guild, body.guildId, call.characterId);
    // MakeRoom may name an applicant that has to give way to the new one; its request is deleted
    // here, since MakeRoom is handed just the list of ids.
    if (const std::optional<int> displaced =
            JoinRequests::MakeRoom(call, ApplicantsOf(call, body.guildId), call.characterId)) {
        call.db.Run("DELETE FROM guild_requests WHERE guild = ? AND character = ?",
                    {body.guildId, *displaced});
    }
    // Asking again leaves the first request as it is, with its time and so its place in the list.
    call.db.Run("INSERT OR IGNORE INTO guild_requests VALUES (?, ?, ?)",
                {body.guildId, call.characterId, call.now});
    return {};
}

// Deletes nothing when there is no such request and still succeeds, so neither the guild nor the
// request has to be checked.
ResponseBase JoinCancel(Call& call, const GuildBody& body) {
    call.db.Run("DELETE FROM guild_requests WHERE guild = ? AND character = ?",
                {body.guildId, call.characterId});
    return {};
}

/// The caller may move a member only out of and into roles that it controls, and a role only while it has
/// room. Handing over the master's role gives the old master the member's former role.
ResponseBase ChangePosition(Call& call, const PositionBody& body) {
    const Guilds::Membership caller = Guilds::RequireMember(call, call.characterId, body.guildId);
    const GuildRoleData& rights = RightsOf(call, caller.role);
    const auto target = static_cast<Role>(body.targetPosition);
    // Undefined is a value of the enum and passes IsDefined, so it is excluded by name.
    Require(IsDefined(target) && target != Role::Undefined, "No such role");
    // Also ensures that caller and member are two characters, which the exchange of roles below
    // depends on.
    if (body.targetCharacterId == call.characterId) {
        throw Refusal::ByRule("A member does not change its own role");
    }
    const Guilds::Membership member = Guilds::RequireMember(call, body.targetCharacterId, body.guildId);
    // Both ends count: a caller that controls just the Regular role can neither raise a member out
    // of it nor pull a higher one down into it.
    if (!MayControl(rights, member.role) || !MayControl(rights, target)) {
        throw Refusal::ByRule("The role may not make that change");
    }
    if (target == Role::Master) {
        // The two trade places, so the member's former role loses one holder and gains one, and
        // its maximum needs no check.
        call.db.Run("UPDATE guild_members SET position = ? WHERE character = ?",
                    {static_cast<int>(member.role), call.characterId});
        // The guild's row names its master as well, and must change together with the member rows.
        call.db.Run("UPDATE guilds SET host = ? WHERE id = ?", {body.targetCharacterId, body.guildId});
    } else if (const GuildRoleData* row = RoleRowOf(call, target);
               row && RoleCountOf(call, body.guildId, target) >= row->maxAmount) {
        // The count is taken before the move: with a maximum of 2, one holder leaves room and two
        // do not. A role without a row in the table has no maximum.
        throw Refusal::ByRule("The role is full");
    }
    // Shared by both branches. For a handover it completes the exchange, the caller having already
    // taken the former role.
    call.db.Run("UPDATE guild_members SET position = ? WHERE character = ?",
                {body.targetPosition, body.targetCharacterId});
    Touch(call, body.guildId);
    return {};
}

ResponseBase KickOut(Call& call, const KickBody& body) {
    const GuildRoleData& rights = RightsIn(call, body.guildId);
    if (body.targetCharacterId == call.characterId) {
        throw Refusal::ByRule("A member leaves rather than sends itself away");
    }
    const Guilds::Membership member = Guilds::RequireMember(call, body.targetCharacterId, body.guildId);
    // The master is excluded by name, whatever the role table lists as controllable.
    if (member.role == Role::Master || !MayControl(rights, member.role)) {
        throw Refusal::ByRule("The role may not send that member away");
    }
    // Someone sent away gets the same leave record, and so the same wait, as someone who leaves.
    RemoveMember(call, body.targetCharacterId);
    Touch(call, body.guildId);
    return {};
}

// Refuses outsiders too, because RightsIn demands membership before it looks at the right.
void RequireAcceptor(Call& call, int guildId) {
    if (!RightsIn(call, guildId).canAcceptMember) {
        throw Refusal::ByRule("The role may not answer join requests");
    }
}

// Shares its name with the namespace JoinRequests. A name before :: is looked up among namespaces
// and types, so JoinRequests::Reject further down still finds the namespace.
ResponseGuildJoinListDto JoinRequests(Call& call) {
    const int guildId = call.QueryInt("guildId");
    const int start = call.QueryInt("start");
    const int length = call.QueryInt("length");
    Require(start >= 0 && length >= 0 && length <= MAX_PAGE_LENGTH, "No such page of requests");
    // The guild's id comes from the query, so this check is what keeps a guild's requests from
    // members of other guilds.
    RequireAcceptor(call, guildId);

    ResponseGuildJoinListDto answer{.requests = std::vector<GuildMemberUnitDto>{}};
    for (const Row& request : call.db.Rows(
             "SELECT * FROM guild_requests WHERE guild = ? ORDER BY created, character LIMIT ? OFFSET ?",
             {guildId, length, start})) {
        answer.requests->push_back(ApplicantOf(call, request));
    }
    return answer;
}

/// An applicant that has joined another guild meanwhile has no request left, and is passed over.
ResponseBase JoinConfirm(Call& call, const ApplicantsBody& body) {
    Require(body.targetCharacterIds.size() <= MAX_CONFIRMS_AT_ONCE, "Too many applicants at once");
    RequireAcceptor(call, body.guildId);
    for (const int applicant : body.targetCharacterIds) {
        // Admits no one who has not asked. It also protects the insertion: AddMember deletes all
        // of a character's requests, so one that still has a request is not yet in a guild and its
        // member row cannot clash.
        if (!call.db.First("SELECT 1 FROM guild_requests WHERE guild = ? AND character = ?",
                           {body.guildId, applicant})) {
            continue;
        }
        // Asked anew for each applicant, as each one admitted takes a place. With 29 members, a
        // limit of 30 and two applicants, the second is refused.
        RequireRoom(call, body.guildId);
        AddMember(call, body.guildId, applicant, Role::Regular);
    }
    return {};
}

ResponseBase JoinReject(Call& call, const ApplicantsBody& body) {
    Require(body.targetCharacterIds.size() <= MAX_CONFIRMS_AT_ONCE, "Too many applicants at once");
    RequireAcceptor(call, body.guildId);
    for (const int applicant : body.targetCharacterIds) {
        // Without a request there is nothing to reject, so a caller cannot have rejections
        // recorded against characters that never applied.
        if (!call.db.First("SELECT 1 FROM guild_requests WHERE guild = ? AND character = ?",
                           {body.guildId, applicant})) {
            continue;
        }
        call.db.Run("DELETE FROM guild_requests WHERE guild = ? AND character = ?",
                    {body.guildId, applicant});
        // Filed under the same group, guild and character that JoinTry hands to
        // RequireNotRejected.
        JoinRequests::Reject(call, JoinRequests::Group::Guild, body.guildId, applicant);
    }
    return {};
}

/// A master hands the guild over before leaving it; the last member's leaving ends the guild.
ResponseBase Leave(Call& call, const GuildBody& body) {
    const Guilds::Membership membership = Guilds::RequireMember(call, call.characterId, body.guildId);
    // The caller is known to be a member, so a count of 1 means that nobody else is left.
    const bool isLast = MemberCountOf(call, body.guildId) == 1;
    // Tested before the master's rule; otherwise a master alone in the guild would be told to hand
    // it over to nobody.
    if (isLast) {
        DeleteGuild(call, body.guildId);
        return {};
    }
    if (membership.role == Role::Master) {
        throw Refusal::ByRule("The master hands the guild over first");
    }
    RemoveMember(call, call.characterId);
    return {};
}

ResponseBase Delete(Call& call, const GuildBody& body) {
    if (Guilds::RequireMember(call, call.characterId, body.guildId).role != Role::Master) {
        throw Refusal::ByRule("Only the master ends the guild");
    }
    // The master is one of those counted, so anything above 1 means others. DeleteGuild then
    // removes the master as well, whose wait before joining again begins.
    if (MemberCountOf(call, body.guildId) > 1) {
        throw Refusal::ByRule("The guild still has other members");
    }
    DeleteGuild(call, body.guildId);
    return {};
}

// Hooks of other features

void AddGuildName(Context& context, const OpponentViewed& viewed) {
    const std::optional<Guilds::Membership> membership = Guilds::Of(context, viewed.characterId);
    // The key is set in either case, with an empty text for a character without a guild.
    viewed.answer["guildName"] = membership ? Guilds::NameOf(context, membership->guildId).value_or("") : "";
}

// Nothing calls AddGuildName directly; this object ties it to the event.
const Listener<OpponentViewed> ON_VIEWED{AddGuildName};

// Handlers take call.characterId as the caller and do not check again whose character it is, so a
// new route needs Access::OwnCharacter as well. Some paths end in a slash and others do not; keep
// each as it stands.
const Route ROUTES[] = {
    {GET, "/guild/{character}/", Access::OwnCharacter, GetMyGuild},
    {POST, "/guild/{character}/search/", Access::OwnCharacter, Search},
    {POST, "/guild/{character}/create/", Access::OwnCharacter, Create},
    {PATCH, "/guild/{character}/modifyInfo/", Access::OwnCharacter, ModifyInfo},
    {PATCH, "/guild/{character}/change/mark/", Access::OwnCharacter, ChangeMark},
    {PATCH, "/guild/{character}/change/guildName/", Access::OwnCharacter, ChangeName},
    {POST, "/guild/{character}/join/try", Access::OwnCharacter, JoinTry},
    {POST, "/guild/{character}/join/cancel", Access::OwnCharacter, JoinCancel},
    {PATCH, "/guild/{character}/change/position", Access::OwnCharacter, ChangePosition},
    {POST, "/guild/{character}/kickOut/", Access::OwnCharacter, KickOut},
    {GET, "/guild/{character}/join/request", Access::OwnCharacter, JoinRequests},
    {PATCH, "/guild/{character}/join/confirm", Access::OwnCharacter, JoinConfirm},
    {PATCH, "/guild/{character}/join/reject", Access::OwnCharacter, JoinReject},
    {POST, "/guild/{character}/leave/", Access::OwnCharacter, Leave},
    {POST, "/guild/{character}/delete/", Access::OwnCharacter, Delete},
};

}  // namespace

// Callers have to allow for null: RightsOf reads it as a role without rights, ChangePosition as
// one without a maximum.
const GuildRoleData* Guilds::RoleRowOf(Context& context, Role role) {
    return context.Shared().guildRoleData.Find(&GuildRoleData::roleType, role);
}

int Guilds::MemberLimitOf(Context& context, int exp) {
    const auto& levels = context.Shared().guildLevelData.Rows();
    // Clamping to an empty table would mean bounds of 1 and 0, which std::clamp does not define.
    // The limit of 0 makes RequireRoom refuse everybody.
    if (levels.empty()) {
        return 0;
    }
    const int level = Guilds::LevelOf(context, exp);
    // Levels count from 1 and rows from 0, so level 3 reads row 2.
    return levels[static_cast<size_t>(std::clamp(level, 1, static_cast<int>(levels.size())) - 1)]
        .maxGuildMemberCount;
}

int Guilds::MemberCountOf(Context& context, int guildId) {
    return CountOf(context, "SELECT COUNT(*) AS count FROM guild_members WHERE guild = ?", {guildId});
}

// Expects a name that is free, since the column is unique and a taken one makes the insertion
// fail. The starting experience goes into both `exp` and `exp_base`.
int Guilds::Found(Context& context, const NewGuild& guild) {
    context.db.Run(
        "INSERT INTO guilds (server, name, join_type, host, notice, exp, exp_base, is_world, created, "
        "updated) "
        "VALUES (?, ?, ?, ?, '', ?, ?, ?, ?, ?)",
        {guild.server, guild.name, static_cast<int>(guild.joinType), guild.host, guild.exp, guild.exp,
         guild.isWorld, context.now, context.now});
    // The unique name leads back to the row just written, and so to the id that SQLite chose.
    return context.db.One("SELECT id FROM guilds WHERE name = ?", {guild.name}).Int("id");
}

// Reads MARK_LAYERS entries from both lists without checking their lengths, so callers have to
// pass full ones.
void Guilds::SetMarks(Context& context, int guildId, const std::vector<int>& markIds,
                      const std::vector<int>& colorIds) {
    for (int layer = 0; layer < MARK_LAYERS; ++layer) {
        const auto index = static_cast<size_t>(layer);
        // The values go by the order of the table's columns: guild, layer, mark, color.
        context.db.Run("REPLACE INTO guild_marks VALUES (?, ?, ?, ?)",
                       {guildId, layer, markIds[index], colorIds[index]});
    }
}

// The character must not be in a guild, or the insertion fails on its key. Room and waiting time
// are the caller's to check. Both point columns start at their default of 0, counted from the
// current week.
void Guilds::AddMember(Context& context, int guildId, int characterId, Role role) {
    context.db.Run(
        "INSERT INTO guild_members (character, guild, position, week, joined) VALUES (?, ?, ?, ?, ?)",
        {characterId, guildId, static_cast<int>(role), Contenders::KoreanWeekStart(context.now),
         context.now});
    // By character alone, so requests to other guilds go too and none of them can admit it later.
    context.db.Run("DELETE FROM guild_requests WHERE character = ?", {characterId});
    ChatHub::SetGuild(context.db, characterId, guildId);
}

// The character is the table's key, so there is one row or none.
std::optional<Guilds::Membership> Guilds::Of(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT guild, position FROM guild_members WHERE character = ?", {characterId});
    if (!row) {
        return std::nullopt;
    }
    return Membership{row->Int("guild"), static_cast<Role>(row->Int("position"))};
}

// Joining again does not clear the record, so a character in a guild may have one too. Its guild
// may be -1 or one that has ended, for which NameOf finds nothing.
std::optional<Guilds::Departure> Guilds::LastDeparture(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT guild, left FROM guild_leaves WHERE character = ?", {characterId});
    if (!row) {
        return std::nullopt;
    }
    return Departure{row->Int("guild"), row->Time("left")};
}

std::optional<std::string> Guilds::NameOf(Context& context, int guildId) {
    const std::optional<Row> row = context.db.First("SELECT name FROM guilds WHERE id = ?", {guildId});
    return row ? std::optional(row->Text("name")) : std::nullopt;
}

// The full view of a guild; the members are added here because UnitOf leaves them out.
std::optional<GuildUnitDto> Guilds::Find(Context& context, int guildId) {
    const std::optional<Row> row = context.db.First("SELECT * FROM guilds WHERE id = ?", {guildId});
    if (!row) {
        return std::nullopt;
    }
    GuildUnitDto unit = UnitOf(context, *row);
    unit.guildMembers = MembersOf(context, guildId);
    return unit;
}

std::vector<GuildMemberUnitDto> Guilds::MembersOf(Context& context, int guildId) {
    // Roles with the higher number come first, then the longest in the guild. The plain join lists
    // just those with a nickname row, whereas the left join keeps members that the world does not
    // store and marks their stage with -1.
    std::vector<GuildMemberUnitDto> members;
    // A generated member's stage is the one that the world's last growth stored.
    for (const Row& row : context.db.Rows(
             "SELECT m.*, n.name AS nickname, COALESCE(w.stage, -1) AS world_stage FROM guild_members m "
             "JOIN nicknames n ON n.character = m.character "
             "LEFT JOIN world_characters w ON w.character = m.character "
             "WHERE m.guild = ? ORDER BY m.position DESC, m.joined, m.character",
             {guildId})) {
        members.push_back(MemberOf(context, row));
    }
    return members;
}

// Both columns rise by the same amount, so the difference between them stays what it was.
void Guilds::AddExp(Context& context, int guildId, int exp) {
    context.db.Run("UPDATE guilds SET exp = exp + ?, exp_base = exp_base + ? WHERE id = ?",
                   {exp, exp, guildId});
}

/// Points of a past week are dropped before this week's are counted.
void Guilds::AddContribution(Context& context, int characterId, int points) {
    // The right-hand sides read the row as it was, so setting `week` in the same statement does
    // not upset the comparison. With 40 points stored, adding 5 gives 45 within the same week and
    // 5 in a later one, while the total grows by 5 either way. A character without a guild has no
    // row, and nothing happens.
    const DateTime week = Contenders::KoreanWeekStart(context.now);
    context.db.Run(
        "UPDATE guild_members SET weekly = (CASE WHEN week < ? THEN 0 ELSE weekly END) + ?, week = ?, "
        "total = total + ? WHERE character = ?",
        {week, points, week, points, characterId});
}

int Guilds::LevelOf(Context& context, int exp) {
    const auto& levels = context.Shared().guildLevelData.Rows();
    int level = 1;
    // Thresholds are compared with the whole experience, nothing being subtracted per level. With
    // rows needing 100 and 300 and a last one, 99 is level 1, 100 is level 2 and 300 is level 3.
    // The last row's threshold is not read, so the level stops at the number of rows; an empty
    // table gives 1.
    for (size_t index = 0; index + 1 < levels.size() && levels[index].needExpForNextLevel <= exp; ++index) {
        ++level;
    }
    return level;
}

int Guilds::LevelOfGuild(Context& context, int guildId) {
    const std::optional<Row> guild = context.db.First("SELECT exp FROM guilds WHERE id = ?", {guildId});
    // Levels start at 1, so 0 tells the caller that there is no such guild.
    return guild ? LevelOf(context, guild->Int("exp")) : 0;
}

Guilds::Membership Guilds::RequireMember(Context& context, int characterId, int guildId) {
    const std::optional<Membership> membership = Of(context, characterId);
    // Being in no guild and being in another one are refused alike, so the membership returned
    // belongs to `guildId`.
    if (!membership || membership->guildId != guildId) {
        throw Refusal::ByRule("The character is not a member of the guild");
    }
    return *membership;
}

}  // namespace ember::backend
