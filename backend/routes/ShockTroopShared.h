#pragma once

#include <string>
#include <vector>

#include "backend/framework/Context.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "tables/shared/GuildRows.h"

// What the troops' routes, their storage and the world's troops share.

namespace ember::backend {
class Row;
}

namespace ember::backend::ShockTroopCodes {

// The codes by which the game picks its notice; one code keeps one meaning in every route.
constexpr int ALREADY_IN_A_TROOP = 2;
constexpr int JOIN_COOLING_DOWN = 3;
constexpr int NAME_TAKEN = 4;
constexpr int TEXT_NOT_ALLOWED = 5;
constexpr int ROLE_NOT_ALLOWED = 6;
constexpr int MASTER_MUST_STAY = 8;
constexpr int NOT_A_MEMBER = 9;

}  // namespace ember::backend::ShockTroopCodes

namespace ember::backend::ShockTroops {

struct FoundedTroop {
    int serverId = 0;
    std::string name;
    int joinType = 0;
    /// The three layers as JSON.
    std::string marks;
    /// The world's own, which grow with it.
    bool isWorld = false;
};

/// The first member is the master, the next two are vice masters and the rest regular members. Returns its
/// id.
int FoundTroop(Context& context, const FoundedTroop& troop, const std::vector<int>& members);

/// In any case.
bool IsNameTaken(Context& context, const std::string& name);
/// The pictures of one layer of the mark table, or its colours.
int MarkRowCount(Context& context, vantel::GuildMarkType type);
/// By the troop's level, which follows its experience.
int MaxMemberCount(Context& context, int exp);
int MemberCount(Context& context, int troopId);
/// The three layers of a troop's row.
std::vector<vantel::ShockTroopMarkUnitDto> MarksOf(const Row& troop);

/// Lets in the troop's waiting requests, as a master would.
void AdmitWaiting(Context& context, int troopId);

/// Who a character is to its troop: its name, stage and last activity.
vantel::ShockTroopMemberUnitDto ProfileOf(Context& context, int characterId);

}  // namespace ember::backend::ShockTroops

namespace ember::backend::ShockTroopStorage {

/// Mails whatever the ending troop's storage holds to the character, and drops its records and counts.
void HandOver(Context& context, int troopId, int characterId);

}  // namespace ember::backend::ShockTroopStorage
