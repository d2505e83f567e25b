"""What blocks the volcano."""

from tools.art.cartoon.shapes import darker, fluff, inked, lighter, oval, solid, spots
from tools.art.obstacles.materials import brick, chip, droplet
from tools.art.svg import group, line, path, rect

BASALT, LAVA = "#756b92", "#ff8a33"


def glowing(veins):
    return line(veins, LAVA, 9) + line(veins, "#ffe66b", 3.5)


def lava_rock():
    veins = "M-18 -146L-26 -104L6 -78L-6 -40L10 -8M-26 -104L-70 -86M6 -78L50 -90"
    veins += "L66 -114M-6 -40L-52 -28M50 -90L64 -42"
    rock = "M-76 0L-96 -52L-76 -116L-22 -154L44 -144L84 -102L96 -44L76 0Z"
    return solid(
        rock, BASALT, glowing(veins), spots(darker(BASALT, 0.5), (-56, -58, 6), (30, -44, 7), (14, -118, 5))
    )


def basalt_columns():
    def column(x, height):
        top = -height
        shaft = f"M-31 0V{top}H31V0Z"
        cap = inked(f"M-31 {top}L-15 {top - 12}H15L31 {top}L15 {top + 12}H-15Z", lighter(BASALT, 0.4))
        seam = glowing(f"M-6 -6L-12 -24L0 -40L-6 {top // 2 - 8}")
        return group(
            path(shaft, BASALT), rect(15, top, 16, height, darker(BASALT, 0.4)), seam, line(shaft), cap, x=x
        )

    return column(0, 158) + column(-62, 112) + column(62, 88)


def baby_volcano():
    ridges = line("M-44 -52L-58 -18M40 -46L52 -16M0 -34V-14", darker(BASALT, 0.5), 4)
    cone = solid("M-98 0Q-56 -50 -38 -118H38Q56 -50 98 0Z", "#96708a", ridges)
    flow = "M-40 -120Q0 -134 40 -120L46 -92Q40 -76 28 -92Q22 -52 8 -60Q0 -66 -2 -92"
    flow += "Q-12 -100 -20 -84Q-36 -62 -46 -90Z"
    smoke = solid(fluff(8, -152, 24, 12, 7), "#f0e9f7", width=4) + inked(oval(52, -162, 7), "#f0e9f7", 4)
    return cone + inked(flow, LAVA) + line("M-26 -114Q0 -121 24 -114M14 -100V-76", "#ffe66b", 5) + smoke


OBSTACLES = [
    (lava_rock, chip(BASALT) + line("M-6 -5L0 0L-2 7", LAVA, 3.5)),
    (basalt_columns, brick(BASALT)),
    (baby_volcano, droplet(LAVA)),
]
