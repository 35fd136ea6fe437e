#pragma once

namespace ember {

class GameManager;
class GameMonster;
struct MissileData;

/// Lands the demon's hits on monsters: procs, numbers, deaths with their drops and experience, and the clear.
class MonsterDamage {
public:
    explicit MonsterDamage(GameManager& game) : game(game) {}

    void DamageToMonster(GameMonster& monster, const MissileData& data);

private:
    GameManager& game;
};

}  // namespace ember
