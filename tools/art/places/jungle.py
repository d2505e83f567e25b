"""Giant leaves, vines and waterfalls round a forgotten temple."""

from ..svg import circle, ellipse, group, line, path, puff, rect
from . import trails
from .critters import butterfly, frog, toucan
from .level import Level
from .nature import cloud, fern, flower, leaf, palm, pond, sun, tuft
from .page import FRONT, Page, fields
from .road import Road, Stop, cobbled
from .sprite import SNOW, dark, dots, light, sprite
from .terrain import FarRidge, Ridge, banks, wrapped

AIR = "#b4ecd0"
THICKET = "#2f9c58"
LEAF, LIME, BARK, STONE = "#1fa06a", "#7fd050", "#9a6a45", "#d3c79c"


@sprite(300, 410, shadow=84)
def vine_tree():
    yield path("M-74 0Q-20 -50 -22 -150V-310H22V-150Q22 -50 76 0H30L0 -24L-28 0Z", BARK)
    yield path("M8 -310H22V-150Q22 -50 76 0H46Q6 -70 8 -310Z", dark(BARK))
    yield line("M16 -170Q60 -168 108 -184M-10 -240L-70 -300", BARK, 13)
    yield line("M-22 -90q44 -10 44 -36M-22 -170q44 -10 44 -36M-108 -300q-10 70 6 150M-84 -300q24 130 62 30",
               LIME, 5)
    for x, y, turn in ((-111, -250, -110), (-110, -215, 110), (-106, -180, -120), (-102, -152, 170)):
        yield leaf(30, 18, LIME, turn, x, y)
    yield puff(-84, -318, 50, dark(LEAF), 7) + puff(84, -322, 50, dark(LEAF), 7)
    yield puff(-36, -346, 52, LEAF, 8)
    yield puff(40, -346, 50, light(LEAF, 0.12), 8)
    yield dots("#ff9f43", (-70, -300, 8), (14, -312, 8), (96, -296, 8))
    yield toucan().at(70, -180, 0.95)


@sprite(250, 250, shadow=64)
def banana_plant():
    yield path("M-14 0L-8 -120H8L14 0Z", "#8fb84a")
    for turn, length, color in ((88, 118, LEAF), (50, 140, "#45b85c"), (17, 140, LIME)):
        yield leaf(length, 52, color, -turn, 0, -104) + leaf(length, 52, color, turn, 0, -104)
    yield line("M8 -96q26 6 24 38M8 -96q10 16 4 42M8 -96q36 -4 42 24", "#ffd93c", 11)


@sprite(150, 180, shadow=66)
def stone_head():
    yield rect(-66, -104, 132, 44, dark(STONE), 12) + rect(-54, -150, 108, 150, STONE, 24)
    yield path("M34 -148Q54 -144 54 -124V-24Q54 0 30 0Z", dark(STONE, 0.1))
    yield line("M-36 -96q11 -14 22 0M10 -96q11 -14 22 0M-26 -42q24 22 48 0", dark(STONE, 0.45), 6)
    yield rect(-12, -88, 20, 32, dark(STONE, 0.2), 9)
    yield path("M-58 -122Q-62 -158 -20 -156H30Q60 -154 58 -130Q40 -118 26 -134"
               "Q4 -116 -14 -134Q-38 -108 -58 -122Z", LIME)
    yield hibiscus(34, -152, 0.8, "#ff5f8f")


def hibiscus(x, y, scale, color):
    petals = puff(0, 0, 18, color, 5) + circle(0, 0, 8, dark(color, 0.2)) + line("M0 0l7 -9", "#ffe680", 4)
    return group(petals, x=x, y=y, scale=scale)


@sprite(130, 96)
def flowering_fern():
    yield fern("#178a5e").at(0, 0, 0.76) + hibiscus(-22, -36, 1, "#ff5f8f")
    yield hibiscus(26, -26, 0.8, "#ffa03c")


@sprite(300, 230, shadow=146)
def temple():
    for tier in range(4):
        half, y = 140 - tier * 26, -38 - tier * 38
        yield rect(-half, y, half * 2, 38, dark(STONE, 0.08), 4)
        yield rect(-half - 3, y, half * 2 + 6, 10, STONE, 4)
    yield rect(-38, -206, 76, 54, STONE) + rect(-48, -220, 96, 18, "#f5c850", 5)
    yield rect(-14, -190, 28, 38, "#5c6b58", 9)
    yield path("M-34 0L-20 -152H20L34 0Z", light(STONE))
    yield line("".join(f"M-19 {y}h38" for y in range(-136, 0, 18)), dark(STONE), 3)
    yield line("M-130 -38h44v20M70 -76h36M84 -76v24M-76 -114h26", LIME, 9)


