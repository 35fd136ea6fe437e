"""Every theme and stage, with what they drop: the adventure, sieges, lairs, dungeons, raids and trials."""
from dataclasses import dataclass
from itertools import count

import ids
from balance import BOSS_GOLD_IN_MINIONS, gold_per_kill, minion_gold, pick, tidy
from equipment import SLOTS, equipment_id
from levels import PROMOTION_NUMBERS, promotion_level
from world import (DIFFICULTIES, FIRST_PAGE, LANDS, adventure_theme, boss_stage_of, difficulty_label,
                   level_at, stage_count, stage_id)

# Rows of StageArrangeInfoTable. The packs hold three or four monsters, close enough to keep the heals coming.
PACKS = [1, 2, 3, 4]
HORDES = [11, 12]

MIMIC = 10
DARK_REFLECTION = 20
BOSS_GOLD_IN_KILLS = 10
FIRST_CLEAR_GEMS = 50

SIEGE_THEMES = 3000
SIEGE_STAGES = range(1, 4)
CASTLE_NAMES = ids.THEME_NAMES + 10

LAIR_THEMES = 4000
LAIR_STAGES = range(1, 4)
LAIR_NAMES = ids.THEME_NAMES + 20
LAIR_BOSSES = [910, 920, 930, 940]

DUNGEON_STAGES = range(1, 6)
DUNGEON_NAMES = ids.THEME_NAMES + 30
DUNGEON_LANDS = 2.5  # How far the monsters of a dungeon's stages reach past its opening.

ORDEAL_THEME = 14001
ORDEAL_FLOORS = range(1, 201)
ORDEAL_NAME = ids.THEME_NAMES + 50
# The tower opens in the second hour, at about level 46. Each floor's curse weighs as much as a good many
# levels, and its boss must fall within the time of a boss fight: so its first floors lie far below the player,
# and the climb stalls some ten floors up. Each floor then climbs twice as far as a stage of the adventure.
ORDEAL_FIRST_LEVEL = 12
ORDEAL_LEVELS_PER_FLOOR = 2
PROMOTION_THEME = 100001
FINAL_TOWER_THEME = 200010
FINAL_TOWER_FLOORS = range(1, 31)
FINAL_TOWER_NAME = 32165
# A player of the second hour, near level 20, climbs the first floors; each floor is a little harder.
FINAL_TOWER_FIRST_LEVEL = 8
FINAL_TOWER_LEVELS_PER_FLOOR = 3
FINAL_TOWER_WAVES = 2
TRIAL_NAME = ids.THEME_NAMES + 51
ELEMENTS = ["FIRE", "WATER", "EARTH", "WIND"]


@dataclass(frozen=True)
class Drop:
    item: int
    count: float  # On average.
    chance: float = 100


@dataclass(frozen=True)
class Dungeon:
    contents: str
    themes: int
    key: str
    land: int  # Whose minions, ground and sky it borrows.
    boss: int
    major_drop: str
    opens_after_lands: float
    waves: int = 0
    gold_in_kills: int = 1


DUNGEONS = [
    Dungeon("GOLD_DUNGEON", 5000, "gold_vault", 5, 1010, "GOLD", 0.67, waves=4, gold_in_kills=15),
    Dungeon("MATERIAL_DUNGEON", 6000, "old_mine", 5, 1020, "MATERIAL", 1, waves=2),
    Dungeon("DARK_TOWER", 7000, "dark_tower", 3, 1030, "DARK_STONE", 2, waves=2),
    Dungeon("DRAGON_DUNGEON", 8000, "dragon_roost", 8, 1040, "SKILL_BOOK", 3),
    Dungeon("MIDDLE_BOSS", 9000, "warlord_camp", 4, 1050, "EQUIPMENT", 5),
    Dungeon("RUNE_DUNGEON", 10000, "rune_barrow", 6, 1060, "RUNE_PARTS", 4),
    Dungeon("EXP_DUNGEON", 11000, "soul_well", 2, 1070, "NONE", 1.33, waves=4),
    Dungeon("WORLD_BOSS", 12000, "world_rift", 7, 1080, "EQUIPMENT", 5.5),
]
WISP = 1090  # The soul well's minion, which is worth many of the others.

