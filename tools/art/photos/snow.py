"""Flurry is very proud of this snow koala."""

from tools.art.cartoon.backdrop import land, peak, pine, scatter, sky
from tools.art.cartoon.koala import hat
from tools.art.cartoon.props import heart
from tools.art.cartoon.shapes import ORANGE, SNOW, WOOD, fluff, inked, mirrored, oval, solid, spots, tube
from tools.art.svg import INK, RED, WHITE, circle, group, shadow

FROST = "#c5d8f4"


def snow_koala():
    def snow(d):
        return solid(d, SNOW, shade=FROST)

    twigs = mirrored(tube("M40 -70L78 -92M64 -84L68 -104", WOOD, 4, 3))
    ears = mirrored(snow(fluff(48, -166, 25, 25, 8)), circle(48, -164, 12, FROST))
    face = spots(
        INK,
        (-24, -138, 5),
        (24, -138, 5),
        *((x, y, 2.5) for x, y in ((-16, -112), (-6, -107), (6, -107), (16, -112)))
    ) + inked(oval(0, -131, 9, 13), ORANGE, 4)
    scarf = tube("M-34 -94Q0 -80 34 -94M20 -86L26 -58", RED, 10, 4)
    buttons = spots(INK, (-2, -56, 4.5), (-2, -34, 4.5))
    borrowed = group(hat(), x=2, y=-168, rotate=8, scale=0.56)
    return (
        twigs
        + snow(oval(0, -50, 58, 52))
        + ears
        + snow(oval(0, -134, 50, 43))
        + face
        + scarf
        + buttons
        + borrowed
    )


def snapshot(flurry):
    return [
        sky("#7fbdf2", "#e4f3ff"),
        peak(120, 260, 190, 210, "#c3dcf8"),
        peak(400, 260, 170, 170, "#d3e6fb"),
        pine(24, 262, 0.9, "#79bcc0"),
        pine(456, 256, 1.1, "#79bcc0"),
        pine(216, 258, 0.6, "#9ccfd4"),
        land(256, WHITE, 10),
        land(318, "#e6f0fd", -10),
        scatter(lambda x, y, size: circle(x, y, 2.5 + 3 * size, WHITE), 40, 0, 260),
        shadow(108, 326, 70),
        group(snow_koala(), x=108, y=324, rotate=-3, scale=1.08),
        shadow(322, 334, 100),
        group(flurry.posed(arms=(42, 66), eyes="happy", mouth="laugh"), x=318, y=334, rotate=3, scale=1.26),
        group(heart(), x=216, y=80, rotate=-14, scale=1.2),
    ]
