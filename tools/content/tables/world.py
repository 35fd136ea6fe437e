"""The lie of the land: the eight lands, and how the 36 difficulties repeat them."""
from dataclasses import dataclass

from ids import THEME_NAMES, roman

STAGES_PER_THEME_ID = 10000
DIFFICULTIES = range(1, 37)

# The map has four pages of nine difficulties. Sieges, lairs and dungeons are on the first.
DIFFICULTY_NAMES = [11042, 11043, 11044, 11045, 11046, 11047, 11048, 13802, 15026]
STAGES_PER_LAND = [15, 15, 15, 30, 30, 45, 45, 45, 45]
FIRST_PAGE = DIFFICULTIES[: len(DIFFICULTY_NAMES)]


@dataclass(frozen=True)
class Land:
    number: int
    key: str  # In the names of its art.
    element: str

    @property
    def name(self):
        return THEME_NAMES + self.number

    @property
    def minions(self):
        return [100 * self.number + slot for slot in (10, 20, 30)]

    @property
    def boss(self):
        return 100 * self.number + 50


LANDS = [
    Land(1, "ashen_wood", "EARTH"),
    Land(2, "drowned_fen", "WATER"),
    Land(3, "gallows_moor", "WIND"),
    Land(4, "sunscar_desert", "FIRE"),
    Land(5, "glimmer_deeps", "EARTH"),
    Land(6, "rimefang_pass", "WATER"),
    Land(7, "storm_spires", "WIND"),
    Land(8, "ember_throne", "FIRE"),
]


def stage_id(theme, number, is_boss=False):
    return theme * STAGES_PER_THEME_ID + number * 10 + is_boss


def stage_count(difficulty):
    return STAGES_PER_LAND[(difficulty - 1) % len(STAGES_PER_LAND)]


def adventure_theme(difficulty, land):
    """The first five difficulties each start a new ten; the game's gates fix these ids."""
    if difficulty <= 5:
        return 1000 + 10 * (difficulty - 1) + land.number
    return 1048 + len(LANDS) * (difficulty - 6) + land.number


# The theme and the number of every adventure stage. The monsters' level is the place in this list, from 1.
ADVENTURE = [
    (adventure_theme(difficulty, land), number)
    for difficulty in DIFFICULTIES
    for land in LANDS
    for number in range(1, stage_count(difficulty) + 1)
]


def level_at(difficulty, lands):
    """The level reached after so many lands of a difficulty, which may be a fraction."""
    before = sum(stage_count(earlier) for earlier in range(1, difficulty)) * len(LANDS)
    return before + round(lands * stage_count(difficulty))


def boss_stage_of(level):
    """The adventure boss of a level, or 0 before the first."""
    return stage_id(*ADVENTURE[level - 1], is_boss=True) if level else 0


def difficulty_label(difficulty):
    """The pattern of a difficulty's label, whose {0} is the name, and the name's id.

    Screens cut a stage's name at the closing bracket to show it without the difficulty.
    """
    page, place = divmod(difficulty - 1, len(DIFFICULTY_NAMES))
    label = f"({{0}} {roman(page + 1)})" if page else "({0})"
    return label, DIFFICULTY_NAMES[place]
