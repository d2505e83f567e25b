"""Ember, a baby dragon with a flame for a quiff."""

from tools.art.cartoon.faces import FANGS, eyes, mouths
from tools.art.cartoon.props import flame
from tools.art.cartoon.shapes import CREAM, gleam, inked, solid, spots, tube
from tools.art.monsters.monster import Monster, plain_leg
from tools.art.svg import INK, YELLOW, ellipse, group, line

SCALES = "#f2565e"


def monster():
    stripes = line("M-28 -62H14M-26 -46H14", "#efb45e", 3.5)
    trunk = "M-34 -104C-64 -70 -62 -22 0 -22C62 -22 64 -70 36 -104Z"
    torso = solid(trunk, SCALES, ellipse(-7, -56, 28, 29, CREAM), stripes)
    skull = "M2 -170C36 -170 52 -146 50 -122C48 -94 20 -84 -20 -84C-60 -84 -78 -94 -78 -114"
    skull += "C-78 -134 -58 -138 -42 -138C-38 -160 -22 -170 2 -170Z"
    nostrils = spots(INK, (-64, -122, 3), (-49, -123, 3))
    head = solid(skull, SCALES, nostrils, ellipse(24, -114, 10, 6, "#ffb0a8"), gleam("M-20 -160L-10 -163", 4))
    quiff = group(flame(), x=4, y=-156, rotate=8, scale=0.9)
    spade = inked("M96 -56Q108 -76 124 -84Q134 -66 130 -46Q114 -58 96 -56Z", YELLOW)
    frill = inked("M34 -154L62 -156L52 -138L72 -128L52 -118L62 -100L34 -100Z", YELLOW)
    tail = inked("M30 -62Q70 -36 100 -44Q112 -48 116 -62Q126 -16 72 -16Q44 -18 26 -34Z", SCALES)
    claws = spots(CREAM, (42, -9, 3), (33, -7, 3))
    return Monster(
        body=torso + head,
        crown=frill + quiff,
        tail=tail + spade,
        arm=tube("M38 -80Q68 -78 85 -56M79 -63L92 -66", SCALES, 14),
        leg=plain_leg(SCALES) + claws,
        eyes=eyes(SCALES, (-21, -142, 12), (11, -139, 15)),
        mouths=mouths(-24, -112, 0.75, FANGS),
    )
