"""Puddle would rather catch doughnuts than flies, to the flies' relief."""

from tools.art.cartoon.backdrop import WIDTH, scatter, sky, sun
from tools.art.cartoon.faces import TONGUE
from tools.art.cartoon.props import flower
from tools.art.cartoon.shapes import LEAF, PINK, inked, oval, solid, spots, tube
from tools.art.obstacles.candy import doughnut
from tools.art.svg import INK, WHITE, YELLOW, ellipse, group, line, puff, rect


def bulrush(x, top):
    return line(f"M{x} 270Q{x - 4} 200 {x + 3} {top}", "#4c9573", 5) + rect(x - 4, top, 14, 44, "#96694f", 7)


def fly():
    wings = inked(oval(-6, -13, 6, 9), "#e3f8ff", 2.5) + inked(oval(7, -13, 6, 9), "#e3f8ff", 2.5)
    return (
        wings
        + inked(oval(0, 0, 12, 10), YELLOW, 3)
        + spots(INK, (-5, -2, 1.8), (3, -2, 1.8))
        + line("M-4 3Q-1 6 2 3", width=2)
    )


def snapshot(puddle):
    ripples = scatter(lambda x, y, size: line(f"M{x} {y}H{x + 18 + 22 * size}", "#97dcc8", 4), 14, 256)
    pad = solid(
        "M176 312C176 274 462 274 462 312C462 336 390 346 344 346L330 328L308 346C240 346 176 336 176 312Z",
        LEAF,
    )
    tongue = "M306 232C230 270 196 220 186 176C176 130 140 96 96 100"
    return [
        sky("#8fd3b4", "#f1f5bd"),
        sun(230, 70, 30, "#fffbd8"),
        *(puff(x, 240, radius, "#8ac79a") for x, radius in ((30, 80), (160, 54), (330, 70), (460, 90))),
        *(bulrush(x, top) for x, top in ((20, 170), (48, 196), (446, 110), (468, 146))),
        rect(0, 244, WIDTH, 116, "#55b5a6"),
        ripples,
        pad,
        ellipse(78, 314, 52, 14, "#7fd162"),
        group(flower(PINK), x=78, y=300, scale=1.2),
        group(puddle.posed(arms=(-14, 56), mouth="laugh"), x=320, y=320, scale=1.36),
        group(doughnut(), x=84, y=138, rotate=-8, scale=0.56),
        tube(tongue + "Q80 100 78 92", TONGUE, 11, 4),
        line("M26 56L16 46M52 34L48 20M112 34L120 22", WHITE, 4),
        group(fly(), x=190, y=50, rotate=12),
        group(fly(), x=116, y=206, rotate=-14),
    ]