@sprite(330, 250)
def waterfall():
    yield path("M-165 0Q-140 -90 -130 -190Q-124 -226 -80 -226H80Q124 -226 130 -180Q140 -80 165 0Z", "#7fb5a5")
    yield line("M-112 -130h40M-124 -70h46M70 -150h40M78 -90h44", "#6ba395", 8)
    yield rect(-42, -230, 84, 230, "#8fe3f7", 12)
    yield line("M-24 -214v70M2 -180v90M24 -216v50M-20 -104v60M24 -120v70", SNOW, 5)
    yield puff(-86, -216, 30, "#52bd84", 7) + puff(86, -214, 32, "#52bd84", 7)
    yield ellipse(-120, -196, 22, 18, "#52bd84")
    yield dots(SNOW, (-42, -12, 18), (-14, -18, 22), (18, -14, 20), (44, -10, 15))


CANOPY = Ridge(448, (12, 2, 0))
UNDERGROWTH = [fern(LEAF).scaled(0.3), flower("#ff7fa8", LIME), tuft("#23864f"), flower("#ffb347", LIME)]

LEVEL = Level(
    sky=["#4fcbd6", "#a8ecd8", "#f6fbc4"],
    sun=sun("#fff5a0"),
    drift=cloud("#fbfff4", "#dcf5e4"),
    far=[
        FarRidge(340, (44, 3, 0.5), (18, 2, 0)).billows("#a3e2c4", (50, 64, 46)),
        wrapped(waterfall().hazed(AIR, 0.25), 560, 440, 0.95),
        wrapped(temple().hazed(AIR, 0.3), 1000, 432, 0.85),
        FarRidge(432, (10, 2, 2)).billows("#7fd4a8", (70, 40, 50)),
    ],
    middle=[
        CANOPY.plant(palm(LEAF).hazed(AIR, 0.35), (50, 0.48), (380, 0.44), (760, 0.5), (1180, 0.4)),
        CANOPY.plant(banana_plant().hazed(AIR, 0.3), (200, 0.45), (850, 0.42), (1100, 0.36), sink=4),
        CANOPY.billows("#52bd84", drop=20),
        CANOPY.plant(flowering_fern().hazed(AIR, 0.25), (130, 0.6), (470, 0.7), (900, 0.65), sink=40),
    ],
    land=banks("#45b05c", "#2f9c58"),
    trails=[trails.dirt("#e0a870"), trails.tiles("#6f9a58", STONE, "#b9c48a", "#e6dcb4", "#c4bd90")],
    verge=UNDERGROWTH,
    foreground=[fern(LIME).scaled(0.34), *UNDERGROWTH[1:], butterfly("#5fd0ff")],
    props=[vine_tree(), banana_plant(), stone_head(), flowering_fern()],
)

ROAD = Road(
    (-200, 300), (0, 285), Stop(172, 315), (215, 430), Stop(305, 522), Stop(470, 500), Stop(600, 395),
    Stop(750, 500), (860, 505), Stop(965, 425), Stop(1112, 335), (1290, 290), (1480, 350),
)

PAGE = Page(
    road=ROAD,
    paving=cobbled(ROAD, "#a99a68", "#e9dfb8", "#d9cfa2", "#f1e8c8"),
    monster=(1080, 668),
    foot=THICKET,
    land=[
        *fields("#62c486", "#6cc962", "#52b95e"),
        FRONT.billows(THICKET, drop=150),
        *(fern(LEAF).at(x, 860, 1.5) for x in (-150, 330, 900, 1430)),
    ],
    bare=[(-200, 740, 1480, 840)],
    skyline=[palm(LEAF).hazed(AIR, 0.2).scaled(0.22), banana_plant().hazed(AIR, 0.2).scaled(0.26)],
    landmarks=[
        (temple().scaled(0.75), 400, 375),
        (vine_tree().scaled(0.5), 800, 395),
        (palm(LEAF).scaled(0.36), 925, 320),
        (stone_head().scaled(0.62), 900, 690),
        (vine_tree().scaled(0.5), 85, 690),
        (pond("#62d6ee", "#9fe08a", frog().at(0, -44)).scaled(0.8), 310, 695),
        (banana_plant().scaled(0.55), 1220, 640),
        (flowering_fern().scaled(0.7), 610, 575),
    ],
    scattered=[
        (palm(LEAF).scaled(0.42), 3), (banana_plant().scaled(0.48), 5), (flowering_fern().scaled(0.6), 7),
        (butterfly("#5fd0ff"), 5), *((plant, 6) for plant in UNDERGROWTH),
    ],
)
