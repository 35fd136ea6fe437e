#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/damage/MissileData.h"
#include "engine/async/Object.h"
#include "engine/base/Geometry.h"

namespace ember {

class GameManager;
class GameMonster;
class GamePlayer;
class GamePlayerUser;
class Node;
struct SkillInfoData;

/// Turns blows into queued hits, fixing their targets and damage at once, and lands each hit when its
/// delays have run out.
class HitQueue : public Object {
public:
    explicit HitQueue(GameManager& game) : game(game) {}

    /// The demon's attack or skill. Null `gameMonsters` means the stage's monsters. Empty when the skill has
    /// no row, or a random attack finds no target.
    std::vector<GameMonster*> AttackMonster(int64_t skillId, double addDamage = 0,
                                            double maxHpPercentDamage = 0, int addSkillRange = 0,
                                            float damageDelay = 0, double rangeDamage = 0,
                                            double curHpPercentDamage = 0, bool isMyHpPercent = false,
                                            const std::vector<GameMonster*>* gameMonsters = nullptr);
    void AttackPlayer(GameMonster& owner, int64_t skillId, float knockbackPower);
    DamageType AttackPlayerUser(int64_t skillId, GamePlayerUser& player, double addDamage = 0,
                                double maxHpPercentDamage = 0, float damageDelay = 0,
                                double curHpPercentDamage = 0, bool isMyHpPercent = false);

    static bool IsInAttackRange(float x1, float x2, float width1, float width2, int range);

    void UseDebuffSkill(GameMonster& gameMonster);
    void UseDebuffSkill(GamePlayerUser& user, GamePlayerUser& enemy);
    void UseSkillDirectly(int64_t skillId);
    void UseSkillDirectly(int64_t skillId, GamePlayerUser& player);
    /// The effect rides on the target, and the skill's label appears just above where the target stands.
    void ShowBuffIcon(int type, const std::string& baseFxName, Node& target);
    /// The scale of hit points in fights between players.
    static double GetCalculationDamage(double damage);

    void UpdateMissileData();

private:
    int AttackRange(int64_t skillId, int addSkillRange) const;
    std::vector<GameMonster*> ChooseTargets(const std::vector<GameMonster*>& candidates, int range) const;
    double PlayerEvasion(const GamePlayer& player) const;
    /// What a content does to the blows of its monsters.
    double ContentMultiplier() const;
    /// Fires a skill by its kind: an attack, a buff, or nothing for a passive.
    void FireSkill(int64_t skillId, const std::function<void()>& attack, GamePlayer& fighter);
    void ShowHitEffect(const MissileData& hit, const SkillInfoData& skill);
    void Land(const MissileData& hit);

    GameManager& game;
};

}  // namespace ember
