/*
 * Answers the labyrinth requests from database rows that hold snapshots, not running counters: a
 * soul's stamina with the time it was taken, and an expedition's start, end and starting stamina.
 * StaminaNow and TicksOf work out the present values from these on demand. A start handler makes
 * its checks, then AddExpedition freezes the soul's stamina and writes the row; Pay later marks
 * that row paid, turns the stamina clock back and grants the rewards. Until it is paid, an
 * expedition keeps its soul, slot and place in the limits, even after its end time. Code that
 * changes stamina must first bring the snapshot up to the present.
 */
#include <algorithm>
#include <cmath>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/PairedFights.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/routes/Labyrinth.h"
#include "engine/base/Random.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/LabyrinthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The labyrinth's expeditions: a soul goes to a slot of a gate for a fixed time and earns its coins by the
// clock, fewer once its stamina is full; sub-expeditions join a main one in the slots that the player opened.
// The server counts the ticks, pays each expedition once and keeps the souls' expedition levels.

namespace ember::backend {
namespace {

using namespace vantel;
using namespace Labyrinth;
using enum HttpMethod;
using PairedFights::NewUuid;
using PairedFights::TimeText;

/// The soul list asks for every soul with this id.
constexpr int ALL_SOULS = -1;
// Key of the potion in the currency table: the potions are spent under it, and their strength is
// looked up by it.
constexpr int STAMINA_POTION = 20218;
/// More potions than a full stamina could ever take.
constexpr int MAX_POTIONS = 100;
// Handed to the shared reward code as the tag of each season reward received here.
constexpr const char* SEASON_REWARD_TAG = "labyrinth season reward";

// Body of a main expedition's start. The slot number counts from 0 and is checked against the
// gate's slot count in StartExpedition.
struct StartBody {
    int gateId = 0;
    int soulId = 0;
    int slotNumber = 0;

    void Describe(Fields& f) {
        f.Required("gateId", gateId);
        f.Required("soulId", soulId);
        f.Required("slotNumber", slotNumber);
    }
};

// Body of a sub-expedition's start. It names no gate or slot: the gate and the end time come from
// the main expedition, the slot from the number of subs already out.
struct SubStartBody {
    std::string mainExpeditionUuid;
    int soulId = 0;

    void Describe(Fields& f) {
        f.Required("mainExpeditionUuid", mainExpeditionUuid);
        f.Required("soulId", soulId);
    }
};

// Names one unpaid expedition of the character, a main one or a sub.
struct FinishBody {
    std::string expeditionUuid;

    void Describe(Fields& f) { f.Required("expeditionUuid", expeditionUuid); }
};

// Body of a potion request; useAmount must lie between 1 and MAX_POTIONS, which also keeps the
// later multiplication by the rest per potion small.
struct PotionBody {
    int soulId = 0;
    int useAmount = 0;

