/*
 * Serves the troops' routes over four tables: troops, members, join requests and each character's
 * last departure. A handler first settles who acts, through Own or Allowed for a member's acts and
 * RequireNoTroop for newcomers, and throws a Refusal where a rule fails. It then writes, and the
 * acts on the troop itself end with Touch. Members come and go through AddMember and RemoveMember,
 * which keep requests, departures and the chat's troop in step with the member rows. The
 * ShockTroops functions at the end give other code the same helpers, and ProfileOf, MembershipOf
 * and MemberCount there also serve the handlers.
 */
#include "backend/routes/ShockTroops.h"

#include <algorithm>
#include <set>

#include "backend/common/ChatHub.h"
#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/GroupTexts.h"
#include "backend/common/GroupUnits.h"
#include "backend/common/Integrated.h"
#include "backend/common/JoinRequests.h"
#include "backend/common/Nicknames.h"
#include "backend/common/Progress.h"
#include "backend/common/ReadableTexts.h"
#include "backend/common/Saves.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/framework/SqlText.h"
#include "backend/routes/Guilds.h"
#include "backend/routes/ShockTroopShared.h"
#include "backend/world/World.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShockTroopRows.h"

// The troops of every server: founding one at the table's price, finding one by name, joining at once or by
// request, and the acts of the members on one another, each allowed by the actor's role row. A character
// belongs to one troop at most, and a troop keeps at least its master.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;
using enum GuildMemberRole;

using namespace ShockTroopCodes;
using ShockTroops::MarksOf;
using ShockTroops::MemberCount;

// Both lists of a mark must have this length. The layer's index also serves as the GuildMarkType
// of its pictures.
constexpr size_t MARK_LAYERS = 3;
/// The search screen asks for 10 and the request list for 50.
constexpr int MAX_PAGE = 100;
/// A character may wait on this many troops at once.
constexpr int MAX_PENDING_REQUESTS = 10;

// Each table's columns after those that refer to a troop, which the rebuild below names anew.
constexpr SqlPart TROOP_COLUMNS{R"(
        server INTEGER NOT NULL,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        host INTEGER NOT NULL,
        join_type INTEGER NOT NULL,
        notice TEXT NOT NULL,
        marks TEXT NOT NULL,
        exp INTEGER NOT NULL,
        -- What a world troop earned besides its members' stages, which its growth adds.
        exp_base INTEGER NOT NULL DEFAULT 0,
        is_world INTEGER NOT NULL DEFAULT 0,
        created INTEGER NOT NULL,
        updated INTEGER NOT NULL
    ) STRICT;
)"};
// AddMember inserts without naming columns, in the order character, troop, position, defence,
// joined, so a moved column here would shift its values.
constexpr SqlPart MEMBER_COLUMNS{R"(
        position INTEGER NOT NULL,
        defence INTEGER NOT NULL,
        joined INTEGER NOT NULL
    ) STRICT;
)"};
// The key over both columns lets a character wait on several troops but ask each one once. JoinTry
// leans on it to ignore a repeated request.
constexpr SqlPart REQUEST_COLUMNS{R"(
        asked INTEGER NOT NULL,
        PRIMARY KEY (troop, character)
    ) STRICT;
)"};
// Dropping the old tables drops their indexes too, so the rebuild runs this part again, and only
// after the drops have freed the index names.
constexpr SqlPart INDEXES{R"(
    CREATE INDEX shock_troop_exp ON shock_troops (exp DESC, id);
    CREATE INDEX shock_troop_member_order ON shock_troop_members (troop, defence, character);
    CREATE INDEX shock_troop_requests_of ON shock_troop_requests (character);
)"};

// The entries build on one another: the first creates the tables, the second rebuilds three of
// them and the third widens the departures. The copies by SELECT * need old and new tables to have
// the same columns in the same order, which the shared parts ensure. A new column therefore
// belongs in a further entry: put into a shared part, it would break the copy for a database that
// had run only the first entry.
const Schema SCHEMA{
    "shock_troops",
    {JOINED_SQL<"CREATE TABLE shock_troops (id INTEGER PRIMARY KEY,", TROOP_COLUMNS,
                "CREATE TABLE shock_troop_members (character INTEGER PRIMARY KEY REFERENCES characters,"
                " troop INTEGER NOT NULL REFERENCES shock_troops,",
                MEMBER_COLUMNS,
                "CREATE TABLE shock_troop_requests (character INTEGER NOT NULL REFERENCES characters,"
                " troop INTEGER NOT NULL REFERENCES shock_troops,",
                REQUEST_COLUMNS, INDEXES, R"(
    CREATE TABLE shock_troop_departures (
        character INTEGER PRIMARY KEY REFERENCES characters,
        left_at INTEGER NOT NULL
    ) STRICT
)">,
     // A deleted troop's id is never given again, so nothing of it reaches a later troop. The tables that
     // refer to it are built anew to refer to the new one.
     JOINED_SQL<"CREATE TABLE shock_troops_new (id INTEGER PRIMARY KEY AUTOINCREMENT,", TROOP_COLUMNS,
                "INSERT INTO shock_troops_new SELECT * FROM shock_troops;",
                "CREATE TABLE shock_troop_members_new (character INTEGER PRIMARY KEY REFERENCES characters,"
                " troop INTEGER NOT NULL REFERENCES shock_troops_new,",
                MEMBER_COLUMNS, "INSERT INTO shock_troop_members_new SELECT * FROM shock_troop_members;",
                "CREATE TABLE shock_troop_requests_new (character INTEGER NOT NULL REFERENCES characters,"
                " troop INTEGER NOT NULL REFERENCES shock_troops_new,",
                REQUEST_COLUMNS, R"(
    INSERT INTO shock_troop_requests_new SELECT * FROM shock_troop_requests;

    DROP TABLE shock_troop_members;
    DROP TABLE shock_troop_requests;
    DROP TABLE shock_troops;
    ALTER TABLE shock_troops_new RENAME TO shock_troops;
    ALTER TABLE shock_troop_members_new RENAME TO shock_troop_members;
    ALTER TABLE shock_troop_requests_new RENAME TO shock_troop_requests;
)",
                INDEXES>,
     // The troop that a character left, which its news line names. -1 for one from before it was kept.
     "ALTER TABLE shock_troop_departures ADD COLUMN troop INTEGER NOT NULL DEFAULT -1"}};

