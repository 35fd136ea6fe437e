"""The later companions and gear: artifacts, potions, phantoms, soldiers, bonds, food and regalia."""
import ids
from balance import GRADES, pick, stat_cells, tidy, worth
from growth import stat_icon
from world import LANDS

ROTATION = ["MOD_POWER", "MOD_HP", "MOD_SKILL_DMG", "ADD_POWER", "CRI_DMG", "ADD_ACC", "PENETRATION_DAMAGE",
            "ADD_HP", "MOD_ELEMENTAL_POWER", "ADD_STR"]

# An aide's five slots take the five grades of its own set.
ARTIFACT_GRADES = range(1, 6)

POTION_ORDERS = range(1, 8)  # The seventh is the bonus of a full round.
POTION_LEVELS = range(1, 11)

PHANTOM_ORDERS = range(1, 3)
PHANTOM_WEIGHTS = [30000, 14000, 4500, 1200, 250, 50]
PHANTOM_SUMMON_LEVELS = [1, 1, 1, 3, 8, 15]
PHANTOM_PASSIVES = ["ADD_POWER", "MOD_HP", "CRI_DMG", "MOD_SKILL_DMG", "FINAL_DMG"]
PHANTOM_PASSIVE_LEVELS = range(1, 12)  # The last passive of a phantom of the last grade takes the eleventh.

# Each stone held of a grade lends a quarter of the stat that belongs to the grade.
STONES_PER_GRADE = 4
FIRST_STONE_WEIGHT = 100_000
STONE_WEIGHT_STEP = 0.6
STONE_SHAPES = ids.GROWTH_WORDS + 120
SOLDIER_TRAIT_SLOTS = 16
SOLDIER_TRAIT_LINES = 9

BOND_TIERS = range(1, 7)

# Two chains of three ingredients, then the dish: the grade and the box weight of each.
FOOD_GROUPS = range(100, 103)
FOOD_ORDERS = [(1, 50), (2, 50), (3, 50), (1, 50), (2, 50), (3, 50), (4, 100)]

REGALIA_RANKS = ids.GROWTH_WORDS + 130
REGALIA_KINDS = ids.GROWTH_WORDS + 140
REGALIA_ENCHANTS = range(1, 7)


def rotated(start, length):
    return [pick(ROTATION, start + offset) for offset in range(length)]


def add_artifacts(tables, aide):
    group = int(aide["ArtifactGroupNo"])
    for grade in ARTIFACT_GRADES:
        artifact = 10 * group + grade
        cells = stat_cells(rotated(artifact, 3), grade + 1, StatValue=2, AddStatValue=0.4)
        for number, stat in enumerate(rotated(artifact + 3, 2), 1):
            cells[f"EndawmentStatType{number}"] = stat
            cells[f"EndawmentStatValue{number}"] = worth(stat, 1, grade)
            cells[f"AddEndawmentStatValue{number}"] = worth(stat, 0.2, grade)
        tables.add("ArtifactInfoTable", Id=artifact, Name=ids.ARTIFACT_NAMES + artifact, GroupNo=group,
                   ResName=f"icon_artifact_{artifact}", Grade=grade, **cells)


def add_potion(tables, aide):
    group = int(aide["Id"])
    for order in POTION_ORDERS:
        stat = "FINAL_DMG" if order == POTION_ORDERS[-1] else pick(ROTATION, order - 1)
        for level in POTION_LEVELS:
            tables.add("PotionInfoTable", Id=1000 * group + 20 * order + level, AideId=group, GroupNo=group,
                       ResName=f"icon_aide_potion_{order}", Order=order, Level=level, StatType=stat,
                       StatValue=worth(stat, 1, 2 + group / 2))


def add_phantoms(tables):
    passives = {f"PassiveStatType{number}": stat for number, stat in enumerate(PHANTOM_PASSIVES, 1)}
    for grade, weight, summon_level in zip(GRADES, PHANTOM_WEIGHTS, PHANTOM_SUMMON_LEVELS):
        for order in PHANTOM_ORDERS:
            phantom = 100 * grade + order
            icon = f"icon_phantom_{phantom}"
            tables.add("PhantomInfoTable", Id=phantom, Name=ids.PHANTOM_NAMES + phantom, Grade=grade,
                       Order=order, ActivateLevel=summon_level, ResName=f"phantom_{phantom}", IconResName=icon,
                       GachaChance=weight, IsShow=True, **passives,
                       **stat_cells(rotated(2 * grade + order, 3), grade, StatValue=0.5))

    for number, stat in enumerate(PHANTOM_PASSIVES, 1):
        for level in PHANTOM_PASSIVE_LEVELS:
            tables.add("PhantomPassiveInfoTable", Id=100 * number + level, ResName=stat_icon(stat),
                       StatType=stat, StatValue=worth(stat, 2, 1 + level / 2), Level=level)


