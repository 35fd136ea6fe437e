/*
 * Decides whether a request to join a group may enter its list and which waiting request must give
 * way, and remembers rejections for a time. Rejections live in a table of their own, while the
 * waiting list is passed in by the caller. `MakeRoom` only names the request to drop and removes
 * nothing itself. Both the rejection check and the search for an earlier request look at the
 * applicant's whole account, not at the one character.
 */
#include "backend/common/JoinRequests.h"

#include <algorithm>
#include <set>

#include "backend/common/Progress.h"
#include "backend/framework/Refusal.h"
#include "backend/framework/Schema.h"
#include "backend/framework/SqlText.h"

namespace ember::backend::JoinRequests {
namespace {

// The key holds one row for each character and group, and `kind` is part of it because a guild and
// a troop may have the same id. `until` is when the wait ends, not when the rejection was made.
const Schema SCHEMA{"join_rejections", {R"(
    CREATE TABLE join_rejections (
        kind INTEGER NOT NULL,
        group_id INTEGER NOT NULL,
        character INTEGER NOT NULL REFERENCES characters,
        until INTEGER NOT NULL,
        PRIMARY KEY (kind, group_id, character)
    ) STRICT
)"}};

/// The characters of the account of the character bound last.
constexpr SqlPart SAME_ACCOUNT{
    "(SELECT id FROM characters WHERE account = (SELECT account FROM characters WHERE id = ?))"};

/// The first of those who wait that is of the applicant's account.
std::optional<int> OwnAccountsRequest(Context& context, const std::vector<int>& waiting, int applicant) {
    std::set<int> own;
    for (const Row& character :
         context.db.Rows(JOINED_SQL<"SELECT id FROM characters WHERE id IN ", SAME_ACCOUNT>, {applicant})) {
        own.insert(character.Int("id"));
    }
    const auto found = std::ranges::find_if(waiting, [&](int each) { return own.contains(each); });
    return found != waiting.end() ? std::optional(*found) : std::nullopt;
}

}  // namespace

void Reject(Context& context, Group group, int groupId, int applicant) {
    // The group's rejections that are over go first, so that no group keeps more than a day's.
    context.db.Run("DELETE FROM join_rejections WHERE kind = ? AND group_id = ? AND until <= ?",
                   {static_cast<int>(group), groupId, context.now});
    // A second rejection of the same character replaces the first, so the wait starts afresh from
    // now.
    context.db.Run("REPLACE INTO join_rejections VALUES (?, ?, ?, ?)",
                   {static_cast<int>(group), groupId, applicant, context.now + REJECTED_WAIT});
}

void RequireNotRejected(Context& context, Group group, int groupId, int applicant) {
    // The row names the rejected character, but the match is on any character of the applicant's
    // account. A rejection counts only while `until` is later than now, the exact opposite of the
    // test by which `Reject` deletes.
    if (context.db.First(
            JOINED_SQL<"SELECT 1 FROM join_rejections WHERE kind = ? AND group_id = ? AND until > ? "
                       "AND character IN ",
                       SAME_ACCOUNT>,
            {static_cast<int>(group), groupId, context.now, applicant})) {
        throw Refusal::ByRule("The group rejected a request of the account a short while ago");
    }
}

void ForgetGroup(Context& context, Group group, int groupId) {
    context.db.Run("DELETE FROM join_rejections WHERE kind = ? AND group_id = ?",
                   {static_cast<int>(group), groupId});
}

std::optional<int> MakeRoom(Context& context, const std::vector<int>& waiting, int applicant) {
    // This comes before the count, since a request that replaces one of its own account does not
    // lengthen the list: it needs no free place and no comparison of stages, even when the list is
    // full.
    if (const std::optional<int> own = OwnAccountsRequest(context, waiting, applicant)) {
        return *own != applicant ? own : std::nullopt;
    }
    if (std::ssize(waiting) < MAX_PER_GROUP) {
        return std::nullopt;
    }
    // `stages` keeps the order of `waiting`, so the place found in one is an index into the other.
    std::vector<int> stages;
    for (const int character : waiting) {
        stages.push_back(Progress::StageOf(context, character));
    }
    const std::optional<size_t> place = PlaceToFree(stages, Progress::StageOf(context, applicant));
    if (!place) {
        throw Refusal::ByRule("The group's join list is full of applicants who have come as far");
    }
    return waiting[*place];
}

std::optional<size_t> PlaceToFree(const std::vector<int>& stages, int applicantStage) {
    // The last of the lowest is the newest of them.
    const auto lowest = std::ranges::min_element(stages.rbegin(), stages.rend());
    // An equal stage is not enough to push anyone out. An empty list ends here too, before
    // `lowest` would be read.
    if (lowest == stages.rend() || *lowest >= applicantStage) {
        return std::nullopt;
    }
    // Turns the reverse iterator back into an index from the front. With stages 3, 1, 2, 1 and an
    // applicant at 2, the search from the back stops at the last 1, four steps from `rend`, which
    // gives place 3.
    return static_cast<size_t>(std::distance(lowest, stages.rend()) - 1);
}

}  // namespace ember::backend::JoinRequests