// Joining, cancelling, leaving and deleting share this body. The id is the client's word, so the
// handlers check it against the caller's membership, the caller's server or the caller's own
// request.
struct TroopBody {
    int shockTroopId = 0;

    void Describe(Fields& f) { f.Required("shockTroopId", shockTroopId); }
};

// The two lists run in parallel: entry n of both describes layer n, so markIds {4, 0, 7} with
// colorIds {1, 1, 2} gives layer 0 picture 4 in colour 1.
struct CreateBody {
    std::string shockTroopName;
    std::vector<int> markIds;
    std::vector<int> colorIds;

    void Describe(Fields& f) {
        f.Required("shockTroopName", shockTroopName);
        f.Required("markIds", markIds);
        f.Required("colorIds", colorIds);
    }
};

// Both settings arrive even when one of them changes, so ModifyInfo compares each with the stored
// value to learn what was edited.
struct InfoBody {
    int shockTroopId = 0;
    int joinType = 0;
    std::string notice;

    void Describe(Fields& f) {
        f.Required("shockTroopId", shockTroopId);
        f.Required("joinType", joinType);
        f.Required("notice", notice);
    }
};

struct MarkBody {
    int shockTroopId = 0;
    std::vector<int> markIds;
    std::vector<int> colorIds;

    void Describe(Fields& f) {
        f.Required("shockTroopId", shockTroopId);
        f.Required("markIds", markIds);
        f.Required("colorIds", colorIds);
    }
};

struct NameBody {
    int shockTroopId = 0;
    std::string shockTroopName;

    void Describe(Fields& f) {
        f.Required("shockTroopId", shockTroopId);
        f.Required("shockTroopName", shockTroopName);
    }
};

// The position is a plain number from the client. ChangePosition must check that it is a defined
// role before looking anything up by it.
struct PositionBody {
    int shockTroopId = 0;
    int targetCharacterId = 0;
    int targetPosition = 0;

    void Describe(Fields& f) {
        f.Required("shockTroopId", shockTroopId);
        f.Required("targetCharacterId", targetCharacterId);
        f.Required("targetPosition", targetPosition);
    }
};

struct TargetBody {
    int shockTroopId = 0;
    int targetCharacterId = 0;

    void Describe(Fields& f) {
        f.Required("shockTroopId", shockTroopId);
        f.Required("targetCharacterId", targetCharacterId);
    }
};

// The list may name a character twice or be empty. JoinConfirm folds repeats in a set, and
// JoinReject skips a repeat because the first one took the request away.
struct TargetsBody {
    int shockTroopId = 0;
    std::vector<int> targetCharacterIds;

    void Describe(Fields& f) {
        f.Required("shockTroopId", shockTroopId);
        f.Required("targetCharacterIds", targetCharacterIds);
    }
};

// The constants are dereferenced without a check, so the shared tables must hold them before a
// route asks for a limit, a price or a waiting time.
const ShockTroopsConstData& Rules(Context& context) {
    return *context.Shared().shockTroopsConstData;
}

// Troops and members

/// By the levels' rule: one level for each leading row whose experience the troop has reached.
int MaxMembers(Context& context, int exp) {
    const auto& levels = context.Shared().shockTroopsLevelData;
    // Stands as the answer when the level table is empty, since the loop then does not run.
    int maxMembers = Rules(context).maxMemberCount;
    // Takes a row's limit first and then stops if the troop has not reached the next level. With
    // needs 100 and 300 and limits 10, 15 and 20, exp 99 gives 10, exp 100 gives 15 and exp 300
    // gives 20. The last row's need is not looked at, because no level follows it.
    for (size_t index = 0; index < levels.size(); ++index) {
        maxMembers = levels[static_cast<int64_t>(index)].maxMemberCount;
        if (index + 1 == levels.size() || exp < levels[static_cast<int64_t>(index)].needExpForNextLevel) {
            break;
        }
    }
    // The constant is a ceiling over the table: a level row with a larger limit does not lift a
    // troop above it.
    return std::min(maxMembers, Rules(context).maxMemberCount);
}

// Empty when no troop has the id. ModifyInfo and JoinConfirm dereference the result at once, which
// they may do because they have already found the caller to be a member of that troop.
std::optional<Row> TroopRow(Context& context, int troopId) {
    return context.db.First("SELECT * FROM shock_troops WHERE id = ?", {troopId});
}

// Counts as full at or above the limit, not just at it, since a troop that loses experience can
// fall to a level whose limit is below its present number of members.
bool IsFull(Context& context, const Row& troop) {
    return MemberCount(context, troop.Int("id")) >= MaxMembers(context, troop.Int("exp"));
}

// Built from the id, so no column holds it: troop 7 is "shock-troop-7". It stays unique because
// ids are not given twice.
std::string UuidOf(int troopId) {
    return Format("shock-troop-{0}", troopId);
}

// Sets what depends on the troop and leaves the id and the joining time unset. MembersOf adds
// those from the member row, while an applicant in JoinList has no such row.
ShockTroopMemberUnitDto MemberOf(Context& context, int characterId, int troopId, int position) {
    ShockTroopMemberUnitDto member = ShockTroops::ProfileOf(context, characterId);
    member.shockTroopId = troopId;
    member.position = position;
    return member;
}

