"""Craters under the stars, with a rocket, a moon base and the Earth overhead."""

import random

from ..svg import INK, circle, ellipse, group, line, outline, path, rect, star
from . import trails
from .level import Level
from .nature import crystals, mountain, pebbles, rock, twinkle
from .page import Page, fields
from .road import Road, Stop
from .sprite import SNOW, dark, dots, glow, light, sprite
from .terrain import FarRidge, Ridge, banks, strew, wrapped

AIR = "#8f8ad6"
DUST, HULL, SIGNAL, GLASS, GOLD = "#d9d0ea", "#fbf8ff", "#f5566e", "#7fe0f0", "#ffd45c"


def earth():
    yield glow(0, 0, 92, "#9fdcff") + circle(0, 0, 58, "#4aa8f0")
    yield path("M-40 -42Q-20 -60 2 -58Q12 -40 -8 -32Q-2 -14 -22 -12Q-8 4 -14 24Q-26 46 -34 18Q-30 0 -50 -10"
               "Q-56 -26 -40 -42ZM26 -24Q44 -34 54 -20Q64 8 48 32Q34 42 32 16Q10 10 16 -8Z", "#7fd162")
    yield line("M-6 40h24M6 -42h22M-48 12h14", SNOW, 7, opacity=0.85)


def comet():
    yield line("M-52 0L50 -30", "#ff9cd6", 7) + line("M-50 12L96 -26", "#fff0b0", 8)
    yield line("M-48 24L30 5", GLASS, 7)
    yield star(-66, 14, 26, GOLD, **outline(8, GOLD)) + twinkle().at(50, 36, 0.8)


@sprite(220, 390, shadow=88)
def rocket():
    yield path("M-46 -150Q-104 -110 -94 0Q-70 -54 -36 -62ZM46 -150Q104 -110 94 0Q70 -54 36 -62Z", SIGNAL)
    yield path("M-26 -56H26L34 -26H-34Z", "#6a62a8")
    yield path("M-40 -52Q-100 -260 0 -384Q100 -260 40 -52Z", HULL)
    yield path("M0 -384Q100 -260 40 -52H18Q62 -250 0 -384Z", "#ddd6f0")
    yield path("M-45 -304Q-30 -348 0 -384Q30 -348 45 -304Q0 -290 -45 -304Z", SIGNAL)
    yield circle(0, -226, 27, GLASS, **outline(9, GOLD)) + line("M-13 -230q2 -9 12 -11", SNOW, 5)
    yield line("M0 -130V-8", dark(SIGNAL, 0.1), 12)
    yield dots("#b9b0dc", (-24, -164, 4), (0, -160, 4), (24, -164, 4))


@sprite(250, 220, shadow=114)
def dome():
    yield line("M62 -110l14 -82", HULL, 4) + glow(77, -196, 20, SIGNAL) + circle(77, -196, 8, SIGNAL)
    yield path("M-100 -36C-100 -186 100 -186 100 -36Z", GLASS)
    yield line("M-20 -38v-44M30 -38v-24", "#3fae6a", 6) + dots("#5fcf7a", (-20, -92, 22), (30, -70, 14))
    yield dots(SIGNAL, (-28, -96, 4), (-10, -86, 4)) + line("M-76 -74q10 -44 48 -56", SNOW, 7, opacity=0.8)
    yield rect(-112, -42, 224, 42, HULL, 12) + rect(-18, -34, 36, 34, "#ff9f43", 9)
    yield dots(GOLD, *((x, -21, 7) for x in (-84, -52, 52, 84)))


@sprite(190, 160, shadow=80)
def rover():
    yield line("M36 -66V-112M-46 -66l-10 -40", "#8f86c4", 6) + rect(-72, -72, 144, 38, GOLD, 12)
    yield path("M-88 -112Q-62 -84 -36 -128Z", HULL) + line("M-60 -116l-8 -18", SIGNAL, 4)
    yield rect(8, -146, 62, 38, HULL, 14) + dots(GLASS, (27, -127, 10), (52, -127, 10))
    yield dots(INK, (29, -127, 5), (54, -127, 5)) + line("M-50 -56h36", "#ee9a1d", 6)
    for x in (-52, 0, 52):
        yield circle(x, -20, 21, "#57509a") + circle(x, -20, 8, HULL)


@sprite(120, 110, shadow=40)
def moon_flowers():
    for x, y, color in ((-32, -56, "#ff9cd6"), (4, -82, "#8ff5c4"), (36, -46, GOLD)):
        yield line(f"M{x // 4} 0Q{x // 4} {y // 2} {x} {y}", "#35b5ac", 6) + glow(x, y, 23, color)
        yield circle(x, y, 13, color) + circle(x - 4, y - 4, 4, SNOW)