# The two old dungeons have theme ids of their own, and stand on the first difficulty: they open in the second
# hour of play.
OLD_DUNGEONS = {16000: DUNGEONS[0], 16001: DUNGEONS[6]}
OLD_DUNGEON_DIFFICULTY = 1

# Theme, contents, name, land and boss of the fights whose stage ids the game fixes.
FIXED_NAMES = ids.THEME_NAMES + 60
FIXED_FIGHTS = [
    (15001, "BOSS_RAID", 1, 1, 2010),
    (15002, "BOSS_RAID", 2, 2, 2020),
    (15003, "BOSS_RAID", 3, 3, 2030),
    (15004, "BOSS_RAID", 4, 4, 2040),
    (15005, "BOSS_RAID", 5, 6, 2050),
    (15006, "BOSS_RAID", 6, 8, 2060),
    (15100, "BOSS_RAID", 7, 3, 2070),
    (17001, "GUILDBOSS_RAID", 8, 7, 2080),
    (200000, "PVP", 9, 3, 0),
    (200001, "CovenantofBlood", 10, 8, 0),
    (200004, "Arena", 11, 4, 0),
    (200006, "FlagBattle", 12, 7, 0),
    (200008, "DEMONTOWN_INVADE_BATTLE", 13, 1, 0),
    (200009, "DEMONTOWN_LABYRINTH_BATTLE", 14, 5, 0),
]
BATTLE_FIELD_THEME = 200002
SOUL_TOWER_THEME = 200003
SOUL_TOWER_NAME = FIXED_NAMES + 20
SOUL_TOWER_FLOORS = 20
EGO_DUNGEON_THEME = 200005
EGO_DUNGEON_NAME = FIXED_NAMES + 21
EGO_DUNGEON_LEVELS = 20
BATTLE_FIELD_NAME = FIXED_NAMES + 15
EVENT_DUNGEON_THEME = 200007
EVENT_DUNGEON_NAME = 980010
BATTLE_FIELD_LANDS = [8, 2, 7, 5]  # Fire, water, wind and earth, as the battle field's maps show them.
# A tower's name and the floor: "Ordeal Tower 3F".
FLOOR_NAME = {"English": "{{0}} {floor}F", "Korean": "{{0}} {floor}층", "Traditional Chinese": "{{0}} 第{floor}層",
              "Simplified Chinese": "{{0}} 第{floor}层"}


class World:
    """Adds themes and stages, and numbers their names and drop groups."""

    def __init__(self, tables):
        self.tables = tables
        self.name_ids = count(ids.STAGE_NAMES + 1)
        self.drop_ids = count(1)
        self.drop_groups = {}

    def name(self, pattern, *part_ids):
        return self.tables.compose(next(self.name_ids), pattern, *part_ids)

    def numbered_name(self, difficulty, theme_name, number):
        label, difficulty_name = difficulty_label(difficulty)
        return self.name(f"{label} {{1}} {number}", difficulty_name, theme_name)

    def floor_name(self, tower_name, floor):
        return self.name({language: pattern.format(floor=floor) for language, pattern in FLOOR_NAME.items()},
                         tower_name)

    def drops(self, *drops):
        """The number of the group that holds just these."""
        if drops not in self.drop_groups:
            self.drop_groups[drops] = len(self.drop_groups) + 1
            for drop in drops:
                self.tables.add("DropInfoTable", Id=next(self.drop_ids), GroupNo=self.drop_groups[drops],
                                ItemId=drop.item, MinCount=max(1, round(drop.count * 0.8)),
                                MaxCount=max(1, round(drop.count * 1.2)), Chance=drop.chance)
        return self.drop_groups[drops]

    def theme(self, theme, contents, name, land, difficulty=1, icon=None, **cells):
        self.tables.add("ThemeInfoTable", Id=theme, Name=name, IconResName=f"icon_theme_{icon or land.key}",
                        ThemeContentsType=contents, TileResName=f"tile_{land.key}",
                        BackgroundResName=f"bg_{land.key}", Difficulty=difficulty, **cells)

    def stage(self, theme, number, name, level, land, *, is_boss_stage=False, waves=0, boss=0, **cells):
        """Adds a stage and gives its id. The cells replace the usual ones."""
        row = dict(Id=stage_id(theme, number, is_boss_stage), ThemeId=theme, StageNo=number, Name=name,
                   IsBossStage=is_boss_stage, StageElementType=land.element, MonsterLv=level,
                   Round=waves + bool(boss), ArrangementIds=PACKS, MonsterIds=land.minions, BossId=boss,
                   DropGold=minion_gold(level), BossDropGold=minion_gold(level) * BOSS_GOLD_IN_MINIONS)
        self.tables.add("StageInfoTable", **row | cells)
        return row["Id"]


