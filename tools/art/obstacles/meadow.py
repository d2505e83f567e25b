"""What blocks the meadow."""

from tools.art.cartoon.props import flower
from tools.art.cartoon.shapes import WOOD, box, lighter, solid, tube
from tools.art.obstacles.materials import ball, chip, crack, crate, grass, pellet, splinter
from tools.art.svg import GREEN, RED, YELLOW_SHADE, group, line, path

STONE, HAY = "#cba68a", "#f9cf58"


def boulder():
    edge = "M-84 0L-94 -64L-54 -138L20 -154L74 -112L94 -44L80 0Z"
    facets = path("M20 -154L74 -112L94 -44L80 0H12L42 -66Z", "#ab8670")
    facets += path("M-54 -138L20 -154L-4 -128L-50 -112L-94 -64Z", lighter(STONE, 0.3))
    daisy = group(flower(), x=72, y=-16, scale=0.8)
    return path(edge, STONE) + facets + line(edge) + crack(-18, -145) + grass(-76) + daisy


def hay_bales():
    def bale(x, y, width):
        straw = line(
            f"M{x + 40} {y + 24}H{x + 56}M{x + 44} {y + 52}H{x + 62}M{x + 8} {y + 42}H{x + 18}", WOOD, 3
        )
        twine = line(f"M{x + 28} {y}V{y + 74}M{x + width - 26} {y}V{y + 74}", RED, 5)
        return solid(box(x, y, width, 74, 16), HAY, straw, twine, shade=YELLOW_SHADE)

    wisps = tube("M-20 -146L-28 -162M-8 -146L-6 -166M30 -146L42 -158", HAY, 4, 3)
    return wisps + bale(-98, -74, 98) + bale(0, -74, 98) + bale(-56, -148, 112)


def apple_crate():
    def apple(x, y, color):
        return line(f"M{x} {y - 18}L{x + 3} {y - 27}", width=4) + ball(x, y, 20, color)

    heap = apple(-8, -146, GREEN) + apple(-46, -136, RED) + apple(28, -138, RED)
    return heap + crate(-8, 132) + apple(78, -20, RED)


OBSTACLES = [
    (boulder, chip(STONE)),
    (hay_bales, splinter(HAY)),
    (apple_crate, line("M0 -8L2 -15", width=3.5) + pellet(RED)),
]
