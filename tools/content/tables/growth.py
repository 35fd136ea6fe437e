"""The character's long ladders: abilities, traits, dark and mysteric power, skill awakening and relics."""
from itertools import count

import ids
from balance import GRADES, MAX_USER_LEVEL, pick, stat_cells, tidy, worth

# A boss doll rolls twelve different stats, the two multipliers among them.
ABILITY_STATS = ["ADD_POWER", "MOD_POWER", "ADD_STR", "MOD_STR", "ADD_DEX", "ADD_AGI", "ADD_LUK", "ADD_HP",
                 "ADD_ACC", "ADD_EVA", "CRI_DMG", "MOD_SKILL_DMG", "GOLD_AMOUNT_UP", "MOD_EXP_UP",
                 "BOSS_DOLL_MULTIPLE_STAT1", "BOSS_DOLL_MULTIPLE_STAT2"]
ABILITY_WEIGHTS = [450, 300, 160, 65, 20, 5]

STAT_ICONS = {
    "ADD_STR": "15", "ADD_DEX": "21", "ADD_POWER": "12", "MOD_POWER": "mod_power", "ADD_MIN_POWER": "8",
    "ADD_MAX_POWER": "6", "ADD_ACC": "2", "ADD_EVA": "1", "CRI_DMG": "13", "ATK_SPEED": "atkspeed",
    "MOD_ELEMENTAL_POWER": "18", "PENETRATION_DAMAGE": "20", "ADD_HP": "hp", "MOD_HP": "hp",
    "MOD_SKILL_DMG": "skill", "FINAL_DMG": "final",
}

# A tree has a root, three branches, and a leaf on each. Every first clear of a boss yields one apple.
TRAIT_TREE = ["ADD_POWER", "ADD_HP", "ADD_ACC", "ADD_STR", "MOD_POWER", "CRI_DMG", "MOD_SKILL_DMG"]
TRAIT_GROUPS = range(1, 13)

# Each step offers one passive of each list.
DARK_POWER_CHOICES = [
    ["MOD_POWER", "MOD_STR", "MOD_SKILL_DMG", "CRI_DMG", "MOD_ELEMENTAL_DMG"],
    ["ATTACK_SPEED", "CRI_CHANCE", "MOD_DEX", "DOUBLE_CHANCE", "MOD_AGI", "MOVE_SPEED", "HEAD_SHOT_CHANCE",
     "DOUBLE_CRITICAL_CHANCE"],
    ["MOD_HP", "LIFE_STEAL", "MOD_ACC", "MOD_EVASION", "MOD_LUK", "DAMAGE_REDUCTION", "RESURRECTION_CHANCE"],
]
DARK_POWER_LEVELS = range(20, MAX_USER_LEVEL + 1, 20)

