"""The photo album, lying open on a picnic blanket."""

from ..interface.style import ORANGE, PURPLE, PURPLE_SHADE, TEAL, TEAL_SHADE, save_centred
from ..svg import BLUE, GREEN, INK, PAPER, RED, WHITE, YELLOW
from ..svg import circle, group, line, outline, path, rect, star
from .backdrop import LEFT, TOP, band, save_backdrop


def blanket(area):
    yield band(area.top, area.height, "#d9f1fb", area)
    yield from (rect(x, area.top, 60, area.height, BLUE, opacity=0.22) for x in area.across(LEFT + 10, 120))
    yield from (band(y, 60, BLUE, area, opacity=0.22) for y in area.down(TOP + 10, 120))


def crayon(color):
    tip = path("M60 -11L92 -3V3L60 11Z", color)
    return rect(-70, -13, 134, 26, color, 6) + tip + rect(-48, -13, 88, 26, WHITE, opacity=0.4)


def leaf():
    return path("M-70 0Q-10 -52 76 -8Q0 38 -70 0Z", "#57b876") + line("M-88 4Q-10 -12 56 -8", "#3d9a5c", 4)


def keepsakes():
    crayons = [(590, 170, 70, RED), (640, 215, 100, YELLOW), (-720, -60, -60, PURPLE), (-200, 430, 8, GREEN)]
    yield from (group(crayon(color), x=x, y=y, rotate=turn) for x, y, turn, color in crayons)
    leaves = [(-600, 250, -60), (-660, 290, -20), (600, -290, 30), (760, -60, 110), (260, -420, -15)]
    yield from (group(leaf(), x=x, y=y, rotate=turn) for x, y, turn in leaves)
    for x, y in [(-590, -40), (585, -110), (-770, 150), (770, 300), (330, 420), (-300, -420)]:
        yield star(x, y, 24, YELLOW, **outline(8, WHITE)) + star(x, y, 24, YELLOW)


def half_book():
    """The right half, from the spine outwards."""
    yield rect(0, -286, 506, 588, "#eadfc4", 16, **outline(3))
    yield rect(0, -292, 498, 586, "#f5ecd6", 16, **outline(3))
    yield rect(0, -298, 490, 584, PAPER, 16, **outline(4))
    yield from (rect(2, -296, width, 580, INK, opacity=0.035) for width in (10, 20, 32))


def open_book():
    yield rect(-520, -292, 1052, 630, INK, 34, opacity=0.2)
    yield rect(-526, -310, 1052, 634, PURPLE_SHADE, 32, **outline())
    yield rect(-519, -304, 1038, 614, PURPLE, 27)
    yield path("M-400 290h44v62l-22 -16l-22 16Z", RED, **outline(4))
    yield group(*half_book()) + group(*half_book(), flip=True)
    for y in range(-246, 260, 80):
        ring = f"M-17 {y}q17 -16 34 0"
        yield circle(-17, y, 7, INK) + circle(17, y, 7, INK) + line(ring, INK, 13) + line(ring, YELLOW, 6)


def cover():
    yield rect(-202, -250, 404, 500, TEAL_SHADE, 24, **outline())
    yield rect(-197, -246, 394, 480, TEAL, 20)
    yield rect(-180, -228, 360, 448, "none", 14, stroke_dasharray="12 12", **outline(4, YELLOW))
    yield circle(0, 30, 132, YELLOW, **outline()) + circle(0, 30, 118, "#c8ecfd")
    stars = [(-146, -76, 15, YELLOW), (148, -66, 12, WHITE), (-148, 150, 12, WHITE), (146, 156, 17, ORANGE)]
    yield from (star(*shape) for shape in stars)


def tape():
    yield path("M-56 -17H56l-6 8l6 9l-6 8l6 9H-56l6 -9l-6 -8l6 -9Z", YELLOW, opacity=0.9)
    yield from (circle(x, 7 if x % 40 else -7, 4, WHITE) for x in range(-40, 41, 20))


def draw():
    save_backdrop("rooms/blanket", blanket, *keepsakes())
    save_centred("rooms/book", 1070, 712, *open_book())
    save_centred("rooms/cover", 412, 508, *cover())
    save_centred("rooms/tape", 116, 38, *tape())
