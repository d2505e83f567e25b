"""A lily marsh at dusk, with willows, frogs and fireflies."""

from ..svg import circle, ellipse, line, path, puff, rect
from . import trails
from .critters import frog, snail
from .level import Level
from .nature import firefly, lily, mushroom, ripple, sun, tuft
from .page import FIELD, HORIZON, Page
from .road import Road, Stop, boarded
from .sprite import Sprite, dark, glow, light, sprite
from .terrain import FarRidge, Ridge, strew, wrapped

AIR = "#b9d6b4"
WATER, MOSS, BARK, WILLOW = "#4cbdb4", "#8cc25a", "#7d6250", "#5cb060"


@sprite(290, 390, shadow=80)
def willow():
    yield path("M-66 0Q-16 -40 -24 -120T-20 -280H24Q12 -190 26 -120Q30 -40 68 0H36L14 -20L0 2L-18 -20L-36 0Z",
               BARK)
    yield line("M6 -50Q14 -110 2 -170", dark(BARK), 6)
    strands = [
        f"M{x * 0.86:.0f} -290Q{x} -260 {x} {abs(x) * 0.7 + i * 29 % 40 - 220:.0f}"
        for i, x in enumerate(range(-120, 121, 24))
    ]
    yield line("".join(strands[1::2]), dark(WILLOW, 0.14), 23) + line("".join(strands[::2]), WILLOW, 23)
    yield puff(-64, -294, 50, WILLOW, 7) + puff(64, -296, 50, WILLOW, 7)
    yield puff(0, -316, 60, light(WILLOW, 0.14), 8)
    yield line("M-96 -250v70M-48 -250v40M72 -250v66M120 -216v40", light(WILLOW, 0.3), 5)


@sprite(250, 280)
def stilt_hut():
    wood = "#bd9160"
    yield line("M-62 -4V-90M62 -4V-90M-62 -24L62 -76", BARK, 11) + rect(-70, -186, 140, 100, wood)
    yield line("M-46 -180v90M-20 -180v90M8 -180v90M40 -180v90", dark(wood), 3)
    yield rect(-94, -94, 188, 14, BARK, 6)
    yield path("M-108 -168Q-40 -206 4 -272Q44 -204 108 -168" + "q-18 16 -36 0" * 6 + "Z", "#d9bd62")
    yield line("M-50 -182l28 -36M4 -184v-48M56 -182l-26 -34", "#bfa04a", 4)
    yield rect(-50, -152, 38, 58, "#6b5290", 12)
    yield glow(34, -132, 36, "#ffe27a") + circle(34, -132, 17, "#ffe27a")
    yield line("M-46 -80V0M-16 -80V0M-46 -60h30M-46 -38h30M-46 -16h30", wood, 5)


@sprite(140, 190)
def bulrushes():
    yield path("M-20 0Q-30 -70 -64 -104Q-16 -80 -6 0Q-8 -80 -16 -126Q12 -70 6 0Q22 -76 66 -96Q32 -60 22 0Z",
               "#4f9a55")
    for foot, x, y in ((-12, -34, -122), (0, 8, -150), (12, 40, -116)):
        yield line(f"M{foot} 0Q{foot} -70 {x} {y}v-32", "#79bd62", 5)
        yield line(f"M{x} {y + 8}v-28", "#96603c", 15)


@sprite(130, 110, shadow=56)
def frog_stump():
    yield path("M-54 0Q-34 -18 -36 -52H36Q34 -18 54 0Z", BARK) + ellipse(0, -52, 36, 10, "#d9b785")
    yield line("M-14 -34v24M14 -30v24", dark(BARK), 4) + frog().at(0, -50, 1.2)
    yield mushroom("#c58ae8").at(44, 2, 0.28)


@sprite(170, 50)
def crocodile():
    green = "#86c95a"
    yield path("M-78 0Q-50 -12 -44 -12l8 -14l8 12l8 -14l8 12Q0 -22 10 -20H62Q80 -26 78 0Z", green)
    yield circle(14, -24, 12, green) + circle(15, -26, 7, "#ffffff") + circle(17, -26, 3, "#33305a")
    yield line("M26 -9q16 7 46 2", dark(green, 0.45), 2) + line("M-82 1H82", light(WATER, 0.5), 4)


