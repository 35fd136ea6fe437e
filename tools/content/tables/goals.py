"""Goals that climb in steps: achievements, level missions, events and raid scores."""
from itertools import count

import ids
from balance import MAX_USER_LEVEL, pick, tidy
from levels import PROMOTION_NUMBERS
from world import ADVENTURE

TICKS_PER_MINUTE = 600_000_000
ACHIEVEMENT_LEVELS = 12

# The first and the last target of each achievement; those between are spread by equal ratios.
ACHIEVEMENTS = {
    "MAX_STAGE_LEVEL": (5, len(ADVENTURE)),
    "MAX_USER_LEVEL": (10, MAX_USER_LEVEL),
    "MAX_PROMOTION": (2, len(PROMOTION_NUMBERS)),
    "MAX_MYTH_ABILITY_STAT": (1, 60),
    "ACC_MANUFACTURE_ITEM_COUNT": (5, 50_000),
    "ACC_ENCHANT_ITEM_COUNT": (10, 200_000),
    "ACC_CRAFTING_ITEM_COUNT": (5, 50_000),
    "MAX_ENCHANT_ITEM_NUMBER": (4, 11),
    "ACC_USE_SKILLBOOK_COUNT": (3, 5000),
    "MAX_SKILL_COUNT": (5, 45),
    "ACC_SKILL_UPGRADE_COUNT": (3, 1000),
    "ACC_SKILL_AROUSAL_COUNT": (1, 200),
    "MAX_DOLL_COUNT": (4, 24),
    "MAX_BOSS_DOLL_LEVELUP_COUNT": (5, 120),
    "ACC_COMPOSE_DOLL_COUNT": (3, 20_000),
    "ACC_GACHA_DOLL_COUNT": (10, 100_000),
    "ACC_GACHA_RUNE_COUNT": (10, 100_000),
    "ACC_GACHA_SKILL_COUNT": (10, 100_000),
    "ACC_SELLED_ITEM_COUNT": (1, 2000),
    "MAX_COLLECTION_COUNT": (1, 48),
    "ACC_MYSTERIC_POWER_ACQUIRE_COUNT": (5, 5000),
    "ACC_RUNE_UPGRADE_COUNT": (5, 20_000),
    "ACC_RUNE_COMPOSE_COUNT": (3, 20_000),
    "MAX_DARK_POWER_LEVEL": (1, 100),
    "ACC_SIEGE_COUNT": (1, 72),
    "ACC_CLEAR_STAGE_COUNT": (20, 200_000),
    "ACC_CLEAR_THEME_BOSS_COUNT": (1, 10_000),
    "ACC_CLEAR_GOLD_DUNGEON_COUNT": (1, 5000),
    "ACC_CLEAR_MATERIAL_DUNGEON_COUNT": (1, 5000),
    "ACC_CLEAR_DARKTOWER_COUNT": (1, 5000),
    "ACC_CLEAR_DRAGON_RAID_COUNT": (1, 5000),
    "ACC_CLEAR_MIDDLE_BOSS_COUNT": (1, 5000),
    "ACC_CLEAR_RUNE_DUNGEON_COUNT": (1, 5000),
    "ACC_CLEAR_EXP_DUNGEON_COUNT": (1, 5000),
    "ACC_CLEAR_WORLD_BOSS_COUNT": (1, 5000),
    "ACC_RECEIVE_FIRST_REWARD_COUNT": (10, 9000),
    "ACC_USER_PLAY_TIME": (30, 300_000),  # In minutes.
    "ACC_KILL_MONSTER_COUNT": (200, 10_000_000),
    "ACC_GACHA_SKILL_STONE_COUNT": (10, 50_000),
}

# Every batch has the first of these, and two of the others that its level has opened, in turn.
LEVEL_MISSION_LEVELS = range(50, MAX_USER_LEVEL, 10)
STANDING_MISSIONS = ["ArriveStage", "AchieveLevel", "KillMonsterCount"]
TURNING_MISSIONS = {
    "UpgradeStatCount": 0, "GachaDollCount": 0, "ManufactureItemCount": 0, "GachaRuneCount": 0,
    "UpgradeItemCount": 0, "GachaAttackSkillCount": 0, "ClearStage": 0, "RuneUpgradeCount": 0,
    "ComposeDollCount": 0, "MaxPromotionLevel": 0, "TotalAppleOfLifeCount": 0, "UpgradeSkillCount": 100,
    "RuneComposeCount": 100, "CraftingItemCount": 300, "GachaSkillStone": 400,
}

EVENT_STEPS = 10
EVENT_GOALS = {"LEVEL": (10, 500), "KILL": (500, 200_000), "MANUFACTURE": (5, 1000), "UPGRADE": (10, 3000),
               "KILL_MIMIC": (20, 10_000), "KILL_FIELD_BOSS": (1, 200)}
USE_ITEM_DESCRIPTIONS = ids.ACHIEVEMENT_TITLES + 500
USE_ITEM_GOALS = {"USE_CHALLENGE_KEY_1": (5, 200), "KILL_MIMIC": (20, 3000), "USE_BLUE_GEM": (1000, 100_000),
                  "USE_DRAW_EVENT_COST": (20, 1000)}
