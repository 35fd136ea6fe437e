"""Draws the layered backgrounds of the eight lands into assets/sprites/TileAtlas/.

Each land has a sky that stays, far and near layers that scroll at their own speeds, and a ground tile. A
layer's two ends meet, so that two pieces side by side scroll for ever: every outline is a sum of waves
that repeat across the width, and every shape near an end is drawn again beyond the other end.
Run it again after changing a land; the drawings it writes are kept with the rest of the art.
"""
import math
import random
from dataclasses import dataclass, field
from pathlib import Path

WIDTH = 2160
HEIGHT = 1920
# The ground line, from the top. The drawings pivot there, so a layer placed at the ground meets it.
GROUND = 1300
TILE_SIZE = (512, 256)
STEP = 12

OUT = Path(__file__).resolve().parents[3] / "assets" / "sprites" / "TileAtlas"


@dataclass
class Land:
    key: str
    sky: list  # top, middle, horizon
    glow: str  # the light at the horizon
    far: str
    near: str
    ground: list  # top, bottom
    edge: str  # the rim of the ground
    far_shape: str
    near_shape: str
    orb: tuple = None  # (x, y, r, colour) of a moon or sun
    stars: bool = False
    seed: int = 1
    extras: list = field(default_factory=list)


LANDS = [
    Land("ashen_wood", ["#0d080b", "#2a1418", "#6a2a1c"], "#ff6a2a", "#2a1a1c", "#140a0c",
         ["#3a2620", "#140c0c"], "#7a4630", "hills", "dead_trees", seed=11, extras=["embers"]),
    Land("drowned_fen", ["#050b0c", "#10261f", "#3a5a40"], "#a8d890", "#15281f", "#08130f",
         ["#1e3a30", "#081410"], "#4a7a58", "low_hills", "reeds", orb=(1500, 420, 90, "#d8f0c0"),
         seed=12, extras=["mist"]),
    Land("gallows_moor", ["#07050f", "#1c1230", "#4a3468"], "#b890e0", "#1c1430", "#0c0818",
         ["#2a2038", "#0c0814"], "#5a4a78", "hills", "graves", orb=(620, 380, 130, "#efe4ff"),
         stars=True, seed=13, extras=["gallows"]),
    Land("sunscar_desert", ["#1c0a06", "#6a2a10", "#e08a3a"], "#ffd070", "#7a3a1c", "#3a1a0c",
         ["#a0602a", "#4a2410"], "#e0a050", "dunes", "rocks", orb=(1400, 760, 200, "#ffe0a0"),
         seed=14, extras=["pyramids"]),
    Land("glimmer_deeps", ["#04030a", "#100a28", "#241a50"], "#60e0ff", "#140e30", "#0a0618",
         ["#201a40", "#08061a"], "#5a5ab0", "stalagmites", "crystals", seed=15, extras=["stalactites"]),
    Land("rimefang_pass", ["#040814", "#122446", "#4a70a8"], "#c8e8ff", "#2a3e64", "#101a30",
         ["#c8d8ec", "#5a70a0"], "#ffffff", "peaks", "pines", orb=(1650, 330, 70, "#f4faff"),
         stars=True, seed=16, extras=["snow"]),
    Land("storm_spires", ["#05060c", "#1a1e34", "#3e4a70"], "#e0e8ff", "#1c2238", "#0c1020",
         ["#30364c", "#10121e"], "#6a7aa0", "spires", "jagged", seed=17, extras=["lightning"]),
    Land("ember_throne", ["#0a0204", "#3a0a0c", "#a02a10"], "#ff7a20", "#2a0a0a", "#120404",
         ["#3a1410", "#120606"], "#ff5a1a", "volcanoes", "columns", seed=18, extras=["embers", "lava"]),
]


def waves(rng, count, base, amplitude):
    """An outline over the width that meets itself at the ends."""
    terms = [(rng.randint(1, 3 + 2 * k), rng.uniform(0, 2 * math.pi), amplitude / (k + 1)) for k in range(count)]

    def height(x):
        return base + sum(a * math.sin(2 * math.pi * n * x / WIDTH + phase) for n, phase, a in terms)

    return height


