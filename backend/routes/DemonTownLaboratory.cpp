/*
 * Runs timed researches on a character's nodes and turns the levels reached into the sums from
 * which the town works out its production rates. Research pays through DemonTown::Spend and stores
 * an end time, Accelerate moves that end forward, and SettleResearch, called while the town
 * settles, raises the level once the end has passed. Both handlers settle before they look at a
 * node, and AnswerOf settles again so that a research ending at this very moment is answered as
 * finished. The day's speed-up turns are kept in a table of their own, apart from the nodes.
 */
#include <algorithm>
#include <optional>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Integrated.h"
#include "backend/common/Saves.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/DemonTown.h"
#include "tables/shared/LaboratoryRows.h"
#include "tables/shared/LevelRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The laboratory researches one node at a time, each level ending at its stored time by the server's clock.
// A research's speed-ups are the day's free and advertised ones, or speed-up tickets.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// Marks a node with no research under way, and is also the status sent for it.
constexpr int IDLE = 0;
// These numbers arrive in the request's type field, so changing one changes what clients ask for.
enum AccelerationType {
    FREE = 0,
    AD = 1,
    TICKETS = 2
};

// As the inserts name no columns, their values follow the order of the columns here. The turns
// table has one row for each character, which the next day's first turn overwrites.
const Schema SCHEMA{"demon_town_laboratory", {R"(
    -- A node's level, and while it is researched the time at which the research ends (else 0).
    CREATE TABLE demon_town_researches (
        character INTEGER NOT NULL REFERENCES characters,
        node INTEGER NOT NULL,
        level INTEGER NOT NULL,
        research_end INTEGER NOT NULL,
        PRIMARY KEY (character, node)
    ) STRICT;
    -- The day's free and advertised speed-ups, counted from the Korean midnight in `day`.
    CREATE TABLE demon_town_laboratory_turns (
        character INTEGER PRIMARY KEY REFERENCES characters,
        day INTEGER NOT NULL,
        free INTEGER NOT NULL,
        ad INTEGER NOT NULL
    ) STRICT
)"}};

struct NodeBody {
    int nodeId = 0;

    void Describe(Fields& f) { f.Required("nodeId", nodeId); }
};

struct AccelerationBody : NodeBody {
    // Counts only for tickets. A free or advertised speed-up takes one turn whatever is sent here.
    int useAmount = 0;
    int type = 0;

    void Describe(Fields& f) {
        NodeBody::Describe(f);
        f.Required("useAmount", useAmount);
        f.Required("type", type);
    }
};

struct NodeState {
    int node = 0;
    int level = 0;
    int64_t researchEnd = IDLE;
};

struct Turns {
    DateTime day;
    int free = 0;
    int ad = 0;
};

// Selects by node, unlike the town's function of the same name, which selects by building; the
// unnamed namespaces keep the two apart.
std::vector<const DemonTownLaboratoryUpgradeData*> LevelRows(Context& context, int nodeId) {
    return RowsOf(context.Shared().demonTownLaboratoryUpgradeData,
                  [nodeId](const DemonTownLaboratoryUpgradeData& row) { return row.nodeId == nodeId; });
}

const DemonTownLaboratoryUpgradeData* LevelRow(Context& context, int nodeId, int level) {
    return ClampedLevelRow(LevelRows(context, nodeId), level);
}

const DemonTownLaboratoryAbilityData* AbilityRow(Context& context, int abilityId) {
    for (const DemonTownLaboratoryAbilityData& row : context.Shared().demonTownLaboratoryAbilityData) {
        if (row.id == abilityId) {
            return &row;
        }
    }
    return nullptr;
}

std::vector<NodeState> StoredNodes(Context& context, int characterId) {
    std::vector<NodeState> nodes;
    for (const Row& row : context.db.Rows(
             "SELECT node, level, research_end FROM demon_town_researches WHERE character = ? ORDER BY node",
             {characterId})) {
        nodes.push_back({row.Int("node"), row.Int("level"), row.Int64("research_end")});
    }
    return nodes;
}

// A node never researched comes back at level 0 and idle, without a row being stored.
NodeState StoredNode(Context& context, int characterId, int nodeId) {
    const std::optional<Row> row = context.db.First(
        "SELECT level, research_end FROM demon_town_researches WHERE character = ? AND node = ?",
        {characterId, nodeId});
    return row ? NodeState{nodeId, row->Int("level"), row->Int64("research_end")} : NodeState{.node = nodeId};
}

void StoreNode(Context& context, int characterId, const NodeState& node) {
    context.db.Run(
        "INSERT INTO demon_town_researches VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET level = "
        "excluded.level, "
        "research_end = excluded.research_end",
        {characterId, node.node, node.level, node.researchEnd});
}

Turns LoadTurns(Context& context, int characterId) {
    const DateTime today = Contenders::KoreanDayStart(context.now);
    const std::optional<Row> row = context.db.First(
        "SELECT day, free, ad FROM demon_town_laboratory_turns WHERE character = ?", {characterId});
    // A row from another day counts as no turns used. Nothing is reset in the table: the zeros are
    // stored with today's date when a turn is next taken, so reading alone never writes.
    if (!row || row->Time("day") != today) {
        return {.day = today};
    }
    return {today, row->Int("free"), row->Int("ad")};
}

void StoreTurns(Context& context, int characterId, const Turns& turns) {
    context.db.Run(
        "INSERT INTO demon_town_laboratory_turns VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET day = "
        "excluded.day, "
        "free = excluded.free, ad = excluded.ad",
        {characterId, turns.day, turns.free, turns.ad});
}

ServerDataLaboratory RecordOf(Context& context, const NodeState& node) {
    ServerDataLaboratory record;
    record.nodeId = node.node;
    record.currLevel = node.level;
    // Both level fields carry the finished level; a research under way shows only in the status
    // and the end time.
    record.level = node.level;
    record.status = node.researchEnd != IDLE ? ServerDataLaboratory::STATUS_RESEARCHING : IDLE;
    record.researchEndTime =
        node.researchEnd != IDLE ? DateTime(node.researchEnd).WithKind(DateTimeKind::Utc).ToString("o") : "";
    if (const DemonTownLaboratoryUpgradeData* row = LevelRow(context, node.node, node.level)) {
        record.abilityId = row->abilityId;
    }
    return record;
}

std::vector<ServerDataLaboratory> Researches(Context& context, int characterId) {
    std::vector<ServerDataLaboratory> researches;
    for (const NodeState& node : StoredNodes(context, characterId)) {
        researches.push_back(RecordOf(context, node));
    }
    return researches;
}

// A template because the laboratory's answer and the research's answer are separate types with the
// same four count fields.
template <class Answer>
void FillTurns(Context& context, int characterId, Answer& answer) {
    const DemonTownLaboratoryAccelerationData& limits = *context.Shared().demonTownLaboratoryAccelerationData;
    const Turns turns = LoadTurns(context, characterId);
    answer.adCount = turns.ad;
    answer.adLimitCount = limits.adLimitCount;
    answer.freeCount = turns.free;
    answer.freeLimitCount = limits.freeLimitCount;
}

ResponseGetDemonTownBuildingLaboratory LaboratoryOf(Context& context, int characterId) {
    DemonTown::Settle(context, characterId);
    ResponseGetDemonTownBuildingLaboratory answer;
    answer.researches = Researches(context, characterId);
    FillTurns(context, characterId, answer);
    return answer;
}

ResponseLaboratoryResearch AnswerOf(Call& call, int nodeId, int usedAmount = 0) {
    // Settles after the handler has stored its change, so a research of zero seconds, or one sped
    // up to its end, is read back with its new level.
    DemonTown::Settle(call, call.characterId);
    ResponseLaboratoryResearch answer;
    answer.research = RecordOf(call, StoredNode(call, call.characterId, nodeId));
    answer.usedAmount = usedAmount;
    answer.productionCurrencies = DemonTown::Stocks(call, call.characterId);
    FillTurns(call, call.characterId, answer);
    return answer;
}

ResponseGetDemonTownBuildingLaboratory GetLaboratory(Call& call) {
    return LaboratoryOf(call, call.characterId);
}

bool MeetsConditions(Call& call, const DemonTownLaboratoryUpgradeData& row) {
    for (size_t i = 0; i < row.conditionNodeIds.size(); ++i) {
        // A missing level counts as 0 and is always met, as with the building conditions below.
        const int needed = i < row.conditionNodeLevels.size() ? row.conditionNodeLevels[i] : 0;
        if (StoredNode(call, call.characterId, row.conditionNodeIds[i]).level < needed) {
            return false;
        }
    }
    for (size_t i = 0; i < row.researchConditionBuildingIds.size(); ++i) {
        const int needed =
            i < row.researchConditionBuildingLevels.size() ? row.researchConditionBuildingLevels[i] : 0;
        const auto building = static_cast<DemonTownBuildingType>(row.researchConditionBuildingIds[i]);
        if (DemonTown::LevelOf(call, call.characterId, building) < needed) {
            return false;
        }
    }
    return true;
}

ResponseLaboratoryResearch Research(Call& call, const NodeBody& body) {
    const auto rows = LevelRows(call, body.nodeId);
    if (rows.empty()) {
        throw Refusal::ByRule("The laboratory has no such node");
    }
    // A research whose time has passed is finished here, before the search for one under way;
    // otherwise it would block the next.
    DemonTown::Settle(call, call.characterId);
    // All nodes are searched, not just the requested one, because the laboratory has room for a
    // single research.
    for (const NodeState& node : StoredNodes(call, call.characterId)) {
        if (node.researchEnd != IDLE) {
            throw Refusal::ByRule("A research is already under way");
        }
    }
    NodeState node = StoredNode(call, call.characterId, body.nodeId);
    // The last row gives the highest level, which relies on the rows being in level order.
    if (node.level >= rows.back()->level) {
        throw Refusal::ByRule("The node is at its last level");
    }
    const DemonTownLaboratoryUpgradeData& row = *LevelRow(call, body.nodeId, node.level);
    if (!MeetsConditions(call, row)) {
        throw Refusal::ByRule("The research's conditions are not met");
    }
    // Paid after all the checks and before the end time is stored, so a refused payment starts no
    // research.
    DemonTown::Spend(call, call.characterId, row.costIds, row.costValues);
    node.researchEnd = call.now.AddSeconds(row.researchTime).Ticks();
    StoreNode(call, call.characterId, node);
    return AnswerOf(call, body.nodeId);
}

/// Takes the turn that the speed-up is paid with, and answers how many seconds it takes off.
int64_t TakeAcceleration(Call& call, const AccelerationBody& body, int64_t leftTicks, int& usedTickets) {
    const DemonTownLaboratoryAccelerationData& limits = *call.Shared().demonTownLaboratoryAccelerationData;
    // In ticks, like leftTicks and the value returned, so the caller can subtract the result from
    // researchEnd directly. The minimum of one second keeps the division for tickets from dividing
    // by zero.
    const int64_t perTurn = TimeSpan::FromSeconds(std::max(limits.accelerationSecond, 1)).Ticks();
    Turns turns = LoadTurns(call, call.characterId);
    switch (body.type) {
        case FREE:
            if (turns.free >= limits.freeLimitCount) {
                throw Refusal::ByRule("No free speed-up is left today");
            }
            ++turns.free;
            break;
        case AD:
            if (turns.ad >= limits.adLimitCount) {
                throw Refusal::ByRule("No advertised speed-up is left today");
            }
            ++turns.ad;
            break;
        case TICKETS:
            Require(body.useAmount >= 1, "At least one ticket is used");
            // No more tickets than the time left needs.
            usedTickets =
                static_cast<int>(std::min<int64_t>(body.useAmount, (leftTicks + perTurn - 1) / perTurn));
            Currencies::Spend(call, call.characterId, DemonTown::SPEED_UP_TICKET, usedTickets);
            // Returns before StoreTurns, since tickets do not count against the day's turns.
            return usedTickets * perTurn;
        default:
            Require(false, "A speed-up is free, advertised or paid with tickets");
    }
    // Reached only by the free and advertised cases, with one turn added to the count.
    StoreTurns(call, call.characterId, turns);
    return perTurn;
}

ResponseLaboratoryResearch Accelerate(Call& call, const AccelerationBody& body) {
    DemonTown::Settle(call, call.characterId);
    NodeState node = StoredNode(call, call.characterId, body.nodeId);
    if (node.researchEnd == IDLE) {
        throw Refusal::ByRule("The node is not being researched");
    }
    int usedTickets = 0;
    node.researchEnd -= TakeAcceleration(call, body, node.researchEnd - call.now.Ticks(), usedTickets);
    // A turn can be longer than the time left. With 100 seconds to go and a turn of 300, the end
    // would fall 200 seconds in the past; it is set to the present instead, and the settling in
    // AnswerOf then finishes the research.
    node.researchEnd = std::max<int64_t>(node.researchEnd, call.now.Ticks());
    StoreNode(call, call.characterId, node);
    return AnswerOf(call, body.nodeId, usedTickets);
}

void AddToLoad(Context& context, const IntegratedLoad& load) {
    load.answer.demonTownlaboratory = JsonValue(LaboratoryOf(context, load.characterId));
}

void AddToView(Context& context, const OpponentViewed& viewed) {
    // Researches reads only stored levels, so the viewed character's town is settled first.
    DemonTown::Settle(context, viewed.characterId);
    viewed.answer["researches"] = JsonValue(Researches(context, viewed.characterId));
}

const Route ROUTES[] = {
    {GET, "/demon-town/{character}/building/laboratory", Access::OwnCharacter, GetLaboratory},
    {POST, "/demon-town/{character}/building/laboratory/research", Access::OwnCharacter, Research},
    {POST, "/demon-town/{character}/building/laboratory/research/acceleration", Access::OwnCharacter,
     Accelerate},
};

const Listener<IntegratedLoad> ON_LOAD{AddToLoad};
const Listener<OpponentViewed> ON_VIEWED{AddToView};

}  // namespace