@sprite(160, 56)
def crater(color):
    yield ellipse(0, -26, 78, 26, light(color, 0.4)) + ellipse(0, -28, 62, 17, dark(color, 0.22))
    yield ellipse(4, -23, 52, 12, dark(color, 0.1))


@sprite(150, 90)
def ringed_planet():
    yield group(line("M-68 0a68 15 0 0 1 136 0", "#ffe9b8", 7), circle(0, 0, 38, "#ffa86a"),
                line("M-26 -18h44M-30 -4h30", "#ffc690", 6), line("M-68 0a68 15 0 0 0 136 0", "#ffe9b8", 7),
                y=-45, rotate=-16)


@sprite(130, 90)
def saucer():
    yield path("M-30 -40a30 34 0 0 1 60 0Z", GLASS) + circle(0, -48, 14, "#7fd162")
    yield circle(0, -51, 6, SNOW) + circle(1, -51, 3, INK) + ellipse(0, -28, 62, 17, "#ff9cd6")
    yield dots("#fff6c9", (-36, -28, 5), (0, -23, 5), (36, -28, 5))


def starfield():
    chance = random.Random("stars")
    for _ in range(46):
        x, y = chance.randint(-190, 1470), chance.randint(-100, 150)
        yield twinkle().at(x, y, chance.choice((0.4, 0.6, 0.9)))


PEAKS = ((130, 0.6), (470, 0.45), (740, 0.5), (1120, 0.62))
PLAIN = Ridge(456, (12, 2, 1), (7, 3, 0))
DEBRIS = [
    crater(DUST).scaled(0.4), pebbles("#a89cd0"), crater(DUST).scaled(0.26), crystals("#8ff5c4").scaled(0.17),
]

LEVEL = Level(
    sky=["#2c2a70", "#45409c", "#7a62c4", "#c48fd6"],
    sun="".join(earth()),
    drift="".join(comet()),
    far=[
        strew([twinkle().scaled(0.5), twinkle(), twinkle("#bfefff").scaled(0.4)], 21, 168, 250),
        strew([twinkle("#ffd6f0").scaled(0.6), twinkle().scaled(0.35)], 15, 260, 380),
        wrapped(ringed_planet(), 620, 290) + wrapped(saucer(), 1010, 345, 0.6),
        *(wrapped(mountain("#8f84d2"), x, 480, size) for x, size in PEAKS),
        FarRidge(436, (8, 4, 0)).fill("#a398dc"),
    ],
    middle=[
        PLAIN.fill("#bcb1e4"),
        PLAIN.plant(crater("#bcb1e4"), (110, 0.6), (450, 0.7), (850, 0.5), (1150, 0.65), sink=40),
        PLAIN.plant(dome().hazed(AIR, 0.25), (650, 0.45), (735, 0.28)),
        PLAIN.plant(crystals("#8ff5c4").hazed(AIR, 0.3), (290, 0.35), (980, 0.4)),
    ],
    land=banks(DUST, "#c7bce2"),
    trails=[trails.footprints("#fbf0d0"), trails.tiles("#5fd0e6", "#9a95dc", "#c9c6f5")],
    verge=DEBRIS,
    foreground=DEBRIS,
    props=[rocket(), dome(), rover(), moon_flowers()],
)

ROAD = Road(
    (-200, 310), (0, 280), Stop(172, 335), Stop(345, 318), Stop(520, 320), (635, 335), (625, 405),
    (490, 445), (510, 520), Stop(660, 528), Stop(830, 515), Stop(985, 430), Stop(1115, 325), (1290, 285),
    (1480, 330),
)

PAGE = Page(
    road=ROAD,
    paving=ROAD.stroke(GLASS, 76) + ROAD.stroke("#7770c0", 64) + ROAD.dashes("#fff0b0", 7, "20 24"),
    monster=(1070, 670),
    land=fields("#bcb1e4", DUST, "#cabfe4"),
    skyline=[crater("#bcb1e4").scaled(0.4), rock("#a398dc").scaled(0.3)],
    overhead=list(starfield()),
    landmarks=[
        (rocket().scaled(0.62), 800, 385),
        (dome().scaled(0.8), 305, 580),
        (rover().scaled(0.7), 135, 680),
        (crater(DUST), 380, 680),
        (moon_flowers().scaled(0.7), 900, 670),
        (dome().scaled(0.42), 950, 300),
    ],
    scattered=[
        (crater(DUST).scaled(0.8), 7), (moon_flowers().scaled(0.6), 5), (crystals("#ff9cd6").scaled(0.4), 4),
        (rock("#b3a7da").scaled(0.5), 4), *((thing, 9) for thing in DEBRIS),
    ],
)