// Ordered by defence place, with the character id settling ties so that the order is the same on
// each call. Every member costs a full ProfileOf, which looks in several places.
std::vector<ShockTroopMemberUnitDto> MembersOf(Context& context, int troopId) {
    std::vector<ShockTroopMemberUnitDto> members;
    for (const Row& row : context.db.Rows(
             "SELECT * FROM shock_troop_members WHERE troop = ? ORDER BY defence, character", {troopId})) {
        ShockTroopMemberUnitDto member =
            MemberOf(context, row.Int("character"), troopId, row.Int("position"));
        // The member table has no id of its own, its key being the character, so the character's
        // id stands for the member's.
        member.id = row.Int("character");
        member.createdTime = row.IsoTime("joined");
        members.push_back(std::move(member));
    }
    return members;
}

/// `members` lists them; a search leaves them out, since a page of troops needs only their counts.
ShockTroopUnitDto UnitOf(Context& context, const Row& troop, bool withMembers) {
    const int troopId = troop.Int("id");
    ShockTroopUnitDto unit{
        GroupUnits::Of(troop, MaxMembers(context, troop.Int("exp")), MemberCount(context, troopId))};
    unit.shockTroopUuid = UuidOf(troopId);
    if (withMembers) {
        unit.shockTroopMembers = MembersOf(context, troopId);
    }
    unit.shockTroopMarks = MarksOf(troop);
    return unit;
}

// Null when the table has no row for the role. Allowed, Controls and ChangePosition take that as
// having no rights, so a role without a row can do nothing that needs one.
const ShockTroopsRoleData* RoleRow(Context& context, GuildMemberRole role) {
    return context.Shared().shockTroopsRoleData.Find(&ShockTroopsRoleData::roleType, role);
}

/// The caller's membership of the troop that the body names; any other troop is not the caller's.
TroopMembership Own(Call& call, int troopId) {
    const std::optional<TroopMembership> membership = ShockTroops::MembershipOf(call, call.characterId);
    if (!membership || membership->troopId != troopId) {
        throw Refusal::WithCode(NOT_A_MEMBER, "The character is no member of that troop");
    }
    return *membership;
}

/// Refuses unless the caller's role row grants the right.
TroopMembership Allowed(Call& call, int troopId, bool ShockTroopsRoleData::* right) {
    // Own comes first, so the role that is judged is the one held in the troop the body names. The
    // right is a pointer to one of the role row's flags, which lets a handler name its right in
    // the call, as ChangeMark does with canEditIcon.
    const TroopMembership membership = Own(call, troopId);
    const ShockTroopsRoleData* role = RoleRow(call, membership.role);
    if (!role || !(role->*right)) {
        throw Refusal::WithCode(ROLE_NOT_ALLOWED, "The character's role does not allow that");
    }
    return membership;
}

// Looks the target's role up in the actor's list of controllable roles. ChangePosition asks it
// twice, once for the role the target has and once for the role to be given.
bool Controls(Context& context, GuildMemberRole actor, GuildMemberRole target) {
    const ShockTroopsRoleData* role = RoleRow(context, actor);
    return role && std::ranges::find(role->controlAbleRoles, target) != role->controlAbleRoles.end();
}

// An empty troop gives -1 + 1 = 0. With places 0, 1 and 4 taken the answer is 5: gaps left by
// former members are not filled, so a newcomer comes last in the defence order.
int NextDefencePlace(Context& context, int troopId) {
    return context.db
        .One("SELECT coalesce(max(defence), -1) + 1 AS n FROM shock_troop_members WHERE troop = ?", {troopId})
        .Int("n");
}

// Checks nothing itself: whether there is room, whether the character is free and whether it has
// waited long enough are for the caller to settle. The table's key on the character admits no
// second membership.
void AddMember(Context& context, int troopId, int characterId, GuildMemberRole role) {
    context.db.Run(
        "INSERT INTO shock_troop_members VALUES (?, ?, ?, ?, ?)",
        {characterId, troopId, static_cast<int>(role), NextDefencePlace(context, troopId), context.now});
    // Clears the character's requests at every troop, not just this one, so no other troop can go
    // on to accept somebody who has found a place.
    context.db.Run("DELETE FROM shock_troop_requests WHERE character = ?", {characterId});
    ChatHub::SetTroop(context.db, characterId, troopId);
}

void RemoveMember(Context& context, int characterId) {
    // Read before the delete, because the member row is what tells the troop, and the departure
    // below has to name it.
    const int troopId = ShockTroops::TroopOf(context, characterId);
    context.db.Run("DELETE FROM shock_troop_members WHERE character = ?", {characterId});
    // One row per character: a later departure overwrites the earlier one. The time written here
    // starts the wait in RequireCooledDown, for a member who was kicked as well as for one who
    // left.
    context.db.Run(
        "INSERT INTO shock_troop_departures (character, left_at, troop) VALUES (?1, ?2, ?3) "
        "ON CONFLICT DO UPDATE SET left_at = ?2, troop = ?3",
        {characterId, context.now, troopId});
    ChatHub::SetTroop(context.db, characterId, ShockTroops::NONE);
}

/// A troop is founded by its master, and the world's troops have their vice masters next.
GuildMemberRole RoleAt(size_t place) {
    // Place 0 is the master, places 1 and 2 are vice masters, and from 3 on the members are
    // regular. A troop founded by Create has one member and so only a master.
    constexpr size_t VICE_MASTERS = 2;
    if (place == 0) {
        return Master;
    }
    return place <= VICE_MASTERS ? ViceMaster : Regular;
}

// Called after changes to the troop's settings or positions and after a kick. Joining, leaving by
// oneself and gaining experience do not move this time.
void Touch(Context& context, int troopId) {
    context.db.Run("UPDATE shock_troops SET updated = ? WHERE id = ?", {context.now, troopId});
}