def ridge(height, bottom=HEIGHT, sharp=False):
    points = [(x, height(x)) for x in range(0, WIDTH + STEP, STEP)]
    if sharp:
        points = [(x, y - 40 * abs(math.sin(x / 37))) for x, y in points]
    path = " ".join(f"L{x:.0f},{y:.0f}" for x, y in points)
    return f"M0,{bottom} {path} L{WIDTH},{bottom} Z"


def wrapped(x, draw):
    """Draws a shape at x, and again a width away when it nears an end."""
    shapes = [draw(x)]
    if x < 300:
        shapes.append(draw(x + WIDTH))
    if x > WIDTH - 300:
        shapes.append(draw(x - WIDTH))
    return "\n".join(shapes)


def spaced(rng, count, jitter=0.35):
    gap = WIDTH / count
    return [gap * (i + 0.5) + rng.uniform(-jitter, jitter) * gap for i in range(count)]


def on_hills(rng, colour, count, shape, rise, amplitude):
    """Shapes spread over the width, each of its own size, standing on low hills of their colour."""
    drawn = "".join(wrapped(x, shape()) for x in spaced(rng, count))
    outline = waves(rng, 3, GROUND - 60 - rise, amplitude)
    return drawn + f'<path d="{ridge(outline)}" fill="{colour}"/>'


# Far shapes, standing on the far line
def far_layer(land, rng):
    colour = land.far
    horizon = GROUND - 60
    if land.far_shape == "peaks":
        outline = waves(rng, 4, horizon - 330, 170)
        body = ridge(outline, sharp=True)
        snow_line = "M" + body.split(" L", 1)[1].rsplit(" L", 1)[0]
        return (f'<path d="{body}" fill="{colour}"/>'
                f'<path d="{snow_line}" fill="none" stroke="#d8e8ff" stroke-opacity=".45" stroke-width="14"/>')
    if land.far_shape == "dunes":
        outline = waves(rng, 3, horizon - 120, 60)
        return f'<path d="{ridge(outline)}" fill="{colour}"/>'
    if land.far_shape == "spires":
        def spire(h, w):
            return lambda x: (f'<path d="M{x - w:.0f},{horizon} L{x - w * 0.6:.0f},{horizon - h} '
                              f'L{x:.0f},{horizon - h - 120} L{x + w * 0.6:.0f},{horizon - h} '
                              f'L{x + w:.0f},{horizon} Z" fill="{colour}"/>')
        return on_hills(rng, colour, 7, lambda: spire(rng.randint(380, 760), rng.randint(40, 90)), 60, 40)
    if land.far_shape == "volcanoes":
        def cone(h, w):
            return lambda x: (f'<path d="M{x - w:.0f},{horizon} L{x - 50:.0f},{horizon - h} '
                              f'L{x + 50:.0f},{horizon - h} L{x + w:.0f},{horizon} Z" fill="{colour}"/>'
                              f'<path d="M{x - 44:.0f},{horizon - h + 4} L{x + 44:.0f},{horizon - h + 4} '
                              f'L{x + 8:.0f},{horizon - h + 120} Z" fill="#ff5a1a" fill-opacity=".8"/>')
        return on_hills(rng, colour, 3, lambda: cone(rng.randint(320, 520), rng.randint(260, 380)), 40, 30)
    if land.far_shape == "stalagmites":
        def spike(h, w):
            return lambda x: (f'<path d="M{x - w:.0f},{horizon} L{x:.0f},{horizon - h} L{x + w:.0f},{horizon} Z" '
                              f'fill="{colour}"/>')
        return on_hills(rng, colour, 11, lambda: spike(rng.randint(160, 420), rng.randint(50, 110)), 30, 30)
    amplitude = 50 if land.far_shape == "low_hills" else 110
    outline = waves(rng, 4, horizon - 2 * amplitude, amplitude)
    return f'<path d="{ridge(outline)}" fill="{colour}"/>'


