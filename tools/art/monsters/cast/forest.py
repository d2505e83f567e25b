"""Fern, a shy mound of moss with budding antlers."""

from tools.art.cartoon.faces import eyes, mouths
from tools.art.cartoon.props import leaf, toadstool
from tools.art.cartoon.shapes import WOOD, cheeks, darker, mirrored, scalloped, solid, tube
from tools.art.monsters.monster import Monster, plain_arm, plain_leg
from tools.art.svg import INK, ellipse, group, line, path

MOSS = "#7dbf4e"


def antler():
    branches = tube(
        "M18 -122Q30 -152 62 -160Q78 -166 80 -184M38 -150Q30 -168 34 -186M58 -160L56 -178", WOOD, 8
    )
    ear = group(leaf("#a5d66a"), x=34, y=-118, rotate=74, scale=1.15)
    return group(leaf("#ffb14a"), x=74, y=-166, rotate=100, scale=0.7) + branches + ear


def monster():
    side = [(14, -142), (36, -128), (48, -104), (56, -78), (64, -52), (58, -28), (32, -22)]
    mound = scalloped(side + [(0, -20)] + [(-x, y) for x, y in reversed(side)], 0.7)
    face = "M-5 -118C-22 -134 -48 -120 -45 -96C-43 -58 33 -58 35 -96C38 -120 12 -134 -5 -118Z"
    tufts = line("M-38 -48Q-32 -40 -26 -48M-10 -42Q-4 -34 2 -42M18 -50Q24 -42 30 -50", darker(MOSS, 0.3), 3.5)
    nose = ellipse(-6, -91, 6, 4.5, INK)
    body = solid(mound, MOSS, tufts, path(face, "#fdebc2"), cheeks(-32, 21, -83), nose)
    return Monster(
        body=group(toadstool(), x=-2, y=-146, rotate=-8, scale=0.85) + body,
        crown=mirrored(antler()),
        tail=group(leaf(), x=52, y=-38, rotate=95),
        arm=plain_arm(MOSS, 15),
        leg=plain_leg(WOOD),
        eyes=eyes("#fdebc2", (-23, -105, 12), (12, -105, 12)),
        mouths=mouths(-6, -82, 0.55),
    )