def add_soul_stones(tables, soldier):
    soldier_id = int(soldier["Id"])
    for index in range(len(GRADES) * STONES_PER_GRADE):
        grade, shape = index // STONES_PER_GRADE + 1, index % STONES_PER_GRADE + 1
        stone = 1000 * soldier_id + index + 1
        name = tables.compose(ids.SOUL_STONE_NAMES + stone, f"{{0}} {ids.roman(grade)}", STONE_SHAPES + shape)
        weight = max(1, round(FIRST_STONE_WEIGHT * STONE_WEIGHT_STEP**index))
        tables.add("SoulStoneInfoTable", Id=stone, Name=name, ResName=f"icon_soul_stone_{shape}",
                   SoldierId=soldier_id, Grade=grade, Order=index + 1, Chance=weight,
                   **stat_cells(rotated(soldier_id + index, 2), grade, StatValue=2))


def add_soldier_traits(tables, soldier):
    soldier_id = int(soldier["Id"])
    for order in range(1, SOLDIER_TRAIT_SLOTS + SOLDIER_TRAIT_LINES + 1):
        stat = pick(ROTATION, order) if order <= SOLDIER_TRAIT_SLOTS else "FINAL_DMG"
        tables.add("SoldierTraitInfoTable", Id=100 * soldier_id + order, SoldierId=soldier_id, Order=order,
                   StatType=stat, **{f"StatValue{grade}": worth(stat, 2, grade) for grade in GRADES})


def add_bonds(tables):
    """A tier is one land's three minions and its boss."""
    for tier, land in zip(BOND_TIERS, LANDS):
        for order, monster in enumerate([*land.minions, land.boss], 1):
            tables.add("MonsterRelationshipInfoTable", Id=1000 * tier + order, Tier=tier, Order=order,
                       MonsterId=monster, **stat_cells(rotated(tier + order, 6), tier + 1, StatValue=2),
                       BuffStatType="FINAL_DMG", BuffStatValue=worth("FINAL_DMG", 4, tier),
                       AddBuffStatValue=worth("FINAL_DMG", 2, tier))


def add_foods(tables):
    for course, group in enumerate(FOOD_GROUPS, 1):
        for order, (grade, weight) in enumerate(FOOD_ORDERS, 1):
            food = 10 * group + order
            cells = {}
            for suffix, stat in zip(["", "2"], rotated(food, 2)):
                cells[f"StatType{suffix}"] = stat
                cells[f"StatValue{suffix}"] = worth(stat, course, grade)
                cells[f"AddStatValue{suffix}"] = worth(stat, 0.05 * course, grade)
                cells[f"PowStatValue{suffix}"] = 1
            tables.add("FoodInfoTable", Id=food, Name=ids.FOOD_NAMES + food, ResName=f"icon_food_{food}",
                       GroupNo=group, Order=order, Grade=grade, MakingCostId=ids.GOLD, Chance=weight,
                       MakingCost=tidy(50_000 * course * grade), ItemId=ids.BLUE_GEM,
                       Price=10 * course * grade, **cells)


def add_regalia(tables):
    """Special equipment: each type is a chain of one piece a grade."""
    for number in ids.enumeration("SpecialEquipmentType").values():
        stat, enchant = rotated(number, 2)
        for grade in GRADES:
            piece = 100 * (number + 1) + grade
            name = tables.compose(ids.SPECIAL_EQUIPMENT_NAMES + piece, ids.unspaced_in_chinese("{0} {1}"),
                                  REGALIA_RANKS + grade,
                                  REGALIA_KINDS + number)
            enchants = {f"EnchantStatValue{step}": worth(enchant, step / 2, grade)
                        for step in REGALIA_ENCHANTS}
            tables.add("SpecialEquipmentInfoTable", Id=piece, Name=name, ResName=f"icon_regalia_{number}",
                       Type=number, Order=grade, Grade=grade, StatType=stat, StatValue=worth(stat, 1, grade),
                       AddStatValue=worth(stat, 0.2, grade), BonusStatValue=grade, EnchantStatType=enchant,
                       **enchants)


def generate(tables):
    for aide in tables.written("AideInfoTable"):
        add_artifacts(tables, aide)
        add_potion(tables, aide)
    for soldier in tables.written("SoldierInfoTable"):
        add_soul_stones(tables, soldier)
        add_soldier_traits(tables, soldier)
    add_phantoms(tables)
    add_bonds(tables)
    add_foods(tables)
    add_regalia(tables)
