"""Fern stood still for so long that the birds moved in and hung out their washing."""

from tools.art.cartoon.backdrop import land, pine, sky
from tools.art.cartoon.props import songbird, toadstool
from tools.art.cartoon.shapes import ORANGE, PALE_WOOD, WOOD, inked
from tools.art.svg import BLUE, RED, WHITE, YELLOW, group, line, path, puff, shadow


def sock(x, y, color):
    wool = inked("M-7 0H7V22Q7 32 -4 33L-14 33Q-20 26 -12 22L-7 19Z", color, 3) + line("M-4 8H4", WHITE, 3)
    return group(wool, line("M0 -5V3", WOOD, 4), x=x, y=y, scale=1.25)


def nest():
    chicks = group(songbird(YELLOW), x=-8, y=-6, scale=0.6)
    chicks += group(songbird(YELLOW), x=12, y=-6, scale=0.6, flip=True)
    return (
        chicks
        + inked("M-24 -10H26Q22 10 0 10Q-20 10 -24 -10Z", PALE_WOOD, 3.5)
        + line("M-14 -3H0M4 3H14", WOOD, 2.5)
    )


def snapshot(fern):
    trees = [pine(x, 284, size, "#9ad6a6") for x, size in ((84, 1.1), (190, 1.5), (440, 1.7))]
    beams = [path(f"M{x} 0H{x + 44}L{x - 90} 360H{x - 180}Z", "#fffbd0", opacity=0.2) for x in (270, 400)]
    washing = line("M12 96Q100 138 196 92", width=3) + sock(70, 114, RED) + sock(112, 118, BLUE)
    lodgers = group(nest(), x=62, y=-186) + group(songbird(BLUE), x=-36, y=-192, scale=0.7, flip=True)
    lodgers += group(songbird(ORANGE), x=-92, y=-90, scale=0.75, flip=True)
    return [
        sky("#bfeccb", "#f4fad0"),
        *trees,
        land(262, "#6fbf62", 12),
        land(312, "#58ad58", -10),
        *beams,
        path("M0 0H34Q26 220 58 310H0Z", "#a3714d"),
        puff(10, 0, 66, "#2f9160"),
        puff(480, -6, 62, "#2f9160"),
        washing,
        sock(152, 110, YELLOW),
        shadow(295, 338, 100),
        group(fern.posed(arms=(28, 10)), lodgers, x=295, y=338, scale=1.42),
        group(toadstool(), x=84, y=338, scale=1.3),
        group(toadstool(ORANGE), x=124, y=346, scale=0.85),
    ]
