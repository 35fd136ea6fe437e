/*
 * Keeps rewards in shock_troop_storage and pays them out through Deliver, whether a leader divides
 * an entry, it expires or the troop ends. Expiry is settled on request: each route here first goes
 * through OwnTroop, which pays out the troop's expired entries, so the code after it works on what
 * is left. Leader adds the role check for Distribute and Combine. AddToStorage puts entries in
 * from outside, and HandOver empties the tables for a troop that ends.
 */
#include <limits>
#include <set>

#include "backend/common/Contenders.h"
#include "backend/common/Mails.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/framework/SqlText.h"
#include "backend/routes/ShockTroopShared.h"
#include "backend/routes/ShockTroops.h"

// A troop's storage holds what the troop earns until its leaders hand it out: each division goes to the
// members by mail and is recorded, and never gives more than the entry holds. An entry still held at its
// expiry is divided by the server among the members, so nothing earned is lost. A combine joins the entries
// of the same reward, a few times a Korean day.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr int MAX_COMBINES_A_DAY = 3;
/// The record popup lists a troop's latest divisions.
constexpr int RECORDS_SHOWN = 100;
/// No troop has more members than the screen's list.
constexpr size_t MAX_SHARES = 100;
// Stands in the distributor column when the server divides an entry. Deliver derives is_auto from
// it, so a leader's division must carry a different id.
constexpr int NO_DISTRIBUTOR = 0;
constexpr const char* MAIL_TAG = "shock troop storage";

// The entry's columns after its id, which the rebuild below keeps.
constexpr SqlPart STORAGE_COLUMNS{R"(
        troop INTEGER NOT NULL,
        object_type INTEGER NOT NULL,
        object_id INTEGER NOT NULL,
        upgrade INTEGER NOT NULL,
        amount INTEGER NOT NULL,
        created INTEGER NOT NULL,
        expires INTEGER NOT NULL
    ) STRICT;
)"};
// Serves the search for a troop's expired entries. It is a part of its own because the rebuild has
// to create it a second time.
constexpr SqlPart STORAGE_INDEX{
    "CREATE INDEX shock_troop_storage_of ON shock_troop_storage (troop, expires);"};

// The second step copies with SELECT *, which matches columns by position, so both tables are
// built from the same STORAGE_COLUMNS. Dropping the old table drops its index too, which frees the
// name for the one created last.
const Schema SCHEMA{
    "shock_troop_storage",
    {JOINED_SQL<"CREATE TABLE shock_troop_storage (id INTEGER PRIMARY KEY,", STORAGE_COLUMNS, STORAGE_INDEX,
                R"(
    CREATE TABLE shock_troop_divisions (
        id INTEGER PRIMARY KEY,
        troop INTEGER NOT NULL,
        distributor INTEGER NOT NULL,
        storage INTEGER NOT NULL,
        object_type INTEGER NOT NULL,
        object_id INTEGER NOT NULL,
        upgrade INTEGER NOT NULL,
        amount INTEGER NOT NULL,
        time INTEGER NOT NULL,
        is_auto INTEGER NOT NULL
    ) STRICT;

    CREATE INDEX shock_troop_divisions_of ON shock_troop_divisions (troop, time);

    CREATE TABLE shock_troop_combines (
        troop INTEGER PRIMARY KEY,
        day INTEGER NOT NULL,
        count INTEGER NOT NULL
    ) STRICT
)">,
     // A divided entry's id is never given again, so that a division that names it cannot reach a later one.
     JOINED_SQL<"CREATE TABLE shock_troop_storage_new (id INTEGER PRIMARY KEY AUTOINCREMENT,",
                STORAGE_COLUMNS,
                R"(
    INSERT INTO shock_troop_storage_new SELECT * FROM shock_troop_storage;
    DROP TABLE shock_troop_storage;
    ALTER TABLE shock_troop_storage_new RENAME TO shock_troop_storage;
)",
                STORAGE_INDEX>}};

// The shares may add up to less than the entry holds; the rest then stays in the storage for a
// later division.
struct DivisionBody {
    int storageId = 0;
    std::vector<UserDivisionData> toDistribute;

    void Describe(Fields& f) {
        f.Required("storageId", storageId);
        f.Required("toDistribute", toDistribute);
    }
};

struct Share {
    int characterId = 0;
    int amount = 0;
};

