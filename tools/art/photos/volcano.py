"""Ember helps with the marshmallows, a little too much."""

from tools.art.cartoon.backdrop import land, scatter, sky
from tools.art.cartoon.koala import head, koala, koala_arm
from tools.art.cartoon.shapes import WOOD, box, inked, tube
from tools.art.svg import WHITE, circle, group, line, path, puff, shadow


def toasting_fork():
    def marshmallow(x, y, color):
        return group(inked(box(-17, -15, 34, 30, 9), color), x=x, y=y, rotate=-48)

    return (
        tube("M70 -66L196 -206", WOOD, 6, 4)
        + marshmallow(150, -155, WHITE)
        + marshmallow(176, -184, "#d9974f")
    )


def breath():
    fire = "M0 0Q-30 -4 -48 -28L-50 -16Q-70 -34 -92 -30L-82 -16Q-98 -12 -108 2L-88 4L-94 22Q-72 26 -58 14"
    fire += "L-54 24Q-32 6 0 0Z"
    return inked(fire, "#ffa12e", 4) + path("M-20 0Q-50 -16 -80 -4Q-52 14 -20 0Z", "#ffee8a")


def snapshot(ember):
    mountain = path("M70 270Q170 180 200 84H270Q310 180 420 270Z", "#94609a")
    lava = path(
        "M200 84H270L280 114Q266 126 258 108Q252 150 238 140Q230 104 218 112Q202 136 190 112Z", "#ffa12e"
    )
    smoke = puff(236, 58, 22, "#ffd3bd") + puff(272, 28, 28, "#ffd3bd") + puff(326, 12, 20, "#ffd3bd")
    camper = koala(head(mouth="oh"), tilt=-8) + toasting_fork() + koala_arm("M46 -106Q66 -84 88 -86")
    return [
        sky("#c2609f", "#ffc58a"),
        smoke,
        mountain,
        lava,
        land(262, "#7a5a8c", 10),
        land(310, "#644c7e", -10),
        scatter(lambda x, y, size: circle(x, y, 2 + 2 * size, "#ffe27a"), 20, 0, 240),
        line("M170 340L204 328L232 344L268 334", "#ff8a33", 5),
        shadow(86, 332, 56),
        shadow(334, 334, 76),
        group(camper, x=86, y=332, scale=0.58),
        group(ember.posed(arms=(-34, 30), eyes="happy", mouth="laugh"), x=330, y=334, scale=1.08),
        group(breath(), x=296, y=224),
    ]
