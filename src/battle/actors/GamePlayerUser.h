#pragma once

#include <utility>

#include "battle/actors/GamePlayer.h"
#include "player/rules/effects/EffectCarrier.h"
#include "tables/types/StatType.h"

namespace ember {

class EnemyInfoManager;

/// One of the two fighters of a fight between players, fighting on a snapshot of its player.
class GamePlayerUser : public GamePlayer, public EffectCarrier {
public:
    /// The snapshot whose stats it fights with: the game flow's own side, or its other side for the enemy. It
    /// is looked up on each call, since a new load replaces the snapshot.
    EnemyInfoManager& Snapshot() const;
    ember::PlayerState& FighterData() const override;

    bool IsEnemy() const override { return isEnemy; }
    bool IsPvpFighter() const override { return true; }
    void SetIsEnemy(bool value) { isEnemy = value; }
    void ShowBuffIcon(EffectType type, std::string_view baseFxName) override;
    /// Places it for a fight on its side's snapshot, with that player's body and full hit points. The dolls
    /// stay home in these fights.
    void Init(Vector3 position, bool enemy);
    /// The fighter on the other side.
    GamePlayerUser* Opponent() const;

    /// The other side stands always in reach.
    bool FindAliveMonster() const override { return true; }
    void OnAnimationEvent(const std::string& eventName) override;
    /// The normal blow at the other fighter.
    void AttackPlayerUser();
    /// A blow of the other fighter: the barriers take their share, and a wing that counts hits may bleed it.
    void GetHurt(double damage, int64_t skillId);
    using GamePlayer::GetHurt;
    /// With that chance in percent, the effect for that long, unless its cool time on this fighter holds.
    void UseDebuffSkil(float chance, float time, EffectType type);
    /// Healing, lowered by the other side's restoration reduction. Gives the factor applied.
    double AddHp(double heal) override;
    /// The hit points of a revival, which no reduction lowers: (hp, 1).
    std::pair<double, double> ResurrectionAddHp(double hp);
    bool StartKnockBack(float power, bool forced) override;
    double GetMaxHp() const override;
    float GetAttackSpeed() const override;
    /// A stun aimed at this side stuns it; the other side's effects do not.
    void OnUpdatePlayerEffectEvent(const UpdatePlayerEffectEventData& data) override;
    void StrikeWithSkill(int64_t skillId) override;
    void AddSkillEffect(int64_t effectId, int level, float seconds) override;
    ember::PlayerState* OpponentData() const override;

    int HitCount = 0;
    float BleedingDebuff = 1;

protected:
    /// It takes no taps and no stage drain, and stands still: only the effects of its side reach it.
    void OnStart() override;
    void Update() override;
    void FixedUpdate() override {}

private:
    /// A total of the fighter's own snapshot.
    double Stat(StatType type) const;
    Routine BleedingRoutine();

    RoutineSlot bleedingRoutine;
    bool isEnemy = false;
};

}  // namespace ember