    void Describe(Fields& f) {
        f.Required("soulId", soulId);
        f.Required("useAmount", useAmount);
    }
};

/// A soul's labyrinth state, made at its first expedition.
struct SoulState {
    // Seconds of stamina as they stood at staminaAt, not as they stand now; read them through
    // StaminaNow.
    int stamina = 0;
    // The moment the stamina was taken. Stamina and time must be stored together, or the elapsed
    // seconds would be counted twice or lost.
    DateTime staminaAt;
    // Index into the soul exp table, starting at 0.
    int level = 0;
    // Progress within the present level only; GainExp takes off what each level-up costs.
    int exp = 0;
};

bool HoldsSoul(Context& context, int characterId, int soulId) {
    return context.db.First("SELECT 1 FROM souls WHERE character = ? AND soul = ?", {characterId, soulId})
        .has_value();
}

// Running here means unpaid: an expedition whose time is over still counts until its reward is
// collected. Main and sub-expeditions both match.
std::optional<Row> RunningExpeditionOf(Context& context, int characterId, int soulId) {
    return context.db.First(
        "SELECT * FROM labyrinth_expeditions WHERE character = ? AND soul = ? AND NOT paid",
        {characterId, soulId});
}

/// Stamina fills by a second each second of an expedition and falls as fast while the soul rests.
int StaminaNow(Context& context, const SoulState& soul, bool away) {
    // A snapshot time ahead of the present counts as no time passed, so stamina never moves
    // backwards.
    const auto elapsed = static_cast<int>(std::max(0.0, (context.now - soul.staminaAt).TotalSeconds()));
    // The row does not say which way the clock runs, so the caller has to. With 500 stored 200
    // seconds ago, a resting soul has 300 now and one that is away has 700, before the clamp.
    const int stamina = away ? soul.stamina + elapsed : soul.stamina - elapsed;
    return std::clamp(stamina, 0, Rules(context).maxStaminaSecond);
}

// Reads the stored snapshot without bringing it up to the present. A soul with no row gets a fresh
// state of zeros dated now, and nothing is written until StoreSoul is called.
SoulState SoulOf(Context& context, int characterId, int soulId) {
    const std::optional<Row> row = context.db.First(
        "SELECT * FROM labyrinth_souls WHERE character = ? AND soul = ?", {characterId, soulId});
    if (!row) {
        // Dating the state now matters: with a default time the soul would seem to have been
        // gaining or losing stamina since then.
        return {.staminaAt = context.now};
    }
    return {.stamina = row->Int("stamina"),
            .staminaAt = row->Time("stamina_at"),
            .level = row->Int("level"),
            .exp = row->Int("exp")};
}

// Writes the whole state, as an insert or over the old row. Callers must therefore load, change
// and store in one go: a state held across another function's store would undo that store.
void StoreSoul(Context& context, int characterId, int soulId, const SoulState& soul) {
    context.db.Run(
        "INSERT INTO labyrinth_souls (character, soul, stamina, stamina_at, level, exp) VALUES (?, ?, ?, ?, "
        "?, ?) "
        "ON CONFLICT (character, soul) DO UPDATE SET stamina = excluded.stamina, stamina_at = "
        "excluded.stamina_at, "
        "level = excluded.level, exp = excluded.exp",
        {characterId, soulId, soul.stamina, soul.staminaAt, soul.level, soul.exp});
}

/// Takes the stamina as it stands now, so that the clock counts on from here the other way.
void TurnStamina(Context& context, int characterId, int soulId, bool wasAway) {
    // The flag says what the soul was doing up to now, not what it does next: AddExpedition passes
    // false as the rest ends, Pay passes true as the expedition ends.
    SoulState soul = SoulOf(context, characterId, soulId);
    soul.stamina = StaminaNow(context, soul, wasAway);
    soul.staminaAt = context.now;
    StoreSoul(context, characterId, soulId, soul);
}

// Exp needed to go from this level to the next, which is kept in the next level's row. Zero means
// there is no further level: the level is out of range, is the last row, or is marked as the
// maximum.
int ExpToNext(Context& context, int level) {
    const auto& levels = context.Shared().demonTownLabyrinthSoulExpData;
    if (level < 0 || static_cast<size_t>(level) + 1 >= levels.size() || levels[level].isMaxLevel) {
        return 0;
    }
    return levels[level + 1].exp;
}

// Adds exp and climbs as many levels as it pays for, carrying the surplus. With 90 exp, a gain of
// 50 and levels costing 100 and then 30, the soul rises two levels and keeps 10. The return value
// is the amount passed in, for the reward message.
int GainExp(Context& context, int characterId, int soulId, int amount) {
    SoulState soul = SoulOf(context, characterId, soulId);
    soul.exp += amount;
    // The test for a positive cost ends the loop at the top level; a cost of 0 would otherwise be
    // met forever. Exp gained there simply accumulates.
    for (int next = ExpToNext(context, soul.level); next > 0 && soul.exp >= next;
         next = ExpToNext(context, soul.level)) {
        soul.exp -= next;
        ++soul.level;
    }
    StoreSoul(context, characterId, soulId, soul);
    return amount;
}

// Returns a pointer into the shared table, which the caller does not own, or null if the soul has
// no row. Pay then grants soul exp but no currency and no score.
const DemonTownLabyrinthSoulExpeditionRewardData* RewardRowOf(Context& context, int soulId) {
    const DemonTownLabyrinthSoulExpeditionRewardData* found = nullptr;
    for (const auto& row : context.Shared().demonTownLabyrinthSoulExpeditionRewardData) {
        if (row.soulId == soulId) {
            found = &row;  // of several rows the last counts
        }
    }
    return found;
}

/// The reward ticks of an expedition up to the time: those before its stamina filled, and those after.
struct Ticks {
    // Ticks paid at the full rate.
    int normal = 0;
    // Ticks paid at the reduced rate, after the stamina filled.
    int full = 0;
    // Time at which the stamina fills, possibly still ahead; empty if the expedition ends before
    // that.
    std::string fullSince;
};

// Splits the whole ticks between start and the given time. With a tick of 60 seconds, a maximum of
// 600 and a starting stamina of 420, the stamina fills after 180 seconds; at 300 seconds there are
// 5 ticks, 3 normal and 2 full.
Ticks TicksOf(Context& context, const Row& expedition, DateTime until) {
    const DemonTownLabyrinthConstData& rules = Rules(context);
    const DateTime started = expedition.Time("started");
    // Time after the planned end earns nothing, however late the reward is collected.
    const DateTime last = std::min(until, expedition.Time("ends"));
    // At least one second, since the tick is a divisor below.
    const int tick = std::max(1, rules.gateExpeditionRewardSecond);
    const auto elapsed = static_cast<int>(std::max(0.0, (last - started).TotalSeconds()));
    const int ticks = elapsed / tick;
    // The expedition's own stamina is the value at its start, which potions lower later. It may
    // drop below zero, and that is meaningful: it puts the filling further from the start than the
    // whole maximum.
    const int toFull = std::max(0, rules.maxStaminaSecond - expedition.Int("stamina"));
    // Rounding down makes the tick during which the stamina fills a reduced one: filling after 200
    // seconds with 60-second ticks leaves 3 normal ticks, and the fourth counts as full.
    Ticks answer{.normal = std::min(ticks, toFull / tick)};
    answer.full = ticks - answer.normal;
    const DateTime fullAt = started.AddSeconds(toFull);
    // Compared with the end of the expedition, not with the time asked about, so the player can be
    // told of a filling that is yet to come.
    if (fullAt <= expedition.Time("ends")) {
        answer.fullSince = TimeText(fullAt);
    }
    return answer;
}

// Builds the part of the answer that main and sub-expeditions share. Stamina, level and exp come
// from the soul's row, the tick counts from the expedition's row, each worked out for the present
// moment.
DemonTownLabyrinthExpeditionsDto ExpeditionOf(Context& context, const Row& expedition) {
    const DemonTownLabyrinthConstData& rules = Rules(context);
    const int characterId = expedition.Int("character");
    const int soulId = expedition.Int("soul");
    const SoulState soul = SoulOf(context, characterId, soulId);
    const Ticks ticks = TicksOf(context, expedition, context.now);
    DemonTownLabyrinthExpeditionsDto record;
    record.characterId = characterId;
    record.soulId = soulId;
    record.gateId = expedition.Int("gate");
    record.expeditionStartTime = expedition.IsoTime("started");
    record.stamina = StaminaNow(context, soul, context.now < expedition.Time("ends"));
    record.maxStamina = rules.maxStaminaSecond;
    record.expeditionLevel = soul.level;
    record.expeditionExp = soul.exp;
    record.expeditionMaxExp = ExpToNext(context, soul.level);
    record.expeditionUuid = expedition.Text("uuid");
    record.expeditionId = expedition.Int("id");
    record.expeditionSlotNumber = expedition.Int("slot");
    record.ownerProfile = ProfileOf(context, characterId);
    record.normalStaminaRewardCount = ticks.normal;
    record.maxStaminaRewardCount = ticks.full;
    record.maxStaminaStartTime = ticks.fullSince;
    return record;
}

// Describes a main expedition together with its subs, which it reads from the database on each
// call; a sub inserted just before therefore shows up even when the main row was loaded earlier.
DemonTownLabyrinthMainExpeditionsDto MainOf(Context& context, const Row& main) {
    DemonTownLabyrinthMainExpeditionsDto record;
    // Assigns only the base part of the record; the list of subs belongs to the derived type and
    // is filled below.
    static_cast<DemonTownLabyrinthExpeditionsDto&>(record) = ExpeditionOf(context, main);
    // A main expedition names itself as its main, and its subs name the same id.
    record.mainExpeditionId = record.expeditionId;
    for (const Row& sub : context.db.Rows("SELECT * FROM labyrinth_expeditions WHERE main = ? ORDER BY id",
                                          {main.Text("uuid")})) {
        DemonTownLabyrinthExpeditionsDto subRecord = ExpeditionOf(context, sub);
        subRecord.mainExpeditionId = record.expeditionId;
        record.subExpeditions.push_back(subRecord);
    }
    return record;
}

/// A soul on no expedition: its stamina and level, and `expeditionId` negative.
DemonTownLabyrinthMainExpeditionsDto RestingSoulOf(Context& context, int characterId, int soulId) {
    const SoulState soul = SoulOf(context, characterId, soulId);
    DemonTownLabyrinthMainExpeditionsDto record;
    record.characterId = characterId;
    record.soulId = soulId;
    // Negative ids mark the absence of a gate and an expedition, since 0 is what an unset number
    // would show.
    record.gateId = -1;
    record.expeditionId = -1;
    record.mainExpeditionId = -1;
    record.stamina = StaminaNow(context, soul, false);
    record.maxStamina = Rules(context).maxStaminaSecond;
    record.expeditionLevel = soul.level;
    record.expeditionExp = soul.exp;
    record.expeditionMaxExp = ExpToNext(context, soul.level);
    record.ownerProfile = ProfileOf(context, characterId);
    return record;
}

// The query must select whole expedition rows and have exactly one placeholder, which takes the
// key: a character for the player's own list, a gate for the gate's list.
std::vector<DemonTownLabyrinthMainExpeditionsDto> MainsOf(Context& context, Sql mains, int key) {
    std::vector<DemonTownLabyrinthMainExpeditionsDto> answer;
    for (const Row& main : context.db.Rows(mains, {key})) {
        answer.push_back(MainOf(context, main));
    }
    return answer;
}

// A character with no action row has started nothing yet and gets the earliest possible time, so
// comparisons with the present find the cool-down over.
DateTime ExpeditionCoolDownEnd(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT expedition_at FROM labyrinth_actions WHERE character = ?", {characterId});
    return row ? row->Time("expedition_at").AddSeconds(Rules(context).expeditionCoolDownSecond)
               : DateTime::MinValue();
}

// Inserting first makes sure that the update has a row to hit; the insert leaves an existing row
// as it is. The update must take the time as its first parameter and the character as its second.
void MarkAction(Context& context, int characterId, Sql update) {
    context.db.Run("INSERT OR IGNORE INTO labyrinth_actions (character) VALUES (?)", {characterId});
    context.db.Run(update, {context.now, characterId});
}

int OpenedSubslots(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT subslots FROM labyrinth_actions WHERE character = ?", {characterId});
    return row ? row->Int("subslots") : 0;
}

// Gate for both kinds of start. Main and sub-expeditions share one cool-down, because
// AddExpedition marks the same column for both.
void RequireExpeditionAction(Call& call, const Season& season) {
    // The last moment itself is still allowed: with a season ending at 20:00 and an offset of 3600
    // seconds, a start at 19:00:00 passes and one a second later is refused.
    if (!season.IsRunning(call.now) ||
        call.now > season.end.AddSeconds(-Rules(call).lastExpeditionTimeOffsetSeconds)) {
        throw Refusal::WithCode(SEASON_NOT_RUNNING, "No expedition starts this late in the season");
    }
    if (call.now < ExpeditionCoolDownEnd(call, call.characterId)) {
        throw Refusal::WithCode(COOL_DOWN, "The expedition cool-down has not passed");
    }
}

// A soul must be held by the character and have no unpaid expedition. One that is back but whose
// reward waits is still refused, so that its stamina clock is turned by Pay before it leaves
// again.
void RequireFreeSoul(Call& call, int soulId) {
    if (!HoldsSoul(call, call.characterId, soulId)) {
        throw Refusal::WithCode(SOUL_CANNOT_GO, "The character has no such soul");
    }
    if (RunningExpeditionOf(call, call.characterId, soulId)) {
        throw Refusal::WithCode(SOUL_CANNOT_GO, "The soul is on an expedition");
    }
}

// Writes an expedition and starts its cool-down, checking nothing itself: the season, soul, slot
// and limits must have been checked by the caller. A null main makes it a main expedition, a uuid
// makes it a sub of that one.
Row AddExpedition(Call& call, const Season& season, int gateId, int soulId, int slot, const SqlValue& main,
                  DateTime ends) {
    // Must come before the insert, which reads the soul's row for the starting stamina. A soul
    // stored at 500 that has rested 200 seconds thus sets out with 300.
    TurnStamina(call, call.characterId, soulId, false);
    MarkAction(call, call.characterId, "UPDATE labyrinth_actions SET expedition_at = ? WHERE character = ?");
    return call.db.One(
        "INSERT INTO labyrinth_expeditions (uuid, season, character, soul, gate, slot, main, started, ends, "
        "stamina) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING *",
        {NewUuid(call), season.id, call.characterId, soulId, gateId, slot, main, call.now, ends,
         SoulOf(call, call.characterId, soulId).stamina});
}

/// Pays an expedition and its subs once, up to the time, into the owner's rewards.
void Pay(Context& context, const Row& expedition, DemonTownLabyrinthExpeditionRewardDto& reward) {
    // Marking comes first and doubles as the check: if the row was already paid, no row changes
    // and nothing is granted. An early finish also pulls the end back to now, while a late one
    // keeps the planned end.
    if (context.db.Run(
            "UPDATE labyrinth_expeditions SET paid = 1, ends = min(ends, ?) WHERE id = ? AND NOT paid",
            {context.now, expedition.Int("id")}) == 0) {
        return;
    }
    const int characterId = expedition.Int("character");
    const int soulId = expedition.Int("soul");
    // The row passed in was read before the update and still has the planned end; TicksOf cuts it
    // at the present, so an early finish is counted only up to now.
    const Ticks ticks = TicksOf(context, expedition, context.now);
    // Stored before GainExp, which loads the soul's row afresh and so keeps the new stamina when
    // it writes the level and exp.
    TurnStamina(context, characterId, soulId, true);
    const DemonTownLabyrinthConstData& rules = Rules(context);
    // Soul exp is one fixed amount for each expedition, not scaled by the ticks.
    reward.rewardedSoulExp.push_back(
        {.soulId = soulId,
         .obtainAmount = GainExp(context, characterId, soulId, rules.gateExpeditionSoulExpAmount)});
    // Adds to the purse and to the answer together, so that they agree; amounts of zero leave no
    // entry.
    auto grant = [&](int key, int amount) {
        if (amount <= 0) {
            return;
        }
        Currencies::Add(context, characterId, key, amount);
        reward.rewardedCurrency.push_back({.currencyKey = key, .obtainAmount = amount});
    };
    if (const DemonTownLabyrinthSoulExpeditionRewardData* row = RewardRowOf(context, soulId)) {
        // What a tick is worth once the stamina is full. A decrease ratio above 1 gives 0 instead
        // of a negative share.
        const double fullShare = std::max(1.0 - rules.maxStaminaRewardDecreaseRatio, 0.0);
        // Rounded once over the whole sum, not tick by tick. With 10 coins a tick, 3 normal and 2
        // full ticks and a decrease of 0.5, this is 10 * (3 + 1) = 40.
        const int coins = static_cast<int>(
            std::floor(row->basicRewardCurrencyAmount * (ticks.normal + ticks.full * fullShare)));
        grant(row->basicRewardCurrencyKey, coins);
        // The coins count towards the season stored with the expedition, which need not be the
        // current one.
        AddScore(context, expedition.Int("season"), characterId, 0, 0, coins);
        // Keys, amounts and rates are parallel lists; the shortest sets how many are used, so no
        // index runs past an end.
        const size_t specials =
            std::min({row->specialRewardCurrencyKeys.size(), row->specialRewardCurrencyAmounts.size(),
                      row->specialRewardObtainRates.size()});
        for (size_t special = 0; special < specials; ++special) {
            int won = 0;
            // One draw for each tick, and full ticks draw at the same rate as normal ones: the
            // decrease touches the basic coins alone. Three wins of an amount of 2 grant 6.
            for (int tick = 0; tick < ticks.normal + ticks.full; ++tick) {
                won += context.random.NextDouble() < row->specialRewardObtainRates[special] ? 1 : 0;
            }
            grant(row->specialRewardCurrencyKeys[special], won * row->specialRewardCurrencyAmounts[special]);
        }
    }
    // Subs end with their main, into the same reward. The recursion stops one level down, as a sub
    // cannot be the main of another. Subs finished earlier on their own are paid already and are
    // skipped.
    for (const Row& sub : context.db.Rows("SELECT * FROM labyrinth_expeditions WHERE main = ? AND NOT paid",
                                          {expedition.Text("uuid")})) {
        Pay(context, sub, reward);
    }
}

/// Amounts of one currency are told once, summed.
void Merge(DemonTownLabyrinthExpeditionRewardDto& reward) {
    std::vector<DemonTownLabyrinthExpeditionRewardItemDto> merged;
    for (const auto& item : reward.rewardedCurrency) {
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const auto& other) { return other.currencyKey == item.currencyKey; });
        if (same == merged.end()) {
            merged.push_back(item);
        } else {
            same->obtainAmount += item.obtainAmount;
        }
    }
    reward.rewardedCurrency = merged;
}

