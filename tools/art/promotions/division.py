"""The division game, in which an octopus shares out pearls fairly."""

from tools.art.cartoon.backdrop import land, scatter, sky
from tools.art.cartoon.faces import eyes, mouths
from tools.art.cartoon.shapes import (
    PURPLE,
    box,
    cheeks,
    darker,
    gleam,
    inked,
    mirrored,
    oval,
    scalloped,
    solid,
    tube,
)
from tools.art.promotions.icons import tile
from tools.art.svg import BLUE_SHADE, WHITE, YELLOW, circle, group, line

SKIN = "#ff86b4"


def octopus_head():
    """Rests on the origin."""
    face = eyes(SKIN, (-23, -46, 17), (21, -46, 17))["open"] + mouths(-1, -24, 0.7)["smile"]
    cap = inked("M-30 0L-36 -24Q0 -40 36 -24L30 0Z", WHITE, 4) + inked(box(-36, -6, 72, 13, 6), BLUE_SHADE, 4)
    dome = "M0 -108C76 -108 82 -20 44 -2Q0 14 -44 -2C-82 -20 -76 -108 0 -108Z"
    skin = solid(dome, SKIN, gleam("M-48 -68Q-43 -82 -32 -89"), cheeks(-44, 42, -24, "#ff5f99"))
    return skin + face + group(cap, x=12, y=-102, rotate=10)


def pearl(x, y, radius=11):
    return solid(oval(x, y, radius), "#fffaf0", shade="#e3d3f0", width=3.5)


def clam():
    lid = inked(
        scalloped([(-42, -16), (-40, -46), (-15, -64), (15, -64), (40, -46), (42, -16)]), "#c9b0f5", 4
    )
    ribs = line("M-12 -20L-32 -42M-4 -22L-12 -56M4 -22L12 -56M12 -20L32 -42", PURPLE, 3)
    pearls = "".join(pearl(x, -21) for x in (-23, 23, 0))
    return lid + ribs + pearls + inked("M-48 -14H48Q40 10 0 10Q-40 10 -48 -14Z", PURPLE, 4)


def division_sign():
    return (
        inked(box(-32, -7, 64, 14, 7), YELLOW, 4)
        + inked(oval(0, -22, 9), YELLOW, 4)
        + inked(oval(0, 22, 9), YELLOW, 4)
    )


def key_art():
    arms = [
        "M36 -12C80 10 116 -4 118 -44",
        "M30 -6C60 40 100 44 108 22",
        "M22 -4C34 50 56 66 74 56",
        "M8 0Q6 56 24 66",
    ]
    octopus = mirrored(*(tube(arm, darker(SKIN, 0.08), 17) for arm in arms), pearl(118, -66, 14))
    octopus += octopus_head()
    bubbles = scatter(lambda x, y, size: circle(x, y, 4 + 7 * size, WHITE, opacity=0.3), 18, 0, 230)
    weeds = mirrored(
        line("M20 270Q0 220 22 184Q40 150 18 116M46 270Q64 230 48 196", "#35b9a0", 12), about=240
    )
    return [
        sky("#5fd8ee", "#2a86d4"),
        bubbles,
        weeds,
        land(254, "#fde2a4", 8),
        group(octopus, x=240, y=172, scale=1.08),
        group(clam(), x=80, y=278),
        group(clam(), x=400, y=278),
        group(division_sign(), x=66, y=54, rotate=-12, scale=1.1),
        group(division_sign(), x=420, y=50, rotate=14, scale=0.8),
    ]


def icon():
    arms = mirrored(tube("M30 -8Q60 24 70 -2", SKIN, 16), tube("M12 0Q14 30 34 28", SKIN, 16))
    return tile(120, "#5fd8ee", BLUE_SHADE, group(arms, octopus_head(), x=60, y=88, scale=0.54))
