"""Skies, rocks and plants that several places share, each in its own colours."""

from ..svg import circle, ellipse, group, line, path, puff, star
from .sprite import SNOW, dark, dots, glow, light, smile, sprite


def sun(color="#fff1a8", face="#e0a23c"):
    return glow(0, 0, 96, light(color)) + circle(0, 0, 54, color) + smile(0, 0, 1, face)


def cloud(color=SNOW, underside="#e3f2fd"):
    crown = "A26 26 0 0 1 -66 -12A45 45 0 0 1 16 -22A34 34 0 0 1 68 -4A21 21 0 0 1 76 38Z"
    return path("M-70 38" + crown, color) + line("M-68 32H74", underside, 12)


@sprite(20, 20)
def twinkle(color="#fff6c9"):
    yield path("M0 -20Q1 -11 10 -10Q1 -9 0 0Q-1 -9 -10 -10Q-1 -11 0 -20Z", color)


@sprite(28, 28)
def firefly(color="#fff59a"):
    yield circle(0, -14, 11, color, opacity=0.25) + circle(0, -14, 4, color)


@sprite(560, 280)
def mountain(color, cap=None):
    yield path("M-280 0L-32 -262Q0 -292 32 -262L280 0Z", color)
    yield path("M8 -276Q22 -272 32 -262L280 0H70L20 -90L46 -160Z", dark(color, 0.06))
    if cap:
        yield path("M-102 -188L-32 -262Q0 -292 32 -262L102 -188Q76 -166 56 -192Q30 -150 2 -190"
                   "Q-28 -156 -50 -194Q-76 -168 -102 -188Z", cap)


@sprite(120, 76, shadow=56)
def rock(color):
    yield path("M-50 0Q-54 -34 -30 -56Q-6 -76 20 -60Q46 -44 48 0Z", color)
    yield path("M20 -60Q46 -44 48 0H8Q30 -24 20 -60Z", dark(color))
    yield line("M-34 -32Q-28 -48 -14 -53", light(color), 6)
    yield path("M26 3Q26 -22 42 -22Q56 -20 57 3Z", light(color, 0.15))


@sprite(30, 14)
def pebbles(color):
    yield ellipse(-4, -6, 11, 7, color) + ellipse(11, -2, 6, 4, dark(color))
    yield ellipse(-7, -8, 4, 2, light(color))


@sprite(26, 20)
def tuft(color):
    yield line("M-8 0l-3 -11M0 0v-16M8 0l3 -11", color, 4)


@sprite(24, 30)
def flower(petals, stem="#3f9f4c"):
    yield line("M0 0v-14M0 -2l6 -5", stem, 3) + puff(0, -19, 7, petals, 5) + circle(0, -19, 3.5, "#ffac1d")


@sprite(136, 72, shadow=64)
def bush(color, berries):
    yield path("M-60 0A26 26 0 0 1 -36 -38A36 36 0 0 1 32 -42A28 28 0 0 1 60 0Z", color)
    yield path("M-60 0Q-30 -16 0 -9T62 -14L60 0Z", dark(color, 0.12))
    yield line("M-22 -46Q-14 -57 0 -57", light(color, 0.25), 6)
    yield dots(berries, (-18, -28, 5), (16, -40, 5), (36, -22, 5), (-42, -20, 4), (6, -20, 4))


@sprite(130, 130, shadow=44)
def mushroom(cap, stalk="#fff1d6"):
    yield path("M-22 0Q-12 -36 -15 -66H15Q12 -36 22 0Q0 7 -22 0Z", stalk)
    yield ellipse(0, -62, 56, 12, dark(stalk)) + path("M-61 -66C-58 -142 58 -142 61 -66Q0 -52 -61 -66Z", cap)
    yield path("M30 -115Q58 -100 61 -66Q44 -62 28 -61Q42 -86 30 -115Z", dark(cap, 0.12))
    yield dots(light(cap, 0.85), (-30, -86, 10), (2, -104, 8), (12, -76, 7), (40, -84, 6))


def leaf(length, width, color, turn, x=0, y=0):
    """Points up before it is turned."""
    middle = -length // 2
    blade = path(f"M0 0Q{-width} {middle} 0 {-length}Q{width} {middle} 0 0Z", color)
    half = path(f"M0 0V{-length}Q{width} {middle} 0 0Z", dark(color, 0.12))
    return group(blade, half, x=x, y=y, rotate=turn)


