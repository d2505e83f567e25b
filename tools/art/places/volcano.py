"""A sleepy volcano at sunset, with lava pools, fire flowers and a nest of spotted eggs."""

from ..svg import circle, ellipse, group, line, path, puff, rect
from . import trails
from .level import Level
from .nature import cloud, crystals, fern, firefly, leaf, mountain, pebbles, pond, rock, sun, tuft
from .page import Page, fields
from .road import Road, Stop, cobbled
from .sprite import dark, dots, glow, light, smile, sprite
from .terrain import Ridge, banks, strew, wrapped

AIR = "#f7ab96"
BASALT, LAVA, EMBER, SMOKE = "#8a5f7e", "#ff7a3c", "#ffd24a", "#ffe6dc"


@sprite(520, 340)
def volcano():
    yield puff(-14, -262, 24, SMOKE, 7) + puff(22, -292, 30, SMOKE, 7) + puff(70, -312, 18, SMOKE, 6)
    yield path("M-260 0Q-110 -90 -62 -232H62Q110 -90 260 0Z", "#a8687e")
    yield path("M30 -232H62Q110 -90 260 0H110Q50 -100 30 -232Z", dark("#a8687e", 0.12))
    yield path("M-62 -232H62L78 -190Q68 -168 56 -192Q50 -130 32 -150L26 -188Q10 -166 -6 -192Q-18 -150 -36 -190"
               "Q-56 -200 -62 -150Q-80 -120 -86 -172Z", LAVA)
    yield ellipse(0, -232, 62, 13, LAVA) + ellipse(0, -233, 48, 7, EMBER) + smile(-8, -104, 1.3, "#5c3a5e")


