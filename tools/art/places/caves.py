"""A violet cavern lit by crystals, lantern flowers and glowing mushrooms."""

from ..svg import circle, group, line, path, rect
from . import trails
from .critters import bat
from .level import Level
from .nature import crystals, firefly, leaf, mushroom, pebbles, pond, twinkle
from .page import Page, fields
from .road import Road, Stop, railway
from .sprite import Sprite, dark, dots, glow, light, sprite
from .terrain import FarRidge, Ridge, banks, fading, strew, wrapped

AIR = "#a594e6"
CEILING = "#4d4096"
ROCK, AQUA, PINK, GOLD, WOOD = "#8670c8", "#62e3e8", "#ff8fd0", "#ffd45c", "#b9824f"


def gem(x, y, scale, color):
    facets = path("M-20 -8L-11 -20H11L20 -8L0 16Z", color)
    facets += path("M-20 -8L-11 -20H11L7 -8Z", light(color, 0.55))
    return group(facets, path("M7 -8H20L0 16Z", dark(color, 0.12)), x=x, y=y, scale=scale)


@sprite(28, 26)
def loose_gem(color):
    yield gem(0, -10, 0.65, color)


@sprite(240, 380, shadow=104)
def stalagmite(color):
    yield path("M20 0Q50 -90 58 -176Q68 -196 78 -176Q84 -80 110 0Z", dark(color, 0.1))
    yield path("M-88 0Q-42 -130 -26 -352Q-12 -384 2 -352Q16 -140 62 0Z", color)
    yield path("M-8 -366Q-2 -364 2 -352Q16 -140 62 0H14Q-8 -150 -8 -366Z", dark(color, 0.13))
    yield line("M-28 -262q8 6 16 4M-40 -168q12 8 26 5M-60 -72q20 10 42 6", light(color, 0.25), 6)
    yield gem(-20, -120, 0.9, GOLD) + gem(-14, -214, 0.7, AQUA)


@sprite(190, 150, shadow=80)
def mine_cart():
    for x, y, color in ((-42, -104, PINK), (42, -104, AQUA), (0, -116, GOLD)):
        yield gem(x, y, 1.5, color)
    yield path("M-76 -90H76L60 -20H-60Z", WOOD) + line("M-64 -66H64M-58 -44H58", dark(WOOD), 3)
    yield rect(-84, -100, 168, 16, "#dcd6f0", 7) + dots("#4c4488", (-38, -18, 20), (38, -18, 20))
    yield dots("#dcd6f0", (-38, -18, 8), (38, -18, 8))


@sprite(220, 270, shadow=50)
def lantern_flower():
    stem = "#4fc9b8"
    yield line("M-6 0C-30 -120 -30 -256 26 -256Q58 -256 58 -226M-12 -40C-14 -120 -30 -176 -52 -170", stem, 9)
    yield leaf(86, 36, stem, 48, -6, 0) + leaf(70, 30, stem, -52, -6, 0)
    bell = path("M-30 24Q-32 -28 0 -28Q32 -28 30 24L15 14L0 26L-15 14Z", GOLD)
    lamp = glow(0, 8, 50, "#fff3b8") + circle(0, 24, 13, "#fffbe0") + bell
    yield group(lamp, x=58, y=-202) + group(lamp, x=-60, y=-150, rotate=14, scale=0.8)


@sprite(130, 110)
def glowing_mushrooms():
    yield glow(0, -54, 52, AQUA) + mushroom(AQUA, "#e9e2ff").at(-12, 0, 0.66)
    yield mushroom(PINK, "#e9e2ff").at(34, 2, 0.42)


@sprite(200, 170)
def mine_entrance():
    yield path("M-98 0Q-96 -160 0 -164Q96 -160 98 0Z", "#cba8e2") + rect(-48, -108, 96, 108, "#3b3272")
    yield line("M-52 -6V-106M52 -6V-106M-66 -110H66", WOOD, 16) + glow(0, -76, 28, GOLD)
    yield gem(0, -74, 0.7, GOLD)


def vault(name, color, columns, drips):
    """Columns and dripstones that fade upwards into the darkness of the roof."""
    column = "M-130 -400Q-30 -290 -26 -170Q-24 -70 -110 0H110Q26 -70 28 -170Q30 -290 130 -400Z"
    drip = "M-90 -400Q-60 -330 -52 -270q7 14 14 0Q-32 -320 -20 -330Q-12 -290 -8 -214q8 16 16 0"
    drip += "Q14 -300 26 -330Q40 -320 46 -288q6 12 12 0Q66 -350 90 -400Z"
    shapes = [fading(name, color, -350, -250)]
    for shape, places in ((column, columns), (drip, drips)):
        shapes += [wrapped(Sprite(path(shape, f"url(#{name})"), 260, 400), x, 495) for x in places]
    return "".join(shapes)


