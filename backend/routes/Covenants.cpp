/*
 * Keeps covenant holdings, fights, help requests, reward times and shop counts in SQL tables and
 * answers the game's calls from them. BattleStart checks the pair, spends one of the day's battles
 * and writes an open fight; BattleFinish closes it and, for a won break or help, frees the member
 * at once. A won contract only leaves its fight row, which TryContract must then take within a
 * grace period to fill a slot. Holdings run out by time, so handlers that read them call Settle
 * first. GetCovenant and Detail both build their answer in CovenantOf, the first for the caller
 * and the second for another character.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Nicknames.h"
#include "backend/common/PairedFights.h"
#include "backend/common/Progress.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Guilds.h"
#include "backend/routes/SeasonPasses.h"
#include "backend/routes/ShockTroopShared.h"
#include "backend/world/World.h"
#include "engine/json/Fields.h"
#include "sdk/cloud/covenant/CovenantRecords.h"
#include "tables/GameVariables.h"
#include "tables/shared/ChatType.h"
#include "tables/shared/CovenantRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"

// The covenant of blood. A character holds others in its slots for a contract's days, and is held by one at
// most. Every change of a holding is won in a fight that the server starts and the client finishes once, so a
// contract, a break or a help needs a won fight of its kind. Days and battle counts follow the Korean day.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;
using PairedFights::TimeText;

// Stands for "nobody" throughout: HolderOf returns it for a free character, UnitOf puts it in an
// empty profile, and Detail takes it as "no help asked about".
constexpr int NO_CHARACTER = -1;
/// The channels that a help is asked in.
constexpr int HELP_SERVER = static_cast<int>(ChatType::HelpServer);
constexpr int HELP_GUILD = static_cast<int>(ChatType::HelpGuild);

/// The refusals of a start, by which the game picks its notice.
enum RefusalCode {
    // Sent when the day's count has reached dailyBattleCount.
    NO_BATTLES_LEFT = 2,
    // Covers a character that does not exist as well as a holding that no longer fits the kind of
    // fight.
    OPPONENT_CHANGED = 3,
    /// A win over the opponent would not count, as its power is beyond the attacker's reach.
    OUT_OF_REACH = 4,
};

/// More than a search page asks for.
constexpr int MAX_SEARCH_COUNT = 50;
/// The generated characters that a search weighs, nearest stage first.
constexpr int WORLD_CANDIDATES = 200;
/// The players that a search weighs, before the generated characters: more than share a backend.
constexpr int PLAYER_CANDIDATES = 200;
/// More than the store's count selector offers; each unit mails its bundles once.
constexpr int MAX_SHOP_UNITS = 999;

// The numbers come in with a start and are stored in the type column of covenant_fights, so a
// changed value would give old rows another meaning.
enum BattleType {
    // Fought against the target itself when it is free, otherwise against its holder. A win
    // changes no holding until TryContract takes it.
    CONTRACT = 0,
    // Fought for a held character against its holder; a win frees that character, not the
    // attacker.
    HELP = 1,
    // Fought by a held character against its own holder, who is both target and opponent.
    BREAK = 2
};

// The second step alters a table that the first one creates, so their order matters. The index on
// attacker and closed serves BattleStart's look for open fights, and the one on opponent and
// is_end serves HostilesOf. The unique member column means that a character must leave its old
// holder before it can be inserted under a new one.
const Schema SCHEMA{"covenant",
                    {R"(
    -- One row per held member: a member has one holder, a slot one member.
    CREATE TABLE covenant_members (
        holder INTEGER NOT NULL,
        member INTEGER NOT NULL UNIQUE,
        position INTEGER NOT NULL,
        ends INTEGER NOT NULL,
        PRIMARY KEY (holder, position)
    ) STRICT;

    CREATE TABLE covenant_states (
        character INTEGER PRIMARY KEY,
        rewarded INTEGER NOT NULL,
        battle_day INTEGER NOT NULL DEFAULT 0,
        battles INTEGER NOT NULL DEFAULT 0
    ) STRICT;

    -- `attacker_won` is what the finish reported and the server believed; `used` marks the win that a contract
    -- has taken.
    CREATE TABLE covenant_fights (
        id INTEGER PRIMARY KEY,
        attacker INTEGER NOT NULL,
        target INTEGER NOT NULL,
        opponent INTEGER NOT NULL,
        type INTEGER NOT NULL,
        chat_type INTEGER NOT NULL,
        started INTEGER NOT NULL,
        closed INTEGER NOT NULL DEFAULT 0,
        is_end INTEGER NOT NULL DEFAULT 0,
        ended INTEGER NOT NULL DEFAULT 0,
        attacker_won INTEGER NOT NULL DEFAULT 0,
        hp_end REAL NOT NULL DEFAULT 0,
        attacker_hp_end REAL NOT NULL DEFAULT 0,
        used INTEGER NOT NULL DEFAULT 0
    ) STRICT;
    CREATE INDEX covenant_fights_attacker ON covenant_fights (attacker, closed);
    CREATE INDEX covenant_fights_opponent ON covenant_fights (opponent, is_end);

    CREATE TABLE covenant_helps (
        character INTEGER NOT NULL,
        chat_type INTEGER NOT NULL,
        day INTEGER NOT NULL,
        PRIMARY KEY (character, chat_type, day)
    ) STRICT;

    CREATE TABLE covenant_purchases (
        character INTEGER NOT NULL,
        product INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (character, product)
    ) STRICT;
)",
                     // The count of a product holds for the period of its reset only.
                     "ALTER TABLE covenant_purchases ADD COLUMN period INTEGER NOT NULL DEFAULT 0"}};

using CovenantFight = PairedFights::AttackerFight<"covenant_fights", "id">;

struct TargetBody {
    int targetCharacterId = 0;

    void Describe(Fields& f) { f.Required("targetCharacterId", targetCharacterId); }
};

struct ContractBody : TargetBody {
    // Counted from zero: with five slots, 0 to 4 pass in TryContract and 5 is refused.
    int targetPosition = 0;

    // This hides the base's Describe, so the base must be called by name; otherwise
    // targetCharacterId would stay 0.
    void Describe(Fields& f) {
        TargetBody::Describe(f);
        f.Required("targetPosition", targetPosition);
    }
};

/// Whom a fight is against, and the channel on which its help was asked for.
struct OpponentBody {
    int opponentCharacterId = 0;
    // Checked for a help only; the other kinds of fight store it as it was sent.
    int chatType = 0;

    void Describe(Fields& f) {
        f.Required("opponentCharacterId", opponentCharacterId);
        f.Required("chatType", chatType);
    }
};

/// Help against one's own holder, asked for on a channel.
using HelpBody = OpponentBody;

// Both bases bring a Describe of their own, so each is called by name to have all five fields
// read.
struct StartBody : TargetBody, OpponentBody {
    int battleType = 0;

    void Describe(Fields& f) {
        TargetBody::Describe(f);
        OpponentBody::Describe(f);
        f.Required("battleType", battleType);
    }
};

struct FinishBody {
    int battleId = 0;
    // Only the client's claim. BattleFinish records a win when IsBelievedWin agrees as well.
    bool isWin = false;

    void Describe(Fields& f) {
        f.Required("battleId", battleId);
        f.Required("isWin", isWin);
    }
};

struct ShopBody {
    int guildId = 0;
    int64_t productId = 0;
    int count = 0;

    void Describe(Fields& f) {
        f.Required("guildId", guildId);
        f.Required("productId", productId);
        f.Required("count", count);
    }
};

using BloodShop = Contenders::Shop<"covenant_purchases">;

// The product id is narrowed to int here just as ShopPurchase does when it records a purchase, so
// both reach the same row.
int BloodShopPurchased(Context& context, int characterId, const ShopProductData& product) {
    return Contenders::PurchasedInPeriod<BloodShop>(context, characterId, static_cast<int>(product.productId),
                                                    product.purchaseResetType);
}

const CovenantofBloodConstData& Rules(Context& context) {
    return *context.Shared().covenantofBloodConstData;
}

int BattleSeconds(Context& context) {
    const CovenantofBloodConstData& rules = Rules(context);
    return static_cast<int>(std::ceil(rules.battleDuration + rules.battleValidateTime));
}

// Generated characters and players live in different places, so the id decides where to look.
bool Exists(Context& context, int characterId) {
    if (Contenders::IsGenerated(characterId)) {
        return World::Find(context, characterId).has_value();
    }
    return context.db.First("SELECT id FROM characters WHERE id = ?", {characterId}).has_value();
}

/// Contracts that ran out are over: their members go free.
void Settle(Context& context) {
    // A contract that ends exactly now is over too. No timer clears these rows, so a handler that
    // read holdings without this step would still see lapsed ones as held.
    context.db.Run("DELETE FROM covenant_members WHERE ends <= ?", {context.now});
}

// The unique member column leaves at most one row to find. Lapsed contracts still count here until
// Settle has run.
int HolderOf(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT holder FROM covenant_members WHERE member = ?", {characterId});
    return row ? row->Int("holder") : NO_CHARACTER;
}

// Sorted by slot, with gaps left out: members in slots 0 and 2 come back as two rows, so the index
// in the list is not the slot.
std::vector<Row> MembersOf(Context& context, int holder) {
    return context.db.Rows("SELECT * FROM covenant_members WHERE holder = ? ORDER BY position", {holder});
}

int MemberCount(Context& context, int holder) {
    return static_cast<int>(MembersOf(context, holder).size());
}

// Takes HolderOf's result as it is: for nobody, or for a character that no longer exists, the unit
// keeps its defaults and the id NO_CHARACTER.
CovenantUnitDto UnitOf(Context& context, int characterId) {
    CovenantUnitDto unit;
    unit.characterId = characterId;
    if (characterId == NO_CHARACTER || !Exists(context, characterId)) {
        // Needed for a character that is gone, whose id was already set above; Detail tells by
        // this value whether there is a host.
        unit.characterId = NO_CHARACTER;
        return unit;
    }
    unit.nickname = Nicknames::Of(context, characterId).name;
    // The portrait of the look that the character's save shows, as every other profile has it.
    unit.appearanceType = ShockTroops::ProfileOf(context, characterId).appearanceType;
    unit.bestStage = Progress::StageOf(context, characterId);
    // The game caps a pass holder's members in the fight's debuff.
    unit.isActiveSeasonPass = SeasonPasses::HasActiveSeasonPass(context, characterId);
    return unit;
}

CovenantUnitDto MemberUnitOf(Context& context, const Row& member) {
    CovenantUnitDto unit = UnitOf(context, member.Int("member"));
    unit.position = member.Int("position");
    // Despite its name, this carries the time at which the contract runs out.
    unit.firedTime = member.IsoTime("ends");
    return unit;
}

/// The character's own row, made when it first meets the covenant: its reward accrues from then.
Row StateOf(Context& context, int characterId) {
    // The conflict clause leaves an existing row and its reward time alone, so calling this again
    // never restarts the accrual. It also ensures that the read below finds a row to dereference.
    context.db.Run("INSERT INTO covenant_states (character, rewarded) VALUES (?, ?) ON CONFLICT DO NOTHING",
                   {characterId, context.now});
    return *context.db.First("SELECT * FROM covenant_states WHERE character = ?", {characterId});
}

// The stored count is never reset by a job; it simply stops counting once its day is not today. A
// row with yesterday's day and 3 battles reads as 0, and the next BattleStart writes today's day
// with 1.
int BattlesToday(Context& context, const Row& state) {
    const DateTime today = Contenders::KoreanDayStart(context.now);
    return state.Time("battle_day") == today ? state.Int("battles") : 0;
}

/// The reward's full time: the rule's minutes, and for a holder of the contract pass its extra whole minutes,
/// as the game's reward popup shows it.
int MaxRewardMinutes(Context& context, int characterId) {
    const float bonus = SeasonPasses::BuffValueOf(context, characterId, SeasonPassType::ContractofBlood,
                                                  BuffType::COVENANT_MAX_REWARD_TIME_UP);
    // The cast drops the bonus's fraction, so 600 minutes and a bonus of 30.9 give 630. The floor
    // of zero also keeps the upper bound in AccruedMinutes from falling below its lower one, which
    // std::clamp does not allow.
    return std::max(0, Rules(context).maxRewardMinutes + static_cast<int>(bonus));
}

int AccruedMinutes(Context& context, const Row& state) {
    // Whole minutes only: 59.9 count as 59. A reward time ahead of the present gives 0, and time
    // past the maximum adds nothing.
    const double minutes = (context.now - state.Time("rewarded")).TotalMinutes();
    return std::clamp(static_cast<int>(minutes), 0, MaxRewardMinutes(context, state.Int("character")));
}

// Settling comes first so that host and members show running contracts only. StateOf may write, so
// viewing a character that has no state row yet also starts its reward time.
ResponseGetCovenant CovenantOf(Context& context, int characterId) {
    Settle(context);
    const Row state = StateOf(context, characterId);
    ResponseGetCovenant answer;
    answer.accumulatedMinutes = AccruedMinutes(context, state);
    answer.rewardedTime = state.IsoTime("rewarded");
    answer.bestStage = Progress::StageOf(context, characterId);
    // Held at zero in case the rules now allow fewer battles than were already fought: a limit of
    // 5 after 6 battles shows 0, not -1.
    answer.leftBattleCount = std::max(0, Rules(context).dailyBattleCount - BattlesToday(context, state));
    answer.host = UnitOf(context, HolderOf(context, characterId));
    for (const Row& member : MembersOf(context, characterId)) {
        answer.covenants.push_back(MemberUnitOf(context, member));
    }
    return answer;
}

ResponseGetCovenant GetCovenant(Call& call) {
    ResponseGetCovenant answer = CovenantOf(call, call.characterId);
    // Made even when nothing was bought, so the owner's answer has an empty list rather than none;
    // Detail leaves it unset.
    answer.purchasedProducts.emplace();
    for (const ShopProductData& product : call.Shared().bloodShopProductData) {
        // Products without a purchase in their present period are left out of the list.
        if (const int count = BloodShopPurchased(call, call.characterId, product); count > 0) {
            answer.purchasedProducts->push_back(
                {.productId = static_cast<int>(product.productId), .purchaseCount = count});
        }
    }
    return answer;
}

/// Those who have fought the character or hold it: it may want them back.
std::vector<int> HostilesOf(Context& context, int characterId) {
    std::vector<int> hostiles;
    const int holder = HolderOf(context, characterId);
    // The present holder leads the list, ahead of past attackers, whether or not it has a fight on
    // record.
    if (holder != NO_CHARACTER) {
        hostiles.push_back(holder);
    }
    for (const Row& row :
         context.db.Rows("SELECT DISTINCT attacker FROM covenant_fights WHERE opponent = ? AND is_end AND "
                         "attacker != ? ORDER BY attacker",
                         {characterId, characterId})) {
        // DISTINCT already drops repeated attackers, so the only double that can turn up here is
        // the holder added above.
        if (std::ranges::find(hostiles, row.Int("attacker")) == hostiles.end()) {
            hostiles.push_back(row.Int("attacker"));
        }
    }
    return hostiles;
}

/// Other players first, then the generated characters nearest the searcher's stage. The world's characters
/// are many, and players may be, so only so many of each are weighed.
std::vector<int> CandidatesOf(Call& call, const std::string& keyword) {
    // The order of this list is the order of the search's pages. The keyword is not applied to the
    // players here; SearchFilter tests their names later.
    std::vector<int> candidates;
    for (const Row& row :
         call.db.Rows("SELECT id FROM characters WHERE id != ? AND id < ? ORDER BY id LIMIT ?",
                      {call.characterId, World::FIRST_CHARACTER_ID, PLAYER_CANDIDATES})) {
        candidates.push_back(row.Int("id"));
    }
    const int stage = Progress::StageOf(call, call.characterId);
    std::vector<std::pair<int, int>> byStage;
    // A keyword looks through all of the server's names, in one pass of the database.
    for (const Row& row :
         call.db.Rows("SELECT w.character FROM world_characters w JOIN nicknames n ON "
                      "n.character = w.character WHERE w.server = ? AND instr(n.name, ?) > 0 "
                      "ORDER BY w.character LIMIT ?",
                      {World::ServerOf(call, call.characterId), keyword, WORLD_CANDIDATES})) {
        const int characterId = row.Int("character");
        // The distance comes first in the pair so that the sort goes by it, and equal distances go
        // by the lower id. For a searcher at stage 100, characters at 97 and 104 get 3 and 4 and
        // come in that order. The query's limit has already been applied, by id.
        byStage.emplace_back(std::abs(Progress::StageOf(call, characterId) - stage), characterId);
    }
    std::ranges::sort(byStage);
    for (const auto& [distance, characterId] : byStage) {
        candidates.push_back(characterId);
    }
    return candidates;
}

/// What a search leaves out: the searcher's own members, the held ones when it asks for free ones, those
/// whose names lack the keyword, its hostiles (listed apart), and those whom a won fight would not count
/// against, since their power is beyond the searcher's reach.
struct SearchFilter {
    // A reference, so the filter must not outlive the string that it was made from.
    const std::string& keyword;
    bool onlyFree = false;
    std::vector<int> hostiles;

    bool Offers(Call& call, int candidate) const {
        const int holder = HolderOf(call, candidate);
        const bool isMine = holder == call.characterId;
        // Without onlyFree, a character held by someone else is still offered, since a contract
        // can be won from its holder.
        const bool taken = onlyFree && holder != NO_CHARACTER;
        // The keyword may stand anywhere in the name and must match its case; an empty one lets
        // every name through.
        const bool named =
            keyword.empty() || Nicknames::Of(call, candidate).name.find(keyword) != std::string::npos;
        const bool isHostile = std::ranges::find(hostiles, candidate) != hostiles.end();
        return !isMine && !taken && named && !isHostile &&
               PairedFights::CanBeat(call, call.characterId, candidate);
    }
};

ResponseSearch Search(Call& call) {
    // Done before the filter looks at holders, so members of lapsed contracts count as free.
    Settle(call);
    const std::string& keyword = call.Query("keyword");
    const int page = call.QueryInt("page");
    const int count = call.QueryInt("count");
    const bool onlyFree = call.QueryInt("isFreeCovenant") != 0;
    // Pages count from zero. A count of 0 is allowed and gives no profiles, only the hostiles.
    Require(page >= 0 && count >= 0 && count <= MAX_SEARCH_COUNT, "No such page");
    std::vector<CovenantUnitDto> profiles;
    std::vector<CovenantUnitDto> hostileProfiles;
    const SearchFilter filter{
        .keyword = keyword, .onlyFree = onlyFree, .hostiles = HostilesOf(call, call.characterId)};
    // Counted wide, since a far page times its count overflows an int.
    const int64_t toSkip = int64_t{page} * count;
    int64_t skipped = 0;
    // Only the page's own profiles are read whole.
    for (const int candidate : CandidatesOf(call, keyword)) {
        // Tested before the filter, so once the page is full no further candidate costs its
        // lookups.
        if (static_cast<int>(profiles.size()) >= count) {
            break;
        }
        // The counter moves only for candidates that the filter offers, because of the short
        // circuit. Page 2 with a count of 20 skips 40: the first 40 offered see 0 to 39, and the
        // 41st sees 40 and opens the page.
        if (filter.Offers(call, candidate) && skipped++ >= toSkip) {
            profiles.push_back(UnitOf(call, candidate));
        }
    }
    // Hostiles come whole with every page, whatever the keyword and the searcher's reach.
    for (const int hostile : filter.hostiles) {
        hostileProfiles.push_back(UnitOf(call, hostile));
    }
    ResponseSearch answer;
    answer.profiles = std::move(profiles);
    answer.hostileProfiles = std::move(hostileProfiles);
    return answer;
}

ResponseGetCovenant Detail(Call& call) {
    const int target = call.QueryInt("targetCharacterId");
    const int helped = call.QueryInt("helpCharacterId");
    // Must come before CovenantOf, which would otherwise write a state row for an id that belongs
    // to nobody.
    if (!Exists(call, target)) {
        throw Refusal::ByRule("No such character");
    }
    // All of this, the accrued minutes and battles left included, is the target's and not the
    // reader's.
    ResponseGetCovenant answer = CovenantOf(call, target);
    answer.targetProfile = UnitOf(call, target);
    // The reader's fight against either of them, a contract, a break or a help, counts only within reach.
    answer.targetProfile.isWithinReach = PairedFights::CanBeat(call, call.characterId, target);
    if (answer.host.characterId != NO_CHARACTER) {
        answer.host.isWithinReach = PairedFights::CanBeat(call, call.characterId, answer.host.characterId);
    }
    const std::optional<Guilds::Membership> guild = Guilds::Of(call, target);
    answer.targetGuildName = guild ? Guilds::NameOf(call, guild->guildId).value_or("") : "";
    if (helped != NO_CHARACTER) {
        // Helped today: someone has already won a help fight for the requester since the day began.
        answer.isHelpedToday =
            call.db
                .First(
                    "SELECT id FROM covenant_fights WHERE target = ? AND type = ? AND is_end AND "
                    "attacker_won AND ended >= ?",
                    {helped, static_cast<int>(HELP), Contenders::KoreanDayStart(call.now)})
                .has_value();
    }
    return answer;
}

// Rows are kept by day, so yesterday's request stops matching at the Korean midnight without being
// deleted.
bool AskedForHelpToday(Context& context, int characterId, int chatType) {
    return context.db
        .First("SELECT day FROM covenant_helps WHERE character = ? AND chat_type = ? AND day = ?",
               {characterId, chatType, Contenders::KoreanDayStart(context.now)})
        .has_value();
}

/// What each kind of fight needs of its two characters; a refusal names what has changed since the view.
void RequireFightable(Call& call, const StartBody& body) {
    const int target = body.targetCharacterId;
    const int opponent = body.opponentCharacterId;
    Require(target != call.characterId && opponent != call.characterId, "A character does not fight itself");
    if (!Exists(call, target) || !Exists(call, opponent)) {
        throw Refusal::WithCode(OPPONENT_CHANGED, "No such character");
    }
    // Relies on the caller having settled, else a lapsed holder would still be expected as the
    // opponent.
    const int targetHolder = HolderOf(call, target);
    switch (body.battleType) {
        case CONTRACT: {
            // With a free target 12 the opponent must be 12; if 30 holds it, the opponent must be
            // 30. A view taken before the holder changed thus ends in OPPONENT_CHANGED, as does a
            // target that the attacker already holds.
            const int expected = targetHolder == NO_CHARACTER ? target : targetHolder;
            if (targetHolder == call.characterId || opponent != expected) {
                throw Refusal::WithCode(OPPONENT_CHANGED, "The target's holder has changed");
            }
            return;
        }
        case HELP:
            Require(body.chatType == HELP_SERVER || body.chatType == HELP_GUILD, "No such help channel");
            // The request must have been made today and on the very channel that the helper names,
            // so one on the guild channel does not open a fight for the server channel.
            if (targetHolder != opponent || !AskedForHelpToday(call, target, body.chatType)) {
                throw Refusal::WithCode(OPPONENT_CHANGED, "The requester is no longer held by the opponent");
            }
            return;
        case BREAK:
            // The target only repeats the opponent here; what gets freed is the attacker itself.
            if (target != opponent || HolderOf(call, call.characterId) != opponent) {
                throw Refusal::WithCode(OPPONENT_CHANGED, "The opponent no longer holds the character");
            }
            return;
        default:
            Require(false, "No such battle type");
    }
}

CovenantBattleDto BattleStart(Call& call, const StartBody& body) {
    Settle(call);
    RequireFightable(call, body);
    // A fight whose win could not count would only spend the day's battle.
    if (!PairedFights::CanBeat(call, call.characterId, body.opponentCharacterId)) {
        throw Refusal::WithCode(OUT_OF_REACH, "A win over that opponent would not count");
    }
    const Row state = StateOf(call, call.characterId);
    // Read before the update below, which stores this number plus one under today's day.
    const int battles = BattlesToday(call, state);
    if (battles >= Rules(call).dailyBattleCount) {
        throw Refusal::WithCode(NO_BATTLES_LEFT, "No covenant battles left today");
    }
    // A new start ends the open one as lost, on both sides' records, as a client that lost its fight would.
    for (const Row& open : call.db.Rows("SELECT id FROM covenant_fights WHERE attacker = ? AND NOT closed",
                                        {call.characterId})) {
        // Leaves the attacker with a single open fight, the one inserted below.
        PairedFights::Take<CovenantFight>(call, open.Int("id"), {.won = false});
    }
    // The battle is spent at the start, so one that is abandoned or lost is not given back. Day
    // and count are written together, since the count means nothing without its day. All refusals
    // come earlier and cost nothing.
    call.db.Run("UPDATE covenant_states SET battle_day = ?, battles = ? WHERE character = ?",
                {Contenders::KoreanDayStart(call.now), battles + 1, call.characterId});
    const Row fight = call.db.One(
        "INSERT INTO covenant_fights (attacker, target, opponent, type, chat_type, "
        "started) VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
        {call.characterId, body.targetCharacterId, body.opponentCharacterId, body.battleType, body.chatType,
         call.now});
    CovenantBattleDto answer;
    // The client has to send this id back to BattleFinish.
    answer.battleId = fight.Int("id");
    answer.myCovenantCount = MemberCount(call, call.characterId);
    answer.opponentCovenantCount = MemberCount(call, body.opponentCharacterId);
    answer.opponentProfile = UnitOf(call, body.opponentCharacterId);
    return answer;
}

// Both ids must match: if the member has passed to another holder while the fight ran, nothing is
// deleted and the new contract stands.
void Release(Context& context, int holder, int member) {
    context.db.Run("DELETE FROM covenant_members WHERE holder = ? AND member = ?", {holder, member});
}

ResponseBase BattleFinish(Call& call, const FinishBody& body) {
    // Comes before the lookup, so that the fight is read as it stands after the time limit was
    // applied.
    PairedFights::CloseStale<CovenantFight>(call, call.characterId, BattleSeconds(call));
    const Row fight = PairedFights::OpenFightOf<CovenantFight>(call, body.battleId, call.characterId);
    const int opponent = fight.Int("opponent");
    // A claimed win that is not believed is recorded as a loss rather than refused, so the fight
    // still closes.
    const bool won =
        body.isWin && PairedFights::IsBelievedWin(call, fight.Time("started"), call.characterId, opponent);
    // Stops a fight that was already taken before any member is released, so one fight frees a
    // member at most once.
    if (!PairedFights::Take<CovenantFight>(call, body.battleId, {.won = won})) {
        throw Refusal::ByRule("The fight is over already");
    }
    Settle(call);
    // A won contract matches neither branch, as its slot is chosen afterwards in TryContract.
    if (won && fight.Int("type") == BREAK) {
        Release(call, opponent, call.characterId);
    } else if (won && fight.Int("type") == HELP) {
        Release(call, opponent, fight.Int("target"));
    }
    return {};
}

ResponseBase TryContract(Call& call, const ContractBody& body) {
    Settle(call);
    const CovenantofBloodConstData& rules = Rules(call);
    Require(body.targetPosition >= 0 && body.targetPosition < rules.maxSlots, "No such covenant slot");
    // Picks the newest won contract fight against this target that is still unused and ended
    // within the grace period. A win left longer than that can no longer be turned into a
    // contract.
    const std::optional<Row> win = call.db.First(
        "SELECT id FROM covenant_fights WHERE attacker = ? AND target = ? AND type = ? AND is_end AND "
        "attacker_won AND NOT used AND ended >= ? ORDER BY id DESC",
        {call.characterId, body.targetCharacterId, static_cast<int>(CONTRACT),
         call.now.AddSeconds(-PairedFights::FINISH_GRACE_SECONDS)});
    if (!win) {
        throw Refusal::ByRule("No won contract fight for that character");
    }
    // Checked before the win is marked as used, so choosing a taken slot leaves the win free for
    // another try at an empty one.
    if (call.db.First("SELECT member FROM covenant_members WHERE holder = ? AND position = ?",
                      {call.characterId, body.targetPosition})) {
        throw Refusal::ByRule("The covenant slot is taken");
    }
    call.db.Run("UPDATE covenant_fights SET used = 1 WHERE id = ?", {win->Int("id")});
    // Takes the target from whoever holds it now. It has to precede the insert, which the unique
    // member column would otherwise reject.
    call.db.Run("DELETE FROM covenant_members WHERE member = ?", {body.targetCharacterId});
    // The values follow the table's column order: holder, member, position, ends.
    call.db.Run("INSERT INTO covenant_members VALUES (?, ?, ?, ?)",
                {call.characterId, body.targetCharacterId, body.targetPosition,
                 call.now.AddDays(rules.contractPeriod)});
    return {};
}

ResponseBase Fire(Call& call, const TargetBody& body) {
    Settle(call);
    // Also refuses a member whose contract has just lapsed, since Settle has already removed it.
    if (HolderOf(call, body.targetCharacterId) != call.characterId) {
        throw Refusal::ByRule("The character holds no such member");
    }
    Release(call, call.characterId, body.targetCharacterId);
    return {};
}

/// Blood essence per minute: the holder's and its members' best stages, each up to the cap, by the divisor,
/// less the employer's share when someone holds the character. Single precision, as the game's preview
/// counts.
float EssencePerMinute(Context& context, int characterId) {
    const CovenantofBloodConstData& rules = Rules(context);
    // Keeps a zero divisor in the rules from reaching the division; no essence accrues then.
    if (rules.rewardDivisionValue <= 0) {
        return 0;
    }
    // The cap applies to each character and not to the sum: with a cap of 100, stages 120 and 80
    // add up to 180.
    int stages = std::min(Progress::StageOf(context, characterId), rules.maxRewardStage);
    for (const Row& member : MembersOf(context, characterId)) {
        stages += std::min(Progress::StageOf(context, member.Int("member")), rules.maxRewardStage);
    }
    const bool isHeld = HolderOf(context, characterId) != NO_CHARACTER;
    // The employer's share is a fraction of one: 0.2 leaves the held character 0.8.
    const float share = isHeld ? 1 - rules.rewardPercentage : 1;
    // The cast keeps the quotient's fraction. A sum of 180 over a divisor of 60 gives 3 a minute,
    // or 2.4 with a share of 0.8.
    return share * (static_cast<float>(stages) / rules.rewardDivisionValue);
}

ResponseCovenantReceiveReward ReceiveReward(Call& call) {
    Settle(call);
    const Row state = StateOf(call, call.characterId);
    const int minutes = AccruedMinutes(call, state);
    // Needs at least one whole minute even if the rules set the minimum to zero.
    if (minutes < std::max(1, Rules(call).minRewardMinutes)) {
        throw Refusal::ByRule("The reward has not accrued yet");
    }
    ResponseCovenantReceiveReward answer;
    // The rate of this moment is applied to the whole accrued time, so members gained or lost
    // meanwhile count as they stand now. Rounding down happens once, on the total: 2.5 a minute
    // over 61 minutes gives 152.
    answer.rewardEssence = static_cast<int>(std::floor(EssencePerMinute(call, call.characterId) * minutes));
    // Accrual starts again from now, so a started minute and any time past the maximum are
    // dropped.
    call.db.Run("UPDATE covenant_states SET rewarded = ? WHERE character = ?", {call.now, call.characterId});
    Currencies::Add(call, call.characterId, GameVariables::BloodEssenceItemId, answer.rewardEssence);
    return answer;
}

// Tells the fight from the side of the given character, so the same row reads differently to
// attacker and opponent.
CovenantRecordUnitDto RecordOf(Context& context, const Row& fight, int characterId) {
    CovenantRecordUnitDto record;
    record.isAttack = fight.Int("attacker") == characterId;
    // Equal flags mean a win: the attacker wins when attacker_won is set, and the defender wins
    // when it is not. An opponent whose attacker lost compares false with false and gets true.
    record.isWin = fight.Bool("attacker_won") == record.isAttack;
    record.startedTime = fight.IsoTime("started");
    record.finishedTime = fight.IsoTime("ended");
    record.createdTime = record.finishedTime;
    record.opponentProfile = UnitOf(context, record.isAttack ? fight.Int("opponent") : fight.Int("attacker"));
    // The character the fight was about, which may be a third one: in a help it is the one to be
    // freed.
    record.covenantProfile = UnitOf(context, fight.Int("target"));
    return record;
}

ResponseGetCovenantRecords Records(Call& call) {
    // The number of records comes from the rules but is kept between 1 and MAX_PAGE, so a zero
    // there still loads one.
    ResponseGetCovenantRecords answer;
    for (const Row& fight :
         call.db.Rows("SELECT * FROM covenant_fights WHERE is_end AND (attacker = ? OR "
                      "opponent = ?) ORDER BY ended DESC, id DESC LIMIT ?",
                      {call.characterId, call.characterId,
                       std::clamp(Rules(call).recordLoadCount, 1, PairedFights::MAX_PAGE)})) {
        answer.records.push_back(RecordOf(call, fight, call.characterId));
    }
    return answer;
}

// The server channel is open to everyone, the guild channel only to a character in a guild.
std::vector<int> HelpChannelsOf(Context& context, int characterId) {
    std::vector<int> channels{HELP_SERVER};
    if (Guilds::Of(context, characterId)) {
        channels.push_back(HELP_GUILD);
    }
    return channels;
}

ResponseBase RequestHelp(Call& call, const HelpBody& body) {
    Settle(call);
    const std::vector<int> channels = HelpChannelsOf(call, call.characterId);
    Require(std::ranges::find(channels, body.chatType) != channels.end(), "No such help channel");
    if (HolderOf(call, call.characterId) != body.opponentCharacterId) {
        throw Refusal::ByRule("The opponent does not hold the character");
    }
    // Each channel can be asked once a day, so a guild member has two requests. Without this check
    // a repeat would run into the table's primary key.
    if (AskedForHelpToday(call, call.characterId, body.chatType)) {
        throw Refusal::ByRule("Help was asked for on that channel today");
    }
    // This row is what a helper's start looks for in RequireFightable.
    call.db.Run("INSERT INTO covenant_helps VALUES (?, ?, ?)",
                {call.characterId, body.chatType, Contenders::KoreanDayStart(call.now)});
    return {};
}

ResponseCovenantofBloodHelpCheck HelpCheck(Call& call) {
    Settle(call);
    ResponseCovenantofBloodHelpCheck answer;
    if (HolderOf(call, call.characterId) != call.QueryInt("opponentCharacterId")) {
        return answer;  // nobody to be helped against: no channel is open
    }
    for (const int channel : HelpChannelsOf(call, call.characterId)) {
        // The flag here means that the character has asked on this channel today; in Detail the
        // field of the same name means that a help fight was won.
        answer.records.push_back(
            {.chatType = channel, .isHelpedToday = AskedForHelpToday(call, call.characterId, channel)});
    }
    return answer;
}

ResponseBase ShopPurchase(Call& call, const ShopBody& body) {
    Require(body.count > 0 && body.count <= MAX_SHOP_UNITS, "The count is out of range");
    // Looked up by the full 64-bit id, before it is narrowed for the purchase records.
    const ShopProductData* product =
        call.Shared().bloodShopProductData.Find(&ShopProductData::productId, body.productId);
    if (!product || !product->isService) {
        throw Refusal::ByRule("The blood shop has no such product");
    }
    Contenders::PeriodPurchases<BloodShop> purchases(
        call, call.characterId, static_cast<int>(product->productId), product->purchaseResetType);
    // The limit is tested against the whole count at once, so a purchase is never filled in part.
    if (!purchases.Allows(body.count, Contenders::LimitUnlessZero(product->maxPurchaseCount))) {
        throw Refusal::ByRule("The product is sold out for the character");
    }
    Currencies::RequireSoldFor(call, {product->costKey, product->costValue},
                               Currencies::GoodsOf(call, product->mailBundleIds));
    // Widened before multiplying, as a price of 5,000,000 for 999 units is 4,995,000,000 and
    // overflows an int. The checks above come first, so a refused purchase is not charged.
    Currencies::Spend(call, call.characterId, product->costKey, int64_t{product->costValue} * body.count);
    purchases.Add(call, body.count);
    // Each bundle is mailed with one call that carries the count: two bundles bought three times
    // make two calls, each for 3.
    for (const int bundle : product->mailBundleIds) {
        Contenders::MailBundle(call, call.characterId, bundle, "blood shop", body.count);
    }
    return {};
}

// Each route asks for the caller's own character, and the handlers act as call.characterId; other
// characters are named only in the body or the query.
const Route ROUTES[] = {
    {GET, "/covenant/{character}/", Access::OwnCharacter, GetCovenant},
    {GET, "/covenant/{character}/search", Access::OwnCharacter, Search},
    {POST, "/covenant/{character}/contract/", Access::OwnCharacter, TryContract},
    {POST, "/covenant/{character}/battle/start/", Access::OwnCharacter, BattleStart},
    {POST, "/covenant/{character}/battle/finish/", Access::OwnCharacter, BattleFinish},
    {POST, "/covenant/{character}/fire/", Access::OwnCharacter, Fire},
    {POST, "/covenant/{character}/receive/reward/", Access::OwnCharacter, ReceiveReward},
    {GET, "/covenant/{character}/detail/battle-opponent", Access::OwnCharacter, Detail},
    {GET, "/covenant/{character}/battle/records/", Access::OwnCharacter, Records},
    {POST, "/covenant/{character}/purchase/shop", Access::OwnCharacter, ShopPurchase},
    {POST, "/covenant/{character}/battle/request-help", Access::OwnCharacter, RequestHelp},
    {GET, "/covenant/{character}/battle/request-help/check", Access::OwnCharacter, HelpCheck},
};

}  // namespace
}  // namespace ember::backend