// Uses the same condition as ReceiveExpeditionRewards, so the flag shown to the player matches
// what that request would find.
bool HasEndedExpedition(Context& context, int characterId) {
    return context.db
        .First(
            "SELECT 1 FROM labyrinth_expeditions WHERE character = ? AND NOT paid AND main IS NULL AND ends "
            "<= ?",
            {characterId, context.now})
        .has_value();
}

// Builds the labyrinth's main screen for the calling character. It is shared by the plain request,
// by OpenSubslot, which answers with the state after the purchase, and by Labyrinth::GateAll.
ResponseGetLabyrinthGateAll GateAllOf(Call& call) {
    const Season season = CurrentSeason(call);
    ResponseGetLabyrinthGateAll answer;
    answer.seasonInfo = SeasonInfo(season);
    answer.myExpedition = MainsOf(
        call,
        "SELECT * FROM labyrinth_expeditions WHERE character = ? AND NOT paid AND main IS NULL ORDER BY id",
        call.characterId);
    for (const Row& row :
         call.db.Rows("SELECT id FROM labyrinth_gates WHERE season = ? ORDER BY id", {season.id})) {
        // The id was just read from this season's gates, so the result of the lookup is
        // dereferenced without a test.
        answer.gateStatus.push_back(GateInfo(call, *FindGate(call, season.id, row.Int("id"))));
    }
    answer.myStatus = MyStatus(call, season, call.characterId);
    answer.canReceiveSeasonReward =
        call.db
            .First("SELECT 1 FROM labyrinth_rewards WHERE character = ? AND NOT received", {call.characterId})
            .has_value();
    answer.canReceiveExpeditionReward = HasEndedExpedition(call, call.characterId);
    answer.maxSubslotCount = static_cast<int>(call.Shared().demonTownLabyrinthExpeditionSubslotData.size());
    answer.openedSubslotCount = OpenedSubslots(call, call.characterId);
    const DateTime defenseEnd = DefenseCoolDownEnd(call, call.characterId);
    answer.defenseActionCoolDownEndTime = TimeText(defenseEnd);
    answer.defenseCoolDownEndTime = answer.defenseActionCoolDownEndTime;
    answer.canDefenseAction = season.IsRunning(call.now) && call.now >= defenseEnd;
    // Without any history this season the field keeps its default.
    if (const std::optional<Row> last = call.db.First(
            "SELECT * FROM labyrinth_history WHERE season = ? ORDER BY id DESC LIMIT 1", {season.id})) {
        answer.lastGateHistory = HistoryOf(call, *last);
    }
    const DateTime expeditionEnd = ExpeditionCoolDownEnd(call, call.characterId);
    answer.canExpeditionAction = season.IsRunning(call.now) && call.now >= expeditionEnd;
    answer.expeditionCoolDownEndTime = TimeText(expeditionEnd);
    return answer;
}

