#pragma once

#include <cstdint>

#include "battle/actors/GameBeastDemonSkill.h"
#include "battle/actors/GameEgoSkill.h"
#include "battle/actors/GameSoulSkill.h"
#include "battle/actors/GameWingSkill.h"
#include "battle/damage/MissileData.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace ember {

/// The demon: the player's fighter of ordinary stages, with its companions.
class GamePlayer : public Component, public IHittableObject {
public:
    enum class PlayerState {
        IDLE,
        READY,
        WAIT,
        WALK,
        MOVE,
        ATTACK1,
        ATTACK2,
        ATTACK3,
        KNOCKBACK,
        DIE
    };

    /// Places it for a new stage and fills its hit points.
    void Init(Vector3 position);
    /// The model again, after a revival.
    void InitModel(int sortingOrder);
    void SetState(PlayerState state);
    PlayerState State() const;

    bool IsDead() const;
    double GetMaxHp() const;
    virtual void GetHurt(double damage);
    /// Gives the healing factor that it applied.
    virtual double AddHp(double heal);
    void StartKnockBack(float power, bool isEnemy);
    void StartBerserkMode();
    void UseBuffSkill(int64_t skillId);
    void Flash(float from, float to, float seconds);

    /// Height of the model's top above the player's position.
    float Top() const;
    float Width() const;
    Vector3 GetCenterPos() const;

    double CurHp = 0;
    double LastHp = 0;
    int ResurrectionCount = 0;
    int SoulberserkerPowerCount = 0;
    int WingAbyssCount = 0;
    int WingBloodTimeCount = 0;
    int EgoSkillCount = 0;
    bool IsFirstSkill = false;

    GameSoulSkill Soul;
    GameWingSkill Wing;
    GameEgoSkill Ego;
    GameBeastDemonSkill BeastDemon;
};

}  // namespace ember
