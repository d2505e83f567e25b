"""What blocks the forest."""

from tools.art.cartoon.props import leaf
from tools.art.cartoon.shapes import PALE_WOOD, WOOD, darker, gleam, inked, mirrored, oval, solid, tube
from tools.art.obstacles.materials import chip, crack, grass, log_end, pile, splinter
from tools.art.svg import group, line

BARK = "#a86f48"


def log_pile():
    return pile(lambda _, x, y: log_end(x, y - 33, 33), 66, 53) + grass(-84)


def stump():
    trunk = "M-60 -128C-58 -60 -66 -28 -98 -2Q-66 4 -46 -10Q-30 6 -2 2Q26 6 42 -10"
    trunk += "Q64 4 98 -2C66 -28 58 -60 60 -128Z"
    grain = line("M-38 -96Q-36 -60 -46 -34M34 -98Q32 -70 40 -44M8 -36V-16", darker(BARK, 0.4), 4)
    top = inked(oval(0, -128, 60, 22), PALE_WOOD)
    top += line(oval(0, -128, 38, 12) + oval(0, -128, 15, 4), WOOD, 3)
    hollow = inked(oval(-4, -70, 13, 18), "#5d3d45", 4)
    branch = tube("M48 -78L82 -104", BARK, 18)
    return branch + solid(trunk, BARK, grain, hollow) + top + grass(-70) + grass(56)


def giant_acorn():
    nut = solid(
        "M-62 -100C-72 -40 -36 -6 0 2C36 -6 72 -40 62 -100Z", "#eaa64f", gleam("M-46 -72Q-44 -50 -30 -34")
    )
    scales = "".join(
        f"M{x} {y}Q{x + 12} {y + 14} {x + 24} {y}"
        for y, columns in ((-132, range(-36, 30, 24)), (-112, range(-60, 50, 24)))
        for x in columns
    )
    cap = solid(
        "M-76 -96C-80 -168 80 -168 76 -96Q0 -76 -76 -96Z", BARK, line(scales, darker(BARK, 0.45), 3.5)
    )
    leaves = mirrored(group(leaf("#ff9a3d"), x=20, y=-6, rotate=76, scale=2))
    return leaves + tube("M0 -146Q0 -162 12 -166", BARK, 9) + nut + crack(22, -90) + cap


OBSTACLES = [
    (log_pile, splinter(PALE_WOOD)),
    (stump, splinter(BARK)),
    (giant_acorn, chip("#e8a44e")),
]
