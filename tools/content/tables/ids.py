"""The ids that generated rows name: items, texts and the numbers of the game's enumerations."""
import re
from functools import cache
from pathlib import Path

GOLD = 100
BLUE_GEM = 101
MYSTERIC_POWDER = 103
MILEAGE = 105
CHALLENGE_KEY = 106
MAGIC_POWDER = 107
DARK_STONE = 108
MONSTER_MEAT = 109
MONSTER_EYE = 110
TOPAZ = 113
MONSTER_BLOOD = 117
ARTIFACT_SLUSH = 118
SPIRIT_ASH = 119
GLASS_OF_BLOOD = 121
RED_POTION = 126
DOLL_TICKET = 130
RUNE_TICKET = 131
SKILL_TICKET = 132
UPGRADE_STONE = 401
FESTIVAL_TOKEN = 430
ABYSS_SHARD = 562
HADES_ARMOR = 10380
GUILD_COIN = 20001

# One for each grade, or for each boss doll or raid.
ORES = range(441, 447)
BROKEN_RUNE_BOXES = range(501, 507)
BOSS_HEARTS = range(403, 407)
RAID_COINS = [114, 115, 120, 123, 125, 129]

# A skill's book is this plus the skill's id.
SKILL_BOOKS = 4000

# A row's text is the start of its range plus the row's id or number.
ITEM_NAMES = 1_000_000
ITEM_DESCRIPTIONS = 1_100_000
THEME_NAMES = 1_260_000
DOLL_NAMES = 1_270_000
RUNE_NAMES = 1_272_000
PROMOTION_NAMES = 1_280_000
ACHIEVEMENT_TITLES = 1_293_000
GROWTH_WORDS = 1_300_000
RELIC_NAMES = 1_310_000
FOOD_NAMES = 1_320_000
PHANTOM_NAMES = 1_330_000
ARTIFACT_NAMES = 1_340_000
SOUL_STONE_NAMES = 1_350_000
SPECIAL_EQUIPMENT_NAMES = 1_360_000
STAGE_NAMES = 2_000_000


@cache
def enumeration(name):
    """The numbers of one of the game's enumerations, by name."""
    header = Path(f"src/tables/types/{name}.h").read_text()
    return {value: int(number) for value, number in re.findall(r"(\w+) = (-?\d+)", header)}


def unspaced_in_chinese(pattern):
    """A pattern of parts alone, which Chinese writes without the spaces between them."""
    joined = pattern.replace(" ", "")
    return {"English": pattern, "Korean": pattern, "Traditional Chinese": joined, "Simplified Chinese": joined}


def roman(number):
    """Up to 39."""
    units = ["", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"]
    return "X" * (number // 10) + units[number % 10]
