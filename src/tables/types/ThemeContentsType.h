#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The kind of content that a theme is, which selects its stage routine and rules.
NAMED_ENUM(ThemeContentsType,
    ADVENTURE = 1000,
    SIEGE = 3000,
    THEME_BOSS = 4000,
    GOLD_DUNGEON = 5000,
    MATERIAL_DUNGEON = 6000,
    DARK_TOWER = 7000,
    DRAGON_DUNGEON = 8000,
    MIDDLE_BOSS = 9000,
    RUNE_DUNGEON = 10000,
    EXP_DUNGEON = 11000,
    WORLD_BOSS = 12000,
    BOSS_RAID = 13000,
    ORDEAL_DUNGEON = 14000,
    GUILDBOSS_RAID = 15000,
    PROMOTION = 100000,
    PVP = 200000,
    CovenantofBlood = 200001,
    BattleField = 200002,
    SoulTower = 200003,
    Arena = 200004,
    EgoDungeon = 200005,
    FlagBattle = 200006,
    EVENT_DUNGEON = 200007,
    DEMONTOWN_INVADE_BATTLE = 200008,
    DEMONTOWN_LABYRINTH_BATTLE = 200009,
    FINAL_TOWER = 200010);

}  // namespace ember
