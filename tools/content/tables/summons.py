"""Dolls, runes and skill stones, their collections, and the chances of drawing them."""
from itertools import count

import ids
from balance import GRADES, PERCENT_GRADE_STEP, stat_cells, tidy, worth

# The weights of the six grades, in ten thousand, at the first and the last summon level.
SUMMON_LEVELS = range(11)  # A new player is at level 0.
FIRST_WEIGHTS = [7000, 2400, 550, 48, 2, 0]
LAST_WEIGHTS = [3200, 3400, 2400, 850, 140, 10]
# Beside the skill of its book, the training's 11 skill summons must give the five different skills that fill the
# skill bar: with the first weights 6 players in a hundred miss them, with these 1 in a thousand. A new player
# draws at level 0 until the 400th draw, so these are the weights of them all.
FIRST_WEIGHTS_BY_TYPE = {"ATTAK_SKILL": [3500, 3500, 2500, 450, 50, 0]}
SUMMON_TYPES = ["DOLL", "RUNE", "ATTAK_SKILL", "MONSTER_RELATIONSHIP"]

# Five dolls make one of the next step, so the steps of all grades form one even ladder.
DOLL_STEPS = range(1, 5)
DOLL_TALENTS = ["ADD_HP", "CRI_DMG", "MOD_SKILL_DMG", "ATK_SPEED"]
DOLL_BONUSES = ["GOLD_AMOUNT_UP", "MOD_EXP_UP", "ADD_ACC", "MOD_HP"]
DOLL_BOX_WEIGHTS = [40, 30, 20, 10]
DOLL_BOX_GRADES = [3, 4, 5]  # Each is the group of its box.

# A rune's id is its type times 100 plus its place. The summon rewards name some, which fixes these counts.
RUNE_METALS = ids.GROWTH_WORDS + 20
RUNE_KINDS = ids.GROWTH_WORDS + 30
RUNE_VIRTUES = ids.GROWTH_WORDS + 40
# Metal, kind and virtue: "Copper Ring of the Ox". The other languages put the virtue first.
RUNE_NAME = {"English": "{0} {1} {2}", "Korean": "{2} {0} {1}", "Traditional Chinese": "{2}{0}{1}",
             "Simplified Chinese": "{2}{0}{1}"}
RUNE_VIRTUE_STATS = ["ADD_POWER", "ADD_STR", "ADD_HP", "ADD_ACC", "ADD_DEX", "ADD_EVA",
                     "CRI_DMG", "MOD_HP", "MOD_ACC", "MOD_POWER", "MOD_SKILL_DMG", "MOD_STR"]
RUNE_VIRTUES_BY_TYPE = {"EAR_RING": range(6, 9), "RING": range(0, 6), "NECKLACE": range(9, 12)}
RUNE_OPTIONS = [*RUNE_VIRTUE_STATS, "ADD_LUK", "ADD_AGI", "CRI_CHANCE", "GOLD_AMOUNT_UP", "MOD_EXP_UP"]
RUNE_OPTION_LEVELS = range(1, 21)

# A skill stone and the item that grants it share an id.
SKILL_STONES = 7000
STONE_CUTS = ids.GROWTH_WORDS + 60
STONE_KINDS = ids.GROWTH_WORDS + 70
STONE_DESCRIPTIONS = ids.GROWTH_WORDS + 80
# A kind's effect, its value at grade 1, and the attack skill that it belongs to. A stone that gives a stat fits
# any skill; one whose effect acts in battle belongs to one attack skill, as the damage rules read it from there.
STONE_EFFECTS = [("MOD_POWER", 4, None), ("MOD_SKILL_DMG", 5, None), ("ADD_DAMAGE_TO_BOSS_MONSTER", 8, 11),
                 ("HEAL_PER_ATTACK", 0.2, 12), ("ADD_STIGMA_DEBUFF", 3, 14)]

# The products that the game knows to sell a stone. The thousands of an id are its store.
STONE_PRODUCTS = [*range(5020, 5071, 10), *range(8060, 8091, 10), *range(10006, 10011), *range(12011, 12016),
                  *range(19016, 19022), 20015, 20016]
STONE_CURRENCIES = {5: ids.TOPAZ, 8: ids.FESTIVAL_TOKEN, 10: ids.FESTIVAL_TOKEN, 12: ids.MILEAGE}
# The mileage store is open from the start, and a stone does nothing until skill stones open: its stones stay
# off sale until then.
STONE_STORES_OFF_SALE = {12}


def doll_id(grade, step):
    return 100 * grade + step


def stone_id(grade, kind):
    return SKILL_STONES + 10 * grade + kind


def collection_cells(stat, grade):
    return dict(StatType=stat, BaseStatValue=worth(stat, 0.5, grade), AddStatValue=worth(stat, 0.25, grade),
                RewardId=ids.BLUE_GEM, RewardCount=10 * grade)


def add_summon_chances(tables):
    row_ids = count(1)
    for summon_type in SUMMON_TYPES:
        first_weights = FIRST_WEIGHTS_BY_TYPE.get(summon_type, FIRST_WEIGHTS)
        for level in SUMMON_LEVELS:
            share = level / SUMMON_LEVELS[-1]
            weights = [round(first + (last - first) * share)
                       for first, last in zip(first_weights, LAST_WEIGHTS)]
            weights[0] += sum(first_weights) - sum(weights)
            for grade, weight in zip(GRADES, weights):
                tables.add("GachaLevelInfoTable", Id=next(row_ids), Type=summon_type, Level=level,
                           GradeOrTier=grade, Chance=weight)


