#pragma once

namespace ember {

/// The season rankings of the world battle field and of its flag battles: a ranking list's tab and the kind
/// of a reward table.
enum class WorldBattleFieldRankingType {
    character = 0,
    ShockTroop = 1,
    Server = 2,
    Attacker = 3,
    Defender = 4,
};

}  // namespace ember
