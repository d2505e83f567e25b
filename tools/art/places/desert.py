"""Dunes and red mesas, with flowering cacti, pyramids and an oasis."""

from ..svg import INK, circle, ellipse, line, path, puff, rect
from . import trails
from .level import Level
from .nature import cloud, palm, pebbles, pond, ripple, rock, sun, tuft
from .page import Page, fields
from .road import Road, Stop, sandy
from .sprite import dark, dots, light, sprite
from .terrain import FarRidge, Ridge, banks, wrapped

AIR = "#ffe2b8"
CACTUS, BLOSSOM, SANDSTONE = "#4fb07a", "#ff7fa8", "#e2855a"


def blossom(x, y):
    return puff(x, y, 11, BLOSSOM, 6) + circle(x, y, 5, "#ffe680")


@sprite(230, 360, shadow=62)
def saguaro():
    arms = "M-10 -130H-44Q-80 -130 -80 -166V-226M10 -176H46Q80 -176 80 -210V-268"
    yield line(arms, dark(CACTUS, 0.08), 46) + path("M-34 0V-304a34 34 0 0 1 68 0V0Q0 8 -34 0Z", CACTUS)
    yield line("M16 -10V-306M88 -214V-266M-72 -170V-224", dark(CACTUS, 0.2), 6)
    yield line("M-14 -30V-306M-88 -176V-226M72 -218V-268", light(CACTUS, 0.3), 6)
    prickles = "".join(f"M-35 {y}l-8 -5M35 {y - 24}l8 -5" for y in (-36, -82, -200, -258))
    yield line(prickles, "#fff3d0", 3) + blossom(10, -338) + blossom(-84, -250)


@sprite(160, 150, shadow=54)
def prickly_pear():
    for x, y, width, height, tone in ((-38, -84, 25, 31, 0.12), (34, -98, 27, 35, 0.2), (0, -42, 37, 44, 0)):
        yield ellipse(x, y, width, height, light(CACTUS, tone))
        yield dots("#e5f7c8", (x - 10, y - 10, 2), (x + 10, y - 4, 2), (x - 3, y + 12, 2), (x + 3, y - 20, 2))
    yield blossom(44, -132) + blossom(-48, -114)


@sprite(110, 90, shadow=44)
def barrel_cactus():
    yield path("M-30 0C-64 -84 64 -84 30 0Z", CACTUS)
    yield line("M0 -3V-60M-17 -3Q-32 -38 -10 -58M17 -3Q32 -38 10 -58", dark(CACTUS, 0.2), 3) + blossom(0, -68)


@sprite(260, 240, shadow=120)
def rock_arch():
    yield path("M-118 0L-104 -150Q-96 -226 -10 -230Q92 -232 104 -160L120 0H50L44 -100Q0 -170 -46 -104L-52 0Z",
               SANDSTONE)
    yield path("M70 -212Q98 -196 104 -160L120 0H88Q94 -130 70 -212ZM-46 -104L-52 0H-70L-62 -110"
               "Q-40 -150 -6 -135Q-28 -132 -46 -104Z", dark(SANDSTONE, 0.14))
    yield line("M-84 -170h90M-98 -112h22M-104 -56h24M30 -186h34M56 -84h22M60 -40h18", light(SANDSTONE), 7)


@sprite(340, 200)
def mesa():
    yield path("M-170 0L-104 -76L-92 -178Q-90 -192 -74 -192H40Q54 -192 56 -178L60 -140H84Q96 -140 98 -126"
               "L106 -72L170 0Z", SANDSTONE)
    yield path("M20 -192H40Q54 -192 56 -178L60 -140H84Q96 -140 98 -126L106 -72L170 0H60L30 -80Z",
               dark(SANDSTONE, 0.12))
    yield line("M-88 -160H10M-94 -118H-20M-96 -84H14", light(SANDSTONE, 0.25), 8)


@sprite(300, 190)
def pyramid():
    yield path("M-150 0L0 -186L60 0Z", "#ffd983") + path("M150 0L0 -186L56 0Z", "#e3a352")
    yield line("M-112 -36H40M-82 -74H28M-52 -112H16M-70 -2v-32M-40 -38v-34M10 -38v-34M-12 -76v-34",
               "#edbb62", 3)
    yield path("M-30 -149L0 -186L30 -149Z", "#fff3b0") + path("M-30 0v-18a13 13 0 0 1 26 0V0Z", "#a96a3e")


