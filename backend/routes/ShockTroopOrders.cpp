/*
 * Ranks the troops by experience a page at a time and rewrites the defence places kept in
 * shock_troop_members. A leader's request and MoveUpInDefence both read the troop through
 * ShockTroops::Members and end in SetDefenceOrder, which numbers the whole list from 0. The
 * request refuses on a missing troop, a wrong role or a wrong list, while MoveUpInDefence checks
 * no role and answers false when nobody can move.
 */
#include <algorithm>

#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/routes/ShockTroopShared.h"
#include "backend/routes/ShockTroops.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"

// The orders of the troops: the ranking of every troop by its experience, and the order in which a troop's
// members defend, which its leaders set and a member's win moves.
namespace ember::backend {
namespace {

using namespace vantel;
using namespace ShockTroopCodes;
using enum HttpMethod;
using enum GuildMemberRole;

/// The ranking's longest page.
constexpr int MAX_RANK_ROWS = 1000;

struct DefenceOrderBody {
    std::vector<int> characterIds;

    void Describe(Fields& f) { f.Required("characterIds", characterIds); }
};

bool IsLeader(GuildMemberRole role) {
    return role == Master || role == ViceMaster;
}

/// The members defend in the order given, the first first.
void SetDefenceOrder(Context& context, const std::vector<int>& members) {
    // Callers pass the whole troop: a member left out would keep an old place that another member
    // now holds as well.
    for (size_t place = 0; place < members.size(); ++place) {
        context.db.Run("UPDATE shock_troop_members SET defence = ? WHERE character = ?",
                       {static_cast<int>(place), members[place]});
    }
}

/// The new order names every member once.
ResponseBase ModifyDefenceOrder(Call& call, const DefenceOrderBody& body) {
    const std::optional<TroopMembership> membership = ShockTroops::MembershipOf(call, call.characterId);
    if (!membership) {
        throw Refusal::WithCode(NOT_A_MEMBER, "The character belongs to no troop");
    }
    if (!IsLeader(membership->role)) {
        throw Refusal::WithCode(ROLE_NOT_ALLOWED, "Only the leaders set the defence order");
    }
    std::vector<int> members = ShockTroops::Members(call, membership->troopId);
    std::vector<int> ordered = body.characterIds;
    // Sorted copies compare without regard to order but still show repeats: members 3, 7, 9 match
    // a request of 9, 3, 7, while 9, 9, 3 is refused.
    std::ranges::sort(members);
    std::ranges::sort(ordered);
    if (members != ordered) {
        throw Refusal::ByRule("The order does not name every member once");
    }
    // The body's own sequence is stored, since both local lists are sorted by now.
    SetDefenceOrder(call, body.characterIds);
    return {};
}

// Both bounds are zero-based and included: start 10 and stop 19 skip ten troops, read ten and give
// ranks 11 to 20.
ResponseShockTroopRankingUnitDto RankByExp(Call& call) {
    const int start = call.QueryInt("start");
    const int stop = call.QueryInt("stop");
    Require(start >= 0 && stop >= start && stop - start < MAX_RANK_ROWS, "The page is out of range");
    ResponseShockTroopRankingUnitDto answer;
    int rank = start;
    // The id settles ties in experience, so equal troops keep one order from page to page and
    // still get different ranks.
    for (const Row& troop : call.db.Rows("SELECT * FROM shock_troops ORDER BY exp DESC, id LIMIT ? OFFSET ?",
                                         {stop - start + 1, start})) {
        const int troopId = troop.Int("id");
        answer.rankList.push_back({.shockTroopId = troopId,
                                   .rank = ++rank,
                                   .shockTroopName = troop.Text("name"),
                                   .score = troop.Int("exp"),
                                   .maxMemberCount = ShockTroops::MaxMemberCount(call, troop.Int("exp")),
                                   .currentMemberCount = ShockTroops::MemberCount(call, troopId),
                                   .shockTroopMarks = ShockTroops::MarksOf(troop)});
    }
    return answer;
}

const Route ROUTES[] = {
    {POST, "/shock-troop/{character}/modify/defense-order", Access::OwnCharacter, ModifyDefenceOrder},
    {GET, "/shock-troop/{character}/rank/exp", Access::OwnCharacter, RankByExp},
};

}  // namespace

// Swaps the member with the one just ahead, relying on Members to list the troop in defence order:
// 5, 8, 2 becomes 5, 2, 8 when 2 moves up.
bool ShockTroops::MoveUpInDefence(Context& context, int troopId, int characterId) {
    std::vector<int> members = Members(context, troopId);
    const auto own = std::ranges::find(members, characterId);
    // A character outside the troop or already first stays put, which also keeps own - 1 inside
    // the list.
    if (own == members.end() || own == members.begin()) {
        return false;
    }
    std::iter_swap(own, own - 1);
    SetDefenceOrder(context, members);
    return true;
}

}  // namespace ember::backend
