"""Small things that turn up in many pictures. Each is drawn about the origin, to be placed with `group`."""

from tools.art.cartoon.shapes import (
    CREAM,
    LEAF,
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
from tools.art.svg import (
    BLUE,
    GREEN,
    INK,
    RED,
    WHITE,
    YELLOW,
    YELLOW_SHADE,
    around,
    circle,
    line,
    outline,
    path,
    polygon,
    star,
)

RAINBOW = ["#ff6b7d", "#ffa94d", "#ffe066", GREEN, BLUE]


def leaf(color=LEAF):
    """Points up from its stalk."""
    return inked("M0 0Q-17 -18 0 -38Q17 -18 0 0Z", color, 4) + line("M0 -7V-24", darker(color, 0.3), 2.5)


def flower(petals=WHITE, heart=YELLOW):
    discs = "".join(inked(oval(round(x), round(y), 8), petals, 3.5) for x, y in around(0, 0, [11] * 5))
    return discs + inked(oval(0, 0, 7), heart, 3.5)


def toadstool(color=RED):
    dots = spots(WHITE, (-10, -24, 3.5), (3, -31, 4), (12, -22, 3))
    cap = inked("M-22 -15C-22 -46 22 -46 22 -15Q0 -10 -22 -15Z", color, 4)
    return inked("M-6 -18L-8 0Q0 4 8 0L6 -18Z", CREAM, 4) + cap + dots


def gold_star(radius=16, color=YELLOW):
    return star(0, 0, radius, color, **outline(4))


def sparkle(x, y, radius, color=WHITE):
    return polygon(around(x, y, [radius, radius * 0.32] * 4), color)


def heart(color=RED):
    shape = "M0 16C-28 -2 -16 -22 0 -9C16 -22 28 -2 0 16Z"
    return inked(shape, color, 4) + gleam("M-11 -4Q-10 -8 -7 -8", 3)


def flame():
    """Stands on the origin."""
    outer = "M0 0C-24 0 -24 -24 -14 -36L-8 -28Q-8 -44 4 -54Q4 -40 14 -30C24 -18 20 0 0 0Z"
    return inked(outer, "#ffa12e", 4) + path("M0 -5C-12 -5 -10 -18 1 -28C10 -18 12 -5 0 -5Z", "#ffee8a")


def crystal(color, height=70, half=18):
    shoulder = half - height
    edge = f"M{-half * 0.7:.1f} 0L{-half} {shoulder}L0 {-height}L{half} {shoulder}L{half * 0.7:.1f} 0Z"
    facets = path(f"M0 {-height}L{half} {shoulder}L{half * 0.7:.1f} 0H3V{shoulder + 4}Z", darker(color))
    facets += path(f"M0 {-height}L3 {shoulder + 4}L{-half} {shoulder}Z", lighter(color, 0.6))
    return path(edge, color) + facets + line(edge, width=min(5, half / 3))


def cherry():
    fruit = solid(oval(0, 0, 13), RED, gleam("M-6 -2Q-5 -6 -2 -7", 3), width=4)
    return line("M1 -10Q3 -22 13 -25", width=4) + fruit


def rainbow(radius, band):
    """An arch over the origin."""

    def arch(size):
        return f"M{-size} 0A{size} {size} 0 0 1 {size} 0"

    ink = tube(arch(radius - 2 * band), WHITE, 5 * band)
    return ink + "".join(line(arch(radius - i * band), color, band + 1) for i, color in enumerate(RAINBOW))


def sprinkles(*points):
    colors = [WHITE, YELLOW, BLUE, GREEN]
    slants = [(6, -4), (6, 4), (1, 7)]
    return "".join(
        line(f"M{x} {y}L{x + slants[i % 3][0]} {y + slants[i % 3][1]}", colors[i % 4], 4)
        for i, (x, y) in enumerate(points)
    )


def butterfly(color):
    wings = inked(oval(10, 8, 8), lighter(color), 3) + inked(oval(13, -7, 12), color, 3)
    return mirrored(wings, circle(14, -8, 4, WHITE), line("M0 -10L5 -21", width=2.5)) + line(
        "M0 -10V12", width=6
    )


def songbird(color):
    """Perches on the origin, facing left."""
    body = inked("M-15 -18C-15 -38 12 -38 14 -20L26 -24Q22 -2 0 -2Q-15 -3 -15 -18Z", color, 3.5)
    beak = inked("M-14 -25L-25 -20L-14 -16Z", YELLOW_SHADE, 3)
    return beak + body + circle(-6, -23, 2.5, INK) + line("M1 -16Q6 -9 13 -14", width=2.5)


def balloon(color):
    skin = solid(oval(0, 0, 27, 32), color, gleam("M-16 -8Q-14 -18 -6 -21", 4), width=4)
    return inked("M0 28L-6 39H6Z", color, 3) + skin