@sprite(150, 130, shadow=52)
def camel():
    fur = "#c98a4e"
    yield line("M-36 -50V-3M-22 -50l3 47M12 -50l-2 47M26 -50l3 47", dark(fur, 0.1), 8)
    yield line("M24 -60Q50 -58 48 -106", fur, 18) + line("M-46 -64q-10 8 -8 24", fur, 4)
    yield ellipse(-6, -62, 42, 22, fur) + ellipse(-8, -80, 24, 24, fur) + ellipse(55, -111, 18, 12, fur)
    yield path("M-32 -84Q-8 -126 16 -84V-58H-32Z", "#ee4061") + line("M-32 -60H16", "#ffe680", 5)
    yield circle(54, -114, 2.5, INK) + circle(41, -121, 5, dark(fur))


@sprite(230, 170, shadow=100)
def striped_tent():
    yield rect(-80, -84, 160, 84, "#fff3dc") + line("M-64 -80V-6M64 -80V-6", "#35b5ac", 12)
    yield path("M-36 0Q-8 -36 0 -80Q8 -36 36 0Z", "#8a4f52") + line("M0 -130v-32", "#8f6244", 3)
    yield path("M-100 -78Q-30 -96 0 -140Q30 -96 100 -78" + "q-20 22 -40 0" * 5 + "Z", "#35b5ac")
    yield path("M1 -164l26 9l-26 9Z", "#ee4061")


DUNES = Ridge(452, (22, 2, 0.6), (10, 3, 2))
SCRUB = [tuft("#b79a4a"), pebbles("#d98f5c"), ripple("#dfa255"), barrel_cactus().scaled(0.36)]

LEVEL = Level(
    sky=["#58bfe8", "#b5e6e6", "#ffe9b8", "#ffd39a"],
    sun=sun("#ffe066", "#e08a2c"),
    drift=cloud("#fff6e6", "#ffe3c4"),
    far=[
        *(wrapped(mesa().hazed(AIR, 0.5), x, 440, size) for x, size in ((90, 0.8), (520, 1), (1130, 0.62))),
        FarRidge(424, (10, 3, 0)).fill("#fbd7a0"),
        wrapped(pyramid().hazed(AIR, 0.25), 900, 436, 0.5),
        wrapped(pyramid().hazed(AIR, 0.2), 780, 444, 0.8),
    ],
    middle=[
        DUNES.fill("#fde0a0") + DUNES.fill("#f9cf86", 12),
        DUNES.plant(saguaro().hazed(AIR), (60, 0.26), (420, 0.3), (480, 0.2), (1180, 0.28), sink=18),
        DUNES.plant(camel().hazed(AIR, 0.25), (930, 0.5), (1005, 0.34), sink=8),
    ],
    land=banks("#f4bf6e", "#eeb060"),
    trails=[trails.dirt("#ffe9ba"), trails.flagstones("#dc9d5c", "#f7d9a8", "#f0b98a", "#fbe4bb")],
    verge=SCRUB,
    foreground=SCRUB,
    props=[saguaro(), rock_arch(), prickly_pear(), barrel_cactus()],
)

ROAD = Road(
    (-200, 330), (0, 290), Stop(172, 345), Stop(320, 515), Stop(480, 335), Stop(640, 505), Stop(800, 335),
    Stop(955, 520), Stop(1116, 526), (1280, 610), (1480, 640),
)

PAGE = Page(
    road=ROAD,
    paving=sandy(ROAD, "#fff0cb", "#dc9d5c"),
    monster=(1075, 328),
    land=fields("#fde0a0", "#f8cb7e", "#f2bb6c"),
    skyline=[saguaro().hazed(AIR).scaled(0.15), rock(SANDSTONE).hazed(AIR).scaled(0.3)],
    landmarks=[
        (pyramid().scaled(0.72), 335, 335),
        (saguaro().scaled(0.38), 640, 335),
        (camel().scaled(0.8), 805, 575),
        (palm().scaled(0.42), 70, 620),
        (pond("#4fcbe6", "#9fd77c").scaled(0.8), 175, 700),
        (palm().scaled(0.3), 300, 690),
        (striped_tent().scaled(0.66), 1010, 705),
        (prickly_pear().scaled(0.5), 480, 560),
    ],
    scattered=[
        (saguaro().scaled(0.38), 6), (rock_arch().scaled(0.5), 2), (prickly_pear().scaled(0.45), 5),
        (rock(SANDSTONE).scaled(0.5), 5), *((thing, 12) for thing in SCRUB),
    ],
)
