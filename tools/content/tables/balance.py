"""The curves that set the pace of the game, and the reasons for their numbers.

The nth adventure stage has monsters of level n, and is meant for a player of about level n.

A new player has 15,000 HP and hits for 10. Every stage drains 1,000 HP a second and every kill heals
4,000, so a kill must come at least every 4 s, and a boss must fall within 15 s of the last kill. At
level 1 the monsters have just the numbers of their rows:

- A minion has 18 to 29 HP: three swings, and 0.8 s of walking, make a kill every 2.6 s.
- The first boss has 160 HP: 16 swings and the walk up to it take 11.2 s, and its blows cost 1,000 HP more.
"""

MAX_USER_LEVEL = 2000
GRADES = range(1, 7)

# What the battle's clips must keep to, at an attack speed of 100%.
SECONDS_PER_SWING = 0.6
FIRST_BOSS_HP = 160

# A player on the curve beats a boss in this time, which leaves a third of the 15 s for bad luck.
PAR_BOSS_SECONDS = 10

# The first stat points multiply the damage by six, but nobody is made to spend them. A boss has about seven
# minions' HP, so with no steeper step than this, whoever scrapes past one in 12.5 s still kills the next
# stage's minions within 3.6 s and can farm there. The cap binds for the first 16 stages.
STEEPEST_HP_STEP = 1.45

# Kills a minute: 23 at first, and about 45 once farming stages weaken their monsters, from the 11th on.
KILLS_PER_MINUTE = 35

# Time away counts a kill every 0.65 s, two and a half times this pace and four times that of the first
# stage, each worth a fixed 100 experience at the monster level's rate. A minion of the fight is worth three
# of those, so that an hour away gives about what an hour of farming the same stage does.
MINION_EXP = 300

# Time away meets a boss once in 50 kills, the fight once in 14. Most of a stage's gold is on its boss, so
# that the fight, with its fewer kills, earns about what the time away does, and about as much as before.
MINION_GOLD_SHARE = 0.25
BOSS_GOLD_IN_MINIONS = 100

# One step of a stat: each of these is about as welcome as the others to a player of level 15 to 30.
FLAT_STEPS = {
    "ADD_POWER": 10, "ADD_MIN_POWER": 16, "ADD_MAX_POWER": 20, "ADD_STR": 2, "ADD_DEX": 6, "ADD_AGI": 5,
    "ADD_LUK": 8, "ADD_HP": 200, "ADD_ACC": 6, "ADD_EVA": 5, "LIFE_STEAL": 10, "ADD_FIRE_POWER": 30,
    "ADD_WATER_POWER": 30, "ADD_EARTH_POWER": 30, "ADD_WIND_POWER": 30,
}
PERCENT_STEPS = {
    "MOD_POWER": 2, "MOD_STR": 2, "MOD_DEX": 3, "MOD_AGI": 2, "MOD_LUK": 3, "MOD_HP": 1, "MOD_ACC": 1.5,
    "MOD_EVA": 1.5, "CRI_CHANCE": 0.2, "CRI_DMG": 3, "ATK_SPEED": 0.5, "MOVE_SPEED": 0.4, "FINAL_DMG": 0.5,
    "MOD_SKILL_DMG": 2, "FINAL_SKILL_DAMAGE": 1, "MOD_ELEMENTAL_POWER": 3, "ELEMENT_COUNTER_DAMAGE": 3,
    "DOUBLE_CHANCE": 0.2, "DOUBLE_CRITICAL_CHANCE": 0.1, "PENETRATION_CHANCE": 0.2, "PENETRATION_DAMAGE": 2,
    "MOD_BOSS_ATTACK_DMG": 1, "GOLD_AMOUNT_UP": 1, "MOD_EXP_UP": 1, "DROP_ITEM_CHANCE_UP": 0.5,
    "BOSS_DOLL_MULTIPLE_STAT1": 2, "BOSS_DOLL_MULTIPLE_STAT2": 4,
}

# What a grade multiplies a stat by. Flat stats must keep up with the level; percentages compound anyway.
FLAT_GRADE_STEP = 2.2
PERCENT_GRADE_STEP = 1.6


def tidy(value, digits=3):
    """Rounds to a few significant digits, and gives a whole number as one."""
    rounded = float(f"{value:.{digits}g}")
    return int(rounded) if rounded.is_integer() and rounded < 1e15 else rounded


def worth(stat, steps=1, grade=1):
    """The value of so many steps of a stat on something of that grade."""
    if stat in FLAT_STEPS:
        return max(1, round(tidy(FLAT_STEPS[stat] * steps * FLAT_GRADE_STEP ** (grade - 1))))
    return tidy(PERCENT_STEPS[stat] * steps * PERCENT_GRADE_STEP ** (grade - 1), 2)


def stat_cells(stats, grade=1, **steps_by_column):
    """The cells StatType1, StatType2... and, for each named column, its numbered values in steps."""
    cells = {}
    for number, stat in enumerate(stats, 1):
        cells[f"StatType{number}"] = stat
        for column, steps in steps_by_column.items():
            cells[f"{column}{number}"] = worth(stat, steps, grade)
    return cells


def pick(choices, index):
    """Goes round and round a list."""
    return choices[index % len(choices)]


def par_damage_per_second(level):
    """Of a player who puts three points in five into strength and keeps equipment and skills up."""
    # 15 a level from strength, 10 from equipment, runes and dolls; and 440 at once from what the training gives,
    # which makes the first lands hold a new player up, and is a sixth of the power by level 100.
    power = 450 + 25 * level
    bonuses = (1 + level / 15) ** 1.5  # 5 at level 30: 1.8 in power, 1.4 in speed and crits, 2 in skills.
    later_features = 1.001**level
    return power * bonuses * later_features / SECONDS_PER_SWING


def monster_hp_percent(level):
    par = par_damage_per_second(level) * PAR_BOSS_SECONDS / FIRST_BOSS_HP
    gentle = STEEPEST_HP_STEP ** min(level - 1, 200)  # Far above par by then; any more would overflow.
    return 100 * min(par, gentle)


def stage_damage(level):
    """On top of the 1,000 a second. The heal of a kill grows with the difficulty, and stays well ahead."""
    return int(1.5 * (level - 1))


def monster_exp_percent(level):
    return 100 + 25 * (level - 1)


def level_up_exp(level):
    """At 35 kills a minute, level 10 comes after 31 minutes and 20 after 82. The bosses, the training missions'
    rewards and stages above the player's level make it far faster for a new player, who reaches the
    promotion's level 15 in 20 minutes, a level every minute or two, and the first dark power's level 20 in
    35. The first term slows the first levels most, and the second the levels of the second land, whose
    bosses a new player then has to grow for."""
    minutes = 2.5 + 0.18 * level
    return tidy(minutes * KILLS_PER_MINUTE * MINION_EXP * monster_exp_percent(level) / 100)


def gold_per_kill(level):
    """Upgrades cost 5,000 each at first: one every two minutes at level 1, five a minute at level 15."""
    return tidy(60 + 20 * level**1.2)


def minion_gold(level):
    """What an adventure stage's minion drops; its boss drops a hundred times that."""
    return round(tidy(gold_per_kill(level) * MINION_GOLD_SHARE))