// Works on storage entries and division records alike, as both tables have these columns. The
// amount comes separately because a share is often smaller than what the row holds.
MailBundleDto BundleOf(const Row& entry, int amount) {
    return {.itemId = entry.Int("object_id"),
            .mailType = entry.Int("object_type"),
            .itemCount = amount,
            .itemUpgrade = entry.Int("upgrade")};
}

/// Mails each share and records the division.
void Deliver(Context& context, const Row& entry, const std::vector<Share>& shares, int distributor) {
    // The shares must add up to no more than the entry's amount. As that amount is an int, the sum
    // then fits in one too.
    int total = 0;
    for (const Share& share : shares) {
        Mails::Send(context, share.characterId, {.bundle = BundleOf(entry, share.amount), .tag = MAIL_TAG});
        total += share.amount;
    }
    // One record covers the whole division with its sum, not who got how much. It copies the
    // reward's columns because the entry itself may be deleted below.
    context.db.Run(
        "INSERT INTO shock_troop_divisions (troop, distributor, storage, object_type, object_id, "
        "upgrade, amount, time, is_auto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {entry.Int("troop"), distributor, entry.Int("id"), entry.Int("object_type"), entry.Int("object_id"),
         entry.Int("upgrade"), total, context.now, distributor == NO_DISTRIBUTOR});
    // An entry of 10 divided as 4 and 3 stays with 3 units; a later division of those 3 brings it
    // to zero, and the delete removes it.
    context.db.Run("UPDATE shock_troop_storage SET amount = amount - ? WHERE id = ?",
                   {total, entry.Int("id")});
    context.db.Run("DELETE FROM shock_troop_storage WHERE id = ? AND amount <= 0", {entry.Int("id")});
}

/// Even shares in defence order, the first members taking one more each until the remainder is gone.
std::vector<Share> EvenShares(const std::vector<int>& members, int amount) {
    std::vector<Share> shares;
    const int count = static_cast<int>(members.size());
    for (int index = 0; index < count; ++index) {
        // For 10 units and 4 members the quotient is 2 and the remainder 2, so the shares are 3,
        // 3, 2, 2.
        const int share = amount / count + (index < amount % count ? 1 : 0);
        // With fewer units than members the later ones get nothing: 2 units among 4 members make
        // two shares of 1, and no mail goes out for zero units.
        if (share > 0) {
            shares.push_back({members[static_cast<size_t>(index)], share});
        }
    }
    return shares;
}

// An entry whose expiry equals the current time already counts as expired. OwnTroop calls this for
// a troop the caller belongs to, so there is a member to share among.
void SettleExpired(Context& context, int troopId) {
    const std::vector<int> members = ShockTroops::Members(context, troopId);
    for (const Row& entry :
         context.db.Rows("SELECT * FROM shock_troop_storage WHERE troop = ? AND expires <= ? ORDER BY id",
                         {troopId, context.now})) {
        Deliver(context, entry, EvenShares(members, entry.Int("amount")), NO_DISTRIBUTOR);
    }
}

/// The caller's troop, its expired entries settled.
TroopMembership OwnTroop(Call& call) {
    const std::optional<TroopMembership> membership = ShockTroops::MembershipOf(call, call.characterId);
    if (!membership) {
        throw Refusal::ByRule("The character belongs to no troop");
    }
    SettleExpired(call, membership->troopId);
    return *membership;
}

// Vice masters pass as well as the master. The membership comes from OwnTroop, so a leader acts on
// a storage whose expired entries are already paid out.
TroopMembership Leader(Call& call) {
    const TroopMembership membership = OwnTroop(call);
    if (membership.role != GuildMemberRole::Master && membership.role != GuildMemberRole::ViceMaster) {
        throw Refusal::ByRule("Only the troop's leaders hand out its storage");
    }
    return membership;
}

// The stored count holds only for the Korean day stored beside it. A row with count 3 from
// yesterday reads as 0 today, so nothing has to reset it at midnight.
int CombinesToday(Context& context, int troopId) {
    const std::optional<Row> row =
        context.db.First("SELECT day, count FROM shock_troop_combines WHERE troop = ?", {troopId});
    const bool isToday = row && row->Time("day") == Contenders::KoreanDayStart(context.now);
    return isToday ? row->Int("count") : 0;
}