def roof(color, depth, start):
    """Rounded dripstones of many lengths, hanging lowest at the sides."""
    d = f"M{start} -130V{depth}"
    for i, x in enumerate(range(start, 1500, 130)):
        length = round(16 + i * 53 % 60 + abs(x - 600) / 10)
        d += f"q26 0 32 {length}q10 22 20 0q6 {-length} 30 {-length}q10 0 14 20q8 16 16 0q4 -20 18 -20"
    return path(d + "V-130Z", color)


FLOOR = Ridge(466, (14, 3, 1), (8, 2, 0))
GLINTS = [pebbles("#b3a0ea"), loose_gem(AQUA), twinkle(), loose_gem(PINK)]
SPIRE = Sprite(stalagmite("#e2b4e0").shapes + crystals(AQUA).at(44, 4, 0.55), 240, 380)

LEVEL = Level(
    sky=["#463a8c", "#6a58b8", "#a08ce0", "#c9b6f5"],
    sun=glow(0, 0, 98, "#d6ffff") + glow(0, 0, 76, "#d6ffff") + gem(0, 2, 2.7, "#8ff3f3"),
    drift=bat().at(-44, 16, 1.1, rotate=-8) + bat("#ffb3de").at(56, 42, 0.75, rotate=10),
    far=[
        vault("deep", "#8571d2", (40, 730), (420, 1000)),
        vault("near", "#7561c4", (540, 1200), (130,)),
        FarRidge(440, (14, 4, 0), (8, 3, 1)).fill("#9b87de"),
        strew([firefly("#c8ffff"), twinkle("#ffe3f5")], 12, 230, 420),
    ],
    middle=[
        FLOOR.plant(stalagmite(ROCK).hazed(AIR, 0.25), (90, 0.42), (620, 0.34), (950, 0.46), sink=20),
        FLOOR.plant(crystals(AQUA).hazed(AIR, 0.3), (440, 0.55), (1080, 0.42), sink=18),
        FLOOR.plant(crystals(PINK).hazed(AIR, 0.3), (220, 0.4), (740, 0.6), (1200, 0.5), sink=18),
        FLOOR.fill("#8b75d0"),
    ],
    land=banks("#7f68c6", "#6f5ab8"),
    trails=[
        trails.rails("#cdb9ee", WOOD, "#f1edfb"),
        trails.flagstones("#9c88d8", "#dccdf7", "#c4e6f5", "#efd3f3"),
    ],
    verge=GLINTS,
    foreground=[*GLINTS, mushroom(AQUA, "#e9e2ff").scaled(0.26)],
    props=[SPIRE, lantern_flower(), mine_cart(), glowing_mushrooms()],
)

ROAD = Road(
    (-200, 280), (0, 285), Stop(172, 305), Stop(335, 320), Stop(465, 425), Stop(630, 410), Stop(795, 410),
    Stop(935, 520), Stop(1110, 528), (1290, 540), (1480, 620),
)

PAGE = Page(
    road=ROAD,
    paving=railway(ROAD, "#c3adea", WOOD, "#fbf8ff"),
    monster=(1070, 330),
    land=fields("#a28ce0", "#8f78d2", "#7f68c6"),
    overhead=[roof("#6857b8", -44, -280), roof(CEILING, -96, -215)],
    top=CEILING,
    skyline=[
        stalagmite(ROCK).scaled(0.2), *(crystals(hue).hazed(AIR, 0.3).scaled(0.3) for hue in (AQUA, PINK)),
    ],
    landmarks=[
        (mine_entrance().scaled(0.72), 520, 312),
        (lantern_flower().scaled(0.5), 900, 372),
        (pond(AQUA, "#a893e4", crystals(GOLD).at(10, -44, 0.5)), 250, 610),
        (crystals(PINK).scaled(0.62), 720, 335),
        (mine_cart().scaled(0.66), 655, 575),
        (crystals(AQUA).scaled(0.6), 905, 705),
        (SPIRE.scaled(0.45), 55, 640),
        (glowing_mushrooms().scaled(0.8), 440, 610),
    ],
    scattered=[
        (SPIRE.scaled(0.4), 3), *((crystals(hue).scaled(0.5), 2) for hue in (GOLD, AQUA, PINK)),
        (glowing_mushrooms().scaled(0.55), 4), *((thing, 8) for thing in GLINTS),
    ],
)