# A group opens every 150 levels. Ten tries raise about 80 levels, so filling all six rows takes luck.
MYSTERIC_GROUPS = range(1, MAX_USER_LEVEL // 150 + 2)
MYSTERIC_STATS = ["ADD_POWER", "MOD_POWER", "ADD_HP", "ADD_ACC", "CRI_DMG", "MOD_SKILL_DMG"]
MYSTERIC_LEVELS = range(1, 16)

# A skill of grade g takes row g + a - 1 at awakening a. The value is that of the first row, and the growth
# is what each further row adds to it.
AROUSAL_LEVELS = range(1, 16)
AROUSAL_DESCRIPTIONS = ids.GROWTH_WORDS + 100
AROUSAL_ON_SKILL, AROUSAL_ON_POSSESSION = 1, 2
AROUSALS = [
    ("ADD_SKILL_DMG", AROUSAL_ON_SKILL, 15, 5),
    ("REDUCE_SKILL_COOLTIME", AROUSAL_ON_SKILL, 5, 0.5),
    ("INCREASE_ATTACK_COUNT", AROUSAL_ON_SKILL, 1, 0),
    ("INCREASE_SKILL_RANGE", AROUSAL_ON_SKILL, 1, 0),
    ("RESET_ENEMY_ATTACK_COOLTIME", AROUSAL_ON_SKILL, 5, 1),
    ("ADD_POWER", AROUSAL_ON_POSSESSION, 50, 50),
    ("CRI_DMG", AROUSAL_ON_POSSESSION, 5, 3),
    ("MOD_SKILL_DMG", AROUSAL_ON_POSSESSION, 4, 2),
    ("FINAL_DMG", AROUSAL_ON_POSSESSION, 0.5, 0.25),
]

# Each relic opens when the one before it is at its last level.
RELIC_LEVELS = range(1, 21)
RELIC_STATS = [
    ["ADD_POWER", "ADD_HP", "GOLD_AMOUNT_UP"],
    ["MOD_POWER", "ADD_ACC", "MOD_EXP_UP"],
    ["MOD_SKILL_DMG", "MOD_HP", "ADD_EVA"],
    ["CRI_DMG", "MOD_STR", "ADD_DEX"],
    ["MOD_BOSS_ATTACK_DMG", "PENETRATION_DAMAGE", "MOD_ACC"],
    ["FINAL_DMG", "FINAL_SKILL_DAMAGE", "MOD_ELEMENTAL_POWER"],
]

SPECIAL_RELIC_PAGES = range(1, 4)
SPECIAL_RELIC_NAMES = ids.RELIC_NAMES + 100
SPECIAL_RELIC_STATS = ["MOD_POWER", "MOD_HP", "CRI_DMG", "MOD_SKILL_DMG", "MOD_ACC", "FINAL_DMG"]

ORDEAL_BUFFS = range(1, 301)
ORDEAL_BUFF_STATS = ["MOD_POWER", "MOD_HP", "MOD_SKILL_DMG", "CRI_DMG", "FINAL_DMG"]


def stat_icon(stat):
    return f"ui_icon_misc_stat_{STAT_ICONS[stat]}"


def add_abilities(tables):
    row_ids = count(1)
    for stat in ABILITY_STATS:
        for grade, weight in zip(GRADES, ABILITY_WEIGHTS):
            tables.add("AbilityStatInfoTable", Id=next(row_ids), Level=grade, Grade=grade, StatType=stat,
                       StatValue=worth(stat, 1.5, grade), Chance=weight)


def add_traits(tables):
    for group in TRAIT_GROUPS:
        for number, stat in enumerate(TRAIT_TREE, 1):
            value = worth(stat, 1 + group)
            tables.add("TraitInfoTable", Id=100 * group + number, GroupId=group, TraitNo=number,
                       ResName=stat_icon(stat), StatType=stat, BaseStatValue=value, AddStatValue=value,
                       CostValue=group, MaxLevel=10)


def add_dark_powers(tables):
    for index, level in enumerate(DARK_POWER_LEVELS):
        cells = {}
        for number, passives in enumerate(DARK_POWER_CHOICES, 1):
            cells |= {f"PassiveType{number}": pick(passives, index), f"PassiveLevel{number}": 1 + index // 20}
        tables.add("DarkPowerInfoTable", Id=index + 1, Order=index + 1, ActivateLevel=level, **cells)


def add_mysteric_powers(tables):
    for group in MYSTERIC_GROUPS:
        for number, stat in enumerate(MYSTERIC_STATS, 1):
            values = {f"StatValue{level}": worth(stat, level / 2, 1 + (group - 1) / 3)
                      for level in MYSTERIC_LEVELS}
            tables.add("MystericPowerInfoTable", Id=100 * group + number, GroupNo=group, StatType=stat,
                       **values)


def add_arousals(tables):
    for number, (arousal, effect_type, value, growth) in enumerate(AROUSALS, 1):
        for level in AROUSAL_LEVELS:
            tables.add("SkillArousalStatInfoTable", Id=100 * number + level, Level=level,
                       Desc=AROUSAL_DESCRIPTIONS + number, ArousalEffectType=effect_type, ArousalType=arousal,
                       EffectValue=value + growth * (level - 1))


def add_relics(tables):
    for relic, stats in enumerate(RELIC_STATS, 1):
        # Level 0 is the relic not yet opened: it gives nothing, and its cost opens it.
        for level in [0, *RELIC_LEVELS]:
            stats_of_level = stat_cells(stats, 1 + relic / 2, StatValue=level) if level else {}
            tables.add("RelicInfoTable", Id=10000 * relic + level, RelicType=relic, Level=level,
                       Name=ids.RELIC_NAMES + relic, IconResName=f"icon_relic_{relic}",
                       PrefabResName=f"relic_{relic}", costId=ids.DARK_STONE, ActivateRelicType=relic - 1,
                       CostValue=tidy(100 * (level + 1) * 2 ** (relic - 1)), **stats_of_level)


def add_special_relics(tables):
    for page in SPECIAL_RELIC_PAGES:
        for order, stat in enumerate(SPECIAL_RELIC_STATS, 1):
            relic = 10 * page + order
            tables.add("SpecialRelicInfoTable", Id=relic, Name=SPECIAL_RELIC_NAMES + relic, PageNo=page,
                       IconResName=f"icon_special_relic_{relic}", Order=order, StatType=stat,
                       StatValue=worth(stat, 2, 3 + page), AddStatValue=worth(stat, 1, 3 + page))


def add_ordeal_buffs(tables):
    for buff in ORDEAL_BUFFS:
        stat = pick(ORDEAL_BUFF_STATS, buff - 1)
        tables.add("OrdealDungeonBuffInfoTable", Id=buff, ActivateCondition=5 * buff, CostId=ids.MAGIC_POWDER,
                   CostValue=500 * buff, StatType=stat, StatValue=worth(stat, 3 + buff / 20))


def generate(tables):
    add_abilities(tables)
    add_traits(tables)
    add_dark_powers(tables)
    add_mysteric_powers(tables)
    add_arousals(tables)
    add_relics(tables)
    add_special_relics(tables)
    add_ordeal_buffs(tables)
