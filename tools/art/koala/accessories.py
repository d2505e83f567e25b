"""The accessories of the wardrobe. Each gives its drawings by slot: on the back, the chest or the face."""

from ..svg import BLUE, BLUE_SHADE, GREEN, GREEN_SHADE, INK, PAPER, RED, WHITE, YELLOW
from ..svg import circle, ellipse, group, line, path, rect, star
from .shapes import EDGE, FINE, GOLD, ICE, ORANGE, PINK, PINK_SHADE, PURPLE, PURPLE_SHADE, RED_SHADE, STEEL
from .shapes import STEEL_SHADE, TEAL, THIN, flower, inked, mirrored, outline, shine, sparkle, tube


def bandana():
    nape = path("M-42 -134Q2 -156 46 -134Q2 -104 -42 -134Z", RED_SHADE, **EDGE)
    knot = mirrored(path("M0 -146Q6 -168 26 -164Q22 -146 0 -146Z", RED, **THIN), x=2)
    knot += circle(2, -145, 7, RED, **THIN)
    cloth = path("M-42 -134Q2 -116 46 -134Q38 -104 10 -86Q-30 -102 -42 -134Z", RED, **EDGE)
    dots = "".join(circle(x, y, 3.5, WHITE) for x, y in ((8, -103), (-14, -112), (25, -113)))
    return {"accessory": nape + knot + cloth + dots}


def bow_tie():
    loop = path("M0 0L28 -17Q40 0 28 19Z", PURPLE, **THIN) + line("M8 0L17 -1", PURPLE_SHADE, 3)
    dots = circle(25, -6, 3, YELLOW) + circle(25, 8, 3, YELLOW)
    knot = rect(-8, -9, 16, 18, YELLOW, 6, **THIN)
    return {"accessory": group(mirrored(loop, dots, x=0), knot, x=7, y=-108)}


def scarf():
    end = inked("M-26 -116H0L-2 -64H-30Z", GREEN, line("M-26 -94H-3M-27 -78H-3", PAPER, 7))
    fringe = "".join(tube(f"M{x} -64V-55", YELLOW, 3) for x in (-26, -16, -6))
    stripes = line("M-26 -123L-29 -109M-4 -119V-104M18 -120L20 -105M37 -125L39 -113", PAPER, 7)
    wrap = "M-44 -138Q2 -116 48 -138Q56 -124 46 -114Q2 -90 -42 -114Q-52 -124 -44 -138Z"
    nape = path("M-44 -138Q2 -152 48 -138Q2 -100 -44 -138Z", GREEN_SHADE, **EDGE)
    return {"accessory": nape + fringe + end + inked(wrap, GREEN, stripes)}


def star_glasses():
    def lens(color, width):
        return star(0, 0, 37, "none", waist=0.66, **outline(width, color))

    glass = star(0, 0, 37, PINK, waist=0.66, opacity=0.25)
    frame = group(glass, lens(INK, 11), lens(PINK_SHADE, 5), x=44, y=-203, rotate=8)
    return {"accessory-face": tube("M-4 -212Q12 -226 28 -212", PINK_SHADE, 4) + mirrored(frame, x=12)}


def garland():
    blooms = [(-34, -126, PINK), (42, -126, YELLOW), (-27, -107, WHITE), (35, -107, BLUE)]
    blooms += [(-9, -95, ORANGE), (16, -95, PINK)]
    string = tube("M-34 -126C-30 -160 38 -160 42 -126", GREEN, 3)
    petals = (flower(x, y, 13, color, RED if color == YELLOW else YELLOW) for x, y, color in blooms)
    return {"accessory": string + "".join(petals)}


def wings():
    upper = path("M0 -104C24 -176 128 -204 136 -152C140 -108 84 -92 0 -98Z", PINK, **EDGE)
    lower = path("M0 -102C70 -116 120 -92 110 -52C96 -16 30 -40 0 -92Z", PURPLE, **EDGE)
    spots = circle(108, -148, 16, YELLOW, **FINE) + circle(108, -148, 6, WHITE) + circle(86, -120, 6, WHITE)
    spots += circle(86, -62, 12, TEAL, **FINE) + circle(62, -56, 5, WHITE)
    clasp = ellipse(4, -100, 11, 26, YELLOW, **EDGE)
    return {"accessory-back": mirrored(lower, upper, spots) + clasp}


def _rocket():
    flame = path("M-13 34Q-20 58 0 78Q20 58 13 34Z", ORANGE, **THIN)
    flame += path("M-6 38Q-8 52 0 62Q8 52 6 38Z", YELLOW)
    fins = path("M-20 2L-33 22V38L-16 28H16L33 38V22L20 2Z", RED, **THIN)
    hull = "M-17 32C-28 0 -24 -34 0 -58C24 -34 28 0 17 32Z"
    tip = path("M-19 -28Q-13 -45 0 -58Q13 -45 19 -28Z", RED, **FINE)
    return flame + fins + inked(hull, STEEL, tip, circle(0, -6, 9, ICE, **FINE), line("M-17 22H17", BLUE, 6))


def jetpack():
    struts = tube("M-70 -114H78M-70 -90H78", STEEL_SHADE, 8)
    tank = rect(-32, -144, 72, 88, BLUE, 24, **EDGE) + shine("M-20 -116Q-20 -131 -6 -133")
    badge = circle(4, -98, 20, YELLOW, **THIN) + star(4, -98, 14, RED)
    straps = mirrored(tube("M28 -130Q24 -104 0 -92", BLUE_SHADE, 6)) + circle(4, -92, 10, YELLOW, **THIN)
    rockets = mirrored(group(_rocket(), x=80, y=-100, rotate=-10))
    return {"accessory-back": struts + tank + badge + rockets, "accessory": straps}


def medal():
    ribbon = path("M34 -140L16 -140L-6 -100H10Z", BLUE, **THIN) + line("M23 -135L4 -103", WHITE, 4)
    disc = circle(5, -84, 23, GOLD, **THIN) + circle(5, -84, 17, YELLOW) + star(5, -84, 13, RED)
    glint = shine("M-8 -91Q-5 -97 0 -99", 3) + sparkle(27, -100, 9, **outline(2))
    return {"accessory": mirrored(ribbon, x=5) + disc + glint}


ACCESSORIES = [bandana, bow_tie, scarf, garland, star_glasses, wings, jetpack, medal]