@sprite(270, 370, shadow=64)
def flame_tree():
    branches = "M0 -130Q-20 -190 -76 -220M0 -150Q30 -190 76 -236M0 -140V-270"
    yield line(branches, "#6b4660", 17) + path("M-28 0Q-8 -60 -12 -150H12Q10 -60 30 0Z", "#6b4660")
    for x, y, lean in ((-76, -220, -16), (76, -236, 16), (0, -276, 0)):
        for turn, length, color in ((-64, 52, "#f0554a"), (64, 52, "#f0554a"), (-32, 72, LAVA), (32, 72, LAVA),
                                    (0, 88, "#ffa53c"), (0, 50, EMBER)):
            yield leaf(length, length // 2, color, turn + lean, x, y)


@sprite(220, 220, shadow=104)
def basalt_columns():
    for x, height in ((-20, 200), (26, 156), (-64, 124), (62, 84), (-24, 62)):
        yield rect(x - 26, -height, 52, height, BASALT) + rect(x + 8, -height, 18, height, dark(BASALT))
        yield path(f"M{x - 26} {-height}l14 -10h24l14 10l-18 9h-20Z", light(BASALT, 0.3))
    yield line("M-28 -166l10 20l-10 18l8 22M-70 -90l-8 20l10 18", LAVA, 4) + fern("#62b870").at(-70, 2, 0.36)


@sprite(170, 130, shadow=76)
def egg_nest():
    for x, turn, scale, color in ((-36, -16, 0.8, "#9fe3c4"), (38, 16, 0.76, "#ffc2d6"), (0, 0, 1, "#fff3d0")):
        shell = path("M0 0C-62 0 -32 -104 0 -104C32 -104 62 0 0 0Z", color)
        yield group(shell, dots(dark(color, 0.2), (-12, -70, 7), (14, -50, 9), (-16, -36, 6)), x=x, y=-14,
                    rotate=turn, scale=scale)
    yield path("M-76 -34Q0 -14 76 -34Q70 4 0 4Q-70 4 -76 -34Z", "#d9a05a")
    yield line("M-62 -22l36 10M-16 -16l44 2M30 -8l32 -14M-40 -5l40 2", "#a8723c", 4)


@sprite(120, 120, shadow=54)
def vent():
    yield puff(-4, -74, 13, SMOKE, 6) + puff(14, -98, 15, SMOKE, 6)
    yield path("M-54 0Q-28 -20 -20 -52H20Q28 -20 54 0Z", BASALT) + path("M8 -52H20Q28 -20 54 0H22Z", dark(BASALT))
    yield line("M-12 -50v16M6 -50v26", LAVA, 8) + ellipse(0, -52, 20, 6, EMBER)


@sprite(56, 14)
def crack():
    yield line("M-26 -6l14 -5l10 8l12 -7l16 4M-2 -3l-4 6", "#ffa53c", 3)


@sprite(30, 26)
def bubble():
    yield path("M-13 -2a13 15 0 0 1 26 0Z", EMBER) + circle(-4, -10, 3, "#fff6c9")


SLOPES = Ridge(466, (14, 3, 0), (8, 2, 2))
FLOW = Ridge(692, (4, 4, 0), (3, 7, 2))
CINDERS = [crack(), pebbles("#b98a9c"), tuft("#f0905a"), firefly(EMBER)]
LAVA_POOL = pond(LAVA, "#6f4868", bubble().at(-20, -52), bubble().at(70, -46, 0.7), glow(20, -56, 30, EMBER))

LEVEL = Level(
    sky=["#b862a8", "#f7857e", "#ffbb7a", "#ffe2a0"],
    sun=sun("#ffe9a0", "#e8894a"),
    drift=cloud("#ffd6c8", "#f7b5b0"),
    far=[
        *(wrapped(mountain("#e3968e"), x, 480, size) for x, size in ((80, 0.7), (320, 0.5), (1040, 0.75))),
        wrapped(volcano().hazed(AIR, 0.15), 620, 468, 0.95),
        Ridge(448, (8, 4, 1)).fill("#c9808a"),
        strew([firefly(EMBER)], 9, 240, 400),
    ],
    middle=[
        SLOPES.plant(basalt_columns().hazed(AIR, 0.35), (200, 0.4), (940, 0.48), sink=18),
        SLOPES.fill("#ab7086") + Ridge(488, (6, 4, 0)).band(0, 9, "#ff9a52"),
        SLOPES.plant(flame_tree().hazed(AIR, 0.25), (60, 0.3), (420, 0.28), (1130, 0.34)),
        SLOPES.plant(vent().hazed(AIR, 0.25), (790, 0.55), (1230, 0.45)),
    ],
    land=[
        *banks("#8f5f7c", "#74496a"),
        FLOW.fill(EMBER, -4) + FLOW.fill("#ff9a3c") + FLOW.fill(LAVA, 26) + FLOW.fill("#f5633c", 90),
    ],
    trails=[trails.dirt("#e3b5a4"), trails.flagstones("#ff9a4c", "#c9a3b0", "#b891a4", "#d6b3ba")],
    verge=CINDERS,
    foreground=[bubble(), bubble().scaled(0.55), firefly(EMBER)],
    props=[flame_tree(), basalt_columns(), egg_nest(), vent()],
)

ROAD = Road(
    (-200, 560), (0, 585), Stop(170, 515), Stop(300, 395), Stop(455, 320), Stop(640, 300), Stop(815, 370),
    Stop(945, 520), Stop(1112, 528), (1290, 500), (1480, 430),
)

PAGE = Page(
    road=ROAD,
    paving=cobbled(ROAD, "#f58a4c", "#ecc9bc", "#dcb3ae", "#f5d9c8"),
    monster=(1070, 330),
    land=fields("#b87a8a", "#9c6882", "#885a78"),
    skyline=[flame_tree().hazed(AIR, 0.25).scaled(0.17), basalt_columns().hazed(AIR, 0.3).scaled(0.2)],
    landmarks=[
        (LAVA_POOL.scaled(1.35), 590, 600),
        (flame_tree().scaled(0.46), 175, 350),
        (egg_nest().scaled(0.7), 300, 660),
        (basalt_columns().scaled(0.52), 915, 320),
        (flame_tree().scaled(0.36), 1200, 715),
        (LAVA_POOL.scaled(0.6), 980, 690),
        (vent().scaled(0.7), 600, 450),
    ],
    scattered=[
        (flame_tree().scaled(0.38), 3), (basalt_columns().scaled(0.42), 2), (LAVA_POOL.scaled(0.5), 3),
        (vent().scaled(0.6), 4), (crystals("#ffa53c").scaled(0.32), 4), (rock("#b98a9c").scaled(0.45), 4),
        *((thing, 11) for thing in CINDERS),
    ],
)