// Reads the tables anew, so Combine can answer with the state its own changes left. The combine
// count is the number used today, not the number left.
ResponseGetShockTroopStorageList StorageAnswer(Context& context, int troopId) {
    ResponseGetShockTroopStorageList answer{.combineCount = CombinesToday(context, troopId),
                                            .maxCombineCount = MAX_COMBINES_A_DAY};
    for (const Row& entry :
         context.db.Rows("SELECT * FROM shock_troop_storage WHERE troop = ? ORDER BY id", {troopId})) {
        answer.storage.push_back({.bundle = BundleOf(entry, entry.Int("amount")),
                                  .storageId = entry.Int("id"),
                                  .objectType = entry.Int("object_type"),
                                  .objectId = entry.Int("object_id"),
                                  .amount = entry.Int("amount"),
                                  .expiredTime = entry.IsoTime("expires"),
                                  .createdTime = entry.IsoTime("created")});
    }
    return answer;
}

// Open to any member of the troop. Looking at the storage can also change it, since OwnTroop mails
// out expired entries before the list is read.
ResponseGetShockTroopStorageList GetStorage(Call& call) {
    return StorageAnswer(call, OwnTroop(call).troopId);
}

// Turns the request into shares Deliver can take: positive amounts, each to a different member of
// this troop, adding up to at most what is held. Any breach refuses the whole division before a
// mail is sent.
std::vector<Share> SharesOf(Call& call, const DivisionBody& body, int troopId, int held) {
    // Checked before the loop, as each share costs a lookup of its receiver's troop.
    Require(body.toDistribute.size() <= MAX_SHARES, "Too many shares");
    std::set<int> receivers;
    std::vector<Share> shares;
    // Summed in 64 bits because the amounts are the client's: two shares of 2,000,000,000 make
    // 4,000,000,000, which an int cannot hold and which must still compare as more than the entry
    // has.
    int64_t total = 0;
    for (const UserDivisionData& share : body.toDistribute) {
        Require(share.amount > 0, "A share is at least one unit");
        if (ShockTroops::TroopOf(call, share.characterId) != troopId) {
            throw Refusal::ByRule("A share goes to someone outside the troop");
        }
        // The set's insert reports false for an id it already contains.
        Require(receivers.insert(share.characterId).second, "A member is named twice");
        total += share.amount;
        shares.push_back({share.characterId, share.amount});
    }
    if (total > held) {
        throw Refusal::ByRule("The shares are more than the entry holds");
    }
    return shares;
}

// The entry is sought by id and troop together, so a leader cannot divide another troop's entry by
// naming its id. One that has just expired was settled in Leader and is refused here as missing.
ResponseBase Distribute(Call& call, const DivisionBody& body) {
    const TroopMembership leader = Leader(call);
    const std::optional<Row> entry = call.db.First(
        "SELECT * FROM shock_troop_storage WHERE id = ? AND troop = ?", {body.storageId, leader.troopId});
    if (!entry) {
        throw Refusal::ByRule("The storage holds no such entry");
    }
    const std::vector<Share> shares = SharesOf(call, body, leader.troopId, entry->Int("amount"));
    // An empty list is answered as a success without any change; passed on, it would leave a
    // record of zero units.
    if (!shares.empty()) {
        Deliver(call, *entry, shares, call.characterId);
    }
    return {};
}

ResponseGetShockTroopDivisionRecordList GetRecords(Call& call) {
    const TroopMembership membership = OwnTroop(call);
    ResponseGetShockTroopDivisionRecordList answer{.records = std::vector<StorageDivisionRecordDto>{}};
    // Divisions made at the same time, such as several entries settled in one request, are told
    // apart by id, the newest first.
    for (const Row& row : call.db.Rows(
             "SELECT * FROM shock_troop_divisions WHERE troop = ? ORDER BY time DESC, id DESC LIMIT ?",
             {membership.troopId, RECORDS_SHOWN})) {
        // An automatic division has no character behind it, so its profile stays empty instead of
        // being looked up.
        const bool isAuto = row.Bool("is_auto");
        answer.records->push_back(
            {.distributorProfile =
                 isAuto ? ShockTroopMemberUnitDto{} : ShockTroops::ProfileOf(call, row.Int("distributor")),
             .bundle = BundleOf(row, row.Int("amount")),
             .storageId = row.Int("storage"),
             .objectType = row.Int("object_type"),
             .objectId = row.Int("object_id"),
             .amount = row.Int("amount"),
             .distributeTime = row.IsoTime("time"),
             .isAutoDistribution = isAuto});
    }
    return answer;
}