@sprite(170, 116, shadow=48)
def fern(color):
    """Broad fronds that arch outwards, and a young one still curled."""
    yield line("M0 0Q-8 -60 0 -92a13 13 0 1 1 14 12", light(color, 0.25), 7)
    for flip, turn, tone in ((False, 14, 0), (True, 14, 0), (False, -16, 0.14), (True, -20, 0.14)):
        frond = path("M0 0C-4 -60 40 -84 70 -46C44 -44 26 -26 0 0Z", light(color, tone))
        rib = line("M4 -10Q18 -56 56 -54", light(color, tone + 0.25), 3)
        yield group(group(frond, rib, rotate=turn), flip=flip)


@sprite(284, 390, shadow=60)
def palm(green="#3fb872", trunk="#c9955e"):
    yield path("M-28 0Q-30 -160 4 -280H26Q2 -150 12 0Z", trunk)
    yield line("M-25 -44q16 8 32 0M-23 -96q15 8 30 1M-18 -148q14 8 28 2M-11 -200q13 8 25 3", dark(trunk), 4)
    frond = "M0 0Q56 -78 124 10L100 2L94 -14L84 2L62 0L57 -15L46 4Q20 12 0 0Z"
    for turn, color in ((34, dark(green)), (-48, dark(green, 0.08)), (-6, light(green, 0.08))):
        for flip in (False, True):
            yield group(group(path(frond, color), rotate=turn), x=12, y=-276, flip=flip, scale=0.98)
    yield dots("#8a5a3c", (0, -264, 13), (25, -262, 13)) + circle(12, -250, 12, "#a06c46")


@sprite(230, 390, shadow=70)
def pine(color, snow=None):
    yield path("M-17 0L-12 -80H12L17 0Z", "#8f6244")
    for y, scale, tone in ((-52, 1, dark(color, 0.1)), (-150, 0.8, color), (-244, 0.6, light(color, 0.1))):
        bough = path("M0 -230Q-40 -100 -108 -16Q-114 0 -92 0Q0 18 92 0Q114 0 108 -16Q40 -100 0 -230Z", tone)
        side = path("M0 -230Q40 -100 108 -16Q114 0 92 0L44 7Q26 -100 0 -230Z", dark(tone, 0.12))
        hem = "M-92 -38L-110 -14Q-116 4 -92 4Q0 24 92 4Q116 4 110 -14L92 -38Q70 -12 46 -32Q24 -4 0 -30"
        drape = path(hem + "Q-24 -4 -46 -32Q-70 -12 -92 -38Z", snow) if snow else ""
        yield group(bough, side, drape, y=y, scale=scale)
    if snow:
        yield path("M0 -386L22 -330Q10 -318 2 -330Q-10 -316 -22 -330Z", snow)


@sprite(170, 190, shadow=70)
def crystals(color):
    for x, turn, scale in ((-26, -28, 0.66), (28, 26, 0.76), (0, -3, 1), (-34, -58, 0.3), (30, 50, 0.36)):
        body = path("M-18 0L-28 -136L0 -182L28 -136L18 0Z", color)
        lit = path("M-18 0L-28 -136L0 -182L-8 -130L-5 0Z", light(color, 0.5))
        shaded = path("M18 0L28 -136L0 -182L14 -132L9 0Z", dark(color))
        yield group(body, lit, shaded, x=x, y=-4, rotate=turn, scale=scale)
    yield star(22, -150, 15, SNOW, 4, 0.25)


@sprite(300, 110)
def pond(water, rim, *afloat):
    shape = "M-138 -46C-138 -80 -90 -76 -56 -90C0 -114 138 -104 138 -58C138 -30 100 -28 66 -16"
    yield path(shape + "C10 4 -138 -2 -138 -46Z", water, stroke=rim, stroke_width=12)
    yield line("M-104 -54h40M30 -34h46M-60 -28h18M56 -78h24", light(water, 0.6), 5)
    yield from afloat


@sprite(64, 26)
def lily(petals="#ffb3d1"):
    yield path("M0 -10L26 -3C6 6 -30 2 -30 -10C-30 -24 30 -24 30 -10Z", "#6fcf6a")
    if petals:
        yield path("M-4 -9Q-20 -10 -21 -24L-11 -20L-4 -33L3 -20L13 -24Q12 -10 -4 -9Z", petals)


@sprite(50, 12)
def ripple(color):
    yield line("M-22 -4q7 -7 15 0t15 0t15 0", color, 4)