ResponseGetLabyrinthGateDetail GateDetail(Call& call) {
    const Season season = CurrentSeason(call);
    const std::optional<Gate> gate = FindGate(call, season.id, call.QueryInt("gateId"));
    if (!gate) {
        throw Refusal::WithCode(NO_SUCH_GATE, "There is no such gate this season");
    }
    ResponseGetLabyrinthGateDetail answer;
    // Not limited to the caller: the expeditions of all characters on the gate are listed, each
    // with its subs.
    answer.expeditions = MainsOf(
        call,
        "SELECT * FROM labyrinth_expeditions WHERE gate = ? AND NOT paid AND main IS NULL ORDER BY slot",
        gate->id);
    answer.myStatus = MyStatus(call, season, call.characterId);
    answer.gateStatus = GateInfo(call, *gate);
    const DateTime defenseEnd = DefenseCoolDownEnd(call, call.characterId);
    answer.canDefenseAction = season.IsRunning(call.now) && call.now >= defenseEnd;
    answer.defenseCoolDownEndTime = TimeText(defenseEnd);
    return answer;
}

// Lists the souls held by the character, each with its expedition or at rest. An id that the
// character does not hold gives an empty list, not a refusal.
ResponseGetLabyrinthSoul Souls(Call& call) {
    const Season season = CurrentSeason(call);
    const int asked = call.QueryInt("soulId");
    ResponseGetLabyrinthSoul answer;
    for (const Row& held :
         call.db.Rows("SELECT soul FROM souls WHERE character = ? ORDER BY soul", {call.characterId})) {
        const int soulId = held.Int("soul");
        if (asked != ALL_SOULS && asked != soulId) {
            continue;
        }
        const std::optional<Row> running = RunningExpeditionOf(call, call.characterId, soulId);
        answer.souls.push_back(running ? MainOf(call, *running)
                                       : RestingSoulOf(call, call.characterId, soulId));
    }
    const DateTime coolDownEnd = ExpeditionCoolDownEnd(call, call.characterId);
    answer.canExpeditionAction = season.IsRunning(call.now) && call.now >= coolDownEnd;
    answer.expeditionCoolDownEndTime = TimeText(coolDownEnd);
    return answer;
}