// The rules on texts and marks

bool IsTaken(Context& context, const std::string& name) {
    // The name column ignores the case of ASCII letters, so "Wolves" is taken once "wolves"
    // exists. No server is asked for, since the column is unique across all of them.
    return context.db.First("SELECT 1 FROM shock_troops WHERE name = ?", {name}).has_value();
}

// Expects a trimmed name, as Create and ChangeName pass it. The unique column would stop a
// duplicate too, but here the client gets a code that says why.
void RequireUsableName(Context& context, const std::string& name) {
    if (!GroupTexts::IsAllowedName(name)) {
        throw Refusal::WithCode(TEXT_NOT_ALLOWED, "The troop name is not allowed");
    }
    if (IsTaken(context, name)) {
        throw Refusal::WithCode(NAME_TAKEN, "Another troop has that name");
    }
}

// Picture and colour ids count from 0, so this count is the first number that is out of range.
int RowsOfType(Context& context, GuildMarkType type) {
    const auto& rows = context.Shared().shockTroopMarkData;
    return static_cast<int>(std::ranges::count(rows, type, &ShockTroopsMarkData::markType));
}

/// Three layers, each a picture of its own layer and one of the colours.
std::string MarksText(Context& context, const std::vector<int>& markIds, const std::vector<int>& colorIds) {
    // Must come before the loop, which indexes both lists by layer without looking at their sizes.
    Require(markIds.size() == MARK_LAYERS && colorIds.size() == MARK_LAYERS, "A mark has three layers");
    const int colors = RowsOfType(context, GuildMarkType::Color);
    std::vector<ShockTroopMarkUnitDto> marks;
    for (size_t layer = 0; layer < MARK_LAYERS; ++layer) {
        // The layer number is cast straight to a mark type, so types 0, 1 and 2 must be the
        // pictures of those layers. If type 1 has 12 rows, the middle layer takes ids 0 to 11 and
        // refuses 12.
        const int pictures = RowsOfType(context, static_cast<GuildMarkType>(layer));
        Require(markIds[layer] >= 0 && markIds[layer] < pictures, "The mark has no such picture");
        Require(colorIds[layer] >= 0 && colorIds[layer] < colors, "The mark has no such colour");
        marks.push_back({.markId = markIds[layer], .colorId = colorIds[layer]});
    }
    // The troop's row keeps this text as it is, and MarksOf reads it back, so the two must agree
    // on the form.
    return Json::Write(marks);
}

// The member table's key holds the same rule. Asking first gives the client a proper code, and in
// Create it comes before the price is paid.
void RequireNoTroop(Context& context, int characterId) {
    if (ShockTroops::MembershipOf(context, characterId)) {
        throw Refusal::WithCode(ALREADY_IN_A_TROOP, "The character belongs to a troop already");
    }
}

/// After leaving a troop, a character waits before it joins or founds another.
void RequireCooledDown(Context& context, int characterId) {
    const std::optional<Row> departure =
        context.db.First("SELECT left_at FROM shock_troop_departures WHERE character = ?", {characterId});
    const TimeSpan wait = TimeSpan::FromSeconds(Rules(context).joinCoolTimeSeconds);
    // A character that never left has no row and passes. With a wait of 3600 seconds and a
    // departure at 12:00:00, 12:59:59 is refused and 13:00:00 is accepted. The row stays after the
    // wait is over and simply stops mattering.
    if (departure && context.now < departure->Time("left_at") + wait) {
        throw Refusal::WithCode(JOIN_COOLING_DOWN, "The character left a troop too lately");
    }
}

// The routes

ResponseMyShockTroopDto MyAnswer(Context& context, int characterId) {
    ResponseMyShockTroopDto answer;
    const std::optional<TroopMembership> membership = ShockTroops::MembershipOf(context, characterId);
    // A missing membership and a missing troop row both lead to the answer for a character without
    // a troop.
    if (const std::optional<Row> troop = membership ? TroopRow(context, membership->troopId) : std::nullopt) {
        answer.info = UnitOf(context, *troop, true);
    } else {
        // Having no troop is answered with an empty unit, not with absent info, and its uuid is
        // taken out. GetMine and the load share this form.
        answer.info = ShockTroopUnitDto{};
        answer.info->shockTroopUuid.reset();
    }
    return answer;
}

ResponseMyShockTroopDto GetMine(Call& call) {
    return MyAnswer(call, call.characterId);
}

ResponseShockTroopSearchListDto Search(Call& call) {
    const std::string name = Trim(call.Query("shockTroopName"));
    const int start = call.QueryInt("start");
    const int length = call.QueryInt("length");
    // SQLite reads a negative LIMIT as no limit at all, so the check on the length is also what
    // keeps the whole table from being returned.
    Require(start >= 0 && length >= 0 && length <= MAX_PAGE, "The page is out of range");
    // The id settles ties in experience. Without it, troops with equal exp could change places
    // between two pages and be shown twice or not at all. Only the caller's server is searched,
    // although names are unique across servers.
    const std::vector<Row> troops = call.db.Rows(
        "SELECT * FROM shock_troops WHERE server = ? AND name LIKE ? ESCAPE '\\' "
        "ORDER BY exp DESC, id LIMIT ? OFFSET ?",
        {World::ServerOf(call, call.characterId), GroupTexts::SearchPattern(name), length, start});
    // Starts as an empty list, so a search that finds nothing answers with a list and not with a
    // missing one.
    ResponseShockTroopSearchListDto answer{.shockTroops = std::vector<ShockTroopUnitDto>{}};
    for (const Row& troop : troops) {
        ShockTroopUnitDto unit = UnitOf(call, troop, false);
        // Asked once per troop found, so a page costs at most MAX_PAGE such queries.
        unit.hasRequestedJoin =
            call.db
                .First("SELECT 1 FROM shock_troop_requests WHERE troop = ? AND character = ?",
                       {unit.id, call.characterId})
                .has_value();
        answer.shockTroops->push_back(std::move(unit));
    }
    return answer;
}

