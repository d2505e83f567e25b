"""What blocks the land of sweets."""

from tools.art.cartoon.props import cherry, heart, sprinkles
from tools.art.cartoon.shapes import CREAM, PINK, box, darker, fluff, gleam, inked, lighter, oval, solid
from tools.art.obstacles.materials import brick, droplet, pellet
from tools.art.svg import BLUE, WHITE, ellipse, group, line, path

JELLY, CHOCOLATE = "#ff5d85", "#94583c"


def jelly():
    mould = "M-84 -12L-72 -78Q-68 -94 -54 -92L-46 -122Q-40 -138 -22 -132"
    mould += "Q0 -144 22 -132Q40 -138 46 -122L54 -92"
    mould += "Q68 -94 72 -78L84 -12Z"
    flutes = line(
        "M-54 -92Q0 -76 54 -92M-32 -82L-38 -16M32 -82L38 -16M-20 -128L-22 -90M20 -128L22 -90",
        darker(JELLY, 0.28),
        4,
    )
    wobble = solid(mould, JELLY, flutes, gleam("M-60 -70L-66 -34M-36 -116L-39 -102M-12 -68L-13 -44", 7))
    cream = inked(fluff(0, -136, 20, 7, 7), WHITE, 4)
    return (
        wobble
        + inked("M-100 -16H100Q94 2 74 2H-74Q-94 2 -100 -16Z", "#bfeaff")
        + cream
        + group(cherry(), y=-153, scale=0.85)
    )


def doughnut():
    icing = inked(fluff(0, -86, 62, 60, 11, 0.85), "#ff9fd0", 4) + gleam("M-50 -102Q-44 -124 -26 -134")
    topping = sprinkles(
        (-8, -132), (22, -126), (42, -100), (42, -68), (18, -44), (-14, -42), (-44, -58), (-52, -84)
    )
    hole = inked(oval(0, -86, 24), "#e8a95c") + path(oval(3, -83, 15), "#b97740")
    return solid(oval(0, -83, 88, 83), "#f2bd72") + icing + topping + hole


def chocolate_bar():
    bar = "M-66 -10V-166H14A15 15 0 0 0 32 -148A17 17 0 0 0 50 -128Q56 -118 66 -120V-10Z"
    squares = "".join(
        solid(box(x, y, 32, 30, 4), lighter(CHOCOLATE, 0.2), width=3)
        for x, y in ((-56, -156), (-18, -156), (-56, -118), (-18, -118), (22, -118))
    )
    foil = inked("M-72 -70L-80 -94L-50 -84L-30 -96L-8 -82L18 -94L42 -82L78 -96L72 -70Z", "#eef0fa", 4)
    wrapper = solid(box(-72, -74, 144, 74, 5), BLUE, ellipse(0, -38, 42, 24, CREAM), group(heart(), y=-39))
    return inked(bar, CHOCOLATE) + squares + foil + wrapper


OBSTACLES = [
    (jelly, droplet(JELLY)),
    (doughnut, pellet(PINK)),
    (chocolate_bar, brick(CHOCOLATE)),
]
