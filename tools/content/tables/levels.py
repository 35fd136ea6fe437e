"""Player levels, monster levels and promotions."""
import balance
from balance import tidy
from ids import PROMOTION_NAMES, roman
from world import ADVENTURE

CLASS_NAMES = [10245, 10440, 9463, 10158, 9596, 10693, 10042, 10212, 10562, 9434, 10792, 10121]

# The fifth raid's boss climbs to this level with its groggies, past the last stage's.
TOP_RAID_MONSTER_LEVEL = 10000

# A class opens two ability slots and each further tier one, up to the six that there are.
TIERS = range(1, 6)
PROMOTION_NUMBERS = range(1, len(CLASS_NAMES) * len(TIERS) + 1)


def promotion_level(number):
    """The second is part of the training; the rest come just ahead of the level missions for them."""
    return {1: 1, 2: 15}.get(number, 45 + 34 * (number - 3))


def add_monster_levels(tables):
    for level in range(1, max(len(ADVENTURE), TOP_RAID_MONSTER_LEVEL) + 1):
        tables.add(
            "MonsterLevelInfoTable",
            Level=level,
            ModHp=tidy(balance.monster_hp_percent(level), 4),
            ModAcc=100 + 3 * (level - 1),
            # The base accuracy of 100 never misses before level 41.
            ModEva=100 + 10 * (level - 1),
            ModExp=balance.monster_exp_percent(level),
            ModDamage=100 + 2 * (level - 1),
            StageDamage=balance.stage_damage(level),
        )


def add_promotions(tables):
    for number in PROMOTION_NUMBERS:
        class_index, tier_index = divmod(number - 1, len(TIERS))
        tier = tier_index + 1
        tables.add(
            "PromotionInfoTable",
            Id=(class_index + 1) * 100 + tier,
            Name=tables.compose(PROMOTION_NAMES + number, "{0} " + roman(tier), CLASS_NAMES[class_index]),
            PromotionNo=number,
            PromotionType=class_index + 1,
            Tier=tier,
            # Only the current promotion counts, so these are totals.
            StatType1="MOD_POWER",
            StatValue1=tidy(20 * (number - 1) ** 1.3, 2),
            StatType2="ADD_HP",
            StatValue2=tidy(1500 * (number - 1) ** 1.2, 2),
            ActivateLevel=promotion_level(number),
        )


def generate(tables):
    for level in range(1, balance.MAX_USER_LEVEL + 1):
        tables.add("LevelInfoTable", Level=level, LevelUpExp=balance.level_up_exp(level))
    add_monster_levels(tables)
    add_promotions(tables)