// Every check comes before AddExpedition, the first write here. The slot, the limit per character
// and the limit per gate all count unpaid main expeditions, so uncollected ones still block; subs
// have their own limit.
ResponseGetLabyrinthGateExpedition StartExpedition(Call& call, const StartBody& body) {
    const Season season = CurrentSeason(call);
    const DemonTownLabyrinthConstData& rules = Rules(call);
    RequireExpeditionAction(call, season);
    if (!FindGate(call, season.id, body.gateId)) {
        throw Refusal::WithCode(NO_SUCH_GATE, "There is no such gate this season");
    }
    Require(body.slotNumber >= 0 && body.slotNumber < rules.gateExpeditionSlotCount, "No such slot");
    RequireFreeSoul(call, body.soulId);
    if (call.db.First(
            "SELECT 1 FROM labyrinth_expeditions WHERE gate = ? AND slot = ? AND NOT paid AND main IS "
            "NULL",
            {body.gateId, body.slotNumber})) {
        throw Refusal::WithCode(SLOT_TAKEN, "The slot is taken");
    }
    // Runs a counting query; the query must name its count n.
    const auto running = [&](Sql count, const Database::Parameters& parameters) {
        return call.db.One(count, parameters).Int("n");
    };
    if (running(
            "SELECT count(*) AS n FROM labyrinth_expeditions WHERE character = ? AND NOT paid AND main IS "
            "NULL",
            {call.characterId}) >= rules.expeditionCountPerCharacter) {
        throw Refusal::WithCode(NO_MORE_EXPEDITIONS, "The character has all its expeditions out");
    }
    if (running(
            "SELECT count(*) AS n FROM labyrinth_expeditions WHERE character = ? AND gate = ? AND NOT paid "
            "AND main IS NULL",
            {call.characterId, body.gateId}) >= rules.expeditionCountPerCharacterPerGate) {
        throw Refusal::WithCode(NO_MORE_EXPEDITIONS, "The character has its expeditions out on this gate");
    }
    // An expedition never outlasts the season: with two hours left, one planned for eight hours
    // ends after two.
    const DateTime ends = std::min(call.now.AddSeconds(rules.gateExpeditionSecond), season.end);
    const Row main = AddExpedition(call, season, body.gateId, body.soulId, body.slotNumber, SqlValue(), ends);
    return {.expedition = MainOf(call, main)};
}

