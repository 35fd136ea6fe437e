/*
 * Keeps each character's orbs and bag size in two tables and serves the calls that enchant, craft,
 * set, lock and decompose them. A typical handler loads the orb through `HeldOrb`, finds its
 * static row with `RowOf`, makes its checks, spends the price and only then writes. The orb's row
 * also records which companion holds it and in which slot, with -1 in the holder columns for a
 * free orb. Listeners add the orbs to the load and opponent answers and turn orb rewards into new
 * rows through `Orbs::Grant`.
 */
#include "backend/routes/Orbs.h"

#include <algorithm>
#include <set>

#include "backend/common/BagSteps.h"
#include "backend/common/Currencies.h"
#include "backend/common/Integrated.h"
#include "backend/common/Rewards.h"
#include "backend/common/Saves.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/framework/SqlText.h"
#include "backend/routes/BeastDemons.h"
#include "backend/routes/Carriages.h"
#include "backend/routes/Egos.h"
#include "backend/routes/Souls.h"
#include "backend/routes/Wings.h"
#include "engine/base/Random.h"
#include "sdk/cloud/bag/BagRecords.h"
#include "tables/GameVariables.h"
#include "tables/shared/CarriageRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/WingRows.h"
#include "tables/types/MailType.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// Where an orb is set, as the records number it.
enum class Holder {
    NONE = -1,
    SOUL = 0,
    WING = 1,
    EGO = 2,
    CARRIAGE = 3,
    BEAST_DEMON = 4
};

/// No set, and no crafted effect.
constexpr int NONE = -1;
/// The trades that a new orb has on the market.
constexpr int NEW_EXCHANGEABLE_COUNT = 3;
/// The game sends one orb at a time; more in one call are a malformed body.
constexpr size_t MAX_ORBS_PER_CALL = 1;

