"""Equipment of the eight slots in six grades, with its recipes, sockets, collection and showcase."""
from dataclasses import dataclass
from itertools import count

import ids
from balance import GRADES, pick, tidy, worth

FIRST_SLOT_TYPE = 101
SET_NAMES = ids.GROWTH_WORDS + 10

# The stat that each pair of columns holds: the value at +1, and what each upgrade adds.
COLUMNS = {
    "ADD_STR": ("BaseStr", "AddStrUp"),
    "ADD_DEX": ("BaseDex", "AddDexUp"),
    "ADD_LUK": ("BaseLuk", "AddLukUp"),
    "ADD_MIN_POWER": ("BaseMinPower", "MinPowerUp"),
    "ADD_MAX_POWER": ("BaseMaxPower", "MaxPowerUp"),
    "FINAL_SKILL_DAMAGE": ("SkillDmg", "AddSkillDmg"),
    "MOD_POWER": ("BaseModPower", "ModPowerUp"),
    "ADD_ACC": ("BaseAcc", "AccUp"),
    "ADD_HP": ("BaseAddTime", "AddTimeUp"),
    "MOD_HP": ("BaseModTime", "AddModTime"),
    "ADD_EVA": ("BaseEva", "EvaUp"),
    "CRI_CHANCE": ("BaseCriChance", "CriChanceUp"),
    "CRI_DMG": ("BaseCriDmg", "CriDmgUp"),
    "ATK_SPEED": ("BaseAtkSpeed", "AtkSpeedUp"),
    "MOVE_SPEED": ("BaseMoveSpeed", "MoveSpeedUp"),
    "PENETRATION_CHANCE": ("BasePenetrationChance", "AddPenetrationChance"),
    "PENETRATION_DAMAGE": ("BasePenetrationDmg", "AddPenetrationDamage"),
}

# A piece at the safe +4 about equals the next grade at +0, so each new grade is worth upgrading.
GAIN_PER_UPGRADE = 0.25

ORE_PER_PIECE = 10
GOLD_PER_PIECE = 1000
RECIPE_UPGRADES = {3: 4, 4: 5, 5: 6, 6: 7}  # Of the piece that a grade is reforged from.

COLLECTION_UPGRADES = [0, 4, 5, 6, 7, 8, 9, 10]
SHOWCASE_EXTRAS = {5: "MOD_STR", 7: "CRI_DMG", 9: "MOD_SKILL_DMG", 11: "FINAL_DMG"}


@dataclass(frozen=True)
class Slot:
    type: str
    steps: dict  # Of each stat.
    socket_stats: list

    @property
    def number(self):
        return ids.enumeration("ItemType")[self.type] - FIRST_SLOT_TYPE + 1


# A piece has up to six sockets, and no two hold the same stat.
OFFENCE = ["ADD_POWER", "MOD_POWER", "ADD_STR", "CRI_DMG", "MOD_SKILL_DMG", "ADD_ACC", "ATK_SPEED"]
DEFENCE = ["ADD_HP", "MOD_HP", "ADD_EVA", "ADD_LUK", "ADD_DEX", "GOLD_AMOUNT_UP", "MOD_EXP_UP"]

SLOTS = [
    Slot("WEAPON", {"ADD_MIN_POWER": 2.5, "ADD_MAX_POWER": 3, "ADD_ACC": 2}, OFFENCE),
    Slot("HELMET", {"ADD_HP": 2, "ADD_ACC": 3, "FINAL_SKILL_DAMAGE": 3}, DEFENCE),
    Slot("ARMOR", {"ADD_HP": 5, "MOD_HP": 2, "ADD_STR": 2}, DEFENCE),
    Slot("LEGGINGS", {"ADD_HP": 3, "ADD_EVA": 2, "ADD_DEX": 2}, DEFENCE),
    Slot("GLOVE", {"ATK_SPEED": 4, "CRI_CHANCE": 4, "CRI_DMG": 2}, OFFENCE),
    Slot("SHIELD", {"ADD_HP": 4, "ADD_LUK": 2, "ADD_EVA": 2}, DEFENCE),
    Slot("BOOTS", {"MOVE_SPEED": 5, "ADD_EVA": 3, "ADD_HP": 1}, DEFENCE),
    Slot("CHAKRAM", {"MOD_POWER": 3, "PENETRATION_CHANCE": 5, "PENETRATION_DAMAGE": 8}, OFFENCE),
]
ARMOR = SLOTS[2]

