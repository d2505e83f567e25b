"""A kingdom on the clouds, with rainbows, balloons and a castle."""

from ..svg import circle, ellipse, group, line, outline, path, puff, rect, star
from . import trails
from .level import Level
from .nature import cloud, sun, twinkle
from .page import FIELD, FRONT, HORIZON, Page
from .road import Road, Stop, striped
from .sprite import SNOW, dark, dots, glow, light, sprite
from .terrain import FarRidge, Ridge, wrapped

AIR = "#d6e6ff"
RAINBOW = ["#ff8a9a", "#ffb870", "#ffe680", "#94e08f", "#7cc8fa", "#b79cf5"]
GOLD, LILAC, MIST = "#ffcf4a", "#a98cf0", "#d9dffb"


@sprite(200, 90)
def cushion():
    yield group(cloud(SNOW, "#c3cdf7"), y=-38)


@sprite(270, 150)
def rainbow():
    for i, color in enumerate(RAINBOW):
        radius = 108 - i * 10
        yield line(f"M{-radius} -26a{radius} {radius} 0 0 1 {radius * 2} 0", color, 11)
    yield cushion().at(-84, 0, 0.5) + cushion().at(84, 0, 0.5, flip=True)


def tower(x, height, half, roof):
    top = -height - half * 2.6
    yield rect(x - half, -height, half * 2, height - 10, "#ffe3b8")
    yield rect(x + half // 2, -height, half // 2, height - 10, "#f2c99c")
    yield line(f"M{x} {top:.0f}v-22", GOLD, 3) + path(f"M{x} {top - 24:.0f}l22 7l-22 7Z", GOLD)
    yield path(f"M{x - half - 7} {-height}L{x} {top:.0f}L{x + half + 7} {-height}Z", roof)
    yield rect(x - 7, 18 - height, 14, 26, "#7cb8f0", 7)


@sprite(290, 330)
def castle():
    yield from tower(0, 216, 32, "#ff8ab0")
    yield path("M-70 -10V-128" + "h16v12h15v-12" * 4 + "h16V-10Z", "#fbd5a8")
    yield from tower(-80, 150, 24, LILAC)
    yield from tower(80, 150, 24, LILAC)
    yield path("M-24 -20V-66a24 24 0 0 1 48 0V-20Z", "#8f74d9")
    yield cushion().at(-70, 0, 0.72) + cushion().at(70, 0, 0.72, flip=True) + cushion().at(0, 2, 0.5)


@sprite(160, 220)
def balloon(color, stripe):
    yield line("M-22 -62L-13 -26M22 -62L13 -26", "#a9714b", 3) + rect(-18, -28, 36, 28, "#c98f56", 7)
    yield path("M-22 -60C-130 -160 -50 -216 0 -216C50 -216 130 -160 22 -60Z", color)
    yield path("M-12 -60C-70 -160 -30 -216 0 -216C30 -216 70 -160 12 -60Z", stripe)
    yield path("M-4 -60C-24 -160 -12 -216 0 -216C12 -216 24 -160 4 -60Z", color)
    yield rect(-25, -66, 50, 10, GOLD, 5)


@sprite(270, 380, shadow=56)
def star_tree(color):
    yield path("M-20 0Q-4 -90 -12 -230H12Q6 -90 22 0Z", "#f0c878")
    yield line("M0 -150L-54 -214M2 -170L54 -226", "#f0c878", 10)
    yield puff(-66, -250, 54, dark(color, 0.06), 8) + puff(66, -256, 54, dark(color, 0.06), 8)
    yield puff(0, -294, 72, color) + puff(-20, -316, 28, light(color), 6)
    for x, y in ((-96, -150), (-44, -128), (52, -142), (100, -168)):
        yield line(f"M{x} -204V{y}", SNOW, 2) + star(x, y, 13, GOLD, **outline(4, GOLD))


@sprite(110, 120)
def fallen_star():
    yield glow(0, -66, 52, "#fff0a8") + star(0, -62, 36, GOLD, **outline(10, GOLD))
    yield dots("#a8702c", (-9, -64, 3), (9, -64, 3)) + line("M-5 -55q5 6 10 0", "#a8702c", 3)
    yield cushion().at(0, 0, 0.5)


@sprite(220, 170)
def floating_island():
    yield path("M-100 -90Q-60 -30 -26 -34Q0 20 28 -36Q66 -36 100 -90Z", "#c9a8d6")
    yield ellipse(0, -92, 104, 18, "#a3e3a8") + rect(30, -92, 18, 84, "#c4efff", 8)
    yield line("M-36 -96v-30", "#c9a078", 8) + puff(-36, -138, 24, "#ffb5d6", 7)
    yield circle(10, -104, 12, "#7fd196")


@sprite(56, 26)
def wisp(color):
    yield path("M-18 0a9 9 0 0 1 0 -17a14 14 0 0 1 25 0a10 10 0 1 1 10 17Z", color)


BANK = Ridge(468, (10, 2, 0))
WISPS = [wisp("#c9d4fa"), twinkle(GOLD), wisp("#f9d3ec").scaled(0.7), twinkle("#ffa8cf")]

LEVEL = Level(
    sky=["#4a9df0", "#8ccafa", "#e3dcff"],
    sun=sun("#ffe97a"),
    drift=cloud(SNOW, MIST),
    far=[
        wrapped(rainbow().hazed(AIR, 0.3), 620, 470, 2),
        wrapped(floating_island().hazed(AIR, 0.3), 1060, 330, 0.75),
        wrapped(floating_island().hazed(AIR, 0.45), 130, 340, 0.5),
        FarRidge(425, (14, 2, 1)).billows("#c9cdfa"),
    ],
    middle=[
        wrapped(balloon("#ff8a9a", "#fff6ee"), 450, 380, 0.48),
        wrapped(balloon("#5fd0c0", GOLD), 1190, 370, 0.36),
        BANK.plant(castle().hazed(AIR, 0.12), (900, 0.56), sink=-14),
        BANK.plant(star_tree("#ffc4de").hazed(AIR, 0.3), (90, 0.3), (690, 0.26), sink=-10),
        BANK.billows("#f3dff7", (120, 90, 110)),
    ],
    land=[
        Ridge(526, (5, 2, 0)).billows("#f1f4ff", (100, 130, 90)),
        Ridge(716, (5, 3, 0)).billows("#e2e7fe", (120, 90, 110)),
        Ridge(800, (8, 2, 0)).billows(MIST),
    ],
    trails=[trails.ribbons(*RAINBOW), trails.tiles("#f5c65c", "#fff3c4", "#ffd96e")],
    verge=WISPS,
    foreground=WISPS,
    props=[
        star_tree("#ffc4de"), balloon(LILAC, "#fff6ee").scaled(1.25), rainbow().scaled(0.85), fallen_star(),
    ],
)

ROAD = Road(
    (-200, 480), (0, 520), Stop(170, 430), Stop(310, 320), Stop(475, 335), Stop(605, 470), Stop(770, 525),
    Stop(950, 425), Stop(1112, 325), (1290, 290), (1480, 380),
)

PAGE = Page(
    road=ROAD,
    paving=striped(ROAD, SNOW, *RAINBOW),
    monster=(1070, 665),
    land=[
        HORIZON.billows("#f3dff7", drop=26, floor=330),
        FIELD.billows("#eef1ff", (150, 110, 130), drop=40, floor=500),
        FIELD.billows("#dde4fd", (170, 130, 150), drop=210, floor=700),
        FRONT.billows("#f6f7ff", (140, 180, 120), drop=20),
        FRONT.billows(MIST, (160, 120, 190), drop=160),
    ],
    skyline=[],
    landmarks=[
        (castle().scaled(0.7), 765, 385),
        (balloon("#ff8a9a", "#fff6ee").scaled(0.6), 160, 270),
        (star_tree("#ffc4de").scaled(0.5), 370, 640),
        (rainbow().scaled(0.7), 170, 690),
        (fallen_star().scaled(0.8), 890, 680),
        (balloon("#5fd0c0", GOLD).scaled(0.62), 1215, 620),
    ],
    scattered=[
        (star_tree("#c9b5fa").scaled(0.38), 3), (star_tree("#a8ead6").scaled(0.36), 3),
        (balloon(LILAC, "#fff6ee").scaled(0.45), 2), (fallen_star().scaled(0.55), 4),
        *((thing, 13) for thing in WISPS),
    ],
)