// The defaults describe a fresh orb: unlocked, not enchanted, without crafted effects and in no
// companion. `Grant` and `Give` rely on them by leaving those columns out of their inserts.
// `orb_bags` has one row per character at most, so a REPLACE overwrites the step.
const Schema SCHEMA{"orbs", {R"(
    CREATE TABLE orbs (
        pk INTEGER PRIMARY KEY,
        character INTEGER NOT NULL REFERENCES characters,
        orb INTEGER NOT NULL,
        grade INTEGER NOT NULL,
        set_id INTEGER NOT NULL,
        locked INTEGER NOT NULL DEFAULT 0,
        enchant INTEGER NOT NULL DEFAULT 0,
        enchantable INTEGER NOT NULL,
        exchangeable INTEGER NOT NULL,
        crafted_on INTEGER NOT NULL DEFAULT -1,
        crafted_off INTEGER NOT NULL DEFAULT -1,
        holder_type INTEGER NOT NULL DEFAULT -1,
        holder_id INTEGER NOT NULL DEFAULT -1,
        holder_pk INTEGER NOT NULL DEFAULT -1,
        position INTEGER NOT NULL DEFAULT -1
    ) STRICT;
    CREATE INDEX orbs_of_character ON orbs (character);
    CREATE TABLE orb_bags (
        character INTEGER PRIMARY KEY REFERENCES characters,
        step INTEGER NOT NULL
    ) STRICT
)"}};

struct OrbBody {
    int orbPkId = 0;

    void Describe(Fields& f) { f.Required("orbPkId", orbPkId); }
};

struct OrbsBody {
    std::vector<int> orbPkIds;

    void Describe(Fields& f) { f.Required("orbPkIds", orbPkIds); }
};

// `equippedObjectId` is the kind's id for a soul, wing, ego or carriage, but the own id of a beast
// demon, of which a character may hold several alike.
struct EquipBody : OrbBody {
    int equippedObjectType = 0;
    int equippedObjectId = 0;
    int equippedPositionIndex = 0;

    void Describe(Fields& f) {
        OrbBody::Describe(f);
        f.Required("equippedObjectType", equippedObjectType);
        f.Required("equippedObjectId", equippedObjectId);
        f.Required("equippedPositionIndex", equippedPositionIndex);
    }
};

struct ScrollBody : OrbBody {
    int key = 0;

    void Describe(Fields& f) {
        f.Required("key", key);
        OrbBody::Describe(f);
    }
};

/// Each orb with its holder's kind as `holder_kind`: a beast demon holds it by its own id, and its kind
/// follows its promotions and replacements. The first parameter is the beast demon holder type.
constexpr SqlPart ORBS_WITH_HOLDER_KIND{
    "SELECT orbs.*, COALESCE(holder.beast_demon, orbs.holder_id) AS holder_kind FROM orbs "
    "LEFT JOIN beast_demons holder ON orbs.holder_type = ? AND holder.pk = orbs.holder_pk"};
// Has to be the first value bound in any query built on `ORBS_WITH_HOLDER_KIND`, since the join's
// placeholder comes before those of the WHERE clause.
constexpr int BEAST_DEMON_HOLDER = static_cast<int>(Holder::BEAST_DEMON);

/// A row of `ORBS_WITH_HOLDER_KIND`.
OrdDto OrbOf(const Row& row) {
    // Holder type 0 is a soul, so the test for a set orb is "greater than -1" and not "non-zero".
    const int holder = row.Int("holder_type");
    return {.orbPkId = row.Int("pk"),
            .equippedObjectType = holder,
            .equippedObjectId = row.Int("holder_kind"),
            .equippedObjectPkId = row.Int("holder_pk"),
            .equippedPositionIndex = row.Int("position"),
            .setEffectId = row.Int("set_id"),
            .grade = row.Int("grade"),
            .isLocked = row.Bool("locked"),
            .isEquipped = holder > NONE,
            .orbId = row.Int("orb"),
            .enchantLevel = row.Int("enchant"),
            .enchantableCount = row.Int("enchantable"),
            .exchangeableCount = row.Int("exchangeable"),
            .craftedEquippedEffectId = row.Int("crafted_on"),
            .craftedUnequippedEffectId = row.Int("crafted_off")};
}

// Looks the orb up by character and own id together, so another character's orb is refused just
// like one that does not exist. The result is a copy: later updates to the row do not show in it.
OrdDto HeldOrb(Context& context, int characterId, int orbPkId) {
    const std::optional<Row> row =
        context.db.First(JOINED_SQL<ORBS_WITH_HOLDER_KIND, " WHERE orbs.character = ? AND orbs.pk = ?">,
                         {BEAST_DEMON_HOLDER, characterId, orbPkId});
    if (!row) {
        throw Refusal::ByRule("The character has no such orb");
    }
    return OrbOf(*row);
}

// An orb's kind is its index in `orbData`, so the range is checked before indexing. The reference
// returned points into the shared table and not to a copy.
const OrbData& RowOf(Context& context, const OrdDto& orb) {
    const auto& rows = context.Shared().orbData;
    if (orb.orbId < 0 || static_cast<size_t>(orb.orbId) >= rows.size()) {
        throw Refusal::ByRule("The orb has no row");
    }
    return rows[orb.orbId];
}

// Enchant prices and rates hang on the orb's type and grade together, and the first row that
// matches both wins. An orb without such a row is refused here, whereas `Orbs::Grant` still hands
// it out with no tries.
const OrbUpgradeData& EnchantRowOf(Context& context, const OrbData& row) {
    for (const OrbUpgradeData& upgrade : context.Shared().orbUpgradeData) {
        if (upgrade.orbType == row.orbType && upgrade.grade == row.grade) {
            return upgrade;
        }
    }
    throw Refusal::ByRule("The orb cannot be enchanted");
}

/// The one orb of a call that names a list.
int OnlyOrb(const OrbsBody& body) {
    // The test for an empty list also protects the `front()` below, which has no meaning without
    // an element.
    Require(!body.orbPkIds.empty() && body.orbPkIds.size() <= MAX_ORBS_PER_CALL, "One orb is expected");
    return body.orbPkIds.front();
}

// The bag.

int StepOf(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT step FROM orb_bags WHERE character = ?", {characterId});
    // A character gets a row only with its first expansion, so a missing one means step 0.
    return row ? row->Int("step") : 0;
}

int CapacityAt(Context& context, int step) {
    return BagSteps::CapacityAt(context.Shared().bagExpansionData, step);
}

BagDto BagOf(Context& context, int characterId) {
    BagDto bag;
    bag.bagId = StepOf(context, characterId);
    bag.capacity = CapacityAt(context, bag.bagId);
    return bag;
}

// Orbs set in a companion count too, so setting an orb frees no room in the bag and taking it out
// needs none. `count(*)` yields a row even when there are no orbs, so the result is used without a
// test.
int HeldCount(Context& context, int characterId) {
    return context.db.First("SELECT count(*) AS n FROM orbs WHERE character = ?", {characterId})->Int("n");
}

ResponseGetBagList GetBag(Call& call) {
    return {.bag = BagOf(call, call.characterId)};
}

ResponseBase Expand(Call& call, const BagSteps::ExpandBody& body) {
    Require(body.upgradeCount > 0, "The count is not positive");
    const auto& steps = call.Shared().bagExpansionData;
    const int step = StepOf(call, call.characterId);
    // Against what is left, since the step plus a caller's count could overflow.
    if (step < 0 || body.upgradeCount >= static_cast<int>(steps.size()) - step) {
        throw Refusal::ByRule("The bag has fewer steps left");
    }
    // The payment comes before the new step is written, so a refusal thrown while paying leaves
    // the bag as it was.
    BagSteps::PaySteps(call, call.characterId, steps, step, body.upgradeCount, "The bag is fully expanded");
    call.db.Run("REPLACE INTO orb_bags VALUES (?, ?)", {call.characterId, step + body.upgradeCount});
    return {};
}

// The orbs.

/// One of the ids by their weights; none from an empty list.
template <class Weight>
int DrawWeighted(Context& context, const std::vector<int>& ids, const std::vector<Weight>& weights) {
    // Should the two lists differ in length, the surplus of the longer one is ignored.
    const size_t count = std::min(ids.size(), weights.size());
    double total = 0;
    for (size_t i = 0; i < count; ++i) {
        total += weights[i];
    }
    // Scaling by the total lets the weights have any sum. For ids 5 and 6 with weights 30 and 70,
    // a draw of 0.5 gives a roll of 50; taking off 30 leaves 20, taking off 70 leaves -50, so 6 is
    // drawn.
    double roll = context.random.NextDouble() * total;
    for (size_t i = 0; i < count; ++i) {
        roll -= weights[i];
        // The comparison is strict so that an entry of weight 0 is not picked by a roll of exactly
        // 0.
        if (roll < 0) {
            return ids[i];
        }
    }
    // Reached with entries left only when no subtraction went below zero, through rounding or
    // because all weights are 0; the last id then stands in.
    return count > 0 ? ids[count - 1] : NONE;
}

// A grade without a row of chances gives `NONE`, and the orb is then stored without a set.
int DrawSet(Context& context, int grade) {
    const OrbSetChanceData* chances =
        context.Shared().orbSetChanceData.Find(&OrbSetChanceData::orbGrade, grade);
    return chances ? DrawWeighted(context, chances->obtainSetIds, chances->obtainSetIdChances) : NONE;
}

/// An effect from a pool, by the pool's rates; none from a pool that the tables lack.
int DrawEffect(Context& context, int wrapperId) {
    const auto& wrappers = context.Shared().orbCraftingEffectWrapperData;
    // Pools are found by index, as orbs are. An id out of range means that there is no effect to
    // draw and does not refuse the call.
    if (wrapperId < 0 || static_cast<size_t>(wrapperId) >= wrappers.size()) {
        return NONE;
    }
    const OrbCraftingEffectWrapperData& pool = wrappers[wrapperId];
    return DrawWeighted(context, pool.effectIds, pool.rates);
}

ResponseGetOrbList GetList(Call& call) {
    return Orbs::List(call, call.characterId);
}

// The price is paid whether or not the attempt succeeds. Success raises the level and keeps the
// number of tries; failure uses up one try and keeps the level. The orb may be set in a companion
// meanwhile, but not locked.
ResponseOrbEnchant Enchant(Call& call, const OrbsBody& body) {
    const OrdDto orb = HeldOrb(call, call.characterId, OnlyOrb(body));
    const OrbData& row = RowOf(call, orb);
    const OrbUpgradeData& enchant = EnchantRowOf(call, row);
    if (orb.isLocked) {
        throw Refusal::ByRule("The orb is locked");
    }
    if (orb.enchantLevel >= row.maxEnchantLevel) {
        throw Refusal::ByRule("The orb is at its highest enchant level");
    }
    // The check for empty rates also guards the `size() - 1` below, which would wrap around to a
    // huge index.
    if (orb.enchantableCount <= 0 || enchant.successRates.empty()) {
        throw Refusal::ByRule("The orb has no enchant tries left");
    }
    Currencies::Spend(call, call.characterId, enchant.priceCurrencyId, enchant.priceCurrencyAmount);
    // The current level picks the rate, and levels past the end of the list use the last one. With
    // three rates, level 1 reads the second and level 5 reads the third.
    const double rate =
        enchant
            .successRates[std::min(static_cast<size_t>(orb.enchantLevel), enchant.successRates.size() - 1)];
    const bool success = call.random.NextDouble() < rate;
    if (success) {
        call.db.Run("UPDATE orbs SET enchant = enchant + 1 WHERE pk = ?", {orb.orbPkId});
    } else {
        call.db.Run("UPDATE orbs SET enchantable = enchantable - 1 WHERE pk = ?", {orb.orbPkId});
    }
    return {.enchantResult = {{.orbPkId = orb.orbPkId, .isSuccess = success}}};
}

/// The orb slots of a companion that the character holds; refuses one that it does not hold.
int SlotsOf(Call& call, Holder holder, int id) {
    const SharedStaticDataWrapper& shared = call.Shared();
    // The lists name their id fields differently, so the field to compare is passed as a member
    // pointer.
    const auto holds = [](const auto& list, auto field, int wanted) {
        return std::ranges::any_of(list, [&](const auto& dto) { return dto.*field == wanted; });
    };
    // A companion that is held but has no static row gets 0 slots, which makes `Equip` refuse
    // every position.
    const auto slots = [](const auto& table, int wanted) {
        const auto* row = table.Find(&std::remove_cvref_t<decltype(*table.begin())>::id, wanted);
        return row ? row->orbCount : 0;
    };
    switch (holder) {
        case Holder::SOUL:
            if (holds(Souls::List(call, call.characterId).souls, &SoulDto::soulId, id)) {
                return slots(shared.soulData, id);
            }
            break;
        case Holder::WING:
            if (holds(Wings::List(call, call.characterId).wings, &WingDto::wingId, id)) {
                return slots(shared.wingData, id);
            }
            break;
        case Holder::EGO:
            if (holds(Egos::List(call, call.characterId).egos, &EgoDto::egoId, id)) {
                return slots(shared.egoData, id);
            }
            break;
        case Holder::CARRIAGE:
            if (holds(Carriages::List(call, call.characterId).carriages, &CarriageDto::carriageId, id)) {
                return slots(shared.carriageData, id);
            }
            break;
        case Holder::BEAST_DEMON:
            // A beast demon is named by its own id: the character may hold several of one kind.
            return BeastDemons::OrbSlotsOf(call, call.characterId, id);
        case Holder::NONE:
            break;
    }
    // Also reached by a holder number outside the enum, since the switch has no case for it.
    throw Refusal::ByRule("The character holds no such companion");
}

// All checks come before the first write, so a refused call changes nothing. A locked orb may be
// set: the lock only bars enchanting, crafting and whatever goes through `FreeOrb`.
ResponseBase Equip(Call& call, const EquipBody& body) {
    const OrdDto orb = HeldOrb(call, call.characterId, body.orbPkId);
    const OrbData& row = RowOf(call, orb);
    // The client's number is cast unchecked, and `SlotsOf` refuses the ones that name no holder.
    const auto holder = static_cast<Holder>(body.equippedObjectType);
    const int slots = SlotsOf(call, holder, body.equippedObjectId);
    if (body.equippedPositionIndex < 0 || body.equippedPositionIndex >= slots) {
        throw Refusal::ByRule("The companion has no such orb slot");
    }
    // An orb does not move from one companion to another in one call; it has to be taken out
    // first, even to change its slot.
    if (orb.isEquipped) {
        throw Refusal::ByRule("The orb is set already");
    }
    // A companion never holds two orbs of one kind; the one in the chosen slot is replaced.
    for (const Row& other :
         call.db.Rows(JOINED_SQL<ORBS_WITH_HOLDER_KIND,
                                 " WHERE orbs.character = ? AND orbs.holder_type = ? AND orbs.holder_id = ? "
                                 "AND orbs.position <> ?">,
                      {BEAST_DEMON_HOLDER, call.characterId, body.equippedObjectType, body.equippedObjectId,
                       body.equippedPositionIndex})) {
        // Compares the type and not the orb's id, so two orbs of different grades but one type
        // still clash. The query leaves out the chosen slot, which lets an orb replace one of its
        // own type.
        if (RowOf(call, OrbOf(other)).orbType == row.orbType) {
            throw Refusal::ByRule("The companion holds an orb of that kind");
        }
    }
    // Empties the chosen slot, and matches no row if it is free already. This must run before the
    // update below: afterwards the new orb would match the same holder and position and be taken
    // out as well.
    call.db.Run(
        "UPDATE orbs SET holder_type = -1, holder_id = -1, holder_pk = -1, position = -1 "
        "WHERE character = ? AND holder_type = ? AND holder_id = ? AND position = ?",
        {call.characterId, body.equippedObjectType, body.equippedObjectId, body.equippedPositionIndex});
    // For a beast demon the own id goes into both `holder_id` and `holder_pk`. The join finds its
    // current kind by `holder_pk`, and `ReturnFromBeastDemon` finds its orbs by it. Other holders
    // keep -1 there.
    const int holderPk = holder == Holder::BEAST_DEMON ? body.equippedObjectId : NONE;
    call.db.Run(
        "UPDATE orbs SET holder_type = ?, holder_id = ?, holder_pk = ?, position = ? WHERE pk = ?",
        {body.equippedObjectType, body.equippedObjectId, holderPk, body.equippedPositionIndex, orb.orbPkId});
    return {};
}

ResponseBase UnEquip(Call& call, const OrbBody& body) {
    const OrdDto orb = HeldOrb(call, call.characterId, body.orbPkId);
    if (!orb.isEquipped) {
        throw Refusal::ByRule("The orb is not set");
    }
    call.db.Run(
        "UPDATE orbs SET holder_type = -1, holder_id = -1, holder_pk = -1, position = -1 WHERE pk = ?",
        {orb.orbPkId});
    return {};
}

// Flips the stored state, as the body carries no wanted one. Sending the same call twice therefore
// restores the first state, and the answer tells which one now holds.
ResponseOrbLock ChangeLock(Call& call, const OrbBody& body) {
    const OrdDto orb = HeldOrb(call, call.characterId, body.orbPkId);
    call.db.Run("UPDATE orbs SET locked = ? WHERE pk = ?", {!orb.isLocked, orb.orbPkId});
    return {.lockState = !orb.isLocked};
}

ResponseBase Decompose(Call& call, const OrbBody& body) {
    // Refuses a locked or set orb, so one cannot vanish from a companion's slot by being
    // decomposed.
    const OrdDto orb = Orbs::FreeOrb(call, call.characterId, body.orbPkId);
    const OrbData& row = RowOf(call, orb);
    Orbs::Remove(call, call.characterId, orb.orbPkId);
    // The level is widened to 64 bits before the product is formed. With a base of 100, level 3
    // and 20 per level, the character receives 160.
    Currencies::Add(call, call.characterId, GameVariables::DemonGemItemId,
                    row.decomposeAmount + static_cast<int64_t>(orb.enchantLevel) * row.enchantPerAmount);
    return {};
}

// Draws both effects afresh and overwrites the earlier pair, so a good effect is lost with the
// next craft. Crafting has no failing roll; still, either effect may come out as `NONE` if its
// pool is empty or absent.
ResponseOrbCrafting Crafting(Call& call, const OrbsBody& body) {
    const OrdDto orb = HeldOrb(call, call.characterId, OnlyOrb(body));
    const OrbData& row = RowOf(call, orb);
    if (orb.isLocked) {
        throw Refusal::ByRule("The orb is locked");
    }
    const OrbCraftingData* price = call.Shared().orbCraftingData.Find(&OrbCraftingData::grade, row.grade);
    if (!price) {
        throw Refusal::ByRule("Orbs of that grade cannot be crafted");
    }
    Currencies::Spend(call, call.characterId, price->priceCurrencyId, price->priceCurrencyAmount);
    const int equipped = DrawEffect(call, row.activeCraftingEffectWrapperId);
    const int unequipped = DrawEffect(call, row.deactiveCraftingEffectWrapperId);
    call.db.Run("UPDATE orbs SET crafted_on = ?, crafted_off = ? WHERE pk = ?",
                {equipped, unequipped, orb.orbPkId});
    return {.craftingResult = {{.isSuccess = true,
                                .orbPkId = orb.orbPkId,
                                .craftedEquippedEffectId = equipped,
                                .craftedUnequippedEffectId = unequipped}}};
}

// Gives back one enchant try that a failure used up. The scroll is held as a currency whose id is
// `key`, so the same number is checked first and then spent.
ResponseUseOrbScroll UseScroll(Call& call, const ScrollBody& body) {
    if (body.key != GameVariables::EnchantableCountRecoveryScrollId) {
        throw Refusal::ByRule("No such orb scroll");
    }
    const OrdDto orb = HeldOrb(call, call.characterId, body.orbPkId);
    const OrbData& row = RowOf(call, orb);
    // At the highest level `Enchant` refuses the orb anyway, so a scroll would be spent for
    // nothing.
    if (orb.enchantLevel >= row.maxEnchantLevel) {
        throw Refusal::ByRule("The orb is at its highest enchant level");
    }
    // Tries never rise above the number a new orb starts with. If that is 5, an orb with 4 left
    // goes to 5 and one with 5 is refused. An orb without an enchant row is refused inside
    // `EnchantRowOf`.
    if (orb.enchantableCount >= EnchantRowOf(call, row).firstEnchantCount) {
        throw Refusal::ByRule("The orb has all its enchant tries");
    }
    Currencies::Spend(call, call.characterId, body.key, 1);
    call.db.Run("UPDATE orbs SET enchantable = enchantable + 1 WHERE pk = ?", {orb.orbPkId});
    // Reads the orb again, because `orb` still carries the count from before the update.
    return {.scrollResult = HeldOrb(call, call.characterId, orb.orbPkId)};
}

void AddOrbs(Context& context, const IntegratedLoad& load) {
    load.answer.orb = JsonValue(Orbs::List(context, load.characterId));
    load.answer.bag = JsonValue(ResponseGetBagList{.bag = BagOf(context, load.characterId)});
}

// An opponent's view gets the orbs alone, without the bag's step and capacity.
void ShowOrbs(Context& context, const OpponentViewed& viewed) {
    viewed.answer["orb"] = JsonValue(Orbs::List(context, viewed.characterId));
}

void CountReward(Context& context, const RewardGranted& granted) {
    const MailBundleDto& reward = granted.reward;
    if (static_cast<MailType>(reward.mailType) != MailType::Orb) {
        return;
    }
    // A count of 0 or less still yields one orb. Each passes through `Grant` on its own, with its
    // own draw of a set and its own check for room.
    for (int64_t k = 0; k < std::max<int64_t>(reward.itemCount, 1); ++k) {
        Orbs::Grant(context, granted.characterId, reward.itemId);
    }
}

// The three handlers are not called directly anywhere in these routes; they are reached through
// these objects, chosen by the event type each is declared for.
const Listener<IntegratedLoad> ON_LOAD{AddOrbs};
const Listener<OpponentViewed> ON_VIEWED{ShowOrbs};
const Listener<RewardGranted> ON_REWARD{CountReward};

// Every route is marked `OwnCharacter`, and the handlers take the character from
// `call.characterId`, not from the body. A new route that changes orbs needs the same access,
// since the handlers do not check whose character it is.
const Route ROUTES[] = {
    {GET, "/bag/{character}", Access::OwnCharacter, GetBag},
    {POST, "/bag/{character}/expand", Access::OwnCharacter, Expand},
    {GET, "/orb/{character}", Access::OwnCharacter, GetList},
    {POST, "/orb/{character}/enchant", Access::OwnCharacter, Enchant},
    {PUT, "/orb/{character}/equip", Access::OwnCharacter, Equip},
    {PUT, "/orb/{character}/unequip", Access::OwnCharacter, UnEquip},
    {PUT, "/orb/{character}/lock-state", Access::OwnCharacter, ChangeLock},
    {POST, "/orb/{character}/decompose", Access::OwnCharacter, Decompose},
    {PUT, "/orb/{character}/crafting", Access::OwnCharacter, Crafting},
    {POST, "/currency/{character}/use/orb-scroll", Access::OwnCharacter, UseScroll},
};

}  // namespace