ResponseBase Create(Call& call, const CreateBody& body) {
    RequireNoTroop(call, call.characterId);
    RequireCooledDown(call, call.characterId);
    const std::string name = Trim(body.shockTroopName);
    RequireUsableName(call, name);
    const std::string marks = MarksText(call, body.markIds, body.colorIds);
    // The price is taken after the checks on membership, waiting time, name and marks, so a
    // refusal by one of them costs nothing. A new check belongs above this line.
    Currencies::Spend(call, call.characterId, Rules(call).makeCostId, Rules(call).makeCostValue);
    // The caller is the one member in the list and thereby becomes host and master. The troop
    // starts open to everyone on its server and with an empty notice.
    ShockTroops::FoundTroop(call,
                            {.serverId = World::ServerOf(call, call.characterId),
                             .name = name,
                             .joinType = ShockTroopUnitDto::JOIN_AUTOMATIC,
                             .marks = marks},
                            {call.characterId});
    return {};
}

// Any member may call this, and a right is needed just for the setting that differs from the
// stored one. A member who may edit the notice but not the join type succeeds by sending the join
// type back unchanged.
ResponseBase ModifyInfo(Call& call, const InfoBody& body) {
    Own(call, body.shockTroopId);
    const std::optional<Row> troop = TroopRow(call, body.shockTroopId);
    Require(body.joinType == ShockTroopUnitDto::JOIN_AUTOMATIC ||
                body.joinType == ShockTroopUnitDto::JOIN_BY_REQUEST,
            "There is no such join type");
    if (body.joinType != troop->Int("join_type")) {
        Allowed(call, body.shockTroopId, &ShockTroopsRoleData::canEditAcceptType);
    }
    const std::string notice = ReadableTexts::Lines(body.notice);
    // The comparison uses the text after Lines, which is also the form that gets stored. An
    // unchanged notice is not checked against the text rules again, so an old one cannot block a
    // change of the join type.
    if (notice != GroupUnits::StoredNotice(*troop)) {
        Allowed(call, body.shockTroopId, &ShockTroopsRoleData::canEditNotice);
        if (!GroupTexts::IsAllowedNotice(notice)) {
            throw Refusal::WithCode(TEXT_NOT_ALLOWED, "The notice is too long or holds a banned word");
        }
    }
    call.db.Run("UPDATE shock_troops SET join_type = ?, notice = ? WHERE id = ?",
                {body.joinType, notice, body.shockTroopId});
    Touch(call, body.shockTroopId);
    return {};
}

ResponseBase ChangeMark(Call& call, const MarkBody& body) {
    Allowed(call, body.shockTroopId, &ShockTroopsRoleData::canEditIcon);
    call.db.Run("UPDATE shock_troops SET marks = ? WHERE id = ?",
                {MarksText(call, body.markIds, body.colorIds), body.shockTroopId});
    Touch(call, body.shockTroopId);
    return {};
}

ResponseBase ChangeName(Call& call, const NameBody& body) {
    Allowed(call, body.shockTroopId, &ShockTroopsRoleData::canEditShockTroopsName);
    const std::string name = Trim(body.shockTroopName);
    RequireUsableName(call, name);
    call.db.Run("UPDATE shock_troops SET name = ? WHERE id = ?", {name, body.shockTroopId});
    Touch(call, body.shockTroopId);
    return {};
}

/// Oldest first, as the join list shows them.
std::vector<int> ApplicantsOf(Context& context, int troopId) {
    std::vector<int> applicants;
    for (const Row& request : context.db.Rows(
             "SELECT character FROM shock_troop_requests WHERE troop = ? ORDER BY asked, character",
             {troopId})) {
        applicants.push_back(request.Int("character"));
    }
    return applicants;
}

// Ends in one of two ways: an automatic troop takes the character in at once, and any other stores
// a request for JoinConfirm, JoinReject or AdmitWaiting to settle.
ResponseBase JoinTry(Call& call, const TroopBody& body) {
    RequireNoTroop(call, call.characterId);
    RequireCooledDown(call, call.characterId);
    const std::optional<Row> troop = TroopRow(call, body.shockTroopId);
    // A troop on another server gets the same answer as one that does not exist.
    if (!troop || troop->Int("server") != World::ServerOf(call, call.characterId)) {
        throw Refusal::ByRule("The server has no such troop");
    }
    // Stands before the split by join type, so a full troop takes no new requests either.
    if (IsFull(call, *troop)) {
        throw Refusal::ByRule("The troop is full");
    }
    if (troop->Int("join_type") == ShockTroopUnitDto::JOIN_AUTOMATIC) {
        AddMember(call, body.shockTroopId, call.characterId, Regular);
        return {};
    }
    const int pending =
        call.db.One("SELECT count(*) AS n FROM shock_troop_requests WHERE character = ?", {call.characterId})
            .Int("n");
    // Nine waiting requests allow a tenth, and ten allow no more. Automatic troops have returned
    // by now, so the limit does not touch them.
    if (pending >= MAX_PENDING_REQUESTS) {
        throw Refusal::ByRule("The character waits on too many troops");
    }
    JoinRequests::RequireNotRejected(call, JoinRequests::Group::Troop, body.shockTroopId, call.characterId);
    // MakeRoom gets the applicants oldest first and may name one who has to give way. That request
    // is removed before the new one is stored, and at this troop only.
    if (const std::optional<int> displaced =
            JoinRequests::MakeRoom(call, ApplicantsOf(call, body.shockTroopId), call.characterId)) {
        call.db.Run("DELETE FROM shock_troop_requests WHERE troop = ? AND character = ?",
                    {body.shockTroopId, *displaced});
    }
    // Asking again leaves the first request and its time alone, so the character keeps its place
    // in the queue.
    call.db.Run("INSERT INTO shock_troop_requests VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
                {call.characterId, body.shockTroopId, call.now});
    return {};
}

