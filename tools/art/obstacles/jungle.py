"""What blocks the jungle."""

from tools.art.cartoon.props import leaf
from tools.art.cartoon.shapes import CREAM, LEAF, ORANGE, WOOD, box, darker, inked, oval, solid, tube
from tools.art.obstacles.materials import block, brick, crate, grass, splinter
from tools.art.svg import RED, group, line

RUIN, BAMBOO = "#a9bba8", "#e3cf66"


def ruin():
    spiral = line("M-4 -124H6V-114H-16V-134H18V-108", darker(RUIN, 0.45), 4)
    carving = line("M-76 -22L-62 -36L-48 -22L-34 -36L-20 -22M24 -34H70V-20H38", darker(RUIN, 0.45), 4)
    stones = block(-94, -52, 96, 52, RUIN) + block(2, -52, 92, 52, RUIN) + carving
    stones += block(-72, -96, 144, 44, RUIN, inked("M0 -88L13 -74L0 -60L-13 -74Z", RED, 3.5))
    stones += block(-46, -158, 92, 62, RUIN, spiral)
    leaves = "".join(
        group(leaf(), x=x, y=y, rotate=angle, scale=0.8)
        for x, y, angle in ((40, -150, 50), (54, -100, 60), (56, -76, -100), (80, -52, 20))
    )
    return stones + tube("M26 -160Q56 -150 48 -120Q48 -100 60 -84Q60 -60 84 -48", LEAF, 4, 3) + leaves


def bamboo_fence():
    def cane(x, height):
        knots = "".join(f"M{x - 16} {y}H{x + 16}" for y in range(-height + 34, -10, 48))
        stem = solid(box(x - 17, -height, 34, height, 10), BAMBOO, line(knots, WOOD, 4))
        return stem + inked(oval(x, -height + 6, 17, 8), CREAM, 4)

    canes = "".join(cane(x, height) for x, height in zip(range(-68, 69, 34), (132, 156, 168, 146, 126)))
    return canes + tube("M-86 -92Q0 -80 86 -92M-86 -38Q0 -26 86 -38", ORANGE, 5, 3.5) + grass(-80)


def banana_crate():
    banana = inked("M0 0C-6 34 22 58 56 46C30 40 16 26 10 0Z", "#ffe14d", 4)
    bunch = "".join(group(banana, rotate=angle) for angle in (-30, 0, 30))
    bunch += inked(box(-5, -8, 18, 14, 4), LEAF, 4)
    fronds = "".join(group(leaf(), x=-24, y=-122, rotate=angle, scale=1.4) for angle in (-62, -18))
    return fronds + crate(-6, 136, "#d99a55") + group(bunch, x=16, y=-158, scale=1.15)


OBSTACLES = [
    (ruin, brick(RUIN)),
    (bamboo_fence, splinter(BAMBOO)),
    (banana_crate, splinter(WOOD)),
]
