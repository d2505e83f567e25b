"""An autumn wood of pines, golden oaks and toadstools."""

from ..svg import circle, ellipse, line, path, puff, rect
from . import trails
from .critters import owl, snail
from .level import Level
from .nature import bush, fern, leaf, mountain, mushroom, pine, pond, sun, tuft
from .page import Page, fields
from .road import Road, Stop, sandy
from .sprite import dark, dots, light, sprite
from .terrain import WIDTH, FarRidge, Ridge, banks, wrapped

AIR = "#d9edc4"
AMBER, RUST, GOLD, BARK, FIR = "#f59a3c", "#e8694a", "#f7c844", "#94623f", "#2f9272"


@sprite(290, 400, shadow=74)
def oak(color, *residents):
    yield path("M-46 0Q-22 -30 -26 -200H26Q22 -30 46 0Z", BARK)
    yield path("M12 0Q16 -80 12 -200H26Q22 -30 46 0Z", dark(BARK))
    yield line("M20 -116Q56 -116 104 -128", BARK, 12) + ellipse(-4, -110, 11, 16, dark(BARK, 0.5))
    yield puff(-72, -240, 56, dark(color, 0.1), 8) + puff(70, -256, 56, dark(color, 0.1), 8)
    yield puff(0, -292, 90, color, 10) + puff(-26, -322, 34, light(color, 0.22), 6)
    yield from residents


@sprite(250, 260, shadow=90)
def toadstool_house():
    yield mushroom("#ee5a5a").at(0, -6, 1.9) + rect(-50, -116, 100, 116, "#fff1d6", 26)
    yield path("M-116 -131Q0 -106 116 -131Q60 -100 0 -102Q-60 -100 -116 -131Z", "#d9bf9f")
    yield path("M-30 0V-40a19 19 0 0 1 38 0V0Z", "#4f9fb8") + circle(0, -26, 3, GOLD)
    yield circle(27, -72, 14, BARK) + circle(27, -72, 10, "#ffe27a") + line("M27 -82v20M17 -72h20", BARK, 2)


@sprite(190, 100, shadow=88)
def log():
    yield rect(-84, -54, 160, 54, BARK, 22) + line("M-60 -36h50M-34 -18h64", dark(BARK), 4)
    yield ellipse(64, -27, 22, 27, "#ecc78f") + ellipse(64, -27, 11, 15, "#d4a76a")
    yield path("M-76 -48Q-40 -68 6 -54Q-6 -38 -24 -46Q-50 -32 -76 -48Z", "#86c653")
    yield snail(AMBER).at(-30, -56) + mushroom(GOLD).at(28, -52, 0.3)


@sprite(120, 90)
def toadstools():
    yield mushroom("#ee5a5a").at(-14, 0, 0.68) + mushroom(AMBER).at(32, 2, 0.4)


@sprite(200, 130, shadow=90)
def tent():
    yield path("M-30 -116H44L96 0H0Z", "#e9a03a") + path("M-92 0L-30 -116L32 0Z", "#ffc95c")
    yield path("M-56 0L-30 -84L-4 0Z", "#8a5638") + line("M-30 -116v-10M44 -116v-10", BARK, 5)


@sprite(32, 20)
def fallen_leaf(color):
    yield leaf(30, 16, color, 65, -14, -2)


@sprite(24, 28)
def acorn():
    yield ellipse(0, -10, 8, 10, "#e0a860") + path("M-11 -12a11 10 0 0 1 22 0Z", BARK)
    yield line("M0 -20l2 -6", BARK, 3)


def tree_line(ridge, color, step):
    heights = ((x, 84 + x % WIDTH // step % 3 * 16) for x in range(0, WIDTH + 1, step))
    tips = "".join(f"M{x - 34} {ridge(x) + 24:.0f}l34 {-height}l34 {height}Z" for x, height in heights)
    return path(tips, color) + ridge.fill(color)


HILLS = Ridge(462, (14, 2, 1), (8, 3, 0))
BRAMBLE = bush("#4f9f58", "#8a6fe0")
LITTER = [fallen_leaf(AMBER), tuft("#4c8f45"), mushroom("#ee5a5a").scaled(0.24), fallen_leaf(GOLD), acorn()]
OWL_OAK = oak(AMBER, owl().at(78, -124, 0.85))

LEVEL = Level(
    sky=["#7fd0dc", "#c9ecd8", "#fff3c4"],
    sun=sun("#fff4b8"),
    drift=leaf(44, 26, AMBER, 60, -96, 10) + leaf(38, 22, RUST, 130, -20, -34)
    + leaf(42, 24, GOLD, 40, 44, 36) + line("M-60 30q40 14 70 -8M30 -22q30 -14 62 4", "#fff", 3, opacity=0.6),
    far=[
        *(wrapped(mountain("#b6ddd0"), x, 470, scale) for x, scale in ((560, 0.95), (1100, 0.8), (120, 0.7))),
        tree_line(FarRidge(385, (22, 2, 0)), "#a0d3b8", 40),
        tree_line(FarRidge(445, (16, 3, 2)), "#8bc8a4", 64),
    ],
    middle=[
        HILLS.plant(pine(FIR).hazed(AIR), (40, 0.42), (330, 0.46), (560, 0.36), (790, 0.48), (1100, 0.44)),
        HILLS.fill("#a4cf7e"),
        HILLS.plant(oak(GOLD).hazed(AIR, 0.3), (170, 0.38), (670, 0.42), (1200, 0.32), sink=18),
        HILLS.plant(oak(RUST).hazed(AIR, 0.3), (450, 0.38), (960, 0.42), sink=20),
    ],
    land=banks("#86bd58", "#68a94e"),
    trails=[trails.dirt("#e3bb86"), trails.planks("#b98354", "#c8945f", "#bf8a58", "#d09d68")],
    verge=LITTER,
    foreground=[*LITTER, fern("#3f9255").scaled(0.3)],
    props=[OWL_OAK, toadstool_house(), log(), toadstools()],
)

ROAD = Road(
    (-200, 420), (0, 500), Stop(170, 515), (245, 425), Stop(315, 330), Stop(480, 335), (550, 430),
    Stop(625, 520), Stop(795, 510), (875, 420), Stop(970, 325), Stop(1105, 385), (1290, 505), (1480, 480),
)

PAGE = Page(
    road=ROAD,
    paving=sandy(ROAD, "#ecc998", "#c4935e"),
    monster=(1020, 665),
    land=fields("#a4cf7e", "#8cc35e", "#77b453"),
    skyline=[tree.hazed(AIR, 0.3).scaled(0.22) for tree in (pine(FIR), oak(GOLD), pine(FIR), oak(RUST))],
    landmarks=[
        (toadstool_house().scaled(0.66), 385, 610),
        (OWL_OAK.scaled(0.48), 715, 395),
        (pine(FIR).scaled(0.38), 830, 335),
        (oak(RUST).scaled(0.44), 135, 350),
        (tent().scaled(0.6), 215, 690),
        (pine(FIR).scaled(0.44), 70, 720),
        (oak(GOLD).scaled(0.44), 1200, 735),
        (pine(FIR).scaled(0.36), 1215, 300),
        (pond("#7ccfe0", "#b9dd8f", dots(AMBER, (0, -56, 7), (20, -62, 5))).scaled(0.42), 875, 660),
    ],
    scattered=[
        (pine(FIR).scaled(0.4), 6), (oak(AMBER).scaled(0.4), 4), (log().scaled(0.5), 2),
        (BRAMBLE.scaled(0.5), 5), (toadstools().scaled(0.5), 5), *((thing, 9) for thing in LITTER),
    ],
)
