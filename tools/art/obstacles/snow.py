"""What blocks the snow."""

from tools.art.cartoon.shapes import CREAM, SNOW, box, gleam, inked, solid
from tools.art.obstacles.materials import ball, block, brick, chip, pellet, pile
from tools.art.svg import RED, group, line, rect

ICE, FROST = "#9fe0fa", "#c5d8f4"


def ice_block():
    glints = gleam("M-62 -66L-34 -96M-62 -42L-14 -94M44 -20L60 -38", 7)
    lolly = group(
        rect(-4, 14, 8, 26, CREAM, 4), rect(-17, -30, 34, 52, "#f59ac0", 15), x=14, y=-62, rotate=22
    )
    cap = "M-86 -128C-90 -164 -40 -160 0 -158C40 -164 90 -160 86 -128Q84 -112 66 -118Q56 -96 42 -118"
    cap += "Q14 -108 -10 -120Q-24 -104 -38 -118Q-82 -106 -86 -128Z"
    cube = solid(box(-82, -142, 164, 142, 16), ICE, lolly, glints, shade="#6fbdee")
    return cube + solid(cap, SNOW, shade=FROST)


def snowballs():
    flag = line("M6 -130L18 -172", width=4) + inked("M18 -172L48 -154L12 -150Z", RED, 4)
    return flag + pile(lambda _, x, y: ball(x, y - 31, 31, SNOW, shade=FROST), 62, 46)


def snow_fort():
    rows = [(-42, (-96, -32, 32), 64), (-84, (-88, -44, 0, 44), 44), (-126, (-90, -30, 30), 60)]
    bricks = [(x, y, width) for y, columns, width in rows for x in columns]
    bricks += [(x, -158, 40) for x in (-86, -20, 46)]
    return "".join(
        block(x, y, width, 32 if y == -158 else 42, ICE if i % 3 == 1 else "#e8f3ff")
        for i, (x, y, width) in enumerate(bricks)
    )


OBSTACLES = [
    (ice_block, chip(ICE)),
    (snowballs, pellet(SNOW)),
    (snow_fort, brick(FROST)),
]