void Orbs::Grant(Context& context, int characterId, int orbId) {
    const auto& rows = context.Shared().orbData;
    if (orbId < 0 || static_cast<size_t>(orbId) >= rows.size()) {
        throw Refusal::ByRule("No such orb");
    }
    // Uses "at least" and not "equal", because `Give` without `checkRoom` can push the count above
    // the capacity. With room for 50, the 50th orb is accepted and the next refused.
    if (HeldCount(context, characterId) >= BagOf(context, characterId).capacity) {
        throw Refusal::ByRule("The orb bag is full");
    }
    const OrbData& row = rows[orbId];
    const OrbUpgradeData* enchant = nullptr;
    // Searches by itself instead of calling `EnchantRowOf`, which would refuse the call: an orb
    // that cannot be enchanted is still granted, with 0 tries.
    for (const OrbUpgradeData& upgrade : context.Shared().orbUpgradeData) {
        if (upgrade.orbType == row.orbType && upgrade.grade == row.grade) {
            enchant = &upgrade;
            break;
        }
    }
    context.db.Run(
        "INSERT INTO orbs (character, orb, grade, set_id, enchantable, exchangeable) VALUES (?, ?, ?, ?, ?, "
        "?)",
        {characterId, orbId, row.grade, DrawSet(context, row.grade), enchant ? enchant->firstEnchantCount : 0,
         NEW_EXCHANGEABLE_COUNT});
}

