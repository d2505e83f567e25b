"""The things that the tricks of the tables are shown with."""

from tools.art.cartoon.props import leaf
from tools.art.cartoon.shapes import (
    PALE_WOOD,
    TEAL,
    WOOD,
    box,
    darker,
    gleam,
    inked,
    lighter,
    mirrored,
    oval,
    solid,
    tube,
)
from tools.art.svg import BLUE, RED, WHITE, YELLOW, ellipse, group, line, shadow


def plate():
    return (
        shadow(82, 56, 72, 9)
        + inked(oval(82, 32, 78, 26), WHITE)
        + ellipse(82, 32, 66, 19, lighter(BLUE))
        + ellipse(82, 33, 52, 13, "#eaf3fc")
    )


def lid():
    dome = solid("M8 86Q8 22 70 22Q132 22 132 86Q70 106 8 86Z", TEAL, gleam("M28 66Q32 44 52 38"))
    return inked(oval(70, 15, 11), YELLOW) + dome


def apple():
    fruit = solid(
        "M42 30C70 14 86 42 78 64C72 86 54 94 42 88C30 94 12 86 6 64C-2 42 14 14 42 30Z",
        RED,
        gleam("M16 50Q17 40 25 37", 5),
    )
    return line("M42 30Q42 18 36 12") + group(leaf(), x=43, y=26, rotate=58, scale=0.8) + fruit


def basket():
    ribs = "".join(line(f"M{x} 26L{250 + (x - 250) * 0.9:g} 82", darker(WOOD), 4) for x in range(50, 451, 40))
    weave = line("M28 46H472M36 66H464", darker(WOOD), 4)
    body = inked("M18 20H482L462 72Q456 88 436 88H64Q44 88 38 72Z", WOOD)
    handles = mirrored(tube("M22 14Q-2 -40 44 -36Q66 -30 62 14", WOOD, 9), about=250)
    rim = tube("M16 16H484", PALE_WOOD, 16)
    return group(shadow(250, 90, 225, 9), handles, body, ribs, weave, rim, y=48)


def berry(x, y):
    return solid(oval(x, y, 13), BLUE, gleam(f"M{x - 7} {y - 2}Q{x - 6} {y - 6} {x - 2} {y - 7}", 3), width=3)


def ten_berries():
    berries = "".join(berry(25 + 30 * column, 26 + 32 * row) for column in range(5) for row in range(2))
    return inked(box(3, 3, 164, 78, 16), PALE_WOOD) + berries


def pictures():
    return {
        "plate": (164, 68, plate()),
        "lid": (140, 102, lid()),
        "apple": (84, 96, apple()),
        "basket": (500, 150, basket()),
        "berry": (32, 32, berry(16, 16)),
        "ten-berries": (170, 84, ten_berries()),
    }
