"""A turquoise bay with palms, sandcastles and a lighthouse."""

from ..svg import circle, ellipse, group, line, outline, path, rect, star
from . import trails
from .critters import crab
from .level import Level
from .nature import cloud, palm, pebbles, ripple, rock, sun, tuft
from .page import FRONT, Page
from .road import Road, Stop, boarded
from .sprite import SNOW, dark, dots, glow, sprite
from .terrain import SPREAD, FarRidge, Ridge, banks, strew, wrapped

AIR = "#c8f1f7"
SAND, SEA, SHALLOWS, CORAL = "#fbe3a6", "#3fb9e6", "#6fdbe4", "#ff6f61"


@sprite(130, 300, shadow=52)
def lighthouse():
    yield glow(0, -236, 58, "#fff6c9") + path("M-44 0L-26 -210H26L44 0Z", "#fffaf0")
    yield path("M-41 -36L-37 -80H37L41 -36ZM-33 -124L-30 -166H30L33 -124Z", CORAL)
    yield path("M22 0L14 -210H26L44 0Z", "#33305a", opacity=0.1) + rect(-20, -254, 40, 44, "#ffe066", 4)
    yield rect(-38, -218, 76, 12, "#4a6fb5", 5) + path("M-30 -252L0 -286L30 -252Z", CORAL)
    yield path("M-11 0V-20a11 11 0 0 1 22 0V0Z", "#4a6fb5") + circle(0, -102, 8, "#4a6fb5")


@sprite(130, 140)
def sailing_boat(color):
    yield path("M4 -134Q56 -84 56 -34H4Z", SNOW) + path("M-4 -116L-50 -34H-4Z", color)
    yield path("M-58 -26H62Q52 0 34 0H-34Q-50 0 -58 -26Z", "#d9734e") + line("M0 -26V-134", "#8f6244", 4)
    yield line("M-54 1H56", SNOW, 4, opacity=0.7)


@sprite(150, 120)
def whale():
    yield path("M-66 0C-66 -76 26 -72 34 -16Q50 -14 50 -36L38 -52L56 -46L72 -54L64 -34Q66 -6 48 0Z",
               "#5b8fe0")
    yield circle(-38, -26, 4, "#33305a") + line("M-60 -14q12 9 24 2", "#33305a", 3)
    yield line("M-20 -62q0 -36 -20 -30M-20 -62q0 -42 20 -32M-72 1H58", SNOW, 5)


@sprite(240, 240, shadow=104)
def parasol():
    dome = path("M-108 0C-96 -92 96 -92 108 0q-22 -14 -43 0q-22 -14 -43 0q-22 -14 -44 0q-21 -14 -43 0"
                "q-21 -14 -43 0Z", CORAL)
    panels = path("M0 -69Q-52 -56 -65 0q22 -14 43 0Q-20 -46 0 -69Q52 -56 65 0q-22 -14 -43 0Q20 -46 0 -69Z",
                  "#fffaf0")
    yield path("M-70 -14H84L100 6H-88Z", "#4aa8f0") + line("M-44 -12l-8 16M50 -12l8 16", SNOW, 5)
    yield line("M10 -4L-8 -170", "#b98558", 7) + group(dome, panels, circle(0, -71, 6, CORAL), x=-6, y=-155,
                                                       rotate=-7)
    yield circle(62, -30, 24, SNOW) + path("M62 -54a24 24 0 0 0 0 48q-16 -24 0 -48Z", "#ffcf5c")
    yield path("M62 -54a24 24 0 0 1 0 48q16 -24 0 -48Z", "#ee4061")


@sprite(180, 170, shadow=84)
def sandcastle():
    sand = "#efbf6c"
    yield line("M0 -116V-164", "#8f6244", 3) + path("M1 -165l32 11l-32 11Z", CORAL)
    yield path("M-28 0V-124h12v10h10v-10h12v10h10v-10h12V0Z", sand)
    yield rect(-50, -54, 100, 54, dark(sand, 0.08))
    for x in (-56, 56):
        yield path(f"M{x - 24} 0l4 -84h10v9h6v-9h8v9h6v-9h10l4 84Z", "#f6cd7f")
        yield rect(x - 5, -56, 10, 18, dark(sand, 0.25), 5)
    yield path("M-15 0V-22a15 15 0 0 1 30 0V0Z", dark(sand, 0.3)) + star(0, -84, 11, CORAL)


@sprite(130, 160, shadow=62)
def beach_hut(color):
    yield path("M-50 0V-100L0 -142L50 -100V0Z", "#fffaf0") + line("M-38 -4V-100M38 -4V-100", color, 10)
    yield line("M-58 -98L0 -148L58 -98", dark(color, 0.1), 13) + rect(-20, -72, 40, 72, color, 6)
    yield circle(0, -102, 10, "none", **outline(6, CORAL))


@sprite(36, 32)
def starfish(color):
    yield star(0, -14, 13, color, **outline(5, color)) + dots(SNOW, (0, -14, 2), opacity=0.7)


