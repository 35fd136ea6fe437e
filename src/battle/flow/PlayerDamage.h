#pragma once

#include "battle/damage/MissileData.h"
#include "engine/async/Object.h"

namespace ember {

class GameManager;
class GamePlayer;
class GamePlayerUser;

/// Lands hits on the demon through its companions' barriers, and those of one fighter on the other.
class PlayerDamage : public Object {
public:
    explicit PlayerDamage(GameManager& game) : game(game) {}

    void DamageToPlayer(GamePlayer& player, const MissileData& data);
    void DamageToPlayerUser(GamePlayerUser* user, GamePlayerUser& enemy, const MissileData& data);

private:
    void HealAttacker(GamePlayerUser& user, const MissileData& data);
    void RollFighterProcs(GamePlayerUser& user, GamePlayerUser& enemy, const MissileData& data);
    void ShowFighterHit(GamePlayerUser& enemy, DamageType type, double damage);

    GameManager& game;
};

}  // namespace ember