// Sends another soul along with a main expedition of the same character that is unpaid and still
// has time left.
ResponseGetLabyrinthGateExpedition StartSubExpedition(Call& call, const SubStartBody& body) {
    const Season season = CurrentSeason(call);
    RequireExpeditionAction(call, season);
    const std::optional<Row> main = call.db.First(
        "SELECT * FROM labyrinth_expeditions WHERE uuid = ? AND character = ? AND main IS NULL AND NOT paid "
        "AND "
        "ends > ?",
        {body.mainExpeditionUuid, call.characterId, call.now});
    if (!main) {
        throw Refusal::WithCode(NO_EXPEDITION, "The character has no such expedition under way");
    }
    RequireFreeSoul(call, body.soulId);
    // Counts the character's subs under all its main expeditions together, since the opened
    // sub-slots are shared among them. With 2 opened and 1 in use, the new sub gets slot 1 and a
    // further one is refused.
    const int subs =
        call.db
            .One(
                "SELECT count(*) AS n FROM labyrinth_expeditions WHERE character = ? AND NOT paid AND "
                "main IS NOT NULL",
                {call.characterId})
            .Int("n");
    if (subs >= OpenedSubslots(call, call.characterId)) {
        throw Refusal::WithCode(NO_MORE_EXPEDITIONS, "No sub-slot is free");
    }
    // Taking over the end time of the main makes both end together, whenever the sub joined.
    AddExpedition(call, season, main->Int("gate"), body.soulId, subs, SqlValue(body.mainExpeditionUuid),
                  main->Time("ends"));
    return {.expedition = MainOf(call, *main)};
}

