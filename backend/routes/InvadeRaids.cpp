/*
 * Handles a raid on a demon town from launch to outcome, and lists ended raids and fights for the
 * players involved. A raid is a row in invade_raids that carries the invader's remaining hit
 * points and debuff from one fight to the next; a fight is a row in invade_fights that copies
 * those values when it opens. A start handler checks who may fight and opens the row through
 * FightStart, and the matching finish handler finds that row again, closes it through TakeFight
 * and only then changes the raid. A finish therefore needs an open fight of the same kind, begun
 * for the same character.
 */
#include <algorithm>

#include "backend/common/Contenders.h"
#include "backend/common/PairedFights.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/routes/DemonTown.h"
#include "backend/routes/Invade.h"
#include "backend/world/World.h"
#include "tables/shared/DemonTownRows.h"

// The raids: their start, the host's defence and a generated town's own, each fight tied to the start that
// the server made, bounded and taken once; the help asked in the chats; the history and the fight records.

namespace ember::backend {
namespace {

using namespace vantel;
using namespace Invade;
using enum HttpMethod;
using PairedFights::FULL_HP;

// Help accepts these two chatType values and refuses others. Each has its own flag column on the
// raid.
constexpr int HELP_GUILD = 12;
constexpr int HELP_SHOCK_TROOP = 15;

// The client names only the tab, the town and the stock. The amount to be carried off is worked
// out in Start and is not part of the request.
struct StartBody {
    int searchType = 0;
    int targetCharacterId = 0;
    int currencyKey = 0;

    void Describe(Fields& f) {
        f.Required("searchType", searchType);
        f.Required("targetCharacterId", targetCharacterId);
        f.Required("currencyKey", currencyKey);
    }
};

struct UuidBody {
    std::string invadeUuid;

    void Describe(Fields& f) { f.Required("invadeUuid", invadeUuid); }
};

// The ratios stay text here and become numbers in ReportOf. TakeFight then bounds them, so neither
// reaches the database as sent.
struct FinishBody {
    std::string invadeUuid;
    std::string invaderHpRatio;
    std::string defenderHpRatio;

    void Describe(Fields& f) {
        f.Required("invadeUuid", invadeUuid);
        f.Required("invaderHpRatio", invaderHpRatio);
        f.Required("defenderHpRatio", defenderHpRatio);
    }
};

struct HelpBody {
    std::string invadeUuid;
    int chatType = 0;

