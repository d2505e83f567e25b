"""Puddle, a wide frog under a lily-pad umbrella."""

from tools.art.cartoon.faces import eyes, mouths
from tools.art.cartoon.props import flower
from tools.art.cartoon.shapes import LEAF, PINK, TEAL, cheeks, darker, inked, solid, spots, tube
from tools.art.monsters.monster import Monster
from tools.art.svg import INK, ellipse, group

SKIN = "#a9d63f"


def monster():
    shape = (
        "M-62 -102C-76 -152 -16 -160 -12 -120H4C8 -160 68 -152 56 -104C90 -76 84 -22 0 -22"
        "C-84 -22 -92 -74 -62 -102Z"
    )
    warts = spots(darker(SKIN), (58, -70, 5), (50, -55, 3.5), (-62, -60, 4))
    belly = ellipse(-4, -40, 40, 16, "#f6f7bd")
    nostrils = spots(INK, (-11, -101, 2), (1, -101, 2))
    pad = inked("M-38 0Q-30 -26 4 -26Q38 -24 44 0Q30 6 18 2L12 -8L6 4Q-20 8 -38 0Z", TEAL)
    umbrella = tube("M0 -112Q-6 -140 2 -166", LEAF, 5, 4) + group(pad, x=0, y=-164, rotate=6)
    fingers = "M40 -80Q74 -76 94 -60M94 -60L107 -66M94 -60L106 -50M94 -60L94 -46"
    flipper = inked("M26 -18Q50 -24 76 -14L66 -9L72 -2H22Z", darker(SKIN))
    return Monster(
        body=solid(shape, SKIN, belly, warts, nostrils, cheeks(-54, 44, -88)),
        crown=umbrella + group(flower(PINK), x=20, y=-187, scale=0.65),
        arm=tube(fingers, SKIN, 9),
        leg=tube("M22 -40L62 -38L38 -16", darker(SKIN), 18) + flipper,
        eyes=eyes(SKIN, (-39, -120, 17), (31, -120, 17)),
        mouths=mouths(-5, -88, 1.2),
    )