# The best pieces cast a skill by themselves, if their wearer knows it.
GRANTED_SKILLS = {
    ("WEAPON", 5): (60, "NORMAL_ATTACK"),
    ("WEAPON", 6): (68, "NORMAL_ATTACK"),
    ("CHAKRAM", 6): (64, "NORMAL_ATTACK"),
    ("SHIELD", 6): (101, "GET_DAMAGE"),
}


def equipment_id(slot, grade):
    return 10000 + 100 * slot.number + grade


def stat_columns(slot, strength):
    cells = {}
    for stat, steps in slot.steps.items():
        base, per_upgrade = COLUMNS[stat]
        cells[base] = worth(stat, steps, strength)
        cells[per_upgrade] = worth(stat, steps * GAIN_PER_UPGRADE, strength)
    return cells


def skill_columns(slot, grade):
    if (slot.type, grade) not in GRANTED_SKILLS:
        return {}
    skill, trigger = GRANTED_SKILLS[slot.type, grade]
    return dict(SkillId=skill, SkillTriggerType=trigger, SkillChance=2, AddSkillChance=0.5)


def add_piece(tables, item, slot, grade, icon, strength):
    """`strength` is the grade that the stats are worked out for."""
    tables.add("ItemInfoTable", Id=item, Name=ids.ITEM_NAMES + item, Desc=ids.ITEM_DESCRIPTIONS + item,
               ResName=icon, Type=slot.type, Grade=grade, Weight=10 * strength, MultipleCraftingStat=1,
               SellPrice=10 * 3 ** (grade - 1), ChanceGroupId=-1,
               **stat_columns(slot, strength), **skill_columns(slot, grade))


def add_recipe(tables, slot, grade):
    """From the third grade on, a piece is reforged from an upgraded one of the grade below."""
    cells = dict(MatId1=ids.ORES[grade - 1], MatValue1=ORE_PER_PIECE * grade**2,
                 MatId2=ids.GOLD, MatValue2=GOLD_PER_PIECE * 8 ** (grade - 1))
    if grade in RECIPE_UPGRADES:
        cells.update(MatId3=equipment_id(slot, grade - 1), MatValue3=1, MatUpgrade3=RECIPE_UPGRADES[grade])
    tables.add("ManufactureInfoTable", Id=equipment_id(slot, grade), Show=True, **cells)


def add_bonuses(tables, slot, grade):
    """What a piece gives when it is handed in to the collection, or put on show."""
    item = equipment_id(slot, grade)
    stat = pick(slot.socket_stats, slot.number + grade)
    values = {f"StatValue{upgrade}": worth(stat, 0.25 * step, grade)
              for step, upgrade in enumerate(COLLECTION_UPGRADES, 1)}
    tables.add("CollectionInfoTable", ItemId=item, StatType=stat, Show=True, **values)

    extras = {}
    for upgrade, extra in SHOWCASE_EXTRAS.items():
        extras |= {f"StatType{upgrade}": extra, f"StatValue{upgrade}": worth(extra, 0.5, grade)}
    tables.add("ShowcaseInfoTable", Id=item, GroupId=grade, GroupName=SET_NAMES + grade, BaseStatType=stat,
               BaseStatValue=worth(stat, 1, grade), AddBaseStatValue=worth(stat, 0.2, grade), **extras)


def add_socket_stats(tables):
    row_ids = count(1)
    for stat in OFFENCE + DEFENCE:
        types = [ids.enumeration("ItemType")[slot.type] for slot in SLOTS if stat in slot.socket_stats]
        for grade in GRADES:
            tables.add("CraftingStatInfoTable", Id=next(row_ids), Level=grade, Grade=grade,
                       EquipmentTypes=types, StatType=stat, StatValue=worth(stat, 2, grade),
                       Chance=3 ** (6 - grade), ModSellPrice=tidy(2.5 * grade))


def generate(tables):
    for grade in GRADES:
        for slot in SLOTS:
            icon = f"icon_{slot.type.lower()}_{grade}"
            add_piece(tables, equipment_id(slot, grade), slot, grade, icon, strength=grade)
            add_recipe(tables, slot, grade)
            add_bonuses(tables, slot, grade)
    add_piece(tables, ids.HADES_ARMOR, ARMOR, 6, "icon_armor_hades", strength=7)
    add_socket_stats(tables)