def islet(*things, width=190):
    mound = ellipse(0, -20, width // 2 + 10, 26, light(WATER, 0.25))
    mound += ellipse(0, -20, width // 2, 20, "#5f9648") + ellipse(0, -25, width // 2 - 2, 18, MOSS)
    standing = "".join(thing.at(x, -24) for thing, x in things)
    return Sprite(mound + standing, width + 20, 24 + max(thing.height for thing, _ in things))


BANK = Ridge(508, (7, 3, 0), (4, 5, 1))
POOL = Ridge(684, (4, 4, 0), (3, 7, 1))
AFLOAT = [lily(), ripple(light(WATER, 0.4)), lily(None).scaled(0.8), firefly()]
HOMESTEAD = islet((stilt_hut().scaled(0.62), -10), (bulrushes().scaled(0.36), 70))
SITTING_FROG = Sprite(lily(None).at(0, 0, 1.2) + frog().at(-2, -10, 0.8), 76, 46)

LEVEL = Level(
    sky=["#6f6fc0", "#b79ad2", "#f7d3b4", "#eef0b8"],
    sun=sun("#fff8d6", "#c9a86a"),
    drift=line("M-84 -14H30M-40 6H88M-66 26H20", "#fbeaf2", 22, opacity=0.45) + firefly().at(62, -14)
    + firefly().at(56, 48),
    far=[
        *(wrapped(willow().hazed("#b4bfc0", 0.75), x, 450, 0.5) for x in (90, 600, 1080)),
        FarRidge(410, (10, 3, 0)).billows("#a3c4ac"),
        FarRidge(432).fill("#9bd6c2"),
        strew([ripple("#d4f0dc")], 9, 446, 470),
    ],
    middle=[
        Ridge(462).fill("#74c6b4"),
        *(wrapped(islet((willow().scaled(0.42), 0)).hazed(AIR, 0.3), x, 482) for x in (420, 1160)),
        wrapped(HOMESTEAD.scaled(0.8).hazed(AIR, 0.25), 680, 484),
        *(wrapped(bulrushes().hazed(AIR, 0.3), x, 484, 0.38) for x in (130, 560, 990)),
        wrapped(crocodile(), 880, 484, 0.6),
        strew([firefly()], 10, 310, 440),
    ],
    land=[BANK.fill(MOSS), POOL.fill("#5f9648", -8), POOL.fill(WATER), POOL.fill(dark(WATER, 0.07), 80)],
    trails=[
        trails.planks("#c2a070", "#b59264", "#cdab7a", "#b99868"),
        trails.flagstones("#8f7c58", "#c5cfae", "#b1c49a"),
    ],
    verge=[tuft("#558f45"), mushroom("#c58ae8").scaled(0.24), tuft("#a5cf6e"), snail("#f0a04a").scaled(0.7)],
    foreground=[*AFLOAT, lily("#fff3c2")],
    props=[willow(), stilt_hut(), bulrushes(), frog_stump()],
)

ROAD = Road(
    (-200, 470), (0, 490), Stop(170, 525), Stop(315, 435), Stop(470, 515), Stop(620, 385), Stop(785, 450),
    Stop(935, 325), Stop(1104, 365), (1280, 290), (1480, 320),
)

PAGE = Page(
    road=ROAD,
    paving=boarded(ROAD, "#c9a672"),
    monster=(1025, 655),
    foot=WATER,
    land=[
        HORIZON.fill("#8fbf78", floor=290),
        FIELD.band(-8, 24, "#74c6b4") + FIELD.fill(WATER, 20),
        ellipse(1025, 655, 132, 44, light(WATER, 0.25)) + ellipse(1025, 654, 120, 36, "#5f9648"),
        ellipse(1025, 648, 118, 33, MOSS),
    ],
    bare=[(890, 605, 1160, 715)],
    skyline=[willow().hazed(AIR, 0.3).scaled(0.2), bulrushes().hazed(AIR, 0.2).scaled(0.25)],
    landmarks=[
        (HOMESTEAD, 440, 362),
        (islet((willow().scaled(0.46), 0), width=150), 165, 375),
        (islet((willow().scaled(0.42), 0), width=150), 320, 715),
        (islet((frog_stump().scaled(0.55), 0), width=100), 775, 340),
        (crocodile(), 690, 568),
        (bulrushes().scaled(0.45), 1135, 665),
        (bulrushes().scaled(0.36), 920, 662),
    ],
    scattered=[
        (islet((willow().scaled(0.38), 0), width=130), 3),
        (islet((bulrushes().scaled(0.42), 0), width=80), 6),
        (SITTING_FROG, 4), *((thing, 12) for thing in AFLOAT),
    ],
)
