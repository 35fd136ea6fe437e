/*
 * Keeps a character's beast demons, whole ones and stacks of pieces, with the summon, awakening
 * and bag counters and the enrolled collections, and answers the game's calls on them. A handler
 * checks the call against the shared tables and the character's rows, spends pieces, materials or
 * currency, changes the rows, and answers with what it reads back. The status row is made on first
 * read, so StatusRow or StatusOf has to run before any update of a counter. Orbs, presets and the
 * event are told through their own modules, while listeners add the same data to the load and to
 * the opponent view, and turn beast demon rewards into rows.
 */
#include "backend/routes/BeastDemons.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "backend/common/BagSteps.h"
#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Integrated.h"
#include "backend/common/Rewards.h"
#include "backend/common/Saves.h"
#include "backend/framework/Call.h"
#include "backend/framework/Draws.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/BeastDemonEvents.h"
#include "backend/routes/Orbs.h"
#include "backend/routes/Presets.h"
#include "engine/base/Random.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "sdk/cloud/preset/PresetRecords.h"
#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// These are the values of `summonType` that a call may send. Summon refuses others first, because
// PaySummon treats whatever is not the daily one as a ticket summon.
constexpr int DAILY_BASIC_SUMMON = 0;
constexpr int TICKET_SUMMON = 1;
/// One summon ticket per beast demon.
constexpr int SUMMON_TICKET_ITEM_ID = 20231;
/// The summon panel draws one or five; its repeat sends the same again.
constexpr int MAX_SUMMONS_PER_CALL = 5;
/// The daily basic summon draws one at a time.
constexpr int DAILY_BASIC_SUMMONS_PER_CALL = 1;
/// Far above any bag's room, so a craft's count never overflows its pieces.
constexpr int MAX_CRAFTS_PER_CALL = 1000;
/// The failure code of a beast demon that is worn or in a preset.
constexpr int IN_USE_CODE = 20;
/// A promotion names the promoted beast demon, then the ones spent on it.
constexpr size_t PROMOTION_LISTS = 2;
/// The most promotions in one bulk call; more than a full bag can make.
constexpr size_t MAX_BULK_PROMOTIONS = 500;

