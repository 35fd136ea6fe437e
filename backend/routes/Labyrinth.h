#pragma once

#include <optional>
#include <string>

#include "backend/framework/Context.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"

namespace ember::vantel {
struct DemonTownLabyrinthConstData;
}

// The labyrinth: seasons in which the four servers hold gates. A server's characters defend its gates and
// attack the others'; souls go on expeditions to gates and bring back coins by the clock. A season settles at
// the first call after its end, ranking servers by coins and characters by their attacks and defences.

namespace ember::backend {
struct Call;
}

namespace ember::backend::Labyrinth {

/// The codes of the labyrinth's refusals, by which the game picks the notice of each.
enum RefusalCode {
    NO_SUCH_GATE = 402,
    SOUL_CANNOT_GO = 403,
    NO_EXPEDITION = 404,
    SEASON_NOT_RUNNING = 408,
    SLOT_TAKEN = 413,
    NO_MORE_EXPEDITIONS = 414,
    ATTACKER_RESTS = 419,
    NO_DEFENDER = 424,
    IN_BARRIER = 425,
    GATE_FULL = 426,
    COOL_DOWN = 429,
    ALREADY_DEFENDING = 436,
    NOT_DEFENDING = 437,
    NOTHING_TO_REVIVE = 439,
};

struct Season {
    int id = 0;
    DateTime start;
    DateTime end;
    DateTime nextStart;
    bool settled = false;

    bool IsRunning(DateTime now) const { return start <= now && now < end; }
};

struct Gate {
    int id = 0;
    int number = 0;
    int server = 0;
    DateTime barrierEnd;
};

/// The season that holds the clock, or the last one while the next waits; settles the one that ended.
Season CurrentSeason(Context& context);

/// The generated characters attack the gates, one fight an hour of the clock, up to now or the season's end.
/// A fight wounds its defender or fells it, which then waits for its revival; the world takes no gate.
void AttackByWorld(Context& context, const Season& season);

/// Settles a season that ended: leaves each player the rewards of its places. Does nothing the second time.
void Settle(Context& context, const Season& season);

const vantel::DemonTownLabyrinthConstData& Rules(Context& context);

std::optional<Gate> FindGate(Context& context, int seasonId, int gateId);
vantel::DemonTownLabyrinthSeasonDto SeasonInfo(const Season& season);
vantel::DemonTownLabyrinthGateDto GateInfo(Context& context, const Gate& gate);
vantel::DemonTownLabyrinthMyStatusDto MyStatus(Context& context, const Season& season, int characterId);
vantel::DemonTownLabyrinthProfileDto ProfileOf(Context& context, int characterId);
vantel::DemonTownLabyrinthHistoryDto HistoryOf(Context& context, const Row& entry);

/// A stack count that loses one every `decreaseSeconds` since it was last raised.
int StacksNow(int stacks, DateTime raised, int decreaseSeconds, DateTime now);
/// When the next stack falls off, or empty when none is left.
std::string NextStackFall(int stacks, DateTime raised, int decreaseSeconds, DateTime now);

/// When the defence actions (join, cancel, order) are open again.
DateTime DefenseCoolDownEnd(Context& context, int characterId);

/// Adds to a character's scores of the season: its attacks, its defences and the coins it brought back.
void AddScore(Context& context, int seasonId, int characterId, int attack, int defense, int coins);

/// The character's place on the season's attack or defence board, 0 for the first.
int PlaceOn(Context& context, int seasonId, int characterId, bool attack);

/// The whole labyrinth as the player sees it, which several calls answer with.
vantel::ResponseGetLabyrinthGateAll GateAll(Call& call);

}  // namespace ember::backend::Labyrinth
