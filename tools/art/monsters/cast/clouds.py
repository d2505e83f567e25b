"""Drizzle, a small cloud in wellingtons who is never without a rainbow."""

from tools.art.cartoon.faces import eyes, mouths
from tools.art.cartoon.props import rainbow
from tools.art.cartoon.shapes import box, cheeks, fluff, inked, scalloped, solid, tube
from tools.art.monsters.monster import Monster
from tools.art.svg import YELLOW, YELLOW_SHADE, group

VAPOUR, UNDERSIDE = "#ffffff", "#d3dcfa"


def monster():
    corners = [(-28, -128), (26, -132), (58, -108), (62, -66), (24, -58), (-22, -58), (-62, -66), (-60, -108)]
    boot = inked("M12 -32H34V-20Q52 -20 52 -3H12Z", YELLOW) + inked(box(9, -37, 28, 9, 4), YELLOW_SHADE, 4)
    hand = inked(fluff(102, -58, 10, 10, 6), VAPOUR, 4)
    return Monster(
        body=solid(scalloped(corners, 0.56), VAPOUR, cheeks(-45, 35, -84), shade=UNDERSIDE),
        crown=group(rainbow(72, 8), y=-106),
        arm=tube("M40 -80Q78 -76 98 -60", UNDERSIDE, 9) + hand,
        leg=tube("M20 -66L23 -30", UNDERSIDE, 8) + boot,
        eyes=eyes(VAPOUR, (-25, -104, 14), (14, -104, 14)),
        mouths=mouths(-5, -83, 0.7),
    )