def add_doll(tables, grade, step):
    doll = doll_id(grade, step)
    strength = grade + (step - 1) / len(DOLL_STEPS)
    bonus = DOLL_BONUSES[step - 1]
    tables.add("DollInfoTable", Id=doll, Name=ids.DOLL_NAMES + doll, IconResName=f"icon_doll_{doll}",
               ObjectResName=f"doll_{doll}", Grade=grade, Step=step,
               **stat_cells(["MOD_POWER", "ADD_POWER", DOLL_TALENTS[step - 1]], strength,
                            StatValue=5, StatValueUp=0.5),
               BonusStatType1="ADD_POWER", BonusStatValue1=worth("ADD_POWER", 0.5, strength),
               BonusStatType2=bonus, BonusStatValue2=worth(bonus, 1, strength))
    tables.add("DollCollectionInfoTable", DollId=doll, **collection_cells(DOLL_TALENTS[step - 1], grade))

    if grade in DOLL_BOX_GRADES:
        tables.add("GachaDollBoxInfoTable", Id=doll, GroupNo=grade, Index=step - 1, DollId=doll,
                   Chance=DOLL_BOX_WEIGHTS[step - 1])


def add_runes(tables, rune_type, virtues):
    type_number = ids.enumeration("RuneType")[rune_type]
    runes = count(100 * type_number + 1)
    for grade in GRADES:
        for virtue, rune in zip(virtues, runes):
            stat = RUNE_VIRTUE_STATS[virtue]
            name = tables.compose(ids.RUNE_NAMES + rune, RUNE_NAME, RUNE_METALS + grade,
                                  RUNE_KINDS + type_number, RUNE_VIRTUES + virtue)
            tables.add("RuneInfoTable", Id=rune, Name=name, ResName=f"icon_{rune_type.lower()}_{grade}",
                       RuneType=rune_type, Grade=grade, StatType1=stat, StatValue1=worth(stat, 2, grade),
                       StatValueAdd1=worth(stat, 0.3, grade))
            tables.add("RuneCollectionInfoTable", RuneId=rune, **collection_cells(stat, grade))


def add_rune_options(tables):
    for stat in RUNE_OPTIONS:
        for level in RUNE_OPTION_LEVELS:
            tables.add("RuneStatInfoTable", Id=ids.enumeration("StatType")[stat] * 10000 + level, Level=level,
                       StatType=stat, StatValue=worth(stat, level**1.2))


def add_skill_stone(tables, grade, kind):
    stone = stone_id(grade, kind)
    effect, value, skill = STONE_EFFECTS[kind - 1]
    name = tables.compose(ids.ITEM_NAMES + stone, ids.unspaced_in_chinese("{0} {1}"), STONE_CUTS + grade,
                          STONE_KINDS + kind)
    growth = PERCENT_GRADE_STEP ** (grade - 1)
    shared = dict(Id=stone, Name=name, ResName=f"icon_skill_stone_{kind}", Grade=grade)
    tables.add("SkillStoneInfoTable", **shared, Desc=STONE_DESCRIPTIONS + kind, GroupNo=kind,
               StoneType="ATTACK" if skill else "NORMAL", SkillId=skill, EffectType1=effect,
               EffectValue1=tidy(value * growth, 2))
    tables.add("ItemInfoTable", **shared, Desc=STONE_DESCRIPTIONS, Type="SKILL_STONE", LinkType="SKILL_STONE",
               LinkId=stone, ChanceGroupId=-1)
    tables.add("SkillStoneCollectionInfoTable", SkillStoneId=stone,
               **collection_cells("MOD_SKILL_DMG", grade))


def add_stone_products(tables):
    for index, product in enumerate(STONE_PRODUCTS):
        store = product // 1000
        kind = index % len(STONE_EFFECTS) + 1
        grade = 4 if index < len(STONE_EFFECTS) else 5
        stone = stone_id(grade, kind)
        tables.add("StoreInfoTable", Id=product, Name=ids.ITEM_NAMES + stone, Desc=STONE_DESCRIPTIONS,
                   StoreType=store, ResName=f"icon_skill_stone_{kind}", SellItemId=stone, SellItemCount=1,
                   PaidItemId=STONE_CURRENCIES.get(store, ids.TOPAZ), PaidItemCount=5000 * 4 ** (grade - 4),
                   LimitItemType="MONTH", LimitItemCount=1, IsShow=store not in STONE_STORES_OFF_SALE)


def generate(tables):
    add_summon_chances(tables)
    for grade in GRADES:
        for step in DOLL_STEPS:
            add_doll(tables, grade, step)
        for kind in range(1, len(STONE_EFFECTS) + 1):
            add_skill_stone(tables, grade, kind)
    for rune_type, virtues in RUNE_VIRTUES_BY_TYPE.items():
        add_runes(tables, rune_type, virtues)
    add_rune_options(tables)
    add_stone_products(tables)