    void Describe(Fields& f) {
        f.Required("invadeUuid", invadeUuid);
        f.Required("chatType", chatType);
    }
};

ResponseGetDemonTownInvadeHistory History(Call& call) {
    Settle(call);
    const PairedFights::Page page = PairedFights::PageOf(call);
    ResponseGetDemonTownInvadeHistory answer;
    // Raids still under way are left out, as they have no outcome to show. The id breaks ties
    // between raids with the same end, which keeps the pages from overlapping or skipping a row.
    for (const Row& raid :
         call.db.Rows("SELECT * FROM invade_raids WHERE (host = ?1 OR invader = ?1) AND status != ?2 ORDER "
                      "BY ends DESC, "
                      "id DESC LIMIT ?3 OFFSET ?4",
                      {call.characterId, static_cast<int>(UNDER_WAY), page.count, page.offset})) {
        DemonTownInvadeHistoryDto entry;
        entry.invade = RaidOf(call, raid);
        entry.hostCharacterProfile = entry.invade.hostCharacterProfile;
        entry.invaderCharacterProfile = entry.invade.invaderCharacterProfile;
        // A negative defender id is looked up as 0: -1 becomes 0, while 42 stays 42.
        entry.defenderCharacterProfile = ProfileOf(call, std::max(entry.invade.defenderCharacterId, 0));
        answer.history.push_back(entry);
    }
    // Counts over the same condition as the page query but without its limit, so the client can
    // tell how many pages there are. A change to one condition must be made in the other.
    answer.totalCount =
        call.db
            .One(
                "SELECT count(*) AS n FROM invade_raids WHERE (host = ?1 OR invader = ?1) AND "
                "status != ?2",
                {call.characterId, static_cast<int>(UNDER_WAY)})
            .Int("n");
    return answer;
}

// The profiles are built when the record is read, then the fight's own figures are laid over them.
// The hit points are those at the end of the fight, but the invader's debuff is the one it entered
// with, since FightStart stores it and a later loss raises only the raid's counter.
DemonTownInvadeBattleRecordDto FightRecordOf(Context& context, const Row& fight) {
    DemonTownInvadeBattleRecordDto record;
    record.isDefenderWin = fight.Bool("defender_won");
    record.hostCharacterProfile = ProfileOf(context, fight.Int("host"));
    record.invaderCharacterProfile = ProfileOf(context, fight.Int("invader"));
    record.invaderCharacterProfile.hpRatio = static_cast<float>(fight.Real("invader_hp_end"));
    record.invaderCharacterProfile.debuffCount = fight.Int("invader_debuff");
    record.defenderCharacterProfile = ProfileOf(context, fight.Int("defender"));
    record.defenderCharacterProfile.hpRatio = static_cast<float>(fight.Real("defender_hp_end"));
    record.eventEndTime = fight.IsoTime("ended");
    return record;
}

ResponseGetDemonTownInvadeBattleRecord BattleRecords(Call& call) {
    Settle(call);
    const PairedFights::Page page = PairedFights::PageOf(call);
    ResponseGetDemonTownInvadeBattleRecord answer;
    // The defender is matched as well as the host, because a helper who answered a call is neither
    // host nor invader. An owner who defended in person matches twice but still gets one row.
    for (const Row& fight : call.db.Rows(
             "SELECT * FROM invade_fights WHERE is_end AND (host = ?1 OR invader = ?1 OR defender = ?1) "
             "ORDER BY ended DESC, id DESC LIMIT ?2 OFFSET ?3",
             {call.characterId, page.count, page.offset})) {
        answer.record.push_back(FightRecordOf(call, fight));
    }
    answer.totalCount = call.db
                            .One(
                                "SELECT count(*) AS n FROM invade_fights WHERE is_end AND (host = ?1 OR "
                                "invader = ?1 OR defender = ?1)",
                                {call.characterId})
                            .Int("n");
    return answer;
}

// Raids.

void RequireRaidAllowed(Call& call, bool world) {
    // World and server raids have separate daily limits, cool-downs and limits on raids under way,
    // so using up one kind leaves the other open. Reaching a limit already refuses: with a limit
    // of 3, the third raid starts and the fourth does not. The cool-down is over at its exact end
    // time.
    const DemonTownInvadeConstData& rules = Rules(call);
    const int limit = world ? rules.invadeWorldLimitCount : rules.invadeServerLimitCount;
    if (CountToday(call, call.characterId, world) >= limit) {
        throw Refusal::WithCode(NO_INVASIONS_LEFT, "No invasions are left today");
    }
    if (call.now < CoolDownEnd(call, call.characterId, world)) {
        throw Refusal::WithCode(IN_COOL_DOWN, "The invasion cool-down has not passed");
    }
    const int active = world ? rules.worldInvadeActiveLimitCount : rules.invadeActiveLimitCount;
    if (UnderWayCount(call, call.characterId, world) >= active) {
        throw Refusal::WithCode(TOO_MANY_UNDER_WAY, "Too many invasions are under way");
    }
}

/// A world raid goes to another server, a server raid to the own.
void RequireTabOf(Call& call, int searchType, int target) {
    const bool sameServer = World::ServerOf(call, target) == World::ServerOf(call, call.characterId);
    // The two flags must differ. A world raid on another server gives true and false and passes; a
    // server raid on another server gives false and false and is refused.
    Require(IsWorld(searchType) != sameServer, "The town is not in that tab");
}

DemonTownInvadeBattleStatusDto Start(Call& call, const StartBody& body) {
    // Settle comes before the checks, so that limits, barrier and stock are judged on the state it
    // leaves.
    Settle(call);
    // This range check must precede IsWorld, which picks the tab and the set of limits from the
    // search type.
    Require(body.searchType >= DemonTownInvadeMyStatusDto::RANDOM &&
                body.searchType <= DemonTownInvadeMyStatusDto::SERVER_RANKING,
            "No such search type");
    if (body.targetCharacterId == call.characterId) {
        throw Refusal::WithCode(OWN_TOWN, "A character cannot invade its own town");
    }
    if (!HasTown(call, body.targetCharacterId)) {
        throw Refusal::WithCode(NO_SUCH_TOWN, "The character has no town");
    }
    RequireTabOf(call, body.searchType, body.targetCharacterId);
    RequireRaidAllowed(call, IsWorld(body.searchType));
    if (call.now < BarrierEnd(call, body.targetCharacterId)) {
        throw Refusal::WithCode(IN_BARRIER, "The town is behind its barrier");
    }
    // An empty result means the town has no stock for that key. It shares its code with a stock
    // that is too low, and only the message tells them apart.
    const std::optional<ProductionCurrencyDto> stock =
        StockOf(call, body.targetCharacterId, body.currencyKey);
    if (!stock) {
        throw Refusal::WithCode(STOCK_TOO_LOW, "The town does not produce that currency");
    }
    if (StockIsInvaded(call, body.targetCharacterId, body.currencyKey)) {
        throw Refusal::WithCode(ALREADY_INVADED, "That stock is being invaded");
    }
    const int amount = LoadOf(call, body.currencyKey, stock->amount);
    // The load is tested apart from the stock, so a stock that is full enough but yields a load of
    // 0 is still refused and no raid is recorded with nothing to carry.
    if (stock->amount <= 0 || FillOf(*stock) < Rules(call).invadeCriterionRate || amount <= 0) {
        throw Refusal::WithCode(STOCK_TOO_LOW, "The stock holds too little");
    }
    // Nobody stands by a generated town, so it defends itself against the raider at once.
    const bool autoDefense = Contenders::IsGenerated(body.targetCharacterId);
    DemonTownInvadeBattleStatusDto answer;
    // The load is fixed here and stored with the raid. The returned uuid is the key by which the
    // later fight and help calls name it.
    answer.invadeUuid = AddRaid(call, call.characterId, body.targetCharacterId, body.currencyKey,
                                body.searchType, call.now, amount, autoDefense);
    answer.invadeAutoDefense = autoDefense;
    return answer;
}

// Finds a raid that can still be acted on. It does not look at who is asking, so each caller must
// check the character's part in the raid itself.
Row RaidNamed(Call& call, const std::string& uuid) {
    const std::optional<Row> raid = call.db.First("SELECT * FROM invade_raids WHERE uuid = ?", {uuid});
    if (!raid) {
        throw Refusal::WithCode(NO_SUCH_INVASION, "There is no such invasion");
    }
    if (raid->Int("status") != UNDER_WAY) {
        throw Refusal::WithCode(INVASION_OVER, "The invasion is over");
    }
    return *raid;
}

// Opens a fight for either kind of defence. The callers have already decided that this character
// may fight.
DemonTownInvadeDefenseBattleStatusDto FightStart(Call& call, const Row& raid, FightKind kind) {
    const std::string uuid = raid.Text("uuid");
    // A raid has at most one open fight. OwnOpenFight relies on this, as it looks the fight up by
    // the raid's uuid alone.
    if (OpenFightOf(call, uuid)) {
        throw Refusal::WithCode(IN_BATTLE, "A fight for this invasion is under way");
    }
    // In a defence the caller is the defender, be it owner or helper. In an auto defence the
    // caller is the raider, so the host is entered instead.
    const int defender = kind == DEFENSE ? call.characterId : raid.Int("host");
    // The copied hit points and the start time are what TakeFight later measures the report
    // against: the first caps the invader's ratio, the second helps to judge a claimed win.
    call.db.Run(
        "INSERT INTO invade_fights (uuid, kind, host, invader, defender, invader_debuff, invader_hp_start, "
        "started) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {uuid, static_cast<int>(kind), raid.Int("host"), raid.Int("invader"), defender,
         raid.Int("invader_debuff"), raid.Real("invader_hp"), call.now});
    DemonTownInvadeDefenseBattleStatusDto answer;
    answer.invaderCharacterId = raid.Int("invader");
    answer.invaderDebuffCount = raid.Int("invader_debuff");
    answer.invaderHpRatio = static_cast<float>(raid.Real("invader_hp"));
    answer.invadeUuid = uuid;
    return answer;
}

DemonTownInvadeDefenseBattleStatusDto DefenseStart(Call& call, const UuidBody& body) {
    Settle(call);
    const Row raid = RaidNamed(call, body.invadeUuid);
    // The owner defends, and so may any other player who answers a call for help; never the raider.
    if (raid.Int("invader") == call.characterId) {
        throw Refusal::WithCode(CANNOT_DEFEND, "The raider does not defend the town it raids");
    }
    // A character gets one try at each invasion, so a lost defence cannot be repeated by the same
    // player, though another may still step in.
    const std::vector<int> defenders = DefendersOf(call, body.invadeUuid);
    if (std::ranges::find(defenders, call.characterId) != defenders.end()) {
        throw Refusal::WithCode(CANNOT_DEFEND, "The character has defended against this invasion");
    }
    return FightStart(call, raid, DEFENSE);
}

DemonTownInvadeDefenseBattleStatusDto AutoDefenseStart(Call& call, const UuidBody& body) {
    Settle(call);
    const Row raid = RaidNamed(call, body.invadeUuid);
    // Both must hold: the caller is this raid's invader, and the raid was marked at its start as
    // one against a town that defends itself.
    if (raid.Int("invader") != call.characterId || !raid.Bool("auto_defense")) {
        throw Refusal::WithCode(CANNOT_DEFEND, "The town does not defend itself against this character");
    }
    // Finished and open fights both count, so the town defends itself once in a raid. Calling
    // again during the fight is refused here, before FightStart can answer that a battle is under
    // way.
    if (call.db.First("SELECT 1 FROM invade_fights WHERE uuid = ? AND kind = ?",
                      {body.invadeUuid, static_cast<int>(AUTO_DEFENSE)})) {
        throw Refusal::WithCode(CANNOT_DEFEND, "The town has defended itself");
    }
    return FightStart(call, raid, AUTO_DEFENSE);
}

/// Both ratios as the client wrote them, read before anything else of the finish.
PairedFights::Report ReportOf(const FinishBody& body) {
    return PairedFights::ReportOf(body.invaderHpRatio, body.defenderHpRatio);
}

/// Takes the fight that the server started for this invasion once, with the reported ratios bounded: the
/// invader by what it had at the start, the defender by its whole. The side that reports is the owner of a
/// town that it defends, or the invader of a town that defends itself; a win that it cannot have won is its
/// loss, with its own hit points gone.
PairedFights::Ending TakeFight(Call& call, const PairedFights::Report& reported, const Row& fight) {
    PairedFights::Ending ending{
        .firstHp = PairedFights::Bounded(reported.first, fight.Real("invader_hp_start")),
        .secondHp = PairedFights::Bounded(reported.second, FULL_HP)};
    // Whichever side reports, won means that the defender won. An invader at 0 and a defender at
    // 0.4 give true; both at 0 give false, and then neither side counts as the winner.
    ending.won = ending.firstHp <= 0 && ending.secondHp > 0;
    const bool isDefense = fight.Int("kind") == DEFENSE;
    // Turns the result to the reporter's point of view, since only a win claimed for oneself is
    // put to the belief test. A reported loss is taken as it stands. In an auto defence, an
    // invader at 0.3 and a defender at 0 is a win for the reporter, although won is false.
    const bool reporterWon = isDefense ? ending.won : ending.firstHp > 0 && ending.secondHp <= 0;
    const int reporter = fight.Int(isDefense ? "defender" : "invader");
    const int opponent = fight.Int(isDefense ? "invader" : "host");
    if (reporterWon && !PairedFights::IsBelievedWin(call, fight.Time("started"), reporter, opponent)) {
        const double invaderHp = fight.Real("invader_hp_start");
        // A disbelieved defence leaves the invader as strong as it came, so the raid loses nothing
        // by it. A disbelieved raider falls to 0 with won set to true, which makes
        // AutoDefenseFinish end the raid in the host's favour.
        ending = isDefense ? PairedFights::Ending{.won = false, .firstHp = invaderHp, .secondHp = 0}
                           : PairedFights::Ending{.won = true, .firstHp = 0, .secondHp = FULL_HP};
    }
    // Closing the fight comes before the callers touch the raid. If it was already taken, the
    // throw stops them, and one fight cannot change the raid twice.
    if (!PairedFights::Take<DefenseFight>(call, fight.Int("id"), ending)) {
        throw Refusal::WithCode(CANNOT_DEFEND, "The fight is over");
    }
    return ending;
}

// Ties a finish to the character who began the fight. The kind is compared too, so that a defence
// cannot be finished through the auto-defence route, where the reporter is the other side.
Row OwnOpenFight(Call& call, const std::string& uuid, FightKind kind) {
    const std::optional<Row> fight = OpenFightOf(call, uuid);
    if (!fight || fight->Int("kind") != kind ||
        fight->Int(kind == DEFENSE ? "defender" : "invader") != call.characterId) {
        throw Refusal::WithCode(CANNOT_DEFEND, "No fight of the character's is under way");
    }
    return *fight;
}

DemonTownInvadeDefenseBattleStatusDto DefenseFinish(Call& call, const FinishBody& body) {
    const PairedFights::Report reported = ReportOf(body);
    const Row raid = RaidNamed(call, body.invadeUuid);
    const Row fight = OwnOpenFight(call, body.invadeUuid, DEFENSE);
    const PairedFights::Ending outcome = TakeFight(call, reported, fight);
    if (outcome.won) {
        Defend(call, raid, call.characterId);
    } else {
        // The invader carries its wear into the next fight, because FightStart reads these
        // columns. An invader that came with 0.8 and won with 0.5 left meets the next defender at
        // 0.5, with one more debuff.
        call.db.Run(
            "UPDATE invade_raids SET invader_hp = ?, invader_debuff = invader_debuff + 1 WHERE id = ?",
            {outcome.firstHp, raid.Int("id")});
    }
    DemonTownInvadeDefenseBattleStatusDto answer;
    answer.invaderCharacterId = raid.Int("invader");
    // The raid row was read before the update, so the added debuff is counted here by hand: 2
    // becomes 3 after a lost defence and stays 2 after a won one.
    answer.invaderDebuffCount = raid.Int("invader_debuff") + (outcome.won ? 0 : 1);
    answer.invaderHpRatio = static_cast<float>(outcome.firstHp);
    answer.invadeUuid = body.invadeUuid;
    return answer;
}

DemonTownInvadeAutoDefenseBattleStatusDto AutoDefenseFinish(Call& call, const FinishBody& body) {
    const PairedFights::Report reported = ReportOf(body);
    const Row raid = RaidNamed(call, body.invadeUuid);
    const Row fight = OwnOpenFight(call, body.invadeUuid, AUTO_DEFENSE);
    const PairedFights::Ending outcome = TakeFight(call, reported, fight);
    if (outcome.won) {
        // The caller is the raider, so the host is named as the one who defended.
        Defend(call, raid, raid.Int("host"));
    } else {
        // Only the hit points are carried on. Unlike a lost defence by a player, this adds no
        // debuff.
        call.db.Run("UPDATE invade_raids SET invader_hp = ? WHERE id = ?", {outcome.firstHp, raid.Int("id")});
    }
    DemonTownInvadeAutoDefenseBattleStatusDto answer;
    answer.isDefenderWin = outcome.won;
    return answer;
}

ResponseBase Help(Call& call, const HelpBody& body) {
    const Row raid = RaidNamed(call, body.invadeUuid);
    if (raid.Int("host") != call.characterId) {
        throw Refusal::WithCode(NO_HELP_HERE, "Only the town's owner asks for help");
    }
    Require(body.chatType == HELP_GUILD || body.chatType == HELP_SHOCK_TROOP, "No such chat");
    // The flag belongs to the raid and the chat, so help can be asked once in each: a call to the
    // guild leaves the one to the shock troop open.
    const char* column = body.chatType == HELP_GUILD ? "help_guild" : "help_troop";
    if (raid.Bool(column)) {
        throw Refusal::WithCode(NO_HELP_HERE, "Help was asked in that chat");
    }
    if (body.chatType == HELP_GUILD) {
        call.db.Run("UPDATE invade_raids SET help_guild = 1 WHERE id = ?", {raid.Int("id")});
    } else {
        call.db.Run("UPDATE invade_raids SET help_troop = 1 WHERE id = ?", {raid.Int("id")});
    }
    return {};
}

// The route fixes the kind of fight, not the request body. Access is by the character in the path,
// which the handlers read as the acting player; whether that character is host, raider or helper
// is for each handler to check.
const Route ROUTES[] = {
    {GET, "/demon-town/{character}/invade/history", Access::OwnCharacter, History},
    {GET, "/demon-town/{character}/invade/battle-record", Access::OwnCharacter, BattleRecords},
    {POST, "/demon-town/{character}/invade/start", Access::OwnCharacter, Start},
    {POST, "/demon-town/{character}/invade/defense/start", Access::OwnCharacter, DefenseStart},
    {POST, "/demon-town/{character}/invade/defense/finish", Access::OwnCharacter, DefenseFinish},
    {POST, "/demon-town/{character}/invade/defense/help", Access::OwnCharacter, Help},
    {POST, "/demon-town/{character}/invade/auto-defense/start", Access::OwnCharacter, AutoDefenseStart},
    {POST, "/demon-town/{character}/invade/auto-defense/finish", Access::OwnCharacter, AutoDefenseFinish},
};

}  // namespace
}  // namespace ember::backend
