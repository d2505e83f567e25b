"""Drizzle laughs until it rains. The koala came prepared."""

from tools.art.cartoon.backdrop import cloud, sky, sun
from tools.art.cartoon.koala import head, koala, koala_arm
from tools.art.cartoon.shapes import WOOD, tube
from tools.art.obstacles.materials import droplet
from tools.art.svg import BLUE, RED, WHITE, group, line, path


def umbrella():
    canopy = "M-130 0C-120 -110 120 -110 130 0Q98 -22 66 0Q32 -22 0 0Q-32 -22 -66 0Q-98 -22 -130 0Z"
    panel = path("M0 -82Q-56 -66 -66 0Q-32 -22 0 0Q32 -22 66 0Q56 -66 0 -82Z", WHITE)
    return tube("M0 -96V250", WOOD, 6) + path(canopy, RED) + panel + line(canopy)


def snapshot(drizzle):
    drops = [(196, 112), (214, 166), (228, 236), (292, 238), (340, 256), (396, 236), (268, 284), (424, 190)]
    rain = [group(droplet(BLUE), x=x, y=y, scale=0.62) for x, y in drops]
    sheltered = koala(head(("happy", "happy")), tilt=-6) + group(umbrella(), x=56, y=-318, rotate=-10)
    sheltered += koala_arm("M46 -106Q70 -84 94 -92")
    banks = [
        cloud(x, 366, scale, color)
        for x, scale, color in (
            (30, 1.7, "#e9e6ff"),
            (250, 1.3, "#e9e6ff"),
            (450, 1.5, "#e9e6ff"),
            (130, 1, WHITE),
            (350, 0.9, WHITE),
        )
    ]
    return [
        sky("#86bdfa", "#ffe3f1"),
        sun(52, 48, 28),
        cloud(170, 70, 0.6),
        cloud(440, 270, 0.6),
        *banks,
        *rain,
        group(sheltered, x=116, y=338, scale=0.56),
        group(
            drizzle.posed(arms=(40, 56), legs=(24, 34), eyes="happy", mouth="laugh"),
            x=318,
            y=234,
            rotate=8,
            scale=1.16,
        ),
    ]
