"""What blocks the way over the moon."""

from tools.art.cartoon.props import gold_star
from tools.art.cartoon.shapes import (
    ORANGE,
    box,
    darker,
    gleam,
    inked,
    lighter,
    mirrored,
    oval,
    solid,
    spots,
    tube,
)
from tools.art.obstacles.materials import ball, brick, chip
from tools.art.svg import (
    BLUE,
    GREY_SHADE,
    RED,
    WHITE,
    YELLOW,
    YELLOW_SHADE,
    circle,
    ellipse,
    group,
    line,
    path,
)

DUST, CHEESE, HULL = "#b9b6dc", "#ffd45c", "#e6e9f7"


def craters(color, *discs):
    return "".join(
        circle(x, y, radius, darker(color, 0.35)) + circle(x + 2, y + 2, radius - 3, darker(color, 0.16))
        for x, y, radius in discs
    )


def meteorite():
    rock = "M-60 0C-104 -20 -100 -92 -68 -124C-44 -164 30 -166 62 -130C102 -98 104 -22 60 0Z"
    pits = craters(DUST, (-40, -64, 21), (24, -108, 16), (40, -48, 13), (-4, -24, 8), (-22, -120, 7))
    lodged = group(gold_star(26), x=66, y=-134, rotate=20)
    return lodged + solid(rock, DUST, pits, gleam("M-72 -90Q-66 -108 -52 -120"))


def cheese():
    holes = craters("#ffb52e", (-52, -58, 18), (10, -34, 13), (52, -66, 15), (-14, -78, 8), (64, -22, 8))
    top = inked("M-92 -100L34 -160Q84 -146 92 -100Z", lighter(CHEESE))
    top += ellipse(26, -124, 16, 7, YELLOW_SHADE)
    return solid(box(-92, -100, 184, 100, 5), CHEESE, holes, shade=YELLOW_SHADE) + top


def supply_pod():
    legs = mirrored(tube("M48 -44L78 -10", GREY_SHADE, 8), inked(oval(80, -6, 17, 6), ORANGE, 4))
    aerial = line("M0 -140V-160", width=4) + inked(oval(0, -164, 8), RED, 4)
    stripe = path("M-70 -58H70L73 -40H-73Z", ORANGE)
    stripe += spots(WHITE, *((x, -49, 3) for x in range(-48, 49, 24)))
    hull = solid("M-74 -30C-70 -96 -44 -146 0 -146C44 -146 70 -96 74 -30Q0 -10 -74 -30Z", HULL, stripe)
    return legs + aerial + hull + inked(oval(0, -98, 28), YELLOW) + ball(0, -98, 18, BLUE)


OBSTACLES = [
    (meteorite, chip(DUST) + circle(-3, -1, 4, darker(DUST, 0.35))),
    (cheese, chip(CHEESE)),
    (supply_pod, brick(HULL)),
]
