"""Iced hills, lollipop trees and a gingerbread house by a chocolate stream."""

from ..svg import circle, ellipse, group, line, outline, path, puff, rect
from . import trails
from .level import Level
from .nature import cloud, mountain, pond, ripple
from .page import Page, fields
from .road import BUTT, Road, Stop
from .sprite import SNOW, dark, dots, glow, light, sprite
from .terrain import FarRidge, Ridge, banks, wrapped

AIR = "#ffe3f0"
CHERRY, PINK, MINT, LEMON, GRAPE = "#f5507a", "#ff9cc6", "#6fdcc0", "#ffdf6b", "#b592f5"
CREAM, BISCUIT, CHOCOLATE = "#fff8ee", "#dc9a58", "#8f5a44"


def swirl(radius, color):
    turns = "a12 12 0 0 1 24 0a26 26 0 0 1 -52 0a40 40 0 0 1 80 0a54 54 0 0 1 -108 0a68 68 0 0 1 136 0"
    spiral = line(f"M-6 0{turns}a80 80 0 0 1 -80 80", CREAM, 12)
    return group(circle(0, 0, 100, dark(color, 0.1)), circle(0, 0, 93, color), spiral, scale=radius / 100)


@sprite(220, 380, shadow=48)
def lollipop(color):
    yield rect(-9, -190, 18, 192, CREAM, 8) + rect(2, -190, 7, 190, "#ecd9d6", 3)
    yield group(swirl(102, color), y=-274)
    yield path("M0 -160L-44 -180Q-54 -158 -44 -138ZM0 -160L44 -180Q54 -158 44 -138Z", LEMON)
    yield circle(0, -160, 10, dark(LEMON, 0.1))


@sprite(150, 270, shadow=36)
def candy_cane():
    crook = "M-30 -12V-206a42 42 0 0 1 84 0v4"
    stripes = path(crook, "none", stroke=CHERRY, stroke_width=28, stroke_dasharray="20 22", **BUTT)
    yield group(line(crook, CREAM, 28), stripes, line("M-36 -20V-200", SNOW, 4, opacity=0.5), x=-4)


@sprite(160, 190, shadow=60)
def cupcake():
    yield path("M-60 -68H60L44 0H-44Z", "#6fc3f5")
    yield line("M-36 -60l8 54M-12 -60l3 54M12 -60l-3 54M36 -60l-8 54", "#a9defa", 7)
    for half, y, tone in ((72, -96, dark(PINK, 0.06)), (54, -124, PINK), (32, -148, light(PINK, 0.25))):
        yield rect(-half, y, half * 2, 38, tone, 19)
    yield line("M-46 -76l8 -4M20 -74l8 4M-24 -104l8 4", SNOW, 4)
    yield line("M-10 -72l7 -4M44 -80l6 -5M22 -106l8 -3", LEMON, 4)
    yield line("M2 -170q2 -12 12 -15", "#46a04a", 3) + circle(0, -158, 14, CHERRY) + circle(-5, -162, 4, PINK)


@sprite(250, 220, shadow=106)
def gingerbread_house():
    yield rect(46, -192, 24, 60, MINT, 5) + path("M-86 0V-100L0 -176L86 -100V0Z", BISCUIT)
    yield line("M-104 -88L0 -180L104 -88", CHOCOLATE, 24) + line("M-106 -97L0 -191L106 -97", CREAM, 18)
    for i, color in enumerate((CHERRY, MINT, LEMON, GRAPE)):
        yield dots(color, (-i * 30, i * 27 - 194, 8), (i * 30, i * 27 - 194, 8))
    yield path("M-20 0V-42a20 20 0 0 1 40 0V0Z", CHERRY, **outline(5, CREAM))
    yield group(swirl(19, CHERRY), y=-116)
    yield "".join(rect(x, -72, 30, 30, LEMON, 6, **outline(5, CREAM)) for x in (-68, 38))


@sprite(60, 54)
def gumdrop(color):
    yield path("M-26 -4C-26 -66 26 -66 26 -4Q0 6 -26 -4Z", color)
    yield dots(light(color, 0.7), (-9, -34, 3), (8, -24, 2), (-12, -14, 2), (14, -10, 2))


@sprite(124, 76, shadow=56)
def gumdrops():
    yield gumdrop(GRAPE).at(-2, -4, 1.3) + gumdrop(LEMON).at(-36, 2, 0.8) + gumdrop(CHERRY).at(34, 2, 0.9)


@sprite(130, 260, shadow=30)
def ice_cream(top, bottom):
    yield path("M-44 -130H44L6 0H-6Z", "#f0c07a")
    yield line("M-34 -110L18 -50M-4 -124L28 -86M34 -110L-18 -50M4 -124L-28 -86", BISCUIT, 3)
    yield puff(0, -152, 44, bottom, 9) + circle(0, -204, 38, top) + circle(2, -246, 10, CHERRY)
    yield line("M-24 -210q4 -16 18 -20", light(top, 0.6), 6)