// Needs no check of its own: the delete is bound to the caller, so nobody else's request can be
// hit, and without a request nothing happens and the call still succeeds.
ResponseBase JoinCancel(Call& call, const TroopBody& body) {
    call.db.Run("DELETE FROM shock_troop_requests WHERE troop = ? AND character = ?",
                {body.shockTroopId, call.characterId});
    return {};
}

/// A member whom the caller's role controls, of the caller's troop, and not the caller.
TroopMembership Target(Call& call, const TroopMembership& actor, int targetCharacterId) {
    const std::optional<TroopMembership> target = ShockTroops::MembershipOf(call, targetCharacterId);
    if (!target || target->troopId != actor.troopId) {
        throw Refusal::WithCode(NOT_A_MEMBER, "The target is no member of the troop");
    }
    // The caller is ruled out by id, so a role that controls its own kind still cannot be used on
    // oneself.
    if (targetCharacterId == call.characterId || !Controls(call, actor.role, target->role)) {
        throw Refusal::WithCode(ROLE_NOT_ALLOWED, "The character's role does not control the target's");
    }
    return *target;
}

void SetPosition(Context& context, int characterId, GuildMemberRole role) {
    context.db.Run("UPDATE shock_troop_members SET position = ? WHERE character = ?",
                   {static_cast<int>(role), characterId});
}

/// Handing over the master's role makes the old master a regular member, so a troop has one master.
ResponseBase ChangePosition(Call& call, const PositionBody& body) {
    const TroopMembership actor = Own(call, body.shockTroopId);
    const auto role = static_cast<GuildMemberRole>(body.targetPosition);
    // The cast accepts any number, so this must stand before the role is looked up or stored.
    Require(IsDefined(role) && role != Undefined, "There is no such role");
    // Called for its refusals, and the membership it returns is not needed. It settles that the
    // actor controls the role the target has now, while the check below settles the role to be
    // given.
    Target(call, actor, body.targetCharacterId);
    const ShockTroopsRoleData* roleRow = RoleRow(call, role);
    if (!roleRow || !Controls(call, actor.role, role)) {
        throw Refusal::WithCode(ROLE_NOT_ALLOWED, "The character's role does not give that role");
    }
    if (role == Master) {
        // The old master steps down and the host changes together with the role, as both must name
        // the same character. No count is needed here, since one master goes as the other comes.
        SetPosition(call, call.characterId, Regular);
        call.db.Run("UPDATE shock_troops SET host = ? WHERE id = ?", {body.targetCharacterId, actor.troopId});
    } else {
        const int holders =
            call.db
                .One("SELECT count(*) AS n FROM shock_troop_members WHERE troop = ? AND position = ?",
                     {actor.troopId, body.targetPosition})
                .Int("n");
        // Counted before the change, so with a maximum of 2, one holder lets the target in and two
        // do not.
        if (holders >= roleRow->maxAmount) {
            throw Refusal::ByRule("The role is full");
        }
    }
    SetPosition(call, body.targetCharacterId, role);
    Touch(call, actor.troopId);
    return {};
}

ResponseBase KickOut(Call& call, const TargetBody& body) {
    const TroopMembership actor = Own(call, body.shockTroopId);
    Target(call, actor, body.targetCharacterId);
    // Goes through RemoveMember so that the one kicked also gets a departure, with its waiting
    // time, and leaves the troop's chat.
    RemoveMember(call, body.targetCharacterId);
    Touch(call, actor.troopId);
    return {};
}

ResponseShockTroopJoinListDto JoinList(Call& call) {
    const int troopId = call.QueryInt("shockTroopId");
    const int start = call.QueryInt("start");
    const int length = call.QueryInt("length");
    Require(start >= 0 && length >= 0 && length <= MAX_PAGE, "The page is out of range");
    // Reading the list needs the same right as accepting or rejecting those on it.
    Allowed(call, troopId, &ShockTroopsRoleData::canAcceptMember);
    ResponseShockTroopJoinListDto answer{.requests = std::vector<ShockTroopMemberUnitDto>{}};
    for (const Row& row : call.db.Rows("SELECT character FROM shock_troop_requests WHERE troop = ? ORDER BY "
                                       "asked, character LIMIT ? OFFSET ?",
                                       {troopId, length, start})) {
        // Applicants are shown as regular members because that is the role JoinConfirm gives them.
        answer.requests->push_back(MemberOf(call, row.Int("character"), troopId, static_cast<int>(Regular)));
    }
    return answer;
}

/// All of them join, or none: a troop without room for every one of them takes nobody.
ResponseBase JoinConfirm(Call& call, const TargetsBody& body) {
    const TroopMembership actor = Allowed(call, body.shockTroopId, &ShockTroopsRoleData::canAcceptMember);
    // A repeated id must count once against the room and be added once. With ids 5, 5 and 8 and
    // room for two, both characters fit.
    const std::set<int> targets(body.targetCharacterIds.begin(), body.targetCharacterIds.end());
    // Checks everyone before AddMember runs for anyone. The waiting time is not asked about again:
    // JoinTry checked it, and joining a troop clears all of a character's requests, so one who has
    // left since must have asked anew.
    for (const int target : targets) {
        if (!call.db.First("SELECT 1 FROM shock_troop_requests WHERE troop = ? AND character = ?",
                           {actor.troopId, target})) {
            throw Refusal::ByRule("The character has not asked to join");
        }
        if (ShockTroops::MembershipOf(call, target)) {
            call.db.Run("DELETE FROM shock_troop_requests WHERE character = ?", {target});
            throw Refusal::WithCode(ALREADY_IN_A_TROOP, "The character has joined another troop");
        }
    }
    const int room =
        MaxMembers(call, TroopRow(call, actor.troopId)->Int("exp")) - MemberCount(call, actor.troopId);
    // With a limit of 30 and 28 members the room is 2, and a list of three is refused as a whole.
    if (std::ssize(targets) > room) {
        throw Refusal::ByRule("The troop has no room for them");
    }
    for (const int target : targets) {
        AddMember(call, actor.troopId, target, Regular);
    }
    return {};
}

