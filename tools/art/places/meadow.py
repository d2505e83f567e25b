"""Gum trees, sheep and a windmill on sunny green hills."""

from ..svg import circle, group, line, path, puff, rect
from . import trails
from .critters import butterfly, duck, sheep
from .level import Level
from .nature import bush, cloud, flower, leaf, lily, mountain, pond, sun, tuft
from .page import Page, fields
from .road import Road, Stop, sandy
from .sprite import SNOW, dark, dots, sprite
from .terrain import FarRidge, Ridge, banks, wrapped

AIR = "#c9f0d4"


@sprite(280, 390, shadow=70)
def gum_tree():
    trunk = "M-20 0Q-8 -86 -15 -160L-55 -215L-42 -222L0 -180L37 -234L50 -226L15 -155Q10 -74 22 0Z"
    yield path(trunk, "#ead8bd") + path("M5 0Q8 -86 5 -155H15Q10 -74 22 0Z", "#cdb593")
    yield puff(-68, -234, 56, "#2f9160", 8) + puff(68, -246, 58, "#2f9160", 8)
    yield puff(0, -292, 80, "#3fae6a") + puff(-20, -314, 32, "#5ebb82", 6)


@sprite(240, 330, shadow=70)
def windmill():
    yield path("M-56 0L-36 -190H36L56 0Z", "#fff3dc") + path("M26 0L18 -190H36L56 0Z", "#ecd8b8")
    yield path("M-48 -186Q-34 -244 0 -250Q34 -244 48 -186Z", "#ee6a5e")
    yield path("M-17 0V-36a17 17 0 0 1 34 0V0Z", "#a9714b") + circle(0, -100, 12, "#7cc4f0")
    sail = rect(0, -122, 32, 92, SNOW, 4) + line("M0 0V-122M0 -98h30M0 -76h30M0 -54h30", "#b98558", 5)
    for turn in range(35, 360, 90):
        yield group(sail, y=-200, rotate=turn)
    yield circle(0, -200, 10, "#8f6244")


@sprite(220, 170, shadow=100)
def cottage():
    yield rect(36, -162, 22, 50, "#c9705a", 3) + rect(-80, -90, 160, 90, "#fff3dc")
    yield path("M-104 -80L-62 -146H62L104 -80Z", "#ee6a5e") + rect(-106, -88, 212, 12, "#d2554f", 6)
    yield path("M-16 0V-42a16 16 0 0 1 32 0V0Z", "#4aa8f0")
    for x in (-62, 34):
        yield rect(x, -58, 28, 28, "#ffd97a", 5) + rect(x - 4, -32, 36, 8, "#5fbf62", 4)


@sprite(220, 200, shadow=90)
def sunflowers():
    yield line("M-98 -34H98M-98 -68H98", "#ecdcc0", 11)
    for x in range(-88, 89, 44):
        yield path(f"M{x - 11} 0V-84l11 -14l11 14V0Z", "#fff8e7")
    for x, y in ((-58, -132), (4, -162), (62, -120)):
        yield line(f"M{x + 6} 0Q{x - 8} -60 {x} {y}", "#46a04a", 6)
        yield leaf(46, 24, "#5fbf62", -55, x, -44) + leaf(42, 22, "#5fbf62", 55, x, -62)
        yield puff(x, y, 25, "#ffcf3c", 11) + circle(x, y, 14, "#a5683a") + dots("#c98a52", (x - 4, y - 4, 4))


@sprite(110, 90, shadow=50)
def hay_bale():
    yield rect(-16, -76, 66, 76, dark("#f5cf6b", 0.1), 30) + circle(-12, -38, 38, "#f9dc82")
    yield line("M-12 -38a6 6 0 1 1 8 6a15 15 0 1 1 8 -22a25 25 0 0 1 -6 40", "#dcae4a", 4)


HILLS = Ridge(432, (26, 2, 3.4), (12, 3, 0.5))
BERRIES = bush("#43b56c", "#ff8fa3")
FLOWERS = [tuft("#4aa64c"), flower(SNOW), tuft("#4aa64c"), flower("#ffd0dc"), flower("#ffe680")]

LEVEL = Level(
    sky=["#62c1f7", "#a5dcfb", "#e2f7ff"],
    sun=sun(),
    drift=cloud(),
    far=[
        *(wrapped(mountain("#bcdff4"), x, 500, scale) for x, scale in ((150, 0.8), (800, 0.75))),
        *(wrapped(mountain("#a9d3ee", "#eaf7ff"), x, 510, scale) for x, scale in ((470, 1), (1090, 0.9))),
        FarRidge(425, (16, 3, 0), (10, 1, 1)).fill("#b4e2d2"),
    ],
    middle=[
        HILLS.fill("#a6e0a8"),
        HILLS.plant(gum_tree().hazed(AIR), (60, 0.28), (400, 0.3), (480, 0.24), (850, 0.3), (1200, 0.25)),
        HILLS.plant(windmill().hazed(AIR, 0.25), (630, 0.42)),
        HILLS.plant(cottage().hazed(AIR, 0.25), (1020, 0.42), sink=16),
        Ridge(478, (12, 2, 0.4)).fill("#95d98c"),
        HILLS.plant(sheep(), (170, 0.6), (720, 0.55), (775, 0.5), sink=42),
    ],
    land=banks("#7fd162", "#63bf57"),
    trails=[trails.dirt("#f6dfa4"), trails.flagstones("#d8c48c", "#f3ead8", "#e6dccb", "#fbf1d9")],
    verge=FLOWERS,
    foreground=[*FLOWERS, butterfly("#ffb347")],
    props=[gum_tree(), sunflowers(), BERRIES.scaled(1.2), hay_bale()],
)

ROAD = Road(
    (-200, 590), (10, 565), Stop(180, 515), Stop(335, 365), Stop(500, 510), Stop(665, 375), Stop(825, 420),
    Stop(965, 520), Stop(1118, 528), (1300, 500), (1480, 530),
)

PAGE = Page(
    road=ROAD,
    paving=sandy(ROAD, "#f6dfa4", "#dfb877"),
    monster=(1080, 330),
    land=fields("#a6e0a8", "#8ad86c", "#76cc60"),
    skyline=[gum_tree().hazed(AIR).scaled(0.17), BERRIES.hazed(AIR).scaled(0.35), sheep().scaled(0.45)],
    landmarks=[
        (windmill().scaled(0.68), 175, 365),
        (cottage().scaled(0.62), 500, 320),
        (gum_tree().scaled(0.42), 925, 325),
        (gum_tree().scaled(0.45), 338, 635),
        (pond("#6cc6f7", "#c5efbd", duck().at(-10, -44), lily().at(70, -44, 0.8)).scaled(0.85), 950, 695),
        (sheep(), 690, 545),
        (sheep().scaled(0.7), 752, 565),
        (sunflowers().scaled(0.5), 140, 700),
    ],
    scattered=[
        (gum_tree().scaled(0.45), 7), (BERRIES.scaled(0.6), 7), (hay_bale().scaled(0.5), 3),
        (butterfly("#ff8fa3"), 4), *((plant, 13) for plant in FLOWERS),
    ],
)