// Opens sub-slots in table order, one for each request.
ResponseGetLabyrinthGateAll OpenSubslot(Call& call) {
    const int opened = OpenedSubslots(call, call.characterId);
    const auto& slots = call.Shared().demonTownLabyrinthExpeditionSubslotData;
    if (static_cast<size_t>(opened) >= slots.size()) {
        throw Refusal::ByRule("Every sub-slot is open");
    }
    // The number already opened is also the index of the next one to buy: with none open, the
    // price is that of row 0.
    const DemonTownLabyrinthExpeditionSubslotData& price = slots[opened];
    // Paid before the count goes up, so an exception from the payment leaves the sub-slot closed.
    Currencies::Spend(call, call.characterId, price.currencyKey, price.currencyAmount);
    call.db.Run("INSERT OR IGNORE INTO labyrinth_actions (character) VALUES (?)", {call.characterId});
    call.db.Run("UPDATE labyrinth_actions SET subslots = subslots + 1 WHERE character = ?",
                {call.characterId});
    return GateAllOf(call);
}

// Works before the planned end too, paying the ticks so far. Finishing a main expedition finishes
// its subs; finishing a sub leaves the main one and the other subs running.
DemonTownLabyrinthExpeditionRewardDto FinishExpedition(Call& call, const FinishBody& body) {
    CurrentSeason(call);
    const std::optional<Row> expedition =
        call.db.First("SELECT * FROM labyrinth_expeditions WHERE uuid = ? AND character = ? AND NOT paid",
                      {body.expeditionUuid, call.characterId});
    if (!expedition) {
        throw Refusal::WithCode(NO_EXPEDITION, "The character has no such expedition under way");
    }
    DemonTownLabyrinthExpeditionRewardDto reward;
    Pay(call, *expedition, reward);
    Merge(reward);
    return reward;
}

DemonTownLabyrinthExpeditionRewardDto ReceiveExpeditionRewards(Call& call) {
    CurrentSeason(call);
    DemonTownLabyrinthExpeditionRewardDto reward;
    // Only mains are selected, because Pay takes their subs along. All of them add to one reward,
    // which is why merging waits until after the loop.
    for (const Row& ended :
         call.db.Rows("SELECT * FROM labyrinth_expeditions WHERE character = ? AND NOT paid AND "
                      "main IS NULL AND ends <= ? ORDER BY id",
                      {call.characterId, call.now})) {
        Pay(call, ended, reward);
    }
    Merge(reward);
    return reward;
}