// Raises a node by one level and clears its end in the same statement, so a second call for the
// same time finds nothing to do. Without the test for 0, idle nodes would count as long finished
// and gain a level at each call.
void DemonTown::SettleResearch(Context& context, int characterId, DateTime until) {
    context.db.Run(
        "UPDATE demon_town_researches SET level = level + 1, research_end = 0 WHERE character = ? AND "
        "research_end != 0 AND research_end <= ?",
        {characterId, until});
}

double DemonTown::ResearchedValue(Context& context, int characterId, SoulEffectType type) {
    double total = 0;
    for (const Row& row : context.db.Rows("SELECT node, level FROM demon_town_researches WHERE character = ?",
                                          {characterId})) {
        const DemonTownLaboratoryUpgradeData* level = LevelRow(context, row.Int("node"), row.Int("level"));
        const DemonTownLaboratoryAbilityData* ability =
            level ? AbilityRow(context, level->abilityId) : nullptr;
        // A node in its first research already has a row at level 0, and must not give its ability
        // before that research ends.
        if (ability && ability->abilityType == type && row.Int("level") > 0) {
            // Each node adds the value of its present level alone, not of the levels below it. Two
            // nodes at 0.05 and 0.03 give 0.08, which RateOf turns into a pickaxe speed of 1.08.
            total += level->abilityValue;
        }
    }
    return total;
}

}  // namespace ember::backend
