"""What blocks the caves."""

from tools.art.cartoon.props import crystal, sparkle
from tools.art.cartoon.shapes import PINK, WOOD, darker, inked, mirrored, oval, solid
from tools.art.obstacles.materials import block, chip
from tools.art.svg import YELLOW, around, group, line, outline, polygon, star

ROCK, AMETHYST, AQUA = "#9a93c4", "#d58cf7", "#6fe3ee"


def crystals():
    shards = [(-34, -27, 112, 25, AQUA), (32, 24, 124, 26, PINK), (0, -3, 160, 36, AMETHYST)]
    cluster = "".join(
        group(crystal(color, height, half), x=x, y=-12, rotate=lean)
        for x, lean, height, half, color in shards
    )
    base = solid("M-88 0L-74 -24L-36 -32L-6 -22L34 -34L74 -22L88 0Z", ROCK)
    return cluster + base + sparkle(-58, -138, 13) + sparkle(56, -150, 9)


def mine_cart():
    gems = [(-44, -20, 62, AQUA), (44, 22, 60, YELLOW), (0, 0, 78, PINK)]
    load = "".join(
        group(crystal(color, height, 20), x=x, y=-94, rotate=lean) for x, lean, height, color in gems
    )
    planks = line("M-78 -76H78M-72 -50H72", darker(WOOD, 0.4), 3)
    tub = solid("M-84 -104H84L68 -24H-68Z", WOOD, planks) + block(-94, -118, 188, 22, ROCK)
    wheels = mirrored(inked(oval(44, -22, 22), darker(ROCK, 0.4)), inked(oval(44, -22, 8), YELLOW, 4))
    return load + tub + wheels


def geode():
    shell = solid("M-70 0L-94 -54L-78 -120L-24 -156L42 -148L88 -104L94 -44L68 0Z", ROCK)
    lining = polygon(around(-2, -78, [60, 56] * 6), "#f4ecff", **outline(4))
    teeth = polygon(around(-2, -78, [50] * 12), AMETHYST) + star(-2, -78, 48, "#7a4fd0", 12, 0.55)
    return shell + lining + teeth + sparkle(-6, -80, 16) + sparkle(16, -62, 7)


def shard(color):
    return group(crystal(color, 29, 10), x=-7, y=12, rotate=30)


OBSTACLES = [
    (crystals, shard(AMETHYST)),
    (mine_cart, shard(AQUA)),
    (geode, chip(ROCK)),
]
