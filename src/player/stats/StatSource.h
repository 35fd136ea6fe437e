#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The systems that add to a player's stats, in the order in which the totals sum them. Those before `EFFECT`
/// are the character's own growth. Those from `SOUL` on are held by the server.
NAMED_ENUM(StatSource,
    BASE,
    BOSS_DOLL,
    COLLECTION,
    DOLL,
    DOLL_COLLECTION,
    MYSTERIC_POWER,
    RUNE,
    RUNE_COLLECTION,
    EQUIPMENT,
    PROMOTION,
    ABILITY,
    GACHA_LEVEL,
    STAT_UPGRADE,
    SKILL,
    SKILL_STONE,
    SKILL_STONE_COLLECTION,
    TRAIT,
    RELIC,
    AIDE,
    STAT_BOOK,
    PHANTOM,
    SPECIAL_EQUIPMENT,
    ORDEAL_DUNGEON_BUFF,
    MONSTER_RELATIONSHIP,
    SOLDIER,
    SOLDIER_TRAIT,
    SHOWCASE,
    POTION,
    FOOD,
    PASSIVE,
    AWAKE_CHARACTER,
    SPECIAL_RELIC,
    EFFECT,
    BUFF_EFFECT,
    SOUL,
    WING,
    ORB,
    HIDDEN_TEMPLE,
    EGO,
    CARRIAGE,
    SPECIAL_APPEARANCE,
    DEMON_TOWN,
    LABORATORY,
    GOLEM,
    BEAST_DEMON,
);

}  // namespace ember
