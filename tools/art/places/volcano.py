"""A sleepy volcano at sunset, with lava pools, coral trees and a nest of spotted eggs."""

from ..svg import circle, ellipse, group, line, path, rect
from . import trails
from .level import Level
from .nature import cloud, crystals, fern, firefly, mountain, pebbles, pond, rock, sun, tuft
from .page import Page, fields
from .road import Road, Stop, cobbled
from .sprite import dark, dots, light, smile, sprite
from .terrain import FarRidge, Ridge, banks, strew, wrapped

AIR = "#f7ab96"
BASALT, LAVA, EMBER, SMOKE = "#6b4a6e", "#ff7a3c", "#ffd24a", "#ffe6dc"


@sprite(520, 340)
def volcano():
    yield dots(SMOKE, (-14, -256, 18), (6, -272, 22), (-16, -286, 20), (20, -302, 28), (54, -296, 20))
    yield dots(SMOKE, (92, -316, 13), (108, -312, 9))
    yield path("M-260 0Q-110 -90 -62 -232H62Q110 -90 260 0Z", "#a8687e")
    yield path("M30 -232H62Q110 -90 260 0H110Q50 -100 30 -232Z", dark("#a8687e", 0.12))
    yield path("M-62 -232H62L78 -190Q68 -168 56 -192Q50 -130 32 -150L26 -188Q10 -166 -6 -192"
               "Q-18 -150 -36 -190Q-56 -200 -62 -150Q-80 -120 -86 -172Z", LAVA)
    yield ellipse(0, -232, 62, 13, LAVA) + ellipse(0, -233, 48, 7, EMBER) + smile(-8, -104, 1.3, "#5c3a5e")


@sprite(300, 370, shadow=64)
def coral_tree():
    branches = "M0 -130Q-20 -190 -76 -220M0 -150Q30 -190 76 -236M0 -140V-270"
    yield line(branches, "#6b4660", 17) + path("M-28 0Q-8 -60 -12 -150H12Q10 -60 30 0Z", "#6b4660")
    petals = "M0 6C-70 6 -66 -56 -36 -40C-52 -86 -14 -84 -12 -58C-10 -100 30 -90 18 -56C44 -86 62 -52 38 -34"
    petals += "C74 -40 60 6 0 6Z"
    bloom = path(petals, "#f5566e") + group(path(petals, "#ff9a5c"), scale=0.62) + circle(0, -8, 13, EMBER)
    for x, y, lean in ((-76, -216, -24), (76, -230, 24), (0, -272, 0)):
        yield group(bloom, x=x, y=y, rotate=lean)


@sprite(230, 220, shadow=104)
def lava_spring():
    for x, y, half, height in ((0, 0, 106, 76), (10, -66, 76, 72), (0, -128, 48, 66)):
        yield rect(x - half, y - height, half * 2, height, BASALT, 26)
        yield line(f"M{x - half + 18} {y - height + 30}q2 -14 18 -14", light(BASALT, 0.25), 6)
    flow = "M0 -190V-138Q2 -128 30 -128V-76Q28 -66 -6 -66V-8"
    yield line(flow, LAVA, 24) + line(flow, EMBER, 7) + ellipse(0, -190, 32, 9, LAVA)
    yield ellipse(-6, -4, 52, 11, LAVA) + ellipse(-6, -5, 30, 5, EMBER)
    yield dots(EMBER, (-12, -206, 5), (12, -211, 4)) + fern("#62b870").at(-78, 2, 0.36)


@sprite(170, 130, shadow=76)
def egg_nest():
    eggs = ((-36, -16, 0.8, "#9fe3c4"), (38, 16, 0.76, "#ffc2d6"), (0, 0, 1, "#fff3d0"))
    for x, turn, scale, color in eggs:
        shell = path("M0 0C-62 0 -32 -104 0 -104C32 -104 62 0 0 0Z", color)
        yield group(shell, dots(dark(color, 0.2), (-12, -70, 7), (14, -50, 9), (-16, -36, 6)), x=x, y=-14,
                    rotate=turn, scale=scale)
    yield path("M-76 -34Q0 -14 76 -34Q70 4 0 4Q-70 4 -76 -34Z", "#d9a05a")
    yield line("M-62 -22l36 10M-16 -16l44 2M30 -8l32 -14M-40 -5l40 2", "#a8723c", 4)


@sprite(120, 120, shadow=54)
def vent():
    yield dots(SMOKE, (-4, -70, 9), (4, -92, 13), (20, -101, 15), (33, -92, 10))
    yield path("M-54 0Q-28 -20 -20 -52H20Q28 -20 54 0Z", BASALT)
    yield path("M8 -52H20Q28 -20 54 0H22Z", dark(BASALT))
    yield line("M-12 -50v16M6 -50v26", LAVA, 8) + ellipse(0, -52, 20, 6, EMBER)


