#pragma once

#include <vector>

#include "tables/shared/SoulSkillType.h"

namespace ember {

class GameMonster;
class GamePlayer;

/// What the ego companion lends the player's blows. Neutral until its skill sets them.
class GameEgoSkill {
public:
    /// That skill, when it is the one equipped, answers an event: a miss of a monster, or a blow with the
    /// monsters it reached.
    void TriggerEgoSkill(vantel::SoulSkillType egoSkillType, bool isPvp,
                         const std::vector<GameMonster*>& gameMonsters = {});

    bool HasEquipped(const GamePlayer& owner) const;
    void Show(GamePlayer& owner);
    void Hide();
    void SetLook(GamePlayer& owner);
    void UseEgoSkill(GamePlayer& owner, bool isPvp);

    float EgoFinalDamage = 1;
    float MOD_PVP_FINAL_DMG = 0;
    float StunChance = 0;
    float StunTime = 0;
    float SilenceChance = 0;
    float SilenceTime = 0;
    float NORMAL_ATTACK_SKILL_CHANCE_DARKNESS = 0;
    int UseSkillCount = 0;
    int MaxUseSkillCount = 0;
    float LYCAN_ROAR = 0;
    int LYCAN_ROAR_MAX_COUNT = 0;
};

}  // namespace ember