ResponseDemonTownLabyrinthRewardReceive ReceiveSeasonReward(Call& call) {
    CurrentSeason(call);
    // The update marks the rewards and returns them in one statement, so a repeated request finds
    // none left and answers with an empty list.
    const std::vector<Contenders::ReceivedReward> rewards =
        Contenders::ReceiveRewards(call,
                                   "UPDATE labyrinth_rewards SET received = 1 WHERE character = ? AND NOT "
                                   "received RETURNING mail_bundle",
                                   [](const Row&) { return std::string(SEASON_REWARD_TAG); });
    ResponseDemonTownLabyrinthRewardReceive answer;
    for (const Contenders::ReceivedReward& reward : rewards) {
        answer.rewardedMailBundleIds.push_back(reward.mailBundleId);
    }
    return answer;
}

/// Seconds of rest that one potion gives, as its currency row says, which the game shows the player too.
int RestPerPotion(Call& call) {
    const CurrencyData* potion = call.Shared().currencyData.Find(&CurrencyData::key, STAMINA_POTION);
    return potion && !potion->obtainParams.empty() ? potion->obtainParams.front() : 0;
}

/// A potion rests the soul by an hour: its stamina, which fills on an expedition until the pay falls, goes
/// down as it does while the soul rests. On an expedition the moment its stamina fills moves later by as
/// much, so only before that moment: the ticks paid at the full rate are counted from one such moment.
ResponseBase UseStaminaPotion(Call& call, const PotionBody& body) {
    Require(body.useAmount > 0 && body.useAmount <= MAX_POTIONS, "No such number of potions");
    if (!HoldsSoul(call, call.characterId, body.soulId)) {
        throw Refusal::WithCode(SOUL_CANNOT_GO, "The character has no such soul");
    }
    const bool away = RunningExpeditionOf(call, call.characterId, body.soulId).has_value();
    SoulState soul = SoulOf(call, call.characterId, body.soulId);
    // Brought up to the present first, so that the checks and the subtraction below see the real
    // stamina and not the old snapshot. Nothing is stored or spent if a check refuses.
    soul.stamina = StaminaNow(call, soul, away);
    soul.staminaAt = call.now;
    if (soul.stamina <= 0) {
        throw Refusal::ByRule("The soul has no stamina to restore");
    }
    // Applies only to a soul that is away; a resting soul with full stamina may take a potion.
    if (away && soul.stamina >= Rules(call).maxStaminaSecond) {
        throw Refusal::ByRule("The soul's stamina filled on its expedition");
    }
    Currencies::Spend(call, call.characterId, STAMINA_POTION, body.useAmount);
    // Capped at what the soul has: with 500 seconds of stamina, two potions of 300 restore 500.
    // The capped value is used for both rows, which keeps them in step.
    const int restored = std::min(soul.stamina, body.useAmount * RestPerPotion(call));
    soul.stamina -= restored;
    StoreSoul(call, call.characterId, body.soulId, soul);
    // Say the soul left with 100, has been away 200 seconds and takes 300 of rest: it now has 0,
    // and the expedition's start value becomes -200. With a maximum of 600 the stamina fills 800
    // seconds after the start, which is 600 from now, just as the soul's own row says.
    if (away) {
        // The running expedition counts its stamina from its start, so its start takes the same rest.
        call.db.Run(
            "UPDATE labyrinth_expeditions SET stamina = stamina - ? WHERE character = ? AND soul = ? AND NOT "
            "paid",
            {restored, call.characterId, body.soulId});
    }
    return {};
}

// Ties each path to its handler; all of them demand that the character in the path be the caller's
// own. Handlers with a second parameter take a body struct, whose Describe names the required
// fields.
const Route ROUTES[] = {
    {GET, "/demon-town/{character}/labyrinth/gate/all", Access::OwnCharacter, GateAllOf},
    {GET, "/demon-town/{character}/labyrinth/gate/detail", Access::OwnCharacter, GateDetail},
    {GET, "/demon-town/{character}/labyrinth/soul", Access::OwnCharacter, Souls},
    {POST, "/demon-town/{character}/labyrinth/gate/expedition/start", Access::OwnCharacter, StartExpedition},
    {POST, "/demon-town/{character}/labyrinth/gate/expedition/sub/start", Access::OwnCharacter,
     StartSubExpedition},
    {POST, "/demon-town/{character}/labyrinth/subslot/open", Access::OwnCharacter, OpenSubslot},
    {POST, "/demon-town/{character}/labyrinth/gate/expedition/finish", Access::OwnCharacter,
     FinishExpedition},
    {POST, "/demon-town/{character}/labyrinth/gate/expedition/reward/receive", Access::OwnCharacter,
     ReceiveExpeditionRewards},
    {POST, "/demon-town/{character}/labyrinth/season/reward/receive", Access::OwnCharacter,
     ReceiveSeasonReward},
    {POST, "/demon-town/{character}/labyrinth/gate/expedition/stamina-potion/use", Access::OwnCharacter,
     UseStaminaPotion},
};

}  // namespace

// Makes the main screen's answer available outside this file, since GateAllOf is local to it.
ResponseGetLabyrinthGateAll Labyrinth::GateAll(Call& call) {
    return GateAllOf(call);
}

}  // namespace ember::backend