def tree(x, base, height, colour, rng):
    trunk = f'M{x - 24:.0f},{base} L{x - 7:.0f},{base - height} L{x + 7:.0f},{base - height} L{x + 24:.0f},{base} Z'
    branches = []
    for i in range(4):
        y = base - height * (0.45 + 0.13 * i)
        side = 1 if i % 2 else -1
        reach = rng.randint(60, 130)
        branches.append(f'M{x:.0f},{y + 10:.0f} L{x + side * reach:.0f},{y - reach * 0.6:.0f} '
                        f'L{x + side * reach * 0.9:.0f},{y - reach * 0.6 + 10:.0f} L{x:.0f},{y + 26:.0f} Z')
    return f'<path d="{trunk} {" ".join(branches)}" fill="{colour}"/>'


def row(rng, count, make, jitter=0.35):
    """Shapes spread over the width; `make` gives each its own size, kept by the copy across an end."""
    return "".join(wrapped(x, make()) for x in spaced(rng, count, jitter))


def near_layer(land, rng):
    colour = land.near
    base = GROUND + 10
    shape = land.near_shape

    def dead_tree(h, seed):
        return lambda x: tree(x, base, h, colour, random.Random(seed))

    def pine(h):
        def draw(x):
            tiers = "".join(f'<path d="M{x - h * 0.32 * (1 - t / 5):.0f},{base - h * t / 5 + 10:.0f} '
                            f'L{x:.0f},{base - h * (t + 1.6) / 5:.0f} '
                            f'L{x + h * 0.32 * (1 - t / 5):.0f},{base - h * t / 5 + 10:.0f} Z" fill="{colour}"/>'
                            for t in range(4))
            return tiers + (f'<path d="M{x - h * 0.05:.0f},{base - h * 0.5:.0f} L{x:.0f},{base - h * 0.9:.0f} '
                            f'L{x + h * 0.05:.0f},{base - h * 0.5:.0f} Z" fill="#e8f0ff" fill-opacity=".35"/>')
        return draw

    def reed(h, lean):
        return lambda x: (f'<path d="M{x - 5:.0f},{base} Q{x + lean / 2:.0f},{base - h / 2:.0f} '
                          f'{x + lean:.0f},{base - h} Q{x + lean / 2 + 6:.0f},{base - h / 2:.0f} '
                          f'{x + 5:.0f},{base} Z" fill="{colour}"/>')

    def grave(h, w, tilt):
        return lambda x: (f'<path transform="rotate({tilt} {x:.0f} {base})" d="M{x - w / 2:.0f},{base} '
                          f'L{x - w / 2:.0f},{base - h + w / 2:.0f} A{w / 2:.0f},{w / 2:.0f} 0 0 1 '
                          f'{x + w / 2:.0f},{base - h + w / 2:.0f} L{x + w / 2:.0f},{base} Z" fill="{colour}"/>')

    def cluster(parts):
        return lambda x: "".join(
            f'<path transform="rotate({tilt} {x + dx:.0f} {base})" d="M{x + dx - 22:.0f},{base} '
            f'L{x + dx - 22:.0f},{base - h + 40:.0f} L{x + dx:.0f},{base - h:.0f} '
            f'L{x + dx + 22:.0f},{base - h + 40:.0f} L{x + dx + 22:.0f},{base} Z" fill="{colour}" '
            f'stroke="#60e0ff" stroke-opacity=".55" stroke-width="5"/>' for dx, h, tilt in parts)

    def column(h):
        return lambda x: (f'<path d="M{x - 46:.0f},{base} L{x - 38:.0f},{base - h} L{x - 60:.0f},{base - h - 30} '
                          f'L{x:.0f},{base - h - 110} L{x + 60:.0f},{base - h - 30} L{x + 38:.0f},{base - h} '
                          f'L{x + 46:.0f},{base} Z" fill="{colour}"/>'
                          f'<path d="M{x - 6:.0f},{base - 40} L{x:.0f},{base - h + 30} L{x + 6:.0f},{base - 40} Z" '
                          f'fill="#ff5a1a" fill-opacity=".5"/>')

    def rock(h, w, peak):
        return lambda x: (f'<path d="M{x - w:.0f},{base} L{x - w * 0.6:.0f},{base - h * 0.7:.0f} '
                          f'L{x - w * peak:.0f},{base - h:.0f} L{x + w * 0.3:.0f},{base - h * 0.8:.0f} '
                          f'L{x + w:.0f},{base} Z" fill="{colour}"/>')

    def cactus(x):
        return (f'<path d="M{x - 16:.0f},{base} L{x - 16:.0f},{base - 240} A16,16 0 0 1 {x + 16:.0f},{base - 240} '
                f'L{x + 16:.0f},{base} Z M{x + 16:.0f},{base - 150} L{x + 56:.0f},{base - 150} '
                f'L{x + 56:.0f},{base - 200} L{x + 76:.0f},{base - 200} L{x + 76:.0f},{base - 130} '
                f'L{x + 16:.0f},{base - 130} Z" fill="{colour}"/>')

    if shape == "dead_trees":
        return row(rng, 6, lambda: dead_tree(rng.randint(420, 700), rng.randint(0, 10**6)))
    if shape == "pines":
        return row(rng, 8, lambda: pine(rng.randint(300, 560)))
    if shape == "reeds":
        return row(rng, 60, lambda: reed(rng.randint(90, 260), rng.randint(-40, 40)), jitter=0.5)
    if shape == "graves":
        return row(rng, 9, lambda: grave(rng.randint(70, 150), rng.randint(40, 70), rng.randint(-12, 12)))
    if shape == "crystals":
        return row(rng, 7, lambda: cluster([(rng.randint(-50, 50), rng.randint(120, 300), rng.randint(-25, 25))
                                            for _ in range(4)]))
    if shape == "columns":
        return row(rng, 6, lambda: column(rng.randint(300, 560)))
    peak = 0.6 if shape == "jagged" else 0.25
    rocks = row(rng, 8, lambda: rock(rng.randint(70, 220), rng.randint(80, 180), peak))
    if land.key == "sunscar_desert":
        rocks += row(rng, 3, lambda: cactus)
    return rocks


