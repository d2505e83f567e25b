"""The fractions game, in which a fox cuts pizzas into equal slices."""

from tools.art.cartoon.backdrop import WIDTH, sky
from tools.art.cartoon.faces import mouths
from tools.art.cartoon.shapes import (
    LEAF,
    PALE_WOOD,
    PURPLE,
    SNOW,
    TEAL,
    WOOD,
    box,
    cheeks,
    fluff,
    inked,
    mirrored,
    solid,
    spots,
    tube,
)
from tools.art.promotions.icons import tile
from tools.art.svg import (
    BLUE,
    INK,
    PAPER,
    RED,
    WHITE,
    around,
    circle,
    ellipse,
    group,
    line,
    path,
    rect,
    shadow,
    star,
)

COAT = "#ff9347"


def fox_head():
    """Rests on the origin."""
    ear = inked("M18 -88L62 -124Q74 -88 56 -58Z", COAT) + path("M36 -86L58 -106Q62 -88 54 -74Z", "#8a4a52")
    skull = "M0 -96C40 -96 58 -74 62 -50L78 -34Q50 4 0 4Q-50 4 -78 -34L-62 -50C-58 -74 -40 -96 0 -96Z"
    muzzle = path("M-76 -34Q-34 -52 0 -30Q34 -52 76 -34Q50 4 0 4Q-50 4 -76 -34Z", PAPER)
    eye = ellipse(26, -54, 8, 11, INK) + circle(28, -58, 3.5, WHITE)
    face = mirrored(eye) + mouths(0, -20, 0.62)["smile"] + ellipse(0, -32, 10, 7, INK) + cheeks(-44, 44, -28)
    toque = inked(fluff(0, -128, 34, 17, 7), WHITE) + inked(box(-27, -112, 54, 22, 5), WHITE)
    return mirrored(ear) + path(skull, COAT) + muzzle + line(skull) + face + toque


def quarter():
    """The upper right quarter of a pizza."""
    toppings = spots(RED, (16, -40, 8), (40, -15, 8), (15, -14, 6)) + ellipse(35, -35, 6, 4, LEAF)
    edge = "M0 0V-72A72 72 0 0 1 72 0Z"
    return (
        path(edge, "#e9a558") + path("M0 0V-59A59 59 0 0 1 59 0Z", "#ffdf6b") + toppings + line(edge, width=4)
    )


def pie_chart(slices, filled, color):
    corners = around(0, 0, [24] * slices)
    return "".join(
        inked(
            f"M0 0L{a[0]:.1f} {a[1]:.1f}A24 24 0 0 1 {b[0]:.1f} {b[1]:.1f}Z",
            color if i < filled else PAPER,
            3.5,
        )
        for i, (a, b) in enumerate(zip(corners, corners[1:] + corners[:1]))
    )


def fox():
    brush = "M-30 -20C-110 0 -130 -70 -108 -116C-70 -104 -70 -64 -30 -60Z"
    tail = path(brush, COAT)
    tail += path("M-108 -116Q-86 -108 -74 -90L-92 -88L-96 -72L-116 -72Q-116 -98 -108 -116Z", PAPER)
    arms = tube("M30 -70Q70 -60 92 -88", COAT, 20) + tube("M-30 -70Q-62 -50 -50 -26", COAT, 20)
    coat = solid("M-32 -92Q-56 -40 -48 10H48Q56 -40 32 -92Z", SNOW, spots(INK, (0, -48, 4), (0, -28, 4)))
    return (
        tail
        + line(brush)
        + arms
        + coat
        + inked("M-30 -88H30L0 -62Z", RED, 4)
        + group(fox_head(), y=-86, rotate=4)
    )


def key_art():
    rays = star(240, 170, 420, "#8fe6cf", 14, 0.2)
    counter = rect(0, 256, WIDTH, 44, WOOD) + rect(0, 252, WIDTH, 14, PALE_WOOD)
    pizza = "".join(group(quarter(), rotate=angle) for angle in (90, 180, 270))
    pizza += group(quarter(), x=16, y=-16)
    charts = [(2, 1, RED, 42, 46), (3, 2, BLUE, 304, 44), (6, 5, PURPLE, 432, 48)]
    return [
        sky("#4fcdb8", "#b9f3d4"),
        rays,
        group(fox(), x=164, y=256),
        counter,
        shadow(344, 264, 66, 6),
        group(pizza, x=344, y=184, scale=1.1),
        *(group(pie_chart(slices, filled, color), x=x, y=y) for slices, filled, color, x, y in charts),
    ]


def icon():
    slice_ = group(quarter(), x=80, y=106, rotate=-18, scale=0.42)
    return tile(120, "#7fe0c6", TEAL, group(fox_head(), x=58, y=98, scale=0.57), slice_)