@sprite(44, 24)
def hot_stone():
    yield path("M-19 0Q-20 -22 0 -22Q20 -20 19 0Z", BASALT)
    yield dots("#ffa53c", (-9, -9, 3), (2, -16, 2), (8, -6, 2))


@sprite(30, 26)
def bubble():
    yield path("M-13 -2a13 15 0 0 1 26 0Z", EMBER) + circle(-4, -10, 3, "#fff6c9")


@sprite(440, 210)
def lava_lake():
    shore = "M-206 -56C-210 -110 -130 -100 -90 -124C-20 -160 110 -140 150 -104C230 -90 226 -30 140 -20"
    shore += "C70 -14 40 4 -40 -4C-110 -10 -200 -10 -206 -56Z"
    yield line(shore, BASALT, 22) + path(shore, LAVA, stroke="#ffa53c", stroke_width=6)
    yield line("M-170 -56h44M90 -44h56M-70 -24h40M110 -86h26", EMBER, 5)
    yield ellipse(0, -62, 98, 18, "#ffa53c") + vent().at(0, -62, 1.4) + smile(-4, -88, 0.6, SMOKE)
    yield bubble().at(-116, -72) + bubble().at(50, -24, 0.7) + rock(BASALT).at(-176, -4, 0.5)


SLOPES = Ridge(466, (14, 3, 0), (8, 2, 2))
FLOW = Ridge(692, (4, 4, 0), (3, 7, 2))
CINDERS = [hot_stone(), pebbles("#d9adb5"), tuft("#ffb066"), firefly(EMBER)]
LAVA_POOL = pond(LAVA, "#6f4868", bubble().at(-20, -52), bubble().at(70, -46, 0.7))

LEVEL = Level(
    sky=["#b862a8", "#f7857e", "#ffbb7a", "#ffe2a0"],
    sun=sun("#ffe9a0", "#e8894a"),
    drift=cloud("#ffd6c8", "#f7b5b0"),
    far=[
        *(wrapped(mountain("#e3968e"), x, 480, size) for x, size in ((80, 0.7), (320, 0.5), (1100, 0.75))),
        wrapped(volcano().hazed(AIR, 0.15), 620, 468, 0.95),
        FarRidge(448, (8, 4, 1)).fill("#c9808a"),
        strew([firefly(EMBER)], 9, 240, 400),
    ],
    middle=[
        SLOPES.plant(lava_spring().hazed(AIR, 0.35), (200, 0.4), (940, 0.48), sink=18),
        SLOPES.fill("#b87b8c") + Ridge(488, (6, 4, 0)).band(0, 9, "#ff9a52"),
        SLOPES.plant(coral_tree().hazed(AIR, 0.25), (60, 0.3), (420, 0.28), (1130, 0.34)),
        SLOPES.plant(vent().hazed(AIR, 0.25), (790, 0.55), (1230, 0.45)),
    ],
    land=[
        *banks("#9c6a84", "#74496a"),
        FLOW.fill(EMBER, -4) + FLOW.fill("#ff9a3c") + FLOW.fill(LAVA, 26) + FLOW.fill("#f5633c", 90),
    ],
    trails=[trails.dirt("#e3b5a4"), trails.flagstones("#ff9a4c", "#c9a3b0", "#b891a4", "#d6b3ba")],
    verge=CINDERS,
    foreground=[bubble(), bubble().scaled(0.55), firefly(EMBER)],
    props=[coral_tree(), lava_spring(), egg_nest(), vent()],
)

ROAD = Road(
    (-200, 560), (0, 585), Stop(170, 515), Stop(300, 395), Stop(455, 330), Stop(640, 316), Stop(815, 370),
    Stop(945, 520), Stop(1112, 528), (1290, 500), (1480, 430),
)

PAGE = Page(
    road=ROAD,
    paving=cobbled(ROAD, "#f58a4c", "#ecc9bc", "#dcb3ae", "#f5d9c8"),
    monster=(1085, 405),
    land=fields("#cf8f92", "#b87f8e", "#a47088"),
    skyline=[coral_tree().hazed(AIR, 0.25).scaled(0.17), lava_spring().hazed(AIR, 0.3).scaled(0.2)],
    landmarks=[
        (lava_lake(), 590, 596),
        (coral_tree().scaled(0.46), 175, 350),
        (egg_nest().scaled(0.7), 300, 660),
        (lava_spring().scaled(0.52), 900, 300),
        (coral_tree().scaled(0.36), 1200, 715),
        (LAVA_POOL.scaled(0.6), 980, 690),
        (crystals("#ffa53c").scaled(0.45), 850, 610),
        (fern("#62b870").scaled(0.5), 205, 650),
    ],
    scattered=[
        (coral_tree().scaled(0.38), 3), (lava_spring().scaled(0.42), 2), (LAVA_POOL.scaled(0.5), 3),
        (vent().scaled(0.6), 4), (crystals("#ffa53c").scaled(0.32), 4), (rock("#d9adb5").scaled(0.45), 4),
        *((thing, 9) for thing in CINDERS),
    ],
)