def land_of(number):
    return LANDS[number - 1]


def first_clear_gems(times=1):
    return dict(FirstRewardId=ids.BLUE_GEM, FirstRewardValue=FIRST_CLEAR_GEMS * times)


def equipment_drops(grade, chance):
    return [Drop(equipment_id(slot, min(grade, 6)), 1, chance) for slot in SLOTS]


def minion_drops(difficulty):
    """A night away is 55,000 kills, so equipment must be rare enough not to fill the bag of 1,500."""
    drops = [Drop(ids.MONSTER_MEAT, difficulty, 25), Drop(ids.UPGRADE_STONE, 1, 2),
             Drop(ids.DARK_STONE, difficulty, 3), *equipment_drops((difficulty + 1) // 2, 0.05)]
    # An ore's description lists every theme that drops it, so each belongs to one difficulty.
    if difficulty <= len(ids.ORES):
        drops.append(Drop(ids.ORES[difficulty - 1], 1, 12))
    return drops


def boss_drops(difficulty):
    """For bosses and for the mimic that ends each farming stage."""
    return [Drop(ids.MONSTER_MEAT, 4 * difficulty), Drop(ids.UPGRADE_STONE, 1, 40),
            Drop(ids.MYSTERIC_POWDER, 2 * difficulty, 30), Drop(ids.MONSTER_EYE, difficulty, 15),
            Drop(ids.CHALLENGE_KEY, 1, 2)]


def add_adventure_theme(world, difficulty, land):
    theme = adventure_theme(difficulty, land)
    world.theme(theme, "ADVENTURE", land.name, land, difficulty)
    drops = dict(DropItemGroupNo=world.drops(*minion_drops(difficulty)),
                 BossDropItemGroupNo=world.drops(*boss_drops(difficulty)))

    for number in range(1, stage_count(difficulty) + 1):
        level = level_at(difficulty, land.number - 1) + number
        name = world.numbered_name(difficulty, land.name, number)
        shared = dict(ActivateStageId=boss_stage_of(level - 1), **drops)
        world.stage(theme, number, name, level, land, waves=4, boss=MIMIC, **shared)
        world.stage(theme, number, name, level, land, is_boss_stage=True, waves=1, boss=land.boss,
                    **shared, **first_clear_gems())


def hourly_tribute(difficulty, land):
    """The item that a land's castle yields, and how many."""
    return [
        (ids.GOLD, 200 * gold_per_kill(level_at(difficulty, land.number))),
        (ids.BLUE_GEM, 6),
        (ids.MONSTER_MEAT, 120 * difficulty),
        (ids.ORES[min(difficulty, 6) - 1], 30),
        (ids.DARK_STONE, 60 * difficulty),
        (ids.UPGRADE_STONE, 12),
        (ids.MYSTERIC_POWDER, 18 * difficulty),
        (equipment_id(pick(SLOTS, difficulty), min(difficulty, 5)), 1),
    ][land.number - 1]


def add_siege(world, difficulty, land):
    """A land's castle can be stormed once the land is won, and yields for good."""
    theme = SIEGE_THEMES + 10 * (difficulty - 1) + land.number
    castle = CASTLE_NAMES + land.number
    world.theme(theme, "SIEGE", castle, land, difficulty, icon="castle")

    land_level = level_at(difficulty, land.number)
    last_stage = boss_stage_of(land_level)
    for number in SIEGE_STAGES:
        is_keep = number == SIEGE_STAGES[-1]
        last_stage = world.stage(
            theme, number, world.numbered_name(difficulty, castle, number), land_level + number, land,
            is_boss_stage=is_keep, waves=2, boss=land.boss if is_keep else 0, ActivateStageId=last_stage,
            ArrangementIds=HORDES, **(first_clear_gems(4) if is_keep else {}))

    item, hourly = hourly_tribute(difficulty, land)
    periods_per_hour = min(hourly, 6)
    world.tables.add("SiegeRewardInfoTable", Id=theme, ActivateStageId=last_stage, RewardId=item,
                     RewardValue=tidy(hourly / periods_per_hour), RewardTimeSec=3600 // periods_per_hour)


def lair_bosses(index):
    """A lair's stages each have their own boss: those of its two lands, then the lair's own."""
    first_land = LANDS[2 * index]
    second_land = LANDS[2 * index + 1]
    return [first_land.boss, second_land.boss, LAIR_BOSSES[index]]


def add_lair(world, difficulty, index):
    """Bosses that can be beaten once a day each, for the hearts that raise boss dolls."""
    theme = LAIR_THEMES + 10 * (difficulty - 1) + index + 1
    land = LANDS[2 * index]
    lair = LAIR_NAMES + index + 1
    world.theme(theme, "THEME_BOSS", lair, land, difficulty, icon="lair", MajorDropItemType="BOSS_HEART")

    heart = ids.BOSS_HEARTS[min(index, difficulty - 1)]
    for number, boss in zip(LAIR_STAGES, lair_bosses(index)):
        level = level_at(difficulty, 2 * index + 2 * number / len(LAIR_STAGES))
        drops = world.drops(Drop(heart, 1), Drop(ids.BLUE_GEM, 10), Drop(ids.TOPAZ, 10 * difficulty))
        world.stage(theme, number, world.numbered_name(difficulty, lair, number), level, land,
                    is_boss_stage=True, boss=boss, ActivateStageId=boss_stage_of(level),
                    BossDropItemGroupNo=drops, **first_clear_gems(2))


def skill_book_drops(tables, grade):
    """Buffs and passives cannot be summoned, so the dragon is where they come from."""
    return [Drop(ids.SKILL_BOOKS + int(skill["Id"]), 1, 35) for skill in tables.written("SkillInfoTable")
            if skill["SkillType"] in ("BUFF", "PASSIVE") and int(skill["Grade"]) == grade]


def dungeon_drops(tables, dungeon, difficulty, number):
    grade = min(difficulty, 6)
    depth = len(DUNGEON_STAGES) * (difficulty - 1) + number
    return {
        "GOLD_DUNGEON": [Drop(ids.UPGRADE_STONE, 2 + depth)],
        "MATERIAL_DUNGEON": [Drop(ids.ORES[grade - 1], 20 + 5 * number), Drop(ids.UPGRADE_STONE, 5 + depth)],
        "DARK_TOWER": [Drop(ids.DARK_STONE, 100 * depth)],
        "DRAGON_DUNGEON": [*skill_book_drops(tables, grade), Drop(ids.MAGIC_POWDER, 40 * depth)],
        "MIDDLE_BOSS": [*equipment_drops(min(grade + 1, 5), 5 + number), Drop(ids.MONSTER_EYE, 5 * depth)],
        "RUNE_DUNGEON": [Drop(ids.BROKEN_RUNE_BOXES[min(grade, 5) - 1], 1 + number / 2),
                         Drop(ids.BROKEN_RUNE_BOXES[min(grade, 5)], 1, number)],
        "EXP_DUNGEON": [Drop(ids.MYSTERIC_POWDER, 10 * depth)],
        "WORLD_BOSS": [*equipment_drops(grade + 1, 2 * number), Drop(ids.ABYSS_SHARD, 1, depth)],
    }[dungeon.contents]


def add_dungeon(world, theme, dungeon, difficulty, name):
    land = land_of(dungeon.land)
    world.theme(theme, dungeon.contents, name, land, difficulty, icon=dungeon.key,
                MajorDropItemType=dungeon.major_drop, EnterCostId=ids.CHALLENGE_KEY, _enterCost=1)

    last_stage = boss_stage_of(level_at(difficulty, dungeon.opens_after_lands))
    for number in DUNGEON_STAGES:
        level = level_at(difficulty, dungeon.opens_after_lands + DUNGEON_LANDS * (number - 1) / 4)
        gold = gold_per_kill(level) * dungeon.gold_in_kills
        last_stage = world.stage(
            theme, number, world.numbered_name(difficulty, name, number), level, land, waves=dungeon.waves,
            boss=dungeon.boss, ActivateStageId=last_stage, ArrangementIds=HORDES,
            MonsterIds=[WISP] if dungeon.contents == "EXP_DUNGEON" else land.minions,
            DropGold=gold, BossDropGold=gold * BOSS_GOLD_IN_KILLS, **first_clear_gems(2),
            BossDropItemGroupNo=world.drops(*dungeon_drops(world.tables, dungeon, difficulty, number)))


def add_ordeal(world):
    """Each floor's element chooses its curse. The tower pays for the features of the middle game."""
    land = land_of(7)
    world.theme(ORDEAL_THEME, "ORDEAL_DUNGEON", ORDEAL_NAME, land, icon="dark_tower")
    for floor in ORDEAL_FLOORS:
        tens = 1 + (floor - 1) // 10
        prizes = [ids.MONSTER_BLOOD, ids.ARTIFACT_SLUSH, ids.SPIRIT_ASH, ids.RED_POTION, ids.GLASS_OF_BLOOD]
        level = ORDEAL_FIRST_LEVEL + ORDEAL_LEVELS_PER_FLOOR * floor
        world.stage(ORDEAL_THEME, floor, world.floor_name(ORDEAL_NAME, floor), level, land,
                    boss=pick(LANDS, floor).boss, StageElementType=pick(ELEMENTS, floor - 1),
                    BossDropItemGroupNo=world.drops(*(Drop(prize, 50 * tens) for prize in prizes)))


def add_final_tower(world):
    """The floors pay through their own table of rewards, so they drop nothing; a boss of a land guards each."""
    land = land_of(3)
    world.theme(FINAL_TOWER_THEME, "FINAL_TOWER", FINAL_TOWER_NAME, land, icon="dark_tower")
    for floor in FINAL_TOWER_FLOORS:
        level = FINAL_TOWER_FIRST_LEVEL + FINAL_TOWER_LEVELS_PER_FLOOR * floor
        world.stage(FINAL_TOWER_THEME, floor, world.floor_name(FINAL_TOWER_NAME, floor), level, land,
                    waves=FINAL_TOWER_WAVES, boss=pick(LANDS, floor).boss, DropGold=0, BossDropGold=0)


def add_promotion_trials(world):
    """A trial's number is that of the promotion that it wins."""
    land = land_of(8)
    world.theme(PROMOTION_THEME, "PROMOTION", TRIAL_NAME, land, icon="trial")
    for number in PROMOTION_NUMBERS[1:]:
        name = world.name(f"{{0}} {number - 1}", TRIAL_NAME)
        world.stage(PROMOTION_THEME, number, name, promotion_level(number), land, is_boss_stage=True,
                    boss=DARK_REFLECTION, StageElementType="NONE")


def add_fixed_fights(world):
    """A raid boss is of level 1, so that its row states its HP as it is."""
    unpaid = dict(is_boss_stage=True, DropGold=0, BossDropGold=0)
    for theme, contents, name_number, land_number, boss in FIXED_FIGHTS:
        name, land = FIXED_NAMES + name_number, land_of(land_number)
        world.theme(theme, contents, name, land, icon="raid" if boss else "duel")
        world.stage(theme, 1, name, 1, land, boss=boss, StageElementType="NONE", **unpaid)

    world.theme(BATTLE_FIELD_THEME, "BattleField", BATTLE_FIELD_NAME, land_of(8), icon="duel")
    for number, land in enumerate(map(land_of, BATTLE_FIELD_LANDS), 1):
        world.stage(BATTLE_FIELD_THEME, number, BATTLE_FIELD_NAME + number, 1, land, boss=land.boss,
                    TileResName=f"tile_{land.key}", BackgroundResName=f"bg_{land.key}", **unpaid)


def add_climbs(world):
    """The soul tower's floors and the ego dungeon's levels: one boss each, of the lands in turn, a little
    stronger every step and starting near the first hour's adventure."""
    unpaid = dict(is_boss_stage=True, DropGold=0, BossDropGold=0)
    for theme, name, steps, first, rise in ((SOUL_TOWER_THEME, SOUL_TOWER_NAME, SOUL_TOWER_FLOORS, 10, 4),
                                            (EGO_DUNGEON_THEME, EGO_DUNGEON_NAME, EGO_DUNGEON_LEVELS, 20, 5)):
        contents = "SoulTower" if theme == SOUL_TOWER_THEME else "EgoDungeon"
        world.theme(theme, contents, name, land_of(5), icon="trial")
        for number in range(1, steps + 1):
            land = LANDS[(number - 1) % len(LANDS)]
            world.stage(theme, number, world.name(f"{{0}} {number}", name), first + rise * (number - 1), land,
                        boss=land.boss, **unpaid)


def add_event_dungeon(world):
    """One stage for every summon event's dungeon: the event's own row places its boss there."""
    land = land_of(4)
    world.theme(EVENT_DUNGEON_THEME, "EVENT_DUNGEON", EVENT_DUNGEON_NAME, land, icon="raid")
    world.stage(EVENT_DUNGEON_THEME, 1, EVENT_DUNGEON_NAME, 1, land, is_boss_stage=True, StageElementType="NONE",
                DropGold=0, BossDropGold=0)


def generate(tables):
    # The adventure comes first: the game counts a player's progress along the table.
    world = World(tables)
    for difficulty in DIFFICULTIES:
        for land in LANDS:
            add_adventure_theme(world, difficulty, land)

    for difficulty in FIRST_PAGE:
        for land in LANDS:
            add_siege(world, difficulty, land)
        for index in range(len(LAIR_BOSSES)):
            add_lair(world, difficulty, index)
        for number, dungeon in enumerate(DUNGEONS, 1):
            add_dungeon(world, dungeon.themes + difficulty, dungeon, difficulty, DUNGEON_NAMES + number)

    for number, (theme, dungeon) in enumerate(OLD_DUNGEONS.items(), len(DUNGEONS) + 1):
        add_dungeon(world, theme, dungeon, OLD_DUNGEON_DIFFICULTY, DUNGEON_NAMES + number)
    add_ordeal(world)
    add_promotion_trials(world)
    add_fixed_fights(world)
    # Last, so that the names numbered before keep their ids.
    add_final_tower(world)
    add_climbs(world)
    add_event_dungeon(world)
