"""What blocks the beach."""

from tools.art.cartoon.props import gold_star, leaf
from tools.art.cartoon.shapes import ORANGE, WOOD, box, darker, gleam, inked, mirrored, oval, solid, spots
from tools.art.obstacles.materials import ball, chip, pellet, pile
from tools.art.svg import INK, RED, YELLOW, circle, group, line, path, rect

SAND, WET_SAND = "#f8d488", "#e0a95c"


def tower(x, height):
    top = -height
    wall = f"M-30 0L-24 {top + 26}L-29 {top + 20}V{top}H-16V{top + 10}H-7V{top}H7V{top + 10}H16V{top}H29"
    wall += f"V{top + 20}L24 {top + 26}L30 0Z"
    side = path(f"M16 {top}H29V{top + 20}L24 {top + 26}L30 0H16Z", WET_SAND)
    window = path(box(-6, top + 34, 12, 20, 6), INK)
    return group(path(wall, SAND), side, window, line(wall), x=x)


def sandcastle():
    flag = line("M0 -132V-172", width=4) + inked("M0 -172L32 -161L0 -150Z", RED, 4)
    gate = inked("M-18 0V-24C-18 -48 18 -48 18 -24V0Z", "#a8713f", 4)
    wall = solid(box(-60, -62, 120, 62, 3), SAND, shade=WET_SAND)
    shells = group(gold_star(13, ORANGE), x=-68, y=-22, rotate=15)
    shells += spots(WET_SAND, (60, -30, 3), (68, -18, 2))
    return flag + tower(0, 136) + wall + gate + tower(-66, 104) + tower(66, 104) + shells


def treasure_chest():
    planks = line("M-88 -54H88M-88 -27H88", darker(WOOD, 0.4), 3)
    coins = "".join(inked(oval(x, y, 13), YELLOW, 4) for x, y in ((-28, -88), (26, -90), (0, -94), (84, -13)))
    lid = solid("M-88 -96C-92 -166 92 -166 88 -96Z", WOOD, gleam("M-36 -132Q-20 -138 0 -138", 5))
    straps = mirrored(
        inked("M48 -96V-141L68 -132V-96Z", YELLOW, 4), inked(box(48, -82, 20, 82, 2), YELLOW, 4)
    )
    lock = inked(box(-16, -80, 32, 38), YELLOW, 4) + circle(0, -65, 5, INK) + line("M0 -64V-53", width=4)
    inside = rect(-82, -98, 164, 20, INK)
    return inside + lid + solid(box(-88, -82, 176, 82), WOOD, planks) + straps + coins + lock


def coconuts():
    def coconut(_, x, y):
        return ball(
            x,
            y - 33,
            33,
            "#a56e46",
            spots("#5d3d35", (x + 4, y - 36, 4), (x + 15, y - 40, 4), (x + 12, y - 27, 4)),
        )

    fronds = mirrored(group(leaf(), x=42, y=-100, rotate=42, scale=1.7))
    return fronds + pile(coconut, 66, 53)


OBSTACLES = [
    (sandcastle, chip(SAND)),
    (treasure_chest, pellet(YELLOW)),
    (coconuts, pellet(darker(WOOD, 0.25))),
]