OrdDto Orbs::FreeOrb(Context& context, int characterId, int orbPkId) {
    const OrdDto orb = HeldOrb(context, characterId, orbPkId);
    if (orb.isLocked) {
        throw Refusal::ByRule("The orb is locked");
    }
    if (orb.isEquipped) {
        throw Refusal::ByRule("The orb is set");
    }
    return orb;
}

// Makes no check for a lock or a holder, so call `FreeOrb` first, as `Decompose` does. An id that
// the character does not hold deletes nothing and raises no error.
void Orbs::Remove(Context& context, int characterId, int orbPkId) {
    context.db.Run("DELETE FROM orbs WHERE character = ? AND pk = ?", {characterId, orbPkId});
}

// Neither the given own id nor the lock and holder are inserted; the row gets a fresh key and the
// table's defaults. The exchange count is stored as passed, so a caller that wants a trade to use
// one up must lower it beforehand.
int Orbs::Give(Context& context, int characterId, const OrdDto& orb, bool checkRoom) {
    if (checkRoom && HeldCount(context, characterId) >= BagOf(context, characterId).capacity) {
        throw Refusal::ByRule("The orb bag is full");
    }
    return context.db
        .One(
            "INSERT INTO orbs (character, orb, grade, set_id, enchant, enchantable, exchangeable, "
            "crafted_on, "
            "crafted_off) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING pk",
            {characterId, orb.orbId, orb.grade, orb.setEffectId, orb.enchantLevel, orb.enchantableCount,
             orb.exchangeableCount, orb.craftedEquippedEffectId, orb.craftedUnequippedEffectId})
        .Int("pk");
}

ResponseGetOrbList Orbs::List(Context& context, int characterId) {
    ResponseGetOrbList answer;
    for (const Row& row :
         context.db.Rows(JOINED_SQL<ORBS_WITH_HOLDER_KIND, " WHERE orbs.character = ? ORDER BY orbs.pk">,
                         {BEAST_DEMON_HOLDER, characterId})) {
        answer.orbList.push_back(OrbOf(row));
    }
    return answer;
}

// No check for room is needed, since set orbs already count towards the bag. An orb left behind
// would still count as set after its beast demon's row is gone, and the join would then report the
// own id in place of a kind.
void Orbs::ReturnFromBeastDemon(Context& context, int characterId, int beastDemonPkId) {
    context.db.Run(
        "UPDATE orbs SET holder_type = -1, holder_id = -1, holder_pk = -1, position = -1 "
        "WHERE character = ? AND holder_type = ? AND holder_pk = ?",
        {characterId, BEAST_DEMON_HOLDER, beastDemonPkId});
}

}  // namespace ember::backend
