"""Colours and small motifs that the koala's wardrobe has in common."""

from ..svg import INK, WHITE, YELLOW, around, circle, group, line, outline, path, star

EDGE, THIN, FINE = outline(), outline(4), outline(3)

CREAM = "#f4f1fa"
GOLD = "#ffac1d"
ORANGE = "#ff7a59"
PINK, PINK_SHADE = "#ff9ec4", "#f06aa3"
PURPLE, PURPLE_SHADE = "#9a73ea", "#7551c9"
TEAL, TEAL_SHADE = "#45d3be", "#22a596"
STEEL, STEEL_SHADE = "#cfd9ea", "#9aa9c7"
ICE = "#c4efff"
WOOD = "#c98a52"
RED_SHADE = "#c42b50"
RAINBOW = ["#ff5d73", "#ffa040", "#ffe060", "#7fd162", "#4aa8f0", "#9a73ea"]


def inked(d, fill, *details):
    """A shape whose outline is drawn over its details, so that they may run right up to its edge."""
    return path(d, fill) + "".join(details) + line(d)


def tube(d, color, width):
    return line(d, INK, width + 9) + line(d, color, width)


def shine(d, width=5):
    return line(d, WHITE, width, opacity=0.6)


def mirrored(*shapes, x=4):
    """Shapes drawn to the right of zero, and their reflection, on either side of the koala's middle."""
    return group(*shapes, x=x) + group(*shapes, x=x, flip=True)


def heart(x, y, size, fill, **style):
    d = "M0 18C-30 -1 -20 -22 -7 -17Q-2 -15 0 -10Q2 -15 7 -17C20 -22 30 -1 0 18Z"
    return group(path(d, fill, **style), x=x, y=y, scale=size / 20)


def bolt(x, y, size, fill=YELLOW, **style):
    return group(path("M5 -20L-13 4H-2L-6 20L13 -5H2Z", fill, **style), x=x, y=y, scale=size / 20)


def sparkle(x, y, size, fill=WHITE, **style):
    return star(x, y, size, fill, points=4, waist=0.36, **style)


def flower(x, y, size, color, middle=YELLOW):
    petals = [(round(px, 1), round(py, 1)) for px, py in around(x, y, [size * 0.58] * 5)]
    rims = "".join(circle(*petal, size * 0.44 + 3, INK) for petal in petals)
    faces = "".join(circle(*petal, size * 0.44, color) for petal in petals)
    return rims + faces + circle(x, y, size * 0.34, middle, **outline(2))


def snowflake(x, y, size, color, width):
    spoke = line("M0 0V-20M-6 -16L0 -11L6 -16", color, width)
    return group(*(group(spoke, rotate=turn) for turn in range(0, 360, 60)), x=x, y=y, scale=size / 20)
