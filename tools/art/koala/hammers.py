"""The hammers of the wardrobe. Each is a handle, a head drawn from its centre, and a particle."""

from typing import NamedTuple

from ..svg import BLUE, BLUE_SHADE, BOARD, GREEN, INK, PAPER, RED, WHITE, YELLOW
from ..svg import circle, ellipse, group, line, outline, path, puff, rect, star
from . import shapes
from .rig import HAMMER_LENGTH
from .shapes import EDGE, FINE, GOLD, ICE, ORANGE, PINK, PINK_SHADE, PURPLE, RAINBOW, STEEL, STEEL_SHADE, TEAL
from .shapes import THIN, WOOD, bolt, inked, mirrored, shine, snowflake, sparkle


class Hammer(NamedTuple):
    handle: str
    head: str
    particle: str

    def drawing(self):
        return self.handle + group(self.head, y=-HAMMER_LENGTH)


def _handle(color, stripes=None):
    twist = "".join(f"M-5 {y}L5 {y - 6}" for y in range(-48, 30, 15))
    shaft = "M-7 -66H7V27A7 7 0 0 1 -7 27Z"
    return inked(shaft, color, line(twist, stripes, 5) if stripes else "")


def classic():
    bands = rect(-24, -22, 7, 44, "#ffe3a8") + rect(17, -22, 7, 44, "#ffe3a8")
    block = "M-22 -22H22Q36 -22 36 -8V8Q36 22 22 22H-22Q-36 22 -36 8V-8Q-36 -22 -22 -22Z"
    head = inked(block, ORANGE, rect(-24, 12, 48, 10, "#e85d48"), bands, shine("M-9 -12H8", 4))
    return Hammer(_handle(WOOD), head, star(0, 0, 16, YELLOW, **FINE))


def blossom():
    bark = line("M-26 -10H-12M-28 10H-16M12 13H22", "#96603c", 3)
    log = inked("M-32 -22H30V22H-32C-44 22 -44 -22 -32 -22Z", WOOD, bark)
    rings = ellipse(30, 0, 11, 22, "#ffe3a8", **THIN) + ellipse(30, 0, 4, 10, "none", **outline(3, WOOD))
    leaf = path("M0 0Q0 -20 22 -20Q22 0 0 0Z", GREEN, **FINE)
    head = mirrored(group(leaf, x=4, y=-20), x=-4) + log + rings + shapes.flower(-4, -11, 17, WHITE)
    return Hammer(_handle(GREEN) + group(leaf, x=7, y=-24), head, shapes.flower(0, 0, 15, PINK))


def heart():
    bellows = rect(18, -19, 16, 38, PINK, 5, **THIN) + rect(31, -23, 12, 46, WHITE, 6, **THIN)
    head = mirrored(bellows, x=0) + shapes.heart(0, 0, 33, RED, **FINE) + shine("M-23 -12Q-21 -20 -14 -20")
    particle = shapes.heart(0, 0, 18, PINK_SHADE, **FINE) + shine("M-12 -6Q-11 -10 -8 -10", 3)
    return Hammer(_handle(PINK), head, particle)


def fish():
    fins = path("M-26 0L-50 -20Q-43 0 -50 20Z", YELLOW, **THIN)
    fins += path("M-14 -20Q-8 -40 16 -24Z", YELLOW, **THIN)
    underside = path("M-28 6Q4 16 41 6C32 30 -12 34 -28 6Z", ICE)
    body = inked("M-32 0C-18 -34 36 -34 42 0C36 34 -18 34 -32 0Z", BLUE, underside)
    face = circle(21, -8, 8, WHITE, **FINE) + circle(23, -8, 3.5, INK) + line("M24 8Q31 13 38 7", width=3)
    flipper = path("M4 0L-12 -7Q-16 3 -9 11Z", YELLOW, **FINE)
    bubble = circle(0, 0, 15, ICE, opacity=0.7) + circle(0, 0, 15, "none", **outline(3, BLUE_SHADE))
    return Hammer(_handle(TEAL), fins + body + face + flipper, bubble + line("M-9 -2Q-8 -8 -2 -9", WHITE, 3))


def _sweet(color, wrapper):
    twist = path("M20 0L44 -19Q40 -8 46 0Q40 8 44 19Z", wrapper, **THIN)
    swirl = line("M0 0A4 4 0 0 1 8 0A9 9 0 0 1 -10 0A14 14 0 0 1 18 0A19 19 0 0 1 -8 18", WHITE, 5)
    return mirrored(twist, x=0) + circle(0, 0, 27, color, **EDGE) + swirl


def candy():
    return Hammer(_handle(WHITE, RED), _sweet(PINK_SHADE, TEAL), group(_sweet(PURPLE, YELLOW), rotate=-45))


def ice():
    facets = path("M-42 12H42L30 25H-30Z", "#7cc8f2") + path("M-30 -25H30L42 -12H-42Z", WHITE)
    crystal = inked("M-30 -25H30L42 -12V12L30 25H-30L-42 12V-12Z", ICE, facets)
    icicles = path("M-30 22L-24 42L-17 22ZM16 22L22 37L28 22Z", ICE, **THIN)
    head = icicles + crystal + snowflake(0, 0, 18, BLUE_SHADE, 4) + sparkle(29, 0, 7) + sparkle(-29, 0, 7)
    particle = snowflake(0, 0, 20, BLUE_SHADE, 7) + snowflake(0, 0, 20, WHITE, 3)
    return Hammer(_handle(BLUE, WHITE), head, particle)


def thunder():
    cap = inked("M22 -21L40 -28Q47 0 40 28L22 21Z", STEEL, path("M22 12L43 15L40 28L22 21Z", STEEL_SHADE))
    head = rect(-26, -21, 52, 42, BOARD, 4, **EDGE) + mirrored(cap, x=0) + bolt(0, -2, 33, **outline(2.4))
    return Hammer(_handle(BOARD, YELLOW) + circle(0, 32, 9, GOLD, **THIN), head, bolt(0, 0, 20, **FINE))


def _bow():
    def arch(radius, color, width):
        return line(f"M{-radius} 12A{radius} {radius} 0 0 1 {radius} 12", color, width)

    bands = "".join(arch(38 - 4.5 * i, color, 5) for i, color in enumerate(RAINBOW))
    return arch(27, INK, 36) + bands + mirrored(puff(30, 17, 16, WHITE, 7, **THIN), x=0)


def rainbow():
    head = _bow() + star(0, 13, 17, YELLOW, **THIN)
    ray = "M0 0L-5 -8L0 -18L5 -8Z"
    rays = "".join(group(path(ray, color), rotate=60 * i) for i, color in enumerate(RAINBOW))
    particle = star(0, 0, 18, INK, 6, **THIN) + rays + circle(0, 0, 4, PAPER)
    return Hammer(_handle(YELLOW, PURPLE), head, particle)


HAMMERS = [classic, blossom, heart, fish, candy, ice, thunder, rainbow]
