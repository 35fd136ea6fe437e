#pragma once

namespace ember {

class GameManager;
class GamePlayer;
class GamePlayerUser;
struct MissileData;

/// Lands hits on the demon through its companions' barriers, and those of one fighter on the other.
class PlayerDamage {
public:
    explicit PlayerDamage(GameManager& game) : game(game) {}

    void DamageToPlayer(GamePlayer& player, const MissileData& data);
    void DamageToPlayerUser(GamePlayerUser* user, GamePlayerUser& enemy, const MissileData& data);

private:
    GameManager& game;
};

}  // namespace ember