@sprite(34, 26)
def shell():
    yield path("M0 0L-15 -13Q-12 -25 0 -24Q12 -25 15 -13Z", "#ffc2cf")
    yield line("M0 -3V-20M-2 -4l-6 -13M2 -4l6 -13", "#f08fa8", 2)


@sprite(380, 70)
def island():
    yield path("M-190 0Q-110 -30 -60 -58Q-10 -84 50 -44Q120 -34 190 0Z", "#86d6b4")
    yield ellipse(0, 0, 190, 7, "#fdf0cb")


@sprite(440, 200)
def bay():
    yield whale().at(-90, -110, 0.8) + sailing_boat("#ffcf5c").at(110, -95, 0.66)
    yield "".join(ripple("#d6f8fb").at(x, y) for x, y in ((-220, -130), (20, -40), (10, -140), (210, -150)))


def surf(shore):
    bands = (("#efd08f", -14), (SNOW, -6), (SHALLOWS, 0), ("#55cbe6", 70))
    return "".join(shore.fill(color, drop) for color, drop in bands)


DUNES = Ridge(478, (7, 3, 1), (4, 5, 0))
FINDS = [starfish("#ff8a65"), tuft("#a9c766"), shell(), pebbles("#e3c48e"), crab().scaled(0.8)]

LEVEL = Level(
    sky=["#47bdf5", "#9fe3fb", "#fff8e0"],
    sun=sun("#ffe680"),
    drift=cloud() + line("M-34 6q10 -12 18 0q8 -12 18 0M16 18q7 -9 13 0q6 -9 13 0", "#7fa9d6", 3),
    far=[
        FarRidge(372).fill(SEA),
        FarRidge(420, (4, 5, 0)).fill("#55cbe6"),
        wrapped(island(), 620, 378) + wrapped(lighthouse().hazed(AIR, 0.2), 600, 322, 0.42),
        wrapped(island(), 1110, 376, 0.5) + wrapped(palm().hazed(AIR), 1100, 350, 0.2),
        strew([ripple("#b9eef8")], 12, 392, 440),
        wrapped(sailing_boat(CORAL), 130, 404, 0.5) + wrapped(whale().hazed(AIR, 0.2), 900, 412, 0.55),
    ],
    middle=[
        Ridge(446, (4, 8, 0)).fill(SHALLOWS),
        DUNES.billows(SNOW, (44, 64, 52), drop=-2) + DUNES.fill("#fdedc4"),
        DUNES.plant(palm().hazed(AIR, 0.3), (430, 0.36), (490, 0.27), (1190, 0.34)),
        *(DUNES.plant(beach_hut(color).hazed(AIR, 0.2), (x, 0.42)) for x, color in
          ((740, CORAL), (805, "#4aa8f0"), (870, "#ffc53c"))),
    ],
    land=[*banks(SAND, SAND), surf(Ridge(694, (4, 5, 0), (3, 8, 1)))],
    trails=[trails.planks("#dba46a", "#e6b47c"), trails.footprints("#fff3d0")],
    verge=FINDS,
    foreground=[ripple("#d6f8fb"), ripple(SNOW).scaled(0.6)],
    props=[palm(), parasol(), sandcastle(), rock("#c8b3a6")],
)

ROAD = Road(
    (-200, 340), (0, 305), Stop(170, 330), Stop(305, 445), Stop(465, 515), Stop(650, 528), Stop(830, 500),
    Stop(985, 415), Stop(1118, 320), (1290, 295), (1480, 330),
)
SHORE = "M-210 232Q60 214 230 236C380 256 380 424 640 428C900 424 900 262 1040 236Q1250 206 1490 236"

PAGE = Page(
    road=ROAD,
    paving=boarded(ROAD, "#dba46a"),
    monster=(1060, 665),
    land=[
        rect(-200, 205, 1680, 260, SHALLOWS),
        path(SHORE + "V850H-210Z", SAND),
        group(line(SHORE, "#efd08f", 16), y=10) + line(SHORE, SNOW, 12),
        FRONT.fill("#f7d994"),
        Ridge(790, (12, 3, 0), span=SPREAD).fill("#f2cf86"),
    ],
    skyline=[],
    bare=[(280, 200, 1000, 350), (380, 350, 900, 450)],
    landmarks=[
        (bay(), 640, 410),
        (palm().scaled(0.42), 285, 305),
        (palm().scaled(0.38), 985, 290),
        (sandcastle().scaled(0.75), 345, 690),
        (parasol().scaled(0.62), 165, 600),
        (beach_hut("#4aa8f0").scaled(0.62), 895, 680),
        (palm().scaled(0.52), 1215, 665),
    ],
    scattered=[
        (palm().scaled(0.48), 6), (rock("#c8b3a6").scaled(0.5), 4), (crab(), 3),
        *((find, 10) for find in FINDS[:4]),
    ],
)