@sprite(50, 24)
def sweet(color):
    yield path("M0 -11L-23 -21V-1L23 -21V-1Z", light(color, 0.4)) + ellipse(0, -11, 13, 10, color)
    yield line("M-3 -18l6 14", CREAM, 3)


@sprite(36, 30)
def marshmallow():
    yield rect(-16, -22, 32, 24, CREAM, 8) + ellipse(0, -19, 15, 6, "#ffd6e6")


@sprite(44, 24)
def sprinkles():
    yield line("M-18 -6l8 -5", SNOW, 5) + line("M0 -18l8 4", LEMON, 5) + line("M10 -2l9 -2", CHERRY, 5)


def peppermint(road):
    return road.stroke("#e86a9c", 70) + road.stroke(CREAM, 60) + road.dashes(PINK, 60, "20 26")


HILLS = Ridge(452, (22, 3, 0), (8, 2, 1))
STREAM = Ridge(696, (4, 4, 1), (3, 6, 0))
TREATS = [sprinkles(), sweet(GRAPE), gumdrop(CHERRY).scaled(0.45), sweet("#ff9f43")]

LEVEL = Level(
    sky=["#c3a8f7", "#ffbfe0", "#fff0dc"],
    sun=glow(0, 0, 96, "#fff6c9") + swirl(56, "#ffd24a"),
    drift=cloud("#fff0f8", "#ffd3ea") + sprinkles().at(-24, 6) + sprinkles().at(34, 20, flip=True),
    far=[
        *(wrapped(mountain(color, CREAM), x, 490, size) for x, size, color in
          ((860, 0.62, "#f7b5d6"), (130, 0.85, "#d6bdf7"), (560, 1, "#d9a899"), (1110, 0.9, "#b5e6dc"))),
        dots("#f77f9c", (560, 204, 17), (1110, 232, 14)),
        FarRidge(440, (8, 2, 0)).billows("#fbd0e6"),
    ],
    middle=[
        HILLS.fill(CREAM) + HILLS.billows("#ffb5d6", (36, 48, 44), drop=30),
        HILLS.plant(lollipop(GRAPE).hazed(AIR, 0.3), (60, 0.28), (940, 0.3)),
        HILLS.plant(ice_cream(MINT, PINK).hazed(AIR, 0.25), (430, 0.45), (1190, 0.4)),
        HILLS.plant(gingerbread_house().hazed(AIR, 0.2), (690, 0.5), sink=18),
        HILLS.plant(gumdrops().hazed(AIR, 0.3), (220, 0.45), (1040, 0.45)),
    ],
    land=[
        *banks("#94e6c8", "#7cdcbc"),
        STREAM.fill(CREAM, -7) + STREAM.fill("#a56c50") + STREAM.fill(CHOCOLATE, 70),
    ],
    trails=[trails.planks(PINK, CREAM), trails.tiles("#d9a05c", "#fde6b8", "#c98a5c")],
    verge=TREATS,
    foreground=[ripple("#c9926f"), marshmallow()],
    props=[lollipop(CHERRY), candy_cane(), cupcake(), gumdrops()],
)

ROAD = Road(
    (-200, 330), (0, 290), Stop(172, 375), Stop(305, 505), Stop(470, 520), (640, 490), (725, 400),
    Stop(635, 316), (545, 400), (632, 490), Stop(800, 520), Stop(965, 425), Stop(1115, 330), (1290, 290),
    (1480, 300),
)

PAGE = Page(
    road=ROAD,
    paving=peppermint(ROAD.stretch(0, 7)) + peppermint(ROAD.stretch(7, None)),
    monster=(1075, 668),
    land=fields("#ffc4de", "#a3ebd0", "#88e0c2"),
    skyline=[
        thing.hazed(AIR, 0.2).scaled(0.2) for thing in (lollipop(GRAPE), ice_cream(LEMON, MINT), candy_cane())
    ],
    landmarks=[
        (gingerbread_house().scaled(0.7), 385, 385),
        (lollipop(CHERRY).scaled(0.46), 850, 385),
        (cupcake().scaled(0.62), 895, 700),
        (pond("#a56c50", CREAM, marshmallow().at(-10, -46)).scaled(0.8), 300, 695),
        (ice_cream(PINK, LEMON).scaled(0.62), 105, 640),
        (candy_cane().scaled(0.55), 1215, 640),
        (gumdrop(LEMON).scaled(0.8), 635, 428),
    ],
    scattered=[
        (lollipop(GRAPE).scaled(0.4), 3), (lollipop("#ff9f43").scaled(0.34), 3),
        (candy_cane().scaled(0.42), 3),
        (cupcake().scaled(0.45), 2), (gumdrops().scaled(0.55), 5), *((treat, 10) for treat in TREATS),
    ],
)
