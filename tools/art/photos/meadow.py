"""A cheek-to-cheek selfie, joined by butterflies."""

from tools.art.cartoon.backdrop import cloud, daisy, land, scatter, sky, sun
from tools.art.cartoon.koala import head, koala
from tools.art.cartoon.props import butterfly, flower
from tools.art.cartoon.shapes import ORANGE, PINK
from tools.art.svg import GREEN, WHITE, group


def snapshot(plum):
    selfie = koala(head(("open", "happy")), back_arm="M-38 -112L-130 -50", tilt=4)
    garland = "".join(
        group(flower(color), x=x, y=y, scale=0.62)
        for x, y, color in ((-36, -139, WHITE), (36, -139, WHITE), (-13, -149, PINK), (13, -149, "#ffe066"))
    )
    visitor = group(butterfly(ORANGE), x=44, y=-196, rotate=20, scale=0.7)
    return [
        sky("#6ec6f8", "#d2efff"),
        sun(250, 40),
        cloud(70, 66, 0.8),
        cloud(450, 130, 0.7),
        land(220, "#a6dfa8"),
        land(270, GREEN, -16),
        scatter(daisy, 16, 285),
        group(plum.posed(arms=(20, 62), mouth="laugh"), garland, visitor, x=345, y=378, rotate=-6, scale=1.5),
        group(selfie, x=108, y=412, rotate=6),
        group(butterfly(PINK), x=196, y=56, rotate=-20, scale=0.9),
    ]