ResponseBase JoinReject(Call& call, const TargetsBody& body) {
    const TroopMembership actor = Allowed(call, body.shockTroopId, &ShockTroopsRoleData::canAcceptMember);
    for (const int target : body.targetCharacterIds) {
        // A request that was withdrawn meanwhile is passed over, so the others are still handled
        // and no rejection is recorded for a character that is not waiting.
        if (!call.db.First("SELECT 1 FROM shock_troop_requests WHERE troop = ? AND character = ?",
                           {actor.troopId, target})) {
            continue;
        }
        call.db.Run("DELETE FROM shock_troop_requests WHERE troop = ? AND character = ?",
                    {actor.troopId, target});
        JoinRequests::Reject(call, JoinRequests::Group::Troop, actor.troopId, target);
    }
    return {};
}

/// Whatever the storage still holds goes to the last master by mail, so a deleted troop loses nothing.
void Dissolve(Call& call, int troopId) {
    // The caller must be the last member, which Leave and Delete establish first. The storage is
    // emptied while the troop still exists, and the rows that refer to the troop go before its own
    // row, so that no reference is left pointing at nothing.
    ShockTroopStorage::HandOver(call, troopId, call.characterId);
    RemoveMember(call, call.characterId);
    call.db.Run("DELETE FROM shock_troop_requests WHERE troop = ?", {troopId});
    JoinRequests::ForgetGroup(call, JoinRequests::Group::Troop, troopId);
    call.db.Run("DELETE FROM shock_troops WHERE id = ?", {troopId});
}

ResponseBase Leave(Call& call, const TroopBody& body) {
    const TroopMembership membership = Own(call, body.shockTroopId);
    if (membership.role != Master) {
        RemoveMember(call, call.characterId);
        return {};
    }
    // The count includes the master, so 1 means that nobody else is left.
    if (MemberCount(call, membership.troopId) > 1) {
        throw Refusal::WithCode(MASTER_MUST_STAY, "The master leaves only a troop without other members");
    }
    Dissolve(call, membership.troopId);
    return {};
}

// Does for the master what Leave does, through the same Dissolve, but refuses other members, where
// Leave would take them out of the troop.
ResponseBase Delete(Call& call, const TroopBody& body) {
    const TroopMembership membership = Own(call, body.shockTroopId);
    if (membership.role != Master) {
        throw Refusal::WithCode(ROLE_NOT_ALLOWED, "Only the master deletes the troop");
    }
    if (MemberCount(call, membership.troopId) > 1) {
        throw Refusal::WithCode(MASTER_MUST_STAY, "The troop still has other members");
    }
    Dissolve(call, membership.troopId);
    return {};
}

// Puts the same answer into the load as GetMine gives, so the client reads one form in both
// places.
void AddToLoad(Context& context, const IntegratedLoad& load) {
    load.answer.shockTroop = JsonValue(MyAnswer(context, load.characterId));
}

const Listener<IntegratedLoad> ON_LOAD{AddToLoad};

// Every route carries OwnCharacter, and the handlers take the actor from the call, while the
// bodies name just the troop and the targets.
const Route ROUTES[] = {
    {GET, "/shock-troop/{character}/", Access::OwnCharacter, GetMine},
    {GET, "/shock-troop/{character}/search", Access::OwnCharacter, Search},
    {POST, "/shock-troop/{character}/create/", Access::OwnCharacter, Create},
    {PATCH, "/shock-troop/{character}/modify/Info/", Access::OwnCharacter, ModifyInfo},
    {PATCH, "/shock-troop/{character}/modify/mark/", Access::OwnCharacter, ChangeMark},
    {PATCH, "/shock-troop/{character}/modify/name/", Access::OwnCharacter, ChangeName},
    {POST, "/shock-troop/{character}/join/try", Access::OwnCharacter, JoinTry},
    {POST, "/shock-troop/{character}/join/cancel", Access::OwnCharacter, JoinCancel},
    {PATCH, "/shock-troop/{character}/modify/position", Access::OwnCharacter, ChangePosition},
    {POST, "/shock-troop/{character}/kick/", Access::OwnCharacter, KickOut},
    {GET, "/shock-troop/{character}/join/request", Access::OwnCharacter, JoinList},
    {POST, "/shock-troop/{character}/join/confirm", Access::OwnCharacter, JoinConfirm},
    {POST, "/shock-troop/{character}/join/reject", Access::OwnCharacter, JoinReject},
    {POST, "/shock-troop/{character}/leave/", Access::OwnCharacter, Leave},
    {POST, "/shock-troop/{character}/delete/", Access::OwnCharacter, Delete},
};

}  // namespace

// The list must not be empty, since its first entry becomes the host. Name, price, waiting time
// and earlier membership are not checked here: Create does that for players, and any other caller
// has to see to it itself.
int ShockTroops::FoundTroop(Context& context, const FoundedTroop& troop, const std::vector<int>& members) {
    const int troopId = context.db
                            .One(
                                "INSERT INTO shock_troops (server, name, host, join_type, notice, marks, "
                                "exp, is_world, created, updated) "
                                "VALUES (?, ?, ?, ?, '', ?, 0, ?, ?, ?) RETURNING id",
                                {troop.serverId, troop.name, members.front(), troop.joinType, troop.marks,
                                 troop.isWorld, context.now, context.now})
                            .Int("id");
    // The order of the list decides both role and defence place: five members become a master, two
    // vice masters and two regulars, at places 0 to 4.
    for (size_t place = 0; place < members.size(); ++place) {
        AddMember(context, troopId, members[place], RoleAt(place));
    }
    return troopId;
}

