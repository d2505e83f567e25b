"""The hats of the wardrobe, each drawn from the middle of its brim."""

from ..svg import BLUE, BLUE_SHADE, BOARD, GREEN, GREEN_SHADE, INK, PAPER, RED, WHITE, YELLOW
from ..svg import circle, ellipse, group, line, path, puff, rect, star
from .shapes import EDGE, FINE, GOLD, ORANGE, PINK, PINK_SHADE, PURPLE, PURPLE_SHADE, RAINBOW, TEAL, THIN
from .shapes import flower, heart, inked, mirrored, shine, sparkle, tube


def explorer():
    return (
        path("M-50 -6C-50 -66 50 -66 50 -6Z", YELLOW, **EDGE)
        + shine("M-28 -33Q-20 -42 -8 -43")
        + path("M-48 -21Q0 -12 48 -21L50 -6H-50Z", "#2fb8a6", **THIN)
        + path("M-72 0Q0 -18 74 0Q68 13 0 6Q-64 13 -72 0Z", GOLD, **EDGE)
    )


def party():
    bands = path("M-29 -26L18 -50L25 -35L-38 -6Z", YELLOW) + path("M-15 -56L8 -72L13 -61L-22 -42Z", TEAL)
    cone = inked("M-40 -2L0 -88L40 -2Q0 12 -40 -2Z", PINK_SHADE, bands, circle(18, -17, 5, WHITE))
    frill = "".join(circle(x, 2 - abs(x) // 7, 9, WHITE, **FINE) for x in (-36, 36, -22, 22, -7, 7))
    return group(cone, frill, puff(0, -90, 12, YELLOW, 7, **THIN), y=-4, rotate=6)


def propeller():
    panels = path("M0 -48Q-24 -36 -24 0H24Q24 -36 0 -48Z", YELLOW, **FINE)
    side = path("M0 -48C30 -48 54 -30 54 0H24Q24 -36 0 -48Z", BLUE)
    blade = "M0 0C14 -14 48 -16 48 -3C48 8 16 6 0 0Z"
    return (
        tube("M0 -46V-66", WHITE, 3)
        + group(path(blade, GREEN, **THIN), group(path(blade, ORANGE, **THIN), rotate=180), y=-68)
        + circle(0, -68, 7, YELLOW, **THIN)
        + inked("M-54 0C-54 -30 -30 -48 0 -48C30 -48 54 -30 54 0Z", RED, side, panels)
        + shine("M-42 -16Q-39 -27 -30 -33", 4)
        + path("M-56 0Q0 -12 54 -6Q82 -4 88 8Q60 14 30 7Q-10 2 -54 8Z", GREEN, **EDGE)
    )


def flowers():
    leaf = path("M0 0Q4 -22 26 -22Q24 0 0 0Z", GREEN, **FINE)
    blooms = [(-56, 6, 16, BLUE), (56, 6, 16, ORANGE), (-31, -7, 19, WHITE), (31, -7, 19, PURPLE)]
    return (
        tube("M-60 8Q0 -24 60 8", GREEN_SHADE, 5)
        + mirrored(group(leaf, x=10, y=-22, rotate=-22), group(leaf, x=44, y=-6), x=0)
        + "".join(flower(*bloom) for bloom in blooms)
        + flower(0, -13, 22, PINK)
    )


def pirate():
    hat = "M-84 -4Q-76 -34 -52 -34C-42 -84 42 -84 52 -34Q76 -34 84 -4Q60 12 0 4Q-60 12 -84 -4Z"
    trim = line("M-75 -7Q-69 -27 -46 -27C-38 -74 38 -74 46 -27Q69 -27 75 -7", YELLOW, 4)
    bones = line("M-21 -32L21 -10M21 -32L-21 -10", PAPER, 6)
    skull = circle(0, -32, 16, PAPER, **FINE) + rect(-8, -22, 16, 10, PAPER, 3)
    grin = mirrored(circle(6, -33, 3.8, INK), x=0) + line("M-5 -23Q0 -19 5 -23", width=2)
    feather = path("M34 -48C30 -84 60 -98 82 -92Q80 -80 70 -76L76 -72Q66 -48 34 -48Z", RED, **THIN)
    return feather + inked(hat, BOARD, trim) + bones + skull + grin


def unicorn():
    twist = line("M-15 -24L12 -35M-10 -44L8 -53M-6 -62L4 -68", GOLD, 4)
    ear = path("M26 -8Q26 -42 50 -52Q64 -26 52 2Z", WHITE, **THIN)
    ear += path("M36 -10Q37 -30 47 -38Q53 -22 47 -6Z", PINK)
    curls = zip((-46, 46, -28, 28, -9, 10), (4, 4, -3, -3, -5, -5), (0, 5, 1, 4, 2, 3))
    mane = "".join(puff(x, y, 13, RAINBOW[color], 6, **FINE) for x, y, color in curls)
    horn = inked("M-18 -8L0 -92L18 -8Z", "#ffe9a0", twist)
    return mirrored(ear, x=0) + horn + mane + sparkle(24, -74, 11, PINK, **FINE)


def wizard():
    cone = "M-46 -6C-34 -44 -26 -92 14 -100Q46 -102 60 -74Q40 -82 28 -72C30 -50 40 -28 46 -6Z"
    moon = path("M2 -66A15 15 0 1 0 14 -42A14 14 0 0 1 2 -66Z", YELLOW)
    stars = star(10, -83, 7, WHITE) + star(-24, -34, 6, WHITE) + star(24, -31, 5, WHITE)
    return (
        inked(cone, PURPLE, moon, stars, path("M-41 -21Q0 -14 42 -21L46 -4H-46Z", YELLOW, **FINE))
        + path("M-80 2Q0 -22 80 2Q70 15 0 8Q-70 15 -80 2Z", PURPLE_SHADE, **EDGE)
        + star(62, -66, 13, YELLOW, **FINE)
    )


def crown():
    points = "M-48 -4L-60 -56L-28 -34L0 -70L28 -34L60 -56L48 -4Z"
    pearls = [(-60, -58, PINK), (0, -73, BLUE), (60, -58, PINK)]
    return (
        path("M-44 -30C-44 -68 44 -68 44 -30Z", RED, **THIN)
        + inked(points, YELLOW, path("M60 -56L48 -4H34Q46 -24 46 -46Z", GOLD), shine("M-48 -38L-44 -22", 4))
        + "".join(circle(x, y, 8, color, **THIN) for x, y, color in pearls)
        + heart(0, -31, 13, RED, **THIN)
        + mirrored(ellipse(29, -21, 5, 6, TEAL, **FINE), x=0)
        + path("M-52 -12Q0 -18 52 -12Q60 -2 52 7Q0 1 -52 7Q-60 -2 -52 -12Z", WHITE, **EDGE)
        + "".join(circle(x, -4, 3, BLUE_SHADE) for x in range(-40, 41, 20))
    )


HATS = [explorer, party, propeller, flowers, pirate, unicorn, wizard, crown]