def sky_layer(land, rng):
    top, middle, horizon = land.sky
    parts = [f'<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{GROUND}">'
             f'<stop offset="0" stop-color="{top}"/><stop offset="0.55" stop-color="{middle}"/>'
             f'<stop offset="1" stop-color="{horizon}"/></linearGradient>',
             f'<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="{WIDTH / 2}" cy="{GROUND}" r="1100">'
             f'<stop offset="0" stop-color="{land.glow}" stop-opacity=".45"/>'
             f'<stop offset="1" stop-color="{land.glow}" stop-opacity="0"/></radialGradient>',
             f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>',
             f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#glow)"/>']
    if land.stars:
        dots = " ".join(f"M{rng.uniform(0, WIDTH):.0f},{rng.uniform(0, GROUND * 0.6):.0f}h.1" for _ in range(90))
        parts.append(f'<path d="{dots}" stroke="#f0e8ff" stroke-opacity=".5" stroke-width="4" '
                     f'stroke-linecap="round"/>')
    if land.orb:
        x, y, r, colour = land.orb
        parts.append(f'<radialGradient id="halo" gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" r="{r * 3}">'
                     f'<stop offset="0" stop-color="{colour}" stop-opacity=".5"/>'
                     f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
                     f'<circle cx="{x}" cy="{y}" r="{r * 3}" fill="url(#halo)"/>'
                     f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}"/>')
    if "stalactites" in land.extras:
        tips = "".join(f'<path d="M{x - w:.0f},0 L{x:.0f},{h} L{x + w:.0f},0 Z" fill="#0a0618"/>'
                       for x, h, w in ((rng.uniform(0, WIDTH), rng.randint(120, 420), rng.randint(30, 80))
                                       for _ in range(14)))
        parts.append(tips)
    if "lightning" in land.extras:
        parts.append('<path d="M1380,120 L1330,360 L1390,350 L1320,620 L1450,300 L1385,310 L1430,120 Z" '
                     'fill="#e8f0ff" fill-opacity=".7"/>')
    return parts


def svg(body, height=HEIGHT, width=WIDTH, pivot_y=None):
    pivot = "" if pivot_y is None else f' data-pivot="0.5,{pivot_y:.4f}"'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{pivot}>\n'
            f'{body}\n</svg>\n')