// One table holds two sorts of record. A row with `whole` 1 is a single beast demon with count 1,
// and a row with `whole` 0 is the stack of one piece kind. No constraint keeps a stack unique;
// AddPieces does. `grade` is copied from the shared table, so a change of `beast_demon` to another
// grade must change it too.
const Schema SCHEMA{"beastDemons", {R"(
    CREATE TABLE beast_demons (
        pk INTEGER PRIMARY KEY,
        character INTEGER NOT NULL REFERENCES characters,
        beast_demon INTEGER NOT NULL,
        whole INTEGER NOT NULL,
        count INTEGER NOT NULL,
        grade INTEGER NOT NULL,
        star INTEGER NOT NULL DEFAULT 0,
        equipped INTEGER NOT NULL DEFAULT 0,
        replaced INTEGER NOT NULL DEFAULT 0,
        abilities TEXT NOT NULL DEFAULT '[]'
    ) STRICT;
    CREATE INDEX beast_demons_of_character ON beast_demons (character);
    CREATE TABLE beast_demon_status (
        character INTEGER PRIMARY KEY REFERENCES characters,
        summons INTEGER NOT NULL DEFAULT 0,
        awakenings INTEGER NOT NULL DEFAULT 0,
        daily_summons INTEGER NOT NULL DEFAULT 0,
        daily_day INTEGER NOT NULL DEFAULT 0,
        bag_step INTEGER NOT NULL DEFAULT 0
    ) STRICT;
    CREATE TABLE beast_demon_collections (
        character INTEGER NOT NULL REFERENCES characters,
        collection INTEGER NOT NULL,
        PRIMARY KEY (character, collection)
    ) STRICT
)"}};

// The own id comes from the client as it is. It means something only once HeldWhole has found it
// among the character's rows.
struct PkBody {
    int beastDemonPkId = 0;

    void Describe(Fields& f) { f.Required("beastDemonPkId", beastDemonPkId); }
};

// Names a kind and its present star grade instead of an own id, so several records may match;
// Upgrade settles which one is meant.
struct UpgradeBody {
    int beastDemonId = 0;
    int level = 0;

    void Describe(Fields& f) {
        f.Required("beastDemonId", beastDemonId);
        f.Required("level", level);
    }
};

struct CollectionBody {
    int collectionId = 0;

    void Describe(Fields& f) { f.Required("collectionId", collectionId); }
};

struct SummonBody {
    int summonType = 0;
    int count = 0;

    void Describe(Fields& f) {
        f.Required("summonType", summonType);
        f.Required("count", count);
    }
};

// In materialPkIdList, {{7}, {8, 9}} promotes 7 and spends 8 and 9.
struct PromoteBody {
    int promoteDataId = 0;
    std::vector<std::vector<int>> materialPkIdList;

    void Describe(Fields& f) {
        f.Required("promoteDataId", promoteDataId);
        f.Required("materialPkIdList", materialPkIdList);
    }
};

struct BulkPromoteBody {
    std::vector<PromoteMaterialData> bulkPromoteMaterials;

    void Describe(Fields& f) { f.Required("bulkPromoteMaterials", bulkPromoteMaterials); }
};

// `isExtraSlot` chooses which of two slot lists `slotNumber` counts in, from 0. Slot 0 and extra
// slot 0 are therefore different slots, and both fields are needed to find one.
struct AbilityBody : PkBody {
    bool isExtraSlot = false;
    int slotNumber = 0;

    void Describe(Fields& f) {
        PkBody::Describe(f);
        f.Required("isExtraSlot", isExtraSlot);
        f.Required("slotNumber", slotNumber);
    }
};

// `beastDemonId` is the piece kind that is spent, not the beast demon that comes out of it.
struct CraftBody {
    int beastDemonId = 0;
    int craftAmount = 0;

    void Describe(Fields& f) {
        f.Required("beastDemonId", beastDemonId);
        f.Required("craftAmount", craftAmount);
    }
};

// The records.

BeastDemonDto RecordOf(const Row& row) {
    // Needs a row with all the columns, hence the SELECT * of its callers. `whole` goes out
    // unchanged as the record's type, so a stored 1 has to stay equal to the type that
    // CollectionOf compares with. The column's default '[]' gives an empty slot list.
    return {.pkId = row.Int("pk"),
            .beastDemonId = row.Int("beast_demon"),
            .beastDemonType = row.Int("whole"),
            .count = row.Int("count"),
            .grade = row.Int("grade"),
            .starGrade = row.Int("star"),
            .isEquipped = row.Bool("equipped"),
            .replaceCount = row.Int("replaced"),
            .awakeningAbilitySlot =
                Json::Parse<std::vector<BeastDemonawAkeningAbilitySlotDto>>(row.Text("abilities"))};
}

// Gives whole beast demons and piece stacks together, including stacks that were spent down to 0.
// A caller that wants one sort must filter.
std::vector<BeastDemonDto> HeldOf(Context& context, int characterId) {
    std::vector<BeastDemonDto> held;
    for (const Row& row :
         context.db.Rows("SELECT * FROM beast_demons WHERE character = ? ORDER BY pk", {characterId})) {
        held.push_back(RecordOf(row));
    }
    return held;
}

/// A row that the character may own: it is in the table and not locked.
const BeastDemonData& KindOf(Context& context, int beastDemonId) {
    // Throws instead of returning null, so callers use the reference without a check. The lock is
    // tested wherever a kind passes through here: grants, crafts, orb slots and the rows of the
    // summon table.
    const BeastDemonData* row = context.Shared().beastDemonData.Find(&BeastDemonData::id, beastDemonId);
    if (!row || row->isLock) {
        throw Refusal::ByRule("There is no such beast demon");
    }
    return *row;
}

bool IsWhole(const BeastDemonData& row) {
    return row.beastDemonType == beastDemonType::CompleteItem;
}

/// The character's whole beast demon with that own id.
BeastDemonDto HeldWhole(Context& context, int characterId, int pkId) {
    // The character in the condition keeps an own id of another character from matching, and
    // `whole = 1` keeps out piece stacks, which have own ids too.
    const std::optional<Row> row = context.db.First(
        "SELECT * FROM beast_demons WHERE character = ? AND pk = ? AND whole = 1", {characterId, pkId});
    if (!row) {
        throw Refusal::ByRule("The character has no such beast demon");
    }
    return RecordOf(*row);
}

/// A loadout preset names it; the presets keep the own id of their beast demon.
bool IsInPreset(Context& context, int characterId, int pkId) {
    return context.db
        .First("SELECT 1 FROM preset_transports WHERE character = ? AND beast_demon_pk = ?",
               {characterId, pkId})
        .has_value();
}

/// The star grades of a kind, in table order.
std::vector<const BeastDemonUpgradeData*> StarRowsOf(Context& context, int beastDemonId) {
    // The position in this list is the star grade, and its size is the number of star grades. With
    // six rows the grades run from 0 to 5, so a record at 5 can rise no further. Table order must
    // therefore be star grade order.
    std::vector<const BeastDemonUpgradeData*> rows;
    for (const BeastDemonUpgradeData& row : context.Shared().beastDemonUpgradeData) {
        if (row.beastDemonId == beastDemonId) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// Replaces the whole list, so the record must be the one read in this call with its slot changed
// in place. Writing from a partly filled record would erase the other slots.
void WriteAbilities(Context& context, const BeastDemonDto& record) {
    context.db.Run("UPDATE beast_demons SET abilities = ? WHERE pk = ?",
                   {Json::Write(record.awakeningAbilitySlot), record.pkId});
}

// The counters and the bag.

int WholeCount(Context& context, int characterId) {
    return context.db
        .One("SELECT count(*) AS n FROM beast_demons WHERE character = ? AND whole = 1", {characterId})
        .Int("n");
}

// All moments of one Korean day share a day start and so give the same number. StatusRow only
// compares it for equality.
int64_t KoreanDayOf(DateTime now) {
    return Contenders::KoreanDayStart(now).Ticks() / TimeSpan::TICKS_PER_DAY;
}

/// The character's counters, the day's summons started afresh after a Korean midnight.
Row StatusRow(Context& context, int characterId) {
    // Makes the row at the first use and leaves an existing one alone. The read at the end can
    // then count on a row, and so can the plain updates of Summon, PaySummon, Awaken and
    // ExpandBag, which would otherwise change nothing for a new character.
    context.db.Run(
        "INSERT INTO beast_demon_status (character, daily_day) VALUES (?, ?) ON CONFLICT DO NOTHING",
        {characterId, KoreanDayOf(context.now)});
    // The day in the condition makes this a no-op within the same day. Two summons stored under
    // day 100 stay 2 while it is day 100; the first read on day 101 sets them to 0 and stores 101.
    // Because this runs on reads too, even a list call may write.
    context.db.Run(
        "UPDATE beast_demon_status SET daily_summons = 0, daily_day = ? WHERE character = ? AND daily_day <> "
        "?",
        {KoreanDayOf(context.now), characterId, KoreanDayOf(context.now)});
    return context.db.One("SELECT * FROM beast_demon_status WHERE character = ?", {characterId});
}

int CapacityAt(Context& context, int step) {
    return BagSteps::CapacityAt(context.Shared().beastDemonBagExpansionData, step);
}

BeastDemonCharacterStatus StatusOf(Context& context, int characterId) {
    // A snapshot: it does not follow later writes, so Summon builds a second one for its answer.
    // Only whole beast demons count against the capacity; pieces take no room.
    const Row row = StatusRow(context, characterId);
    const BeastDemonConstData& rules = *context.Shared().beastDemonConstData;
    return {.summonCount = row.Int("summons"),
            .fixedSummonCount = rules.fixedSummonCount,
            .awakeningCount = row.Int("awakenings"),
            .fixedAwakeningCount = rules.fixedAwakeningCount,
            .dailyBasicSummonCount = row.Int("daily_summons"),
            .dailyBasicSummonCountLimit = rules.dailyBasicSummonCountLimit,
            .beastDemonCount = WholeCount(context, characterId),
            .capacity = CapacityAt(context, row.Int("bag_step")),
            .bagId = row.Int("bag_step")};
}

/// Refuses, before anything is spent, what the bag cannot take.
void RequireRoom(Context& context, int characterId, int count) {
    // Compares the free room with the count instead of adding the count to what is held, so a huge
    // count cannot overflow the sum. With a capacity of 100 and 98 held, 2 pass and 3 are refused.
    // A count of 0 is refused only when the bag is over its capacity.
    const BeastDemonCharacterStatus status = StatusOf(context, characterId);
    if (status.capacity - status.beastDemonCount < count) {
        throw Refusal::ByRule("The beast demon bag is full");
    }
}

// What the character gains.

int AddWhole(Context& context, int characterId, const BeastDemonData& row) {
    // Does not look at the bag, so the caller must have called RequireRoom for the full number.
    // Star grade, wear, replacements and abilities start from the column defaults.
    return context.db
        .One(
            "INSERT INTO beast_demons (character, beast_demon, whole, count, grade) VALUES (?, ?, 1, 1, ?) "
            "RETURNING pk",
            {characterId, row.id, row.grade})
        .Int("pk");
}

void AddPieces(Context& context, int characterId, const BeastDemonData& row, int count) {
    // Tries the existing stack first and inserts only when no row changed, which keeps one stack
    // per kind. A stack spent down to 0 keeps its row and is filled again here.
    const int changed = context.db.Run(
        "UPDATE beast_demons SET count = count + ? WHERE character = ? AND beast_demon = ? AND whole = 0",
        {count, characterId, row.id});
    if (changed == 0) {
        context.db.Run(
            "INSERT INTO beast_demons (character, beast_demon, whole, count, grade) VALUES (?, ?, 0, ?, ?)",
            {characterId, row.id, count, row.grade});
    }
}

/// Refuses, changing nothing, a spend of more pieces of that kind than the character holds.
void SpendPieces(Context& context, int characterId, int pieceId, int pieces) {
    // The test and the spend are one statement, so a stack never falls below 0 through it. With 10
    // held, a spend of 10 leaves a row with 0, while a spend of 11 matches no row and is refused.
    // A kind never held is refused the same way.
    if (context.db.Run("UPDATE beast_demons SET count = count - ? WHERE character = ? AND beast_demon = ? "
                       "AND whole = 0 AND count >= ?",
                       {pieces, characterId, pieceId, pieces}) == 0) {
        throw Refusal::ByRule("The character has too few pieces");
    }
}

/// Whole beast demons come one record each and need room; pieces stack.
void Grant(Context& context, int characterId, int beastDemonId, int count) {
    // A locked or unknown kind is refused before anything is added.
    const BeastDemonData& row = KindOf(context, beastDemonId);
    if (!IsWhole(row)) {
        AddPieces(context, characterId, row, count);
        return;
    }
    // Asks for the room of the full count before the first insert, so a grant of five into three
    // free places adds none instead of three.
    RequireRoom(context, characterId, count);
    for (int i = 0; i < count; ++i) {
        AddWhole(context, characterId, row);
    }
}

/// Spent as material: its orbs go back to the bag first, so none names a beast demon that is gone.
void Consume(Context& context, int characterId, int pkId) {
    // Tests neither wear nor presets. The caller must have done so, as Promote does through
    // FreeMaterial.
    Orbs::ReturnFromBeastDemon(context, characterId, pkId);
    context.db.Run("DELETE FROM beast_demons WHERE character = ? AND pk = ?", {characterId, pkId});
}

// Draws.

/// The summon rows that may come: all of them, or at the fixed count only the whole beast demons of the
/// best grade among them.
std::vector<const BeastDemonSummonData*> SummonPool(Context& context, bool fixed) {
    const Table<BeastDemonSummonData>& rows = context.Shared().beastDemonSummonData;
    // Two passes are needed, since the best grade is known only after all rows are seen. If the
    // table offers whole kinds of grades 3, 5 and 5 and pieces of grade 6, the best is 5 and the
    // fixed pool holds the two whole kinds. Without a whole kind the fixed pool stays empty, which
    // DrawSummon refuses.
    int best = 0;
    for (const BeastDemonSummonData& row : rows) {
        const BeastDemonData& kind = KindOf(context, row.beastDemonId);
        if (IsWhole(kind)) {
            best = std::max(best, kind.grade);
        }
    }
    std::vector<const BeastDemonSummonData*> pool;
    for (const BeastDemonSummonData& row : rows) {
        const BeastDemonData& kind = KindOf(context, row.beastDemonId);
        if (!fixed || (IsWhole(kind) && kind.grade == best)) {
            pool.push_back(&row);
        }
    }
    return pool;
}

int DrawSummon(Context& context, bool fixed) {
    const std::vector<const BeastDemonSummonData*> pool = SummonPool(context, fixed);
    if (pool.empty()) {
        throw Refusal::ByRule("Nothing can be summoned");
    }
    // Filled in the order of the pool, because the drawn index is used to look up the pool again.
    std::vector<float> rates;
    for (const BeastDemonSummonData* row : pool) {
        rates.push_back(row->rate);
    }
    return pool[DrawIndex(context, rates)]->beastDemonId;
}

/// Another unlocked whole kind of that grade; none when there is none.
std::optional<int> DrawKindOfGrade(Context& context, int grade, int except) {
    std::vector<int> kinds;
    for (const BeastDemonData& row : context.Shared().beastDemonData) {
        if (IsWhole(row) && !row.isLock && row.grade == grade && row.id != except) {
            kinds.push_back(row.id);
        }
    }
    if (kinds.empty()) {
        return std::nullopt;
    }
    // Relies on Range leaving out its upper bound: three kinds must give an index from 0 to 2. The
    // empty list has been turned away above, so there is always something to pick.
    return kinds[static_cast<size_t>(context.random.Range(0, static_cast<int>(kinds.size())))];
}

// The routes.

ResponseGetBeastDemonList GetList(Call& call) {
    return BeastDemons::List(call, call.characterId);
}

ResponseUpgradeBeastDemon Upgrade(Call& call, const UpgradeBody& body) {
    // Several records of one kind may share a star grade; the one with the lowest own id is
    // raised. The star grade in the condition also refuses a repeated call once no record is left
    // at the old grade.
    const std::optional<Row> row = call.db.First(
        "SELECT * FROM beast_demons WHERE character = ? AND beast_demon = ? AND whole = 1 AND star = ? ORDER "
        "BY pk",
        {call.characterId, body.beastDemonId, body.level});
    if (!row) {
        throw Refusal::ByRule("The character has no such beast demon at that star grade");
    }
    const BeastDemonDto held = RecordOf(*row);
    const std::vector<const BeastDemonUpgradeData*> levels = StarRowsOf(call, held.beastDemonId);
    // With six star rows a record at 5 is refused, since 5 + 1 reaches the size. A kind without
    // star rows is refused here as well, and the index into `levels` below stays in range.
    if (held.starGrade + 1 >= static_cast<int>(levels.size())) {
        throw Refusal::ByRule("The beast demon is at its highest star grade");
    }
    // Looks the recipe up from its result back to the piece kind, the opposite direction to
    // RecipeOf.
    const BeastDemonPieceCraftData* recipe = call.Shared().beastDemonPieceCraftData.Find(
        &BeastDemonPieceCraftData::obtainBeastDemonId, held.beastDemonId);
    if (!recipe) {
        throw Refusal::ByRule("The beast demon cannot be grown with pieces");
    }
    // The price stands in the row of the present star grade: going from 2 to 3 costs the amount in
    // row 2. This is the last check and the first change, so a refusal leaves the record as it
    // was.
    SpendPieces(call, call.characterId, recipe->beastDemonId,
                levels[static_cast<size_t>(held.starGrade)]->upgradePieceAmount);
    call.db.Run("UPDATE beast_demons SET star = star + 1 WHERE pk = ?", {held.pkId});
    return {.currentBeastDemon = HeldWhole(call, call.characterId, held.pkId)};
}

// The current preset follows, so that its next wear keeps what the player chose here.

ResponseBase Equip(Call& call, const PkBody& body) {
    // Must come before the update, which would otherwise take off the worn beast demon when the
    // own id matches no row.
    const BeastDemonDto held = HeldWhole(call, call.characterId, body.beastDemonPkId);
    // One statement puts this one on and takes every other off, so the character wears at most
    // one.
    call.db.Run("UPDATE beast_demons SET equipped = (pk = ?) WHERE character = ?",
                {body.beastDemonPkId, call.characterId});
    Presets::SetCurrentBeastDemon(call, call.characterId, held.beastDemonId, held.pkId);
    return {};
}

ResponseBase UnEquip(Call& call, const PkBody& body) {
    // Read before the update, because the record's `isEquipped` has to tell whether it was worn
    // until now.
    const BeastDemonDto held = HeldWhole(call, call.characterId, body.beastDemonPkId);
    call.db.Run("UPDATE beast_demons SET equipped = 0 WHERE pk = ?", {body.beastDemonPkId});
    // Taking off one that was not worn must not clear the preset, which may name the one that
    // still is.
    if (held.isEquipped) {
        Presets::SetCurrentBeastDemon(call, call.characterId, NO_PRESET_ITEM, NO_PRESET_ITEM);
    }
    return {};
}

/// An entry is cleared while a whole beast demon of its kind reaches its star grade, and stays so once
/// enrolled.
ResponseGetBeastDemonCollectionList CollectionOf(Context& context, int characterId) {
    std::set<int> enrolled;
    for (const Row& row : context.db.Rows(
             "SELECT collection FROM beast_demon_collections WHERE character = ?", {characterId})) {
        enrolled.insert(row.Int("collection"));
    }
    const std::vector<BeastDemonDto> held = HeldOf(context, characterId);
    ResponseGetBeastDemonCollectionList answer;
    for (const BeastDemonCollectionData& row : context.Shared().beastDemonCollectionData) {
        // A higher star grade counts too: an entry for kind 7 at star grade 3 is reached by a kind
        // 7 at 4. Piece stacks of the same kind are passed over. Until it is enrolled, an entry
        // can lose its cleared state when its beast demon is spent or becomes another kind.
        const bool reached = std::ranges::any_of(held, [&](const BeastDemonDto& record) {
            return record.beastDemonType == BeastDemonDto::WHOLE_TYPE &&
                   record.beastDemonId == row.beastDemonId && record.starGrade >= row.starGrade;
        });
        const bool isEnrolled = enrolled.contains(row.id);
        answer.collection.push_back(
            {.collectionId = row.id, .isCleared = reached || isEnrolled, .isEnrolled = isEnrolled});
    }
    return answer;
}

ResponseGetBeastDemonCollectionList GetCollection(Call& call) {
    return CollectionOf(call, call.characterId);
}

ResponseGetBeastDemonCollectionList Enroll(Call& call, const CollectionBody& body) {
    // Uses the same list that the player is shown, so an unknown, unreached or already enrolled
    // entry is refused in one place. A second enrolment never gets as far as the insert, which the
    // primary key would reject.
    const ResponseGetBeastDemonCollectionList current = CollectionOf(call, call.characterId);
    const auto entry =
        std::ranges::find(current.collection, body.collectionId, &BeastDemonawCollectionDto::collectionId);
    if (entry == current.collection.end() || !entry->isCleared || entry->isEnrolled) {
        throw Refusal::ByRule("The collection cannot be enrolled");
    }
    call.db.Run("INSERT INTO beast_demon_collections (character, collection) VALUES (?, ?)",
                {call.characterId, body.collectionId});
    return CollectionOf(call, call.characterId);
}

/// Paid before the draws: the day's basic summon with the table's price, or a ticket for each. Answers the
/// price paid.
Currencies::Price PaySummon(Call& call, const SummonBody& body, const BeastDemonCharacterStatus& status) {
    const BeastDemonConstData& rules = *call.Shared().beastDemonConstData;
    // Starts as the ticket price, so five draws cost five tickets. Only the daily summon below
    // replaces it.
    Currencies::Price price{SUMMON_TICKET_ITEM_ID, body.count};
    if (body.summonType == DAILY_BASIC_SUMMON) {
        Require(body.count == DAILY_BASIC_SUMMONS_PER_CALL, "The daily summon draws one");
        // With a limit of 2, stored counts of 0 and 1 go on and 2 is refused. The count is of the
        // current Korean day, because StatusOf has already reset an old one.
        if (status.dailyBasicSummonCount >= status.dailyBasicSummonCountLimit) {
            throw Refusal::ByRule("The day's basic summons are used up");
        }
        // The table's amount is not a whole number type, so it is rounded to the nearest unit
        // before it is spent.
        price = {rules.dailyBasicSummonCurrencyKey,
                 static_cast<int64_t>(std::llround(rules.dailyBasicSummonCurrencyAmount))};
        call.db.Run("UPDATE beast_demon_status SET daily_summons = daily_summons + 1 WHERE character = ?",
                    {call.characterId});
    }
    Currencies::Spend(call, call.characterId, price.itemId, price.amount);
    return price;
}

ResponseSummonBeastDemon Summon(Call& call, const SummonBody& body) {
    Require(body.summonType == DAILY_BASIC_SUMMON || body.summonType == TICKET_SUMMON, "No such summon");
    Require(body.count >= 1 && body.count <= MAX_SUMMONS_PER_CALL, "A summon draws one to five");
    // Asks for room for every draw before paying, although some may turn out to be pieces, which
    // need none. With three places free, a summon of five is refused.
    RequireRoom(call, call.characterId, body.count);
    const BeastDemonCharacterStatus status = StatusOf(call, call.characterId);
    const Currencies::Price price = PaySummon(call, body, status);
    ResponseSummonBeastDemon answer;
    // Counted in a local and stored once after the loop; `status` keeps the value from before the
    // call.
    int summons = status.summonCount;
    for (int i = 0; i < body.count; ++i) {
        ++summons;
        // A fixed count of 0 or less turns the guarantee off. Otherwise, with a fixed count of 100
        // and 98 stored, five draws count 99, 100, 1, 2 and 3: the second is drawn from the fixed
        // pool and resets the count, and 3 is stored.
        const bool fixed = status.fixedSummonCount > 0 && summons >= status.fixedSummonCount;
        if (fixed) {
            summons = 0;
        }
        const int drawn = DrawSummon(call, fixed);
        Grant(call, call.characterId, drawn, 1);
        answer.receivedBeastDemonIds.push_back(drawn);
    }
    call.db.Run("UPDATE beast_demon_status SET summons = ? WHERE character = ?", {summons, call.characterId});
    // Gets the item that was really paid, the ticket or the daily currency, since the event counts
    // by currency.
    BeastDemonEvents::CountSummons(call, call.characterId, body.count, price.itemId);
    // Read again, because the draws, the counters and the room have changed since the first
    // snapshot.
    answer.characterStatus = StatusOf(call, call.characterId);
    return answer;
}

/// Every beast demon of one call, promoted or spent, is named once.
void NameOnce(std::set<int>& named, int pkId) {
    // The set lives as long as the call. In a bulk call it keeps a beast demon spent or promoted
    // by one promotion from being used again by a later one.
    if (!named.insert(pkId).second) {
        throw Refusal::ByRule("A beast demon is named twice");
    }
}

/// The character's whole beast demon, neither worn nor in a preset: what a promotion may spend and a replace
/// may change, since a worn one's kind is also kept by the presets.
BeastDemonDto HeldFree(Call& call, int pkId) {
    const BeastDemonDto held = HeldWhole(call, call.characterId, pkId);
    // Both tests are needed: a preset may name a beast demon that is not worn at the moment. The
    // refusal has its own code, so it can be told from the plain ones.
    if (held.isEquipped || IsInPreset(call, call.characterId, pkId)) {
        throw Refusal::ByRule("The beast demon is in use", IN_USE_CODE);
    }
    return held;
}

/// A material may be spent when it is free and not named twice.
BeastDemonDto FreeMaterial(Call& call, int pkId, std::set<int>& named) {
    NameOnce(named, pkId);
    return HeldFree(call, pkId);
}

/// Each material fills the first slot of its grade and star grade that still wants one; every slot must be
/// full and no material left over.
void RequireMaterials(const BeastDemonPromoteData& row, const std::vector<BeastDemonDto>& materials) {
    // The three lists describe the slots side by side. Only positions present in all three count,
    // so lists of uneven length are never read past their end.
    const size_t slots = std::min({row.promotionMaterialGrades.size(), row.promotionMaterialStarGrades.size(),
                                   row.promotionMaterialAmounts.size()});
    std::vector<int> wanted(row.promotionMaterialAmounts.begin(),
                            row.promotionMaterialAmounts.begin() + static_cast<std::ptrdiff_t>(slots));
    for (const BeastDemonDto& material : materials) {
        bool placed = false;
        // Taking the first open slot can never block a better fit. A slot accepts exactly one pair
        // of grade and star grade, so slots that fit the same material are interchangeable. With
        // grades {3, 3}, star grades {0, 1} and amounts {1, 2}, the set is one 3 at star 0 and two
        // 3s at star 1; one more of either is refused.
        for (size_t i = 0; i < slots && !placed; ++i) {
            if (wanted[i] > 0 && row.promotionMaterialGrades[i] == material.grade &&
                row.promotionMaterialStarGrades[i] == material.starGrade) {
                --wanted[i];
                placed = true;
            }
        }
        if (!placed) {
            throw Refusal::ByRule("A material does not fit the promotion");
        }
    }
    // Reached only when all materials were placed, so what is left here is what the player did not
    // bring.
    if (std::ranges::any_of(wanted, [](int left) { return left > 0; })) {
        throw Refusal::ByRule("The promotion wants more materials");
    }
}

/// Checks the whole promotion first, then spends its materials (their orbs back in the bag) and raises the
/// promoted one: a grade promotion makes it a kind of the next grade at star grade 0.
BeastDemonDto Promote(Call& call, int promoteDataId, const std::vector<std::vector<int>>& lists,
                      PromoteType type, std::set<int>& named) {
    // Guards the indexing of both lists below. The second may be empty; whether that is enough is
    // left to RequireMaterials.
    Require(lists.size() == PROMOTION_LISTS && lists[0].size() == 1, "A promotion names one beast demon");
    const BeastDemonPromoteData* row =
        call.Shared().beastDemonPromoteData.Find(&BeastDemonPromoteData::id, promoteDataId);
    // The type comes from the route, so a star promotion's row cannot be used on the grade route
    // or the other way round.
    if (!row || row->promoteType != type) {
        throw Refusal::ByRule("There is no such promotion");
    }
    const int targetPk = lists[0][0];
    // Named before the materials, so a beast demon cannot be spent on its own promotion.
    NameOnce(named, targetPk);
    const BeastDemonDto target = HeldWhole(call, call.characterId, targetPk);
    // A row names what comes out: a grade promotion makes its grade at star grade 0, a star promotion the
    // next star grade of the same grade.
    const bool fits = type == PromoteType::Grade
                          ? target.grade + 1 == row->grade
                          : target.grade == row->grade && target.starGrade + 1 == row->starGrade;
    // A grade 3 fits a grade row of grade 4, whatever its star grade. A grade 4 at star grade 1
    // fits a star row of grade 4 and star grade 2.
    if (!fits) {
        throw Refusal::ByRule("The beast demon does not fit the promotion");
    }
    // The promoted one takes the first slot that fits it, as the game lays the slots out; the materials the
    // others.
    std::vector<BeastDemonDto> materials;
    for (const int pkId : lists[1]) {
        materials.push_back(FreeMaterial(call, pkId, named));
    }
    // The promoted one counts towards the amounts: a row that wants three is met by it and two
    // materials.
    std::vector<BeastDemonDto> filling{target};
    filling.insert(filling.end(), materials.begin(), materials.end());
    RequireMaterials(*row, filling);
    // For a star promotion the value only tells that the promotion can go on; the kind itself
    // stays. It is emptied when the next star grade has no row. For a grade promotion it becomes
    // the drawn kind, or empty when the next grade has no unlocked whole kind.
    std::optional<int> kind = target.beastDemonId;
    if (type == PromoteType::Grade) {
        kind = DrawKindOfGrade(call, target.grade + 1, target.beastDemonId);
    } else if (target.starGrade + 1 >= static_cast<int>(StarRowsOf(call, target.beastDemonId).size())) {
        kind.reset();
    }
    if (!kind) {
        throw Refusal::ByRule("The beast demon is at its highest grade");
    }
    // From here on rows change, so a new check belongs above this loop, where a refusal still
    // costs no material.
    for (const BeastDemonDto& material : materials) {
        Consume(call, call.characterId, material.pkId);
    }
    if (type == PromoteType::Grade) {
        // The row and its own id stay, and only kind, grade and star grade are written. The
        // abilities, the replacements made and the wear carry over.
        call.db.Run("UPDATE beast_demons SET beast_demon = ?, grade = grade + 1, star = 0 WHERE pk = ?",
                    {*kind, targetPk});
    } else {
        call.db.Run("UPDATE beast_demons SET star = star + 1 WHERE pk = ?", {targetPk});
    }
    return HeldWhole(call, call.characterId, targetPk);
}

// Binds the promotion type at compile time, which lets the two single routes share one body and
// still be plain handlers.
template <PromoteType TYPE>
ResponsePromoteBeastDemon PromoteOne(Call& call, const PromoteBody& body) {
    std::set<int> named;
    return {.resultBeastDemon = Promote(call, body.promoteDataId, body.materialPkIdList, TYPE, named)};
}

/// All or none: one refused promotion undoes the others.
ResponseBulkPromoteBeastDemon BulkPromoteGrade(Call& call, const BulkPromoteBody& body) {
    Require(!body.bulkPromoteMaterials.empty() && body.bulkPromoteMaterials.size() <= MAX_BULK_PROMOTIONS,
            "A bulk promotion names one to 500 promotions");
    // One set for all promotions of the call, in contrast to PromoteOne, so the promotions are
    // checked against each other as well.
    std::set<int> named;
    ResponseBulkPromoteBeastDemon answer;
    for (const PromoteMaterialData& promotion : body.bulkPromoteMaterials) {
        answer.resultBeastDemons.push_back(
            Promote(call, promotion.promoteDataId, promotion.materialPkIdList, PromoteType::Grade, named));
    }
    return answer;
}

/// Paid before it changes: the price at the number of replacements made.
ResponseReplceBeastDemon Replace(Call& call, const PkBody& body) {
    const BeastDemonDto held = HeldFree(call, body.beastDemonPkId);
    // With a limit of 3, records replaced 0, 1 or 2 times go on and one replaced 3 times is
    // refused.
    if (held.replaceCount >= call.Shared().beastDemonConstData->legendaryGradeReplaceCount) {
        throw Refusal::ByRule("The beast demon is replaced as often as it may be");
    }
    // Drawn before the payment, so a grade with no other kind is refused while nothing has been
    // spent.
    const std::optional<int> kind = DrawKindOfGrade(call, held.grade, held.beastDemonId);
    const Table<BeastDemonReplaceData>& prices = call.Shared().beastDemonReplaceData;
    if (!kind || prices.empty()) {
        throw Refusal::ByRule("The beast demon has nothing to be replaced by");
    }
    // Takes the price by the replacements already made, so the first one reads row 0. The check
    // for an empty table above has to stay ahead of this lookup.
    const BeastDemonReplaceData& price = prices.Clamped(held.replaceCount);
    Currencies::Spend(call, call.characterId, price.replaceCurrencyKey, price.replaceCurrencyAmount);
    // The new kind has the same grade, so the stored grade needs no change.
    call.db.Run("UPDATE beast_demons SET beast_demon = ?, replaced = replaced + 1 WHERE pk = ?",
                {*kind, held.pkId});
    return {.replaceBeastDemon = HeldWhole(call, call.characterId, held.pkId)};
}

/// The element of an open slot of the grade's awakening row; refuses a slot that is locked or not there.
int SlotElement(Call& call, const BeastDemonDto& held, const AbilityBody& body) {
    // Serves two purposes: Awaken needs the element, while ReplaceAbility calls it only for its
    // refusals. A grade without an awakening row has no slots at all.
    const BeastDemonAwakeningData* row =
        call.Shared().beastDemonAwakeningData.Find(&BeastDemonAwakeningData::grade, held.grade);
    const std::vector<int>* slots = row ? (body.isExtraSlot ? &row->extraSlots : &row->slots) : nullptr;
    if (!slots || body.slotNumber < 0 || body.slotNumber >= static_cast<int>(slots->size())) {
        throw Refusal::ByRule("The beast demon has no such slot");
    }
    const auto slot = static_cast<size_t>(body.slotNumber);
    // Extra slots open by star grade. With star grades {2, 4}, extra slot 1 needs star grade 4, so
    // a beast demon at 3 is refused. A slot with no star grade listed counts as locked.
    if (body.isExtraSlot &&
        (slot >= row->extraSlotStarGrades.size() || held.starGrade < row->extraSlotStarGrades[slot])) {
        throw Refusal::ByRule("The slot opens at a higher star grade");
    }
    return (*slots)[slot];
}

/// A grade by the chances, or the best at the fixed count; then one effect of the element's row of that
/// grade, its value within the row's range at its precision.
BeastDemonawAkeningAbilityDto RollAbility(Call& call, int element, bool fixed, const AbilityBody& body) {
    // The weights are gathered in table order, because the drawn index is used on the same table
    // afterwards. At the fixed count the draw is skipped and the highest grade listed is taken,
    // whatever its chance.
    const Table<BeastDemonAwakeningChanceData>& chances = call.Shared().beastDemonAwakeningChanceData;
    std::vector<float> weights;
    int best = 0;
    for (const BeastDemonAwakeningChanceData& chance : chances) {
        weights.push_back(chance.chance);
        best = std::max(best, chance.grade);
    }
    if (weights.empty()) {
        throw Refusal::ByRule("Nothing can be awakened");
    }
    const int grade = fixed ? best : chances[static_cast<int64_t>(DrawIndex(call, weights))].grade;
    const BeastDemonAwakeningEffectData* effects = nullptr;
    // Goes through the whole table, so the last row that fits is the one used when several do.
    for (const BeastDemonAwakeningEffectData& row : call.Shared().beastDemonAwakeningEffectData) {
        if (row.elementType == element && row.grade == grade) {
            effects = &row;
        }
    }
    // The four lists describe the effects side by side; only positions present in all of them can
    // be drawn. No fitting row gives 0 and is refused below, before `effects` is read.
    const size_t count = effects ? std::min({effects->effectTypes.size(), effects->minEffectValues.size(),
                                             effects->maxEffectValues.size(), effects->precision.size()})
                                 : 0;
    if (count == 0) {
        throw Refusal::ByRule("Nothing can be awakened");
    }
    const auto index = static_cast<size_t>(call.random.Range(0, static_cast<int>(count)));
    // The precision is a number of decimals. At precision 2 the scale is 100, so a drawn 1.2345
    // becomes 123.45, rounds to 123 and is stored as 1.23.
    const double scale = std::pow(10.0, effects->precision[index]);
    const double value = call.random.Range(static_cast<double>(effects->minEffectValues[index]),
                                           static_cast<double>(effects->maxEffectValues[index]));
    // Marked as not equipped, which is right for a candidate; Awaken sets the mark when the slot
    // was empty.
    return {.slotNumber = body.slotNumber,
            .grade = grade,
            .elementType = element,
            .effectTypeIndex = static_cast<int>(index),
            .effectValue = static_cast<float>(std::round(value * scale) / scale),
            .isEquipped = false,
            .isExtraSlot = body.isExtraSlot};
}

// Finds the slot or adds an empty one, so a beast demon stores only slots that were used. The
// reference points into the list of `held`: it ends when that list grows again, and changes
// through it last only if WriteAbilities follows.
BeastDemonawAkeningAbilitySlotDto& SlotOf(BeastDemonDto& held, const AbilityBody& body) {
    for (BeastDemonawAkeningAbilitySlotDto& slot : held.awakeningAbilitySlot) {
        if (slot.slotNumber == body.slotNumber && slot.isExtraSlot == body.isExtraSlot) {
            return slot;
        }
    }
    return held.awakeningAbilitySlot.emplace_back(
        BeastDemonawAkeningAbilitySlotDto{.slotNumber = body.slotNumber, .isExtraSlot = body.isExtraSlot});
}

/// Paid before the roll. A slot without an ability takes the roll at once; otherwise it waits as the
/// candidate until the player replaces with it.
BeastDemonawAkeningAbilitySlotDto Awaken(Call& call, const AbilityBody& body) {
    BeastDemonDto held = HeldWhole(call, call.characterId, body.beastDemonPkId);
    const int element = SlotElement(call, held, body);
    // Can be read without a null check because SlotElement has just refused a grade that has no
    // row. The two must keep this order.
    const BeastDemonAwakeningData& price =
        *call.Shared().beastDemonAwakeningData.Find(&BeastDemonAwakeningData::grade, held.grade);
    const BeastDemonCharacterStatus status = StatusOf(call, call.characterId);
    int awakenings = status.awakeningCount + 1;
    // With a fixed count of 50 and 49 stored, this awakening is the 50th: it gets the best grade,
    // and 0 is stored. A fixed count of 0 or less turns this off.
    const bool fixed = status.fixedAwakeningCount > 0 && awakenings >= status.fixedAwakeningCount;
    // Throws when the tables offer no ability, and at this point nothing has been spent. The
    // result stays in memory until the spend below has gone through.
    BeastDemonawAkeningAbilityDto ability = RollAbility(call, element, fixed, body);
    Currencies::Spend(call, call.characterId, price.awakeningCurrencyKey, price.awakeningCurrencyAmount);
    if (fixed) {
        awakenings = 0;
    }
    call.db.Run("UPDATE beast_demon_status SET awakenings = ? WHERE character = ?",
                {awakenings, call.characterId});
    BeastDemonawAkeningAbilitySlotDto& slot = SlotOf(held, body);
    // A new roll overwrites a candidate that was still waiting, while the equipped ability stays
    // untouched.
    if (slot.equippedAbility) {
        slot.candidateAbility = ability;
    } else {
        ability.isEquipped = true;
        slot.equippedAbility = ability;
    }
    // Holds the character's counter as it stands after this roll, shared by all beast demons and
    // slots, not a count of this slot's own rolls.
    slot.awakeningCount = awakenings;
    WriteAbilities(call, held);
    return slot;
}

BeastDemonawAkeningAbilitySlotDto ReplaceAbility(Call& call, const AbilityBody& body) {
    BeastDemonDto held = HeldWhole(call, call.characterId, body.beastDemonPkId);
    // The element is not needed; the call refuses a slot that the grade does not have or that is
    // still closed.
    SlotElement(call, held, body);
    // May add an empty slot to the record in memory. It has no candidate, so the refusal below
    // comes before anything is written.
    BeastDemonawAkeningAbilitySlotDto& slot = SlotOf(held, body);
    if (!slot.candidateAbility) {
        throw Refusal::ByRule("The slot has no ability to take");
    }
    // The old ability is lost here. The candidate is marked as equipped only after the copy and
    // then cleared, so it cannot be taken a second time.
    slot.equippedAbility = slot.candidateAbility;
    slot.equippedAbility->isEquipped = true;
    slot.candidateAbility.reset();
    WriteAbilities(call, held);
    return slot;
}

/// The recipe of that piece kind, the last of the table when several name it.
const BeastDemonPieceCraftData* RecipeOf(Context& context, int pieceId) {
    const BeastDemonPieceCraftData* recipe = nullptr;
    for (const BeastDemonPieceCraftData& row : context.Shared().beastDemonPieceCraftData) {
        if (row.beastDemonId == pieceId) {
            recipe = &row;
        }
    }
    return recipe;
}

ResponseBase CraftPiece(Call& call, const CraftBody& body) {
    // Has to come before the multiplication of the pieces below, which depends on this bound.
    Require(body.craftAmount >= 1 && body.craftAmount <= MAX_CRAFTS_PER_CALL, "A craft makes 1 to 1000");
    const BeastDemonPieceCraftData* recipe = RecipeOf(call, body.beastDemonId);
    // An amount below 1 would make the craft free, so such a recipe is treated like a missing one.
    if (!recipe || recipe->upgradePieceAmount < 1) {
        throw Refusal::ByRule("The pieces cannot be crafted");
    }
    const BeastDemonData& made = KindOf(call, recipe->obtainBeastDemonId);
    // Room and kind are settled before the pieces go. At 30 pieces each, four crafts need four
    // free places and 120 pieces; lacking either refuses all four.
    RequireRoom(call, call.characterId, body.craftAmount);
    SpendPieces(call, call.characterId, body.beastDemonId, recipe->upgradePieceAmount * body.craftAmount);
    for (int i = 0; i < body.craftAmount; ++i) {
        AddWhole(call, call.characterId, made);
    }
    return {};
}

/// Each step is paid at the price of the step the bag is at; a step that costs nothing is the last.
ResponseBase ExpandBag(Call& call, const BagSteps::ExpandBody& body) {
    const Table<BagExpansionData>& steps = call.Shared().beastDemonBagExpansionData;
    // Reading through StatusRow also makes sure that the row exists for the update below.
    const int step = StatusRow(call, call.characterId).Int("bag_step");
    Require(body.upgradeCount >= 1 && body.upgradeCount <= static_cast<int>(steps.size()),
            "No such number of steps");
    // Starts from the present step: at step 2, an upgrade of 3 pays for steps 2, 3 and 4 and
    // leaves the bag at step 5. The new step is stored only after all of them are paid.
    BagSteps::PaySteps(call, call.characterId, steps, step, body.upgradeCount, "The bag is at its largest");
    call.db.Run("UPDATE beast_demon_status SET bag_step = ? WHERE character = ?",
                {step + body.upgradeCount, call.characterId});
    return {};
}

// Listeners.

void AddToLoad(Context& context, const IntegratedLoad& load) {
    // Uses the same functions as the list and collection routes, so the load and the single calls
    // cannot differ in what they answer.
    load.answer.beastDemonRes = JsonValue(BeastDemons::List(context, load.characterId));
    load.answer.beastDemonCollectionRes = JsonValue(CollectionOf(context, load.characterId));
}

/// Another player sees the worn beast demon and the collections, which is all its stats read.
void AddToView(Context& context, const OpponentViewed& viewed) {
    // Only the worn one is copied over, so the viewer gets neither the rest of the bag nor the
    // counters. List still runs in full for the viewed character and may create or reset that
    // status row.
    ResponseGetBeastDemonList worn;
    worn.equippedBeastDemon = BeastDemons::List(context, viewed.characterId).equippedBeastDemon;
    viewed.answer["beastDemon"] = JsonValue(worn);
    viewed.answer["beastDemonCollection"] = JsonValue(CollectionOf(context, viewed.characterId));
}

void CountReward(Context& context, const RewardGranted& granted) {
    const MailBundleDto& reward = granted.reward;
    // Rewards of other mail types are left alone.
    if (static_cast<MailType>(reward.mailType) == MailType::BeastDemon) {
        // A count of 0 or less is granted as 1. Whole beast demons go through the room check of
        // Grant, so a full bag refuses the reward here.
        Grant(context, granted.characterId, reward.itemId,
              NarrowedCount(std::max<int64_t>(reward.itemCount, 1)));
    }
}

const Listener<IntegratedLoad> ON_LOAD{AddToLoad};
const Listener<OpponentViewed> ON_VIEWED{AddToView};
const Listener<RewardGranted> ON_REWARD{CountReward};

// The handlers take the character from the call and never from the body, so an own id in a body
// can only reach that character's rows.
const Route ROUTES[] = {
    {GET, "/beast-demon/{character}", Access::OwnCharacter, GetList},
    {POST, "/beast-demon/{character}/upgrade", Access::OwnCharacter, Upgrade},
    {POST, "/beast-demon/{character}/equip", Access::OwnCharacter, Equip},
    {POST, "/beast-demon/{character}/unequip", Access::OwnCharacter, UnEquip},
    {GET, "/beast-demon/{character}/collection", Access::OwnCharacter, GetCollection},
    {POST, "/beast-demon/{character}/collection/enroll", Access::OwnCharacter, Enroll},
    {POST, "/beast-demon/{character}/summon", Access::OwnCharacter, Summon},
    {POST, "/beast-demon/{character}/promote/grade", Access::OwnCharacter, PromoteOne<PromoteType::Grade>},
    {POST, "/beast-demon/{character}/promote/grade/bulk", Access::OwnCharacter, BulkPromoteGrade},
    {POST, "/beast-demon/{character}/promote/star-grade", Access::OwnCharacter,
     PromoteOne<PromoteType::StarGrade>},
    {POST, "/beast-demon/{character}/replace", Access::OwnCharacter, Replace},
    {POST, "/beast-demon/{character}/ability/awakening", Access::OwnCharacter, Awaken},
    {POST, "/beast-demon/{character}/ability/replace", Access::OwnCharacter, ReplaceAbility},
    {POST, "/beast-demon/{character}/craft/piece", Access::OwnCharacter, CraftPiece},
    {POST, "/beast-demon/{character}/bag/expand", Access::OwnCharacter, ExpandBag},
};

}  // namespace

// The slot number belongs to the present kind, so it can change when a promotion or replacement
// changes the kind. Pieces and the beast demons of others are refused.
int BeastDemons::OrbSlotsOf(Context& context, int characterId, int beastDemonPkId) {
    const BeastDemonDto held = HeldWhole(context, characterId, beastDemonPkId);
    return KindOf(context, held.beastDemonId).orbCount;
}

int BeastDemons::KindOfHeld(Context& context, int characterId, int beastDemonPkId) {
    return HeldWhole(context, characterId, beastDemonPkId).beastDemonId;
}

void BeastDemons::Wear(Context& context, int characterId, int beastDemonPkId) {
    // Unlike Equip, this refuses nothing and leaves the presets as they are. An own id that names
    // no whole beast demon of the character takes off whatever is worn.
    context.db.Run("UPDATE beast_demons SET equipped = (pk = ? AND whole = 1) WHERE character = ?",
                   {beastDemonPkId, characterId});
}

ResponseGetBeastDemonList BeastDemons::List(Context& context, int characterId) {
    ResponseGetBeastDemonList answer;
    answer.beastDemon = HeldOf(context, characterId);
    // At most one record is worn, so the loop needs no early end. With none worn, the answer's
    // equipped beast demon keeps its initial state.
    for (const BeastDemonDto& record : answer.beastDemon) {
        if (record.isEquipped) {
            answer.equippedBeastDemon = record;
        }
    }
    answer.characterStatus = StatusOf(context, characterId);
    return answer;
}

ResponseGetBeastDemonCollectionList BeastDemons::Collection(Context& context, int characterId) {
    return CollectionOf(context, characterId);
}

}  // namespace ember::backend
