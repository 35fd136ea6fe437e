#pragma once

#include <optional>

#include "backend/framework/Context.h"
#include "backend/routes/FlagBattles.h"

// What the flags' map and the fights for them share: the field's keys, the holder of a region, and a
// character's standing as fighter.

namespace ember::backend::FlagBattles {

constexpr int NO_REGION = -1;
/// The flag's rules keep no pace of their own for a debuff's fall: one stack every half hour, as the gates.
constexpr int DEBUFF_DECREASE_SECONDS = 1800;

int KindOf(const Field& field);
const vantel::BattleFieldFlagConstData& RulesOf(const Field& field);
bool IsRegion(int region);
void RequireOpen(const Field& field);

struct Holder {
    int region = 0;
    int troopId = 0;
    DateTime taken;
    DateTime yielded;
    DateTime attacked;
};

std::optional<Holder> HolderIn(Context& context, const Field& field, int region);
/// The flag changes hands: the old holder is paid up to now and the new one starts afresh.
void GiveFlag(Context& context, const Field& field, const Holder& from, int troopId, DateTime at);

struct Fighter {
    double hp = PairedFights::FULL_HP;
    int defenderDebuff = 0;
    DateTime defenderDebuffAt;
    DateTime reviveAt;
    int attackerDebuff = 0;
    DateTime attackerDebuffAt;
    DateTime restEnd;
    DateTime nextAttack;
    DateTime orderAt;
};

Fighter FighterOf(Context& context, const Field& field, int characterId);
void Store(Context& context, const Field& field, int characterId, const Fighter& fighter);
bool IsWaitingRevival(const Fighter& fighter, DateTime at);
/// A fallen defender is whole again once its revival time has come.
double DefenderHp(const Fighter& fighter, DateTime at);
int DefenderStacks(const Fighter& fighter, DateTime at);
int AttackerStacks(const Fighter& fighter, DateTime at);

/// The open fight against the defender that has not gone stale, if one is.
std::optional<Row> OpenFightAgainst(Context& context, const Field& field, int defenderId);
int OpenFightsAgainst(Context& context, const Field& field, int defenderId);
bool HasOpenFightOn(Context& context, const Field& field, int troopId);

/// One fight of the world's: a member of a generated troop against the flag's next defender, at the hour
/// given.
void WorldFight(Context& context, const Field& field, const Holder& holder, DateTime at);

}  // namespace ember::backend::FlagBattles