def defs_and_body(parts):
    """Gradients come first: a shape can use only what is defined before it."""
    defs = [p for p in parts if p.startswith(("<linear", "<radial"))]
    rest = [p for p in parts if p not in defs]
    return f'<defs>{"".join(defs)}</defs>\n' + "\n".join(rest)


def gallows(land):
    base = GROUND + 10
    shapes = []
    if "gallows" in land.extras:
        shapes.append(wrapped(1500, lambda x: f'<path d="M{x - 12},{base} L{x - 12},{base - 520} L{x + 200},{base - 520} '
                                              f'L{x + 200},{base - 500} L{x + 12},{base - 500} L{x + 12},{base} Z '
                                              f'M{x + 150},{base - 500} L{x + 154},{base - 400} L{x + 146},{base - 400} Z" '
                                              f'fill="{land.near}"/>'))
    return "".join(shapes)


def pyramids(land):
    shapes = []
    if "pyramids" in land.extras:
        shapes.append(wrapped(600, lambda x: f'<path d="M{x - 260},{GROUND - 60} L{x},{GROUND - 380} '
                                             f'L{x + 260},{GROUND - 60} Z" fill="{land.far}" fill-opacity=".8"/>'))
    return "".join(shapes)


def extras_over(land, rng):
    shapes = []
    if "embers" in land.extras:
        dots = " ".join(f"M{rng.uniform(0, WIDTH):.0f},{rng.uniform(GROUND - 700, GROUND):.0f}h.1" for _ in range(40))
        shapes.append(f'<path d="{dots}" stroke="#ff8a3a" stroke-opacity=".7" stroke-width="7" stroke-linecap="round"/>')
    if "snow" in land.extras:
        dots = " ".join(f"M{rng.uniform(0, WIDTH):.0f},{rng.uniform(0, GROUND):.0f}h.1" for _ in range(70))
        shapes.append(f'<path d="{dots}" stroke="#ffffff" stroke-opacity=".6" stroke-width="8" stroke-linecap="round"/>')
    if "mist" in land.extras:
        shapes.append(f'<rect x="0" y="{GROUND - 120}" width="{WIDTH}" height="140" fill="#a8d890" fill-opacity=".08"/>')
    return "".join(shapes)


def ground_tile(land, rng):
    width, height = TILE_SIZE
    top, bottom = land.ground
    stones = "".join(f'<ellipse cx="{x:.0f}" cy="{rng.uniform(60, height - 20):.0f}" rx="{rng.uniform(10, 30):.0f}" '
                     f'ry="{rng.uniform(5, 12):.0f}" fill="{bottom}" fill-opacity=".55"/>'
                     for x in (rng.uniform(30, width - 30) for _ in range(9)))
    lava = ""
    if "lava" in land.extras:
        lava = f'<path d="M0,120 C120,100 200,160 300,130 S460,110 {width},120" stroke="#ff5a1a" stroke-width="6" ' \
               f'fill="none" stroke-opacity=".7"/>'
    return (f'<defs><linearGradient id="earth" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{height}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>\n'
            f'<rect width="{width}" height="{height}" fill="url(#earth)"/>\n{stones}{lava}\n'
            f'<rect width="{width}" height="14" fill="{land.edge}"/>\n'
            f'<rect y="14" width="{width}" height="10" fill="{bottom}" fill-opacity=".5"/>')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    pivot = (HEIGHT - GROUND) / HEIGHT
    for land in LANDS:
        rng = random.Random(land.seed)
        layers = {
            "sky": defs_and_body(sky_layer(land, rng)),
            "far": pyramids(land) + far_layer(land, rng),
            "near": near_layer(land, rng) + gallows(land) + extras_over(land, rng),
        }
        for layer, body in layers.items():
            (OUT / f"bg_{land.key}_{layer}.svg").write_text(svg(body, pivot_y=pivot))
        tile = svg(ground_tile(land, rng), width=TILE_SIZE[0], height=TILE_SIZE[1], pivot_y=1)
        (OUT / f"tile_{land.key}.svg").write_text(tile)


if __name__ == "__main__":
    main()
