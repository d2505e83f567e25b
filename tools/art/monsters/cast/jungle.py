"""Mango, a plumed bird with far too much beak."""

from tools.art.cartoon.faces import THROAT, eyes
from tools.art.cartoon.shapes import ORANGE, PINK, PURPLE, gleam, inked, solid, tube, turned
from tools.art.monsters.monster import Monster
from tools.art.svg import GREEN, GREEN_SHADE, RED, YELLOW, YELLOW_SHADE, ellipse, group, line, path

FEATHERS, BEAK = "#22b8c9", "#ffb62e"


def plume(color, x, y, angle, scale=1):
    return group(
        inked("M0 0C-24 -34 -14 -62 0 -62C14 -62 24 -34 0 0Z", color), x=x, y=y, rotate=angle, scale=scale
    )


def beak(gape):
    jaw = inked("M-22 -108H-88Q-70 -82 -24 -90Z", ORANGE, 4)
    tip = path("M-80 -131Q-102 -120 -104 -98L-82 -103Z", RED)
    bill = "M-24 -134C-64 -144 -102 -130 -104 -98Q-64 -110 -20 -102Q-12 -120 -24 -134Z"
    throat = path("M-22 -108H-62Q-54 -98 -58 -90L-24 -92Z", THROAT)
    upper = path(bill, BEAK) + tip + gleam("M-40 -128Q-54 -130 -68 -126", 4) + line(bill)
    return throat + turned(jaw, -gape, -22, -100) + upper


def monster():
    egg = "M0 -156C40 -156 48 -120 54 -86C62 -46 38 -24 0 -24"
    egg += "C-38 -24 -62 -46 -54 -86C-48 -120 -40 -156 0 -156Z"
    down = line("M-26 -56Q-20 -46 -14 -56Q-8 -46 -2 -56Q4 -46 10 -56", YELLOW_SHADE, 3)
    breast = ellipse(-8, -58, 33, 28, "#ffe987") + down
    wing = "M38 -92Q84 -94 108 -60Q102 -52 92 -58Q92 -42 78 -50Q72 -38 62 -50Q46 -56 38 -70Z"
    crest = [(YELLOW, 46, 0.8), (ORANGE, -24, 0.78), (RED, 10, 0.92)]
    tail = [(PURPLE, 112, 1), (RED, 92, 1.2)]
    return Monster(
        body=solid(egg, FEATHERS, breast, ellipse(26, -98, 10, 6, PINK)),
        crown="".join(plume(color, 2, -138, angle, size) for color, angle, size in crest),
        tail="".join(plume(color, 28, -44, angle, size) for color, angle, size in tail),
        arm=inked(wing, GREEN) + line("M66 -76L78 -56M80 -76L91 -60", GREEN_SHADE, 3.5),
        leg=tube("M22 -40V-8M22 -8H38M22 -8H11", BEAK, 7),
        eyes=eyes(FEATHERS, (-18, -137, 12), (11, -126, 16)),
        mouths={"smile": beak(10), "laugh": beak(26)},
    )
