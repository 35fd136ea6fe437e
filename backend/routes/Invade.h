#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/framework/Call.h"
#include "backend/framework/Context.h"
#include "backend/framework/SqlText.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "sdk/cloud/invade/InvadeRecords.h"

namespace ember::vantel {
struct DemonTownInvadeConstData;
}

// Invasions of demon towns. A raider picks a town and one of its stocks; the server computes the load at the
// start and takes it when the raid's time is up, unless a defender beat the raider first. Generated
// characters have towns that follow their stage and grow by the clock, and they raid the players' towns while
// the players are away. The state of the raids and the towns lives in `Invade.cpp`; the target lists in
// `InvadeTargets.cpp`; the raids, their fights, finishes and records in `InvadeRaids.cpp`.

/// Raids on demon towns, which other players and generated characters start and the town's owner defends.
namespace ember::backend::Invade {

/// The raids under way against a town, as its owner's screens show them.
vantel::DemonTownInvadeStatusDto UnderWay(Context& context, int hostId);

// What the invasion's route files share.

/// The codes of the invasion's refusals, by which the game picks the notice of each.
enum RefusalCode {
    IN_BARRIER = 200,
    NO_INVASIONS_LEFT = 201,
    ALREADY_INVADED = 202,
    STOCK_TOO_LOW = 203,
    IN_COOL_DOWN = 204,
    OWN_TOWN = 205,
    INVASION_OVER = 206,
    /// A raid that has gone reads as one that ended.
    NO_SUCH_INVASION = INVASION_OVER,
    CANNOT_DEFEND = 207,
    IN_BATTLE = 209,
    /// The game has no words of its own for these: it says the call was refused.
    NO_SUCH_TOWN = 211,
    TOO_MANY_UNDER_WAY = 213,
    NO_HELP_HERE = 216,
};

enum RaidStatus {
    UNDER_WAY = 0,
    SUCCEEDED = 1,
    DEFENDED = 2
};

enum FightKind {
    DEFENSE = 0,
    AUTO_DEFENSE = 1
};

constexpr int LUMBER_MILL = 1;

/// The defence fights' row, for the fights' shared steps.
struct DefenseFight {
    static constexpr SqlPart TABLE{"invade_fights"};
    static constexpr SqlPart KEY{"id"};
    static constexpr SqlPart OWNER{"uuid"};
    static constexpr SqlPart WON{"defender_won"};
    static constexpr SqlPart FIRST_HP_END{"invader_hp_end"};
    static constexpr SqlPart SECOND_HP_END{"defender_hp_end"};
};

const vantel::DemonTownInvadeConstData& Rules(Context& context);

/// Ends a raid as beaten by the defender, and lifts its mark from the host's stock.
void Defend(Context& context, const Row& raid, int defenderId);

/// Ends the raids whose time is up and brings the generated raiders that came while the caller was away.
void Settle(Call& call);
/// Ends the raids on that town whose time is up, each taking from the stock as it stood at the raid's end.
void EndRaidsOn(Context& context, int hostId);
/// Brings the generated raiders that came to the town since its visits were last counted, each taking from
/// the stock as it stood at its own time.
void VisitsDue(Context& context, int hostId);

bool IsWorld(int searchType);
bool HasTown(Context& context, int characterId);
vantel::DemonTownInvadeUserStatusDto TownOf(Context& context, int characterId);
std::optional<vantel::ProductionCurrencyDto> StockOf(Context& context, int characterId, int currencyKey);
bool StockIsInvaded(Context& context, int hostId, int currencyKey);

/// The stock's share of its cap, in the single precision in which the client compares it to the rate, so
/// that both sides agree at the rate itself.
float FillOf(const vantel::ProductionCurrencyDto& stock);

/// What a raider carries off a stock that holds `held`: as much as the invasion's load holds by the
/// currency's weight. A weightless currency carries nothing.
int LoadOf(Context& context, int currencyKey, int held);

/// Starts a raid at `at` with the load fixed now; returns its id.
std::string AddRaid(Context& context, int invaderId, int hostId, int currencyKey, int searchType, DateTime at,
                    int amount, bool autoDefense);

DateTime BarrierEnd(Context& context, int characterId);
/// The raids of the Korean day that the character started, in the world tab or on its server.
int CountToday(Context& context, int characterId, bool world);
int UnderWayCount(Context& context, int characterId, bool world);
DateTime CoolDownEnd(Context& context, int characterId, bool world);

vantel::DemonTownInvadeProfileDto ProfileOf(Context& context, int characterId);
vantel::DemonTownInvadeMyStatusDto RaidOf(Context& context, const Row& raid);
std::vector<int> DefendersOf(Context& context, const std::string& uuid);
/// The raid's fight under way, after closing those whose time ran out.
std::optional<Row> OpenFightOf(Context& context, const std::string& uuid);

}  // namespace ember::backend::Invade