/// Entries of one reward become the first of them, holding their sum until the earliest of their expiries;
/// those whose sum no amount holds stay apart.
ResponseGetShockTroopStorageList Combine(Call& call) {
    // The day's count is read before anything changes, so a refused combine leaves the entries as
    // they are.
    const TroopMembership leader = Leader(call);
    const int done = CombinesToday(call, leader.troopId);
    if (done >= MAX_COMBINES_A_DAY) {
        throw Refusal::ByRule("The troop has combined its storage enough today");
    }
    // For example, entry 4 with 5 units and entry 9 with 7 units of the same reward become entry 4
    // with 12 units, expiring when the earlier of the two would have. A different upgrade makes a
    // different reward, and a reward with a single entry is passed over.
    for (const Row& group : call.db.Rows(
             "SELECT min(id) AS keep, sum(amount) AS total, min(expires) AS expires FROM shock_troop_storage "
             "WHERE troop = ? GROUP BY object_type, object_id, upgrade HAVING count(*) > 1 AND sum(amount) "
             "<= ?",
             {leader.troopId, std::numeric_limits<int>::max()})) {
        // The group carries only its id and totals, so the kept entry supplies the reward's
        // columns by which the others are deleted.
        const std::optional<Row> kept =
            call.db.First("SELECT * FROM shock_troop_storage WHERE id = ?", {group.Int("keep")});
        call.db.Run(
            "DELETE FROM shock_troop_storage WHERE troop = ? AND object_type = ? AND object_id = ? AND "
            "upgrade = ? AND id != ?",
            {leader.troopId, kept->Int("object_type"), kept->Int("object_id"), kept->Int("upgrade"),
             group.Int("keep")});
        call.db.Run("UPDATE shock_troop_storage SET amount = ?, expires = ? WHERE id = ?",
                    {group.Int64("total"), group.Time("expires"), group.Int("keep")});
    }
    // The troop is the table's primary key, so there is one row per troop and a new day overwrites
    // the old: yesterday's 3 becomes 1. The combine is counted even when no entries were joined.
    call.db.Run(
        "INSERT INTO shock_troop_combines VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET day = ?, count = ?",
        {leader.troopId, Contenders::KoreanDayStart(call.now), done + 1, Contenders::KoreanDayStart(call.now),
         done + 1});
    return StorageAnswer(call, leader.troopId);
}

const Route ROUTES[] = {
    {GET, "/shock-troop-storage/{character}/", Access::OwnCharacter, GetStorage},
    {POST, "/shock-troop-storage/{character}/distribute/", Access::OwnCharacter, Distribute},
    {GET, "/shock-troop-storage/{character}/distribution-record", Access::OwnCharacter, GetRecords},
    {POST, "/shock-troop-storage/{character}/combine/", Access::OwnCharacter, Combine},
};

}  // namespace

// Adds a separate entry even if the troop already holds the same reward, as each has its own
// expiry. Returns the new entry's id.
int ShockTroops::AddToStorage(Context& context, int troopId, const StoredReward& reward) {
    Require(reward.amount > 0, "A stored reward is at least one unit");
    return context.db
        .One(
            "INSERT INTO shock_troop_storage (troop, object_type, object_id, upgrade, amount, created, "
            "expires) "
            "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id",
            {troopId, reward.objectType, reward.objectId, reward.upgrade, reward.amount, context.now,
             context.now + reward.lifetime})
        .Int("id");
}

// The receiver is also noted as the distributor, so the hand-over does not count as automatic.
// Each entry goes out whole, which makes Deliver delete it.
void ShockTroopStorage::HandOver(Context& context, int troopId, int characterId) {
    for (const Row& entry : context.db.Rows("SELECT * FROM shock_troop_storage WHERE troop = ?", {troopId})) {
        Deliver(context, entry, {{characterId, entry.Int("amount")}}, characterId);
    }
    // This has to follow the deliveries, because each of them writes a division record of its own
    // that would otherwise outlive the troop.
    context.db.Run("DELETE FROM shock_troop_divisions WHERE troop = ?", {troopId});
    context.db.Run("DELETE FROM shock_troop_combines WHERE troop = ?", {troopId});
}

}  // namespace ember::backend
