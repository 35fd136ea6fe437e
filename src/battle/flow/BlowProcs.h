#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "tables/types/EffectType.h"
#include "tables/types/EquipmentSkillTriggerType.h"
#include "tables/types/SkillStoneEffectType.h"
#include "tables/types/StatType.h"

namespace ember {

class PlayerState;

/// What a blow may set off, shared by the blows on monsters and those between players.
namespace BlowProcs {

/// A debuff that a chance of the blow lays on its target.
struct DebuffProc {
    EffectType effect;
    float seconds;
};

/// A skill stone of the striking skill, and the debuff it lays.
struct StoneProc {
    SkillStoneEffectType stone;
    DebuffProc debuff;
};

/// A normal-attack stat and the debuff it lays.
struct StatDebuffProc {
    StatType stat;
    DebuffProc debuff;
};

/// A normal-attack stat and the skill it fires.
struct StatSkillProc {
    StatType stat;
    int64_t skillId;
};

std::span<const StoneProc> StoneDebuffs();
std::span<const StatDebuffProc> NormalAttackDebuffs();
std::span<const StatSkillProc> NormalAttackSkills();

/// Rolls each equipped item's skill of that trigger, in the order of the slots, and fires those that land.
void FireItemSkills(PlayerState& state, EquipmentSkillTriggerType trigger,
                    const std::function<void(int64_t)>& fire);

/// The orb sets whose level sets how long the silence and the stun of a blow last.
constexpr int SILENCE_ORB_SET = 3;
constexpr int STUN_ORB_SET = 0;

/// The time and cooldown of an orb set's debuff at the player's level of it; both 0 without the set.
std::pair<float, float> OrbSetDebuff(const PlayerState& state, int orbSetId);

/// A uniform roll between 0 and 100.
float Roll();

}  // namespace BlowProcs
}  // namespace ember
