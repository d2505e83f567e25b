"""What blocks the swamp."""

from tools.art.cartoon.shapes import (
    PALE_WOOD,
    TEAL,
    box,
    darker,
    fluff,
    inked,
    lighter,
    oval,
    solid,
    spots,
    tube,
)
from tools.art.obstacles.materials import ball, barrel, droplet, grass, pellet, splinter
from tools.art.svg import GREY_SHADE, line

MUD, SLIME, OLD_WOOD = "#9c7052", "#a8e04a", "#94805f"


def bog_bubbles():
    domes = [
        (-8, -92, 70, "#8fe3c0"),
        (-58, -40, 38, SLIME),
        (52, -48, 46, "#c9b0f5"),
        (-4, -28, 25, "#8fe3c0"),
        (74, -134, 14, SLIME),
        (-84, -140, 9, "#c9b0f5"),
    ]
    puddle = solid(box(-100, -16, 200, 20, 10), MUD)
    return "".join(ball(*dome) for dome in domes) + puddle


def slime_barrel():
    goo = "M-58 -146C-50 -170 50 -170 58 -146Q66 -124 48 -126Q46 -92 32 -94Q20 -96 20 -126Q6 -112 -10 -128"
    goo += "Q-12 -70 -28 -72Q-42 -74 -40 -126Q-66 -124 -58 -146Z"
    bubbles = spots(lighter(SLIME, 0.6), (-24, -148, 6), (18, -146, 4), (-27, -90, 3.5))
    return inked(oval(52, -4, 46, 9), SLIME, 4) + barrel(OLD_WOOD, GREY_SHADE) + inked(goo, SLIME) + bubbles


def hollow_log():
    grain = line("M6 -84H70M20 -54H84M8 -26H60", darker(OLD_WOOD, 0.4), 4)
    trunk = solid("M-52 -124H62C110 -120 110 -4 62 0H-52Z", OLD_WOOD, grain)
    mouth = inked(oval(-52, -62, 46, 62), PALE_WOOD) + inked(oval(-52, -62, 30, 45), "#4f4152", 4)
    moss = solid(fluff(24, -120, 42, 13, 9), SLIME, width=4)
    return tube("M56 -118L74 -152", OLD_WOOD, 16) + trunk + moss + mouth + grass(74, TEAL)


OBSTACLES = [
    (hollow_log, splinter(OLD_WOOD)),
    (slime_barrel, droplet(SLIME)),
    (bog_bubbles, pellet("#8fe3c0")),
]
