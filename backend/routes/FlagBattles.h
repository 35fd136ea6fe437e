#pragma once

#include <optional>
#include <vector>

#include "backend/common/PairedFights.h"
#include "backend/framework/Context.h"
#include "sdk/cloud/battle_field/BattleFieldRecords.h"

namespace ember::vantel {
struct BattleFieldFlagConstData;
}

// The flags of a battle field's four regions, which shock troops hold. The holder's members defend a flag in
// their troop's defence order; members of other troops attack them one fight at a time, and when the last
// standing defender falls the flag goes to the attacker's troop. A free flag goes to the troop first on the
// region's boss when the boss leaves. The world's troops attack by the clock, and a held flag fills its
// holder's storage. The battle field of a server and the world battle field of a group keep their flags apart
// by their field.

namespace ember::backend {
struct Call;
}

namespace ember::backend::FlagBattles {

/// The codes of the refusals, by which the game picks the notice of each.
enum RefusalCode {
    NO_DEFENDER = 5,
    ATTACKER_RESTS = 6,
    NOT_HELD = 7,
    OWN_FLAG = 8,
    NO_TROOP = 9,
    ATTACK_COOLING = 10,
    NOT_GIVABLE_NOW = 12,
    NOT_A_LEADER = 13,
    BATTLE_ON = 14,
    NOT_DEFENDING = 15,
    DEFENDER_DOWN = 16,
    ORDER_COOLING = 17,
    FLAG_BATTLE_CLOSED = 410,
};

enum class FieldKind {
    BattleField = 0,
    WorldBattleField = 1,
};

/// Whose flags: a server's battle field, or a group's world battle field.
struct Field {
    FieldKind kind = FieldKind::BattleField;
    /// The server, or the group.
    int id = 0;
    /// The servers whose troops fight there.
    std::vector<int> servers;
    const vantel::BattleFieldFlagConstData* rules = nullptr;
    bool isOpen = false;
};

/// A server's battle field, by its const tables.
Field BattleFieldOf(Context& context, int server);
/// A group's world battle field, by the world's const tables.
Field WorldBattleFieldOf(Context& context, int group);

/// Plays the field up to the clock, at most the last day of it: the world's troops attack held flags by the
/// hour, and each held flag yields to its holder's storage.
void Advance(Context& context, const Field& field);

/// The troop first on a region's boss takes the region's flag when nobody holds it.
void OfferFreeFlag(Context& context, const Field& field, int region, int troopId, DateTime at);

vantel::ResponseGetBattleFieldFlagDetailAll DetailAll(Context& context, const Field& field, int characterId);
vantel::ResponseGetBattleFieldFlagDetail Detail(Context& context, const Field& field, int characterId,
                                                int region);
vantel::BattleFieldFlagBattleStatusDto Start(Context& context, const Field& field, int characterId,
                                             int region);
vantel::ResponseBase Finish(Context& context, const Field& field, int characterId,
                            const PairedFights::RecordFinishBody& body);
vantel::ResponseBase Cancel(Context& context, const Field& field, int characterId);
vantel::ResponseGetBattleFieldFlagDetail RaiseOrder(Context& context, const Field& field, int characterId);
/// The latest ended fights of a region, or of every region for -1.
vantel::ResponseGetFlagBattleRecord Records(Call& call, const Field& field, int region);

/// A side of the flag fights, whose season ranks its characters.
enum class Side {
    Attacker,
    Defender,
};

struct Standing {
    int characterId = 0;
    int score = 0;
};

/// The characters who fought on the side from `from` to `until`, best first: an attacker scores the hit
/// points it took off defenders, a defender each fight it stood.
std::vector<Standing> Board(Context& context, const Field& field, Side side, DateTime from, DateTime until);
/// When the character's first fight on either side from `from` to `until` ended, if it fought one.
std::optional<DateTime> FirstFought(Context& context, const Field& field, int characterId, DateTime from,
                                    DateTime until);

/// The region whose flag the character's troop holds, the lowest of several, or -1.
int DefendedRegion(Context& context, const Field& field, int characterId);

}  // namespace ember::backend::FlagBattles
