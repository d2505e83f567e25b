"""Snowy peaks, frosted pines, an igloo and its penguins."""

from ..svg import INK, circle, group, line, path, rect
from . import trails
from .critters import penguin
from .level import Level
from .nature import cloud, crystals, mountain, pine, pond, ripple, sun
from .page import Page, fields
from .road import Road, Stop
from .sprite import SNOW, dark, dots, sprite
from .terrain import FarRidge, Ridge, banks, strew, wrapped

AIR = "#dcecfb"
SHADE, ICE, TIMBER = "#cddff5", "#9bdcf7", "#b47548"


@sprite(190, 240, shadow=66)
def snowman():
    yield line("M-36 -112L-80 -142M-66 -132l-16 4M36 -112L80 -146M68 -136l2 -18", "#8f6244", 6)
    for y, radius in ((-50, 56), (-114, 42), (-168, 34)):
        yield circle(0, y, radius, "#bfd5f2") + circle(-4, y - 2, radius - 6, SNOW)
    yield line("M-28 -140q28 14 56 0M18 -134l8 32", "#ee4061", 13)
    yield dots(INK, (-12, -174, 4), (11, -174, 4), (-3, -112, 4), (-3, -92, 4), (-3, -56, 4))
    yield line("M-12 -156q10 7 20 0", INK, 3) + path("M-2 -170l30 7l-30 4Z", "#ff8a3c")
    yield path("M-28 -192Q0 -252 28 -192Z", "#35b5ac") + line("M-28 -191H28", "#ffcf5c", 10)
    yield circle(0, -226, 9, "#ffcf5c")


@sprite(230, 130, shadow=106)
def igloo():
    yield path("M-102 0C-102 -164 102 -164 102 0Z", "#bcd6f3") + path("M-97 0C-100 -156 76 -156 76 0Z", SNOW)
    joints = "M-94 -34H90M-78 -68H76M-50 -98H48M-60 -34v-34M-10 -68v-30M40 -68v-26M-74 -2v-32M-6 -34v-34"
    yield line(joints, "#b0cdee", 3) + path("M-14 0V-26a44 44 0 0 1 88 0V0Z", "#dfecfb")
    yield path("M4 0V-24a26 26 0 0 1 52 0V0Z", "#5c7fc4")


@sprite(240, 200, shadow=104)
def cabin():
    yield rect(44, -170, 24, 60, "#c9705a") + rect(39, -178, 34, 13, SNOW, 6)
    yield path("M-84 0V-90L0 -156L84 -90V0Z", TIMBER)
    yield line("M-82 -22H82M-82 -46H82M-82 -70H82M-76 -94H76", dark(TIMBER), 3)
    yield line("M-102 -78L0 -158L102 -78", SHADE, 22) + line("M-102 -85L0 -165L102 -85", SNOW, 22)
    yield rect(-54, -64, 38, 64, "#d9484f", 6) + rect(12, -66, 44, 36, "#ffe27a", 5)
    yield circle(0, -108, 12, "#ffe27a") + line("M34 -66v36M12 -48h44", dark(TIMBER), 3)


@sprite(130, 100, shadow=56)
def sledge():
    yield line("M-54 -4H40q22 -2 16 -22M-34 -6v-16M24 -6v-16", "#8f6244", 6)
    yield rect(-52, -32, 96, 12, "#ee4061", 6)
    yield penguin().at(-6, -30, 0.9)


@sprite(40, 36)
def pennant():
    yield line("M0 0V-34", "#8f6244", 3) + path("M1 -36l20 8l-20 8Z", "#ff6f61")


@sprite(24, 24)
def snowflake(color):
    yield line("M0 -22v20M-9 -17L9 -7M9 -17L-9 -7", color, 3)


@sprite(44, 22)
def snowballs():
    yield dots("#bfd5f2", (-8, -10, 11), (12, -7, 8)) + dots(SNOW, (-9, -12, 9), (11, -8, 6))


DRIFTS = Ridge(455, (20, 2, 2), (9, 3, 0))
FROSTED = pine("#2f9a8c", SNOW)
FLURRY = [ripple("#c3d8f2"), snowflake("#a9cdf2"), snowballs(), crystals(ICE).scaled(0.17)]

LEVEL = Level(
    sky=["#6fa8f0", "#b3d2fa", "#fbe6f2"],
    sun=sun("#fffbe0", "#e8b66a"),
    drift=group(cloud(), y=-16, scale=0.72)
    + "".join(snowflake(SNOW).at(x, 46 + x % 7, 0.8) for x in (-44, 0, 45)),
    far=[
        *(wrapped(mountain("#bccff5", "#f4f8ff"), x, 480, size) for x, size in ((300, 0.8), (860, 0.68))),
        *(wrapped(mountain("#9db8ec", SNOW), x, 500, size) for x, size in ((40, 1), (580, 1.2), (1090, 0.9))),
        FarRidge(440, (12, 3, 1)).fill("#cbdcf7"),
        strew([snowflake(SNOW).scaled(0.5)], 16, 170, 400),
    ],
    middle=[
        DRIFTS.fill("#f1f7ff") + DRIFTS.fill("#dce9fa", 12),
        DRIFTS.plant(FROSTED.hazed(AIR, 0.35), (70, 0.3), (400, 0.34), (465, 0.25), (760, 0.28), (1150, 0.36),
                     (1215, 0.26), sink=20),
        DRIFTS.plant(cabin().hazed(AIR, 0.2), (660, 0.5), sink=24),
        DRIFTS.plant(penguin(), (930, 0.5), (962, 0.42), (990, 0.32), sink=8),
    ],
    land=banks("#f7fbff", "#eef5fe"),
    trails=[trails.footprints("#d3e3f8"), trails.ice(ICE)],
    verge=FLURRY,
    foreground=FLURRY,
    props=[FROSTED, snowman(), igloo(), sledge()],
)

ROAD = Road(
    (-200, 660), (0, 610), Stop(175, 525), Stop(365, 528), (490, 490), (465, 395), Stop(515, 318),
    Stop(680, 320), (760, 400), Stop(830, 480), Stop(990, 420), Stop(1118, 305), (1290, 280), (1480, 310),
)
SKI_TRACKS = ROAD.alongside(-10, SNOW, 6) + ROAD.alongside(10, SNOW, 6)
ROADSIDE = [at - 38 * across for at, across in ROAD.every(150)]
MARKERS = "".join(pennant().at(spot.real, spot.imag) for spot in ROADSIDE)

PAGE = Page(
    road=ROAD,
    paving=ROAD.stroke("#a5c2ec", 76) + ROAD.stroke("#cfe0f8", 64) + SKI_TRACKS + MARKERS,
    monster=(1075, 670),
    land=fields("#dce9fa", "#f7fbff", "#e9f2fd"),
    skyline=[FROSTED.hazed(AIR, 0.35).scaled(0.17)],
    landmarks=[
        (cabin().scaled(0.72), 290, 385),
        (FROSTED.scaled(0.42), 150, 345),
        (snowman().scaled(0.62), 625, 560),
        (igloo().scaled(0.62), 895, 325),
        (pond(ICE, "#d3e6fa", penguin().at(-30, -44), penguin().at(34, -50, 0.7)).scaled(0.85), 290, 705),
        (sledge().scaled(0.75), 890, 650),
        (FROSTED.scaled(0.46), 1220, 690),
    ],
    scattered=[
        (FROSTED.scaled(0.4), 8), (crystals(ICE).scaled(0.36), 3), (penguin().scaled(0.7), 2),
        *((thing, 12) for thing in FLURRY[:3]),
    ],
)
