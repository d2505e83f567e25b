"""It was meant to be a picture of the koala on a vine, until Mango looked into the lens."""

from tools.art.cartoon.backdrop import frond, sky
from tools.art.cartoon.koala import head, koala, koala_arm
from tools.art.cartoon.props import flower
from tools.art.cartoon.shapes import LEAF, tube
from tools.art.svg import RED, group


def snapshot(mango):
    far = [frond(x, 370, angle, 2.2, "#7fd69a") for x, angle in ((20, 14), (150, -16), (260, 10), (440, -8))]
    canopy = [
        frond(x, -16, angle, 1, color)
        for x, angle, color in (
            (-24, 172, "#23925f"),
            (236, 186, "#35ab68"),
            (250, 130, "#23925f"),
            (480, 215, "#35ab68"),
        )
    ]
    swinger = tube("M104 -480Q112 -240 96 -110Q90 -40 116 20", LEAF, 12)
    swinger += koala(head(mouth="oh"), back_arm="M-38 -112Q-84 -104 -108 -128")
    swinger += koala_arm("M46 -106Q76 -96 98 -118")
    near = [
        frond(x, 384, angle, 1.1, color)
        for x, angle, color in ((0, 24, "#23925f"), (60, -8, "#35ab68"), (90, 52, "#23925f"))
    ]
    return [
        sky("#a4e8b4", "#f3f9b8"),
        *far,
        group(swinger, x=84, y=190, rotate=14, scale=0.5),
        *canopy,
        *near,
        group(flower(RED), x=62, y=326, scale=1.4),
        group(mango.posed(arms=(-10, 60), mouth="laugh"), x=430, y=470, rotate=-10, scale=2.35),
    ]