bool ShockTroops::IsNameTaken(Context& context, const std::string& name) {
    return IsTaken(context, name);
}

int ShockTroops::MarkRowCount(Context& context, GuildMarkType type) {
    return RowsOfType(context, type);
}

// Parses what MarksText wrote. FoundTroop stores the marks it is given unchanged, so its callers
// must hand over text of the same form.
std::vector<ShockTroopMarkUnitDto> ShockTroops::MarksOf(const Row& troop) {
    return Json::Parse<std::vector<ShockTroopMarkUnitDto>>(troop.Text("marks"));
}

// Counted from the member rows each time. No total is stored, so there is none to keep in step
// when members come and go.
int ShockTroops::MemberCount(Context& context, int troopId) {
    return context.db.One("SELECT count(*) AS n FROM shock_troop_members WHERE troop = ?", {troopId})
        .Int("n");
}

int ShockTroops::MaxMemberCount(Context& context, int exp) {
    return MaxMembers(context, exp);
}

// Knows nothing of the troop, so MemberOf can use it for members and applicants alike. An unknown
// character gets an empty time, and one without a guild, or whose guild has no name, gets an empty
// guild name.
ShockTroopMemberUnitDto ShockTroops::ProfileOf(Context& context, int characterId) {
    const std::optional<Row> character =
        context.db.First("SELECT updated FROM characters WHERE id = ?", {characterId});
    const std::optional<Guilds::Membership> guild = Guilds::Of(context, characterId);
    ShockTroopMemberUnitDto profile{
        GroupMemberUnitDto{.characterId = characterId,
                           .appearanceType = Saves::AppearanceOf(context, characterId),
                           .lastUpdateTime = character ? character->IsoTime("updated") : "",
                           .characterNickname = Nicknames::Of(context, characterId).name,
                           .stage = Progress::StageOf(context, characterId)}};
    profile.guildName = guild ? Guilds::NameOf(context, guild->guildId).value_or("") : "";
    return profile;
}

int ShockTroops::TroopOf(Context& context, int characterId) {
    const std::optional<TroopMembership> membership = MembershipOf(context, characterId);
    return membership ? membership->troopId : NONE;
}

// The character is the table's key, so there is one row at most. The stored number is cast to a
// role without a check, which relies on writers storing just defined roles, as SetPosition and
// AddMember do.
std::optional<TroopMembership> ShockTroops::MembershipOf(Context& context, int characterId) {
    const std::optional<Row> row = context.db.First(
        "SELECT troop, position FROM shock_troop_members WHERE character = ?", {characterId});
    if (!row) {
        return std::nullopt;
    }
    return TroopMembership{.troopId = row->Int("troop"),
                           .role = static_cast<GuildMemberRole>(row->Int("position"))};
}

// The row outlives a later joining, so having one does not mean that the character is without a
// troop now. The troop it names may be gone as well, since Dissolve records the departure and then
// deletes the troop.
std::optional<ShockTroops::Departure> ShockTroops::LastDeparture(Context& context, int characterId) {
    const std::optional<Row> row = context.db.First(
        "SELECT troop, left_at FROM shock_troop_departures WHERE character = ?", {characterId});
    if (!row) {
        return std::nullopt;
    }
    return Departure{.troopId = row->Int("troop"), .left = row->Time("left_at")};
}

// Gives the same order as MembersOf but just the ids, without the cost of the profiles.
std::vector<int> ShockTroops::Members(Context& context, int troopId) {
    std::vector<int> members;
    for (const Row& row : context.db.Rows(
             "SELECT character FROM shock_troop_members WHERE troop = ? ORDER BY defence, character",
             {troopId})) {
        members.push_back(row.Int("character"));
    }
    return members;
}

std::optional<TroopCard> ShockTroops::Find(Context& context, int troopId) {
    const std::optional<Row> troop = TroopRow(context, troopId);
    if (!troop) {
        return std::nullopt;
    }
    return TroopCard{.troopId = troopId,
                     .name = troop->Text("name"),
                     .marks = MarksOf(*troop),
                     .memberCount = MemberCount(context, troopId),
                     .maxMemberCount = MaxMembers(context, troop->Int("exp")),
                     .exp = troop->Int("exp")};
}

// Experience stops at zero while exp_base takes the full amount: from 50 and 20, adding -80 leaves
// 0 and -60. A higher level may open places, but nobody is admitted here; that takes a call to
// AdmitWaiting.
void ShockTroops::AddExp(Context& context, int troopId, int exp) {
    context.db.Run("UPDATE shock_troops SET exp = max(exp + ?, 0), exp_base = exp_base + ? WHERE id = ?",
                   {exp, exp, troopId});
}

/// Oldest first, while the troop has room; a character that joined elsewhere meanwhile has no request left.
void ShockTroops::AdmitWaiting(Context& context, int troopId) {
    // The list is read once, before the loop, because AddMember deletes requests as it goes. The
    // room is counted again for each applicant, so with two free places the two oldest get in and
    // the third ends the loop with its request kept.
    for (const int characterId : ApplicantsOf(context, troopId)) {
        const std::optional<Row> troop = TroopRow(context, troopId);
        if (!troop || IsFull(context, *troop)) {
            return;
        }
        if (!MembershipOf(context, characterId)) {
            AddMember(context, troopId, characterId, Regular);
        }
    }
}

}  // namespace ember::backend