PRIZES = [(ids.BLUE_GEM, 100), (ids.UPGRADE_STONE, 20), (ids.DOLL_TICKET, 2), (ids.DARK_STONE, 300),
          (ids.RUNE_TICKET, 2), (ids.CHALLENGE_KEY, 3), (ids.SKILL_TICKET, 2), (ids.MYSTERIC_POWDER, 100)]

# A bingo board has 16 cells and then 9 lines. The draw uses the first board's rows.
BOARDS = range(1, 4)
BOARD_CELLS = 16
BOARD_ROWS = 25
DRAW_ROLLS = 1_000_000

# The scores of the first and the last reward of each raid, and the coin that it pays.
RAID_STEPS = 20
RAIDS = {
    "RAID_1": (1e6, 1e19, ids.RAID_COINS[0]),
    "RAID_2": (1e7, 1e26, ids.RAID_COINS[1]),
    "RAID_3": (1e8, 1e30, ids.RAID_COINS[2]),
    "RAID_4": (3e8, 1e35, ids.RAID_COINS[3]),
    "RAID_5": (1e9, 5e39, ids.RAID_COINS[4]),
    "RAID_6": (3e9, 5e43, ids.RAID_COINS[5]),
    "RAID_100": (1e4, 7.5e44, ids.FESTIVAL_TOKEN),
    "GUILD_RAID_1": (1e6, 1e30, ids.GUILD_COIN),
}


def ladder(first, last, steps):
    """Round numbers from first to last. A short way has fewer steps, since none is repeated."""
    between = (tidy(first * (last / first) ** (step / (steps - 1)), 2) for step in range(1, steps - 1))
    return sorted({first, last, *(round(value) if value < 10 else value for value in between)})


def prize(index, times):
    item, amount = pick(PRIZES, index)
    return item, amount * times


def add_achievements(tables):
    for name, (first, last) in ACHIEVEMENTS.items():
        number = ids.enumeration("AchievementType")[name]
        unit = TICKS_PER_MINUTE if name == "ACC_USER_PLAY_TIME" else 1
        title = ids.ACHIEVEMENT_TITLES + number
        for level, target in enumerate(ladder(first, last, ACHIEVEMENT_LEVELS), 1):
            tables.add("AchievementInfoTable", Id=100 * number + level, Title=title, Desc=title, Level=level,
                       AchievementType=name, TargetValue=target * unit, RewardId=ids.BLUE_GEM,
                       RewardCount=50 * level)


def add_level_missions(tables):
    for batch, level in enumerate(LEVEL_MISSION_LEVELS):
        opened = [kind for kind, first_level in TURNING_MISSIONS.items() if level >= first_level]
        kinds = [*STANDING_MISSIONS, pick(opened, 2 * batch), pick(opened, 2 * batch + 1)]
        tables.add("LevelMissionInfoTable", ActivateLevel=level, **dict.fromkeys(kinds, True))


def add_events(tables):
    row_ids = count(1)
    for event, (first, last) in EVENT_GOALS.items():
        for step, target in enumerate(ladder(first, last, EVENT_STEPS), 1):
            item, amount = prize(step, step)
            tables.add("EventInfoTable", Id=next(row_ids), EventType=event, Value=target, RewardId=item,
                       RewardValue=amount, AddRewardId=ids.BLUE_GEM, AddRewardValue=300 * step)


def add_use_item_events(tables):
    for number, (event, (first, last)) in enumerate(USE_ITEM_GOALS.items(), 1):
        for level, target in enumerate(ladder(first, last, EVENT_STEPS), 1):
            item, amount = prize(level, level)
            tables.add("UseItemEventInfoTable", Id=100 * number + level, Level=level, EventType=event,
                       Desc=USE_ITEM_DESCRIPTIONS + number, TargetValue=target, RewardId=item,
                       RewardCount=amount)


def add_boards(tables):
    for board in BOARDS:
        for order in range(1, BOARD_ROWS + 1):
            item, amount = prize(order, board if order <= BOARD_CELLS else 3 * board)
            tables.add("DrawEventInfoTable", Id=100 * board + order, Level=board, Order=order, ItemId=item,
                       ItemCount=amount, Chance=DRAW_ROLLS * order // BOARD_ROWS)


def add_raid_rewards(tables):
    for raid, (first, last, coin) in RAIDS.items():
        number = ids.enumeration("BossRaidType")[raid]
        for level, score in enumerate(ladder(first, last, RAID_STEPS), 1):
            tables.add("RaidRewardInfoTable", Id=100 * number + level, BossRaidType=number, Level=level,
                       Score=score, RewardId=coin, RewardValue=50 + 50 * level)


def generate(tables):
    add_achievements(tables)
    add_level_missions(tables)
    add_events(tables)
    add_use_item_events(tables)
    add_boards(tables)
    add_raid_rewards(tables)
