"""What blocks the desert."""

from tools.art.cartoon.shapes import (
    CREAM,
    TEAL,
    box,
    inked,
    lighter,
    mirrored,
    oval,
    solid,
    spots,
    tube,
    turned,
)
from tools.art.obstacles.materials import block, brick, chip, pellet
from tools.art.svg import YELLOW, YELLOW_SHADE, line, path

CLAY, SANDSTONE = "#e9854f", "#f3c072"


def clay_jar():
    zigzag = "M-60 -72"
    zigzag += "".join(f"L{x} {-88 if i % 2 == 0 else -72}" for i, x in enumerate(range(-45, 61, 15)))
    band = path("M-69 -98H69Q78 -80 73 -62H-73Q-78 -80 -69 -98Z", TEAL) + line(zigzag, CREAM, 4)
    dots = spots(CREAM, *((x, -44, 4) for x in range(-44, 45, 22)))
    belly = solid("M-32 -150V-130C-94 -112 -84 -30 -38 0H38C84 -30 94 -112 32 -130V-150Z", CLAY, band, dots)
    handles = mirrored(tube("M36 -140C84 -156 100 -116 70 -98", CLAY, 9))
    return handles + belly + block(-46, -164, 92, 22, CLAY)


def pyramid():
    rows = [(-98, -40, 4), (-74, -80, 3), (-49, -120, 2)]
    bricks = "".join(
        block(left + 49 * i, top, 49, 40, SANDSTONE, radius=5)
        for left, top, count in rows
        for i in range(count)
    )
    tip = solid("M-34 -120L0 -168L34 -120Z", YELLOW, shade=YELLOW_SHADE)
    return bricks + tip + inked("M0 -148L9 -137L0 -127L-9 -137Z", TEAL, 3)


def balancing_rocks():
    def slab(x, y, width, height, color):
        stratum = f"M{x + 20} {y + height - 18}H{x + width // 2}M{x + width - 50} {y + 20}H{x + width - 24}"
        return solid(box(x, y, width, height, height // 2 - 4), color, line(stratum, lighter(color), 4))

    return (
        slab(-94, -58, 188, 58, "#d9714e")
        + slab(-52, -102, 118, 44, SANDSTONE)
        + turned(slab(-78, -148, 140, 46, CLAY), -4, 0, -120)
        + solid(oval(4, -160, 22, 12), SANDSTONE)
    )


OBSTACLES = [
    (clay_jar, chip(CLAY)),
    (pyramid, brick(SANDSTONE)),
    (balancing_rocks, pellet(CLAY)),
]
