"""The koala's dressing room: a little stage with a mirror, and the cupboard that shows the items."""

import math

from ..interface.style import ORANGE, PURPLE, TEAL, TEAL_SHADE, save_centred
from ..svg import BLUE, GREEN, INK, PAPER, RED, WHITE, YELLOW, YELLOW_SHADE
from ..svg import circle, ellipse, gradient, group, line, mix, outline, path, rect, shadow, star
from .backdrop import LEFT, TOP, band, save_backdrop

FLOOR = 190
WOOD, WOOD_SHADE, WOOD_LIGHT = "#e0a468", "#bf7f47", "#f2c48e"
VELVET, VELVET_SHADE = "#f2607c", "#d6456a"


def wall(area):
    yield band(area.top, area.height, "#ffe3d3", area)
    for x in area.across(LEFT, 110):
        yield rect(x, area.top, 55, area.height, "#ffd8c6")
        column = (x - LEFT) // 110
        for y in area.down(TOP + 40 + column % 2 * 60, 120):
            if y < 60:
                yield star(x + 82, y, 10, "#fff5ea")
    yield band(70, FLOOR - 70, "#9fdcd2", area)
    yield from (rect(x + 14, 96, 82, 66, "#8ad0c6", 10) for x in area.across(LEFT, 110))
    yield band(62, 16, PAPER, area)


def floor(area):
    yield band(FLOOR, max(area.bottom, -TOP) - FLOOR, "#efc08a", area)
    for y in area.down(FLOOR, 52):
        row = (y - FLOOR) // 52
        if row < 0:
            continue
        joints = "".join(f"M{x} {y}v52" for x in area.across(LEFT + row * 97 % 260, 260))
        yield line(f"M{area.left} {y}h{area.width}{joints}", "#e2ad72", 3)
    yield band(FLOOR - 12, 18, PAPER, area)


def bunting(y, area):
    colors = [RED, YELLOW, TEAL, PURPLE, BLUE, ORANGE, GREEN]
    for left in area.across(LEFT, 440):
        swag = (left - LEFT) // 440
        yield line(f"M{left} {y}q220 110 440 0", WHITE, 4)
        for flag in range(7):
            t = (flag + 0.5) / 7
            cloth = path("M-22 0H22L0 46Z", mix(colors[(flag + swag) % 7], "#ffffff", 0.2))
            yield group(cloth, x=left + 440 * t, y=y + 220 * t * (1 - t), rotate=26 * (1 - 2 * t))


def room(area):
    yield from wall(area)
    yield from floor(area)
    yield from bunting(-372, area)


def arch(radius, top, bottom):
    return f"M{-radius} {bottom}V{top}a{radius} {radius} 0 0 1 {2 * radius} 0V{bottom}Z"


def mirror():
    yield path(arch(222, -50, 230), YELLOW_SHADE)
    yield path(arch(215, -50, 230), YELLOW)
    yield gradient("glass", -230, 230, ["#b5e3fb", "#effaff"])
    yield path(arch(180, -50, 230), "url(#glass)")
    yield line("M-140 -70L-60 -170M-140 -20L-100 -70M90 130L145 62", WHITE, 14, opacity=0.6)
    angles = (math.radians(degrees) for degrees in range(0, 181, 20))
    bulbs = [(198 * math.cos(a), -50 - 198 * math.sin(a)) for a in angles]
    for x, y in bulbs + [(side, y) for side in (-198, 198) for y in (20, 90, 160)]:
        yield circle(x, y, 22, WHITE, opacity=0.35) + circle(x, y, 12, "#fffdf0")


def stage():
    yield shadow(0, 282, 285, 48)
    yield path("M-255 232v36a255 50 0 0 0 510 0v-36Z", VELVET_SHADE)
    yield ellipse(0, 232, 255, 50, VELVET)
    yield ellipse(0, 232, 205, 36, "#ff8fa3")
    for x in range(-216, 217, 72):
        yield star(x, 251 + 50 * math.sqrt(1 - (x / 255) ** 2), 11, YELLOW)


def hat_boxes():
    yield shadow(0, 0, 95, 14)
    for width, top, color in ((150, -84, PURPLE), (116, -152, YELLOW), (80, -204, BLUE)):
        height = 20 + width * 0.43
        yield rect(-width / 2, top, width, height, mix(color, "#ffffff", 0.25), 8)
        yield rect(-width / 2 - 6, top, width + 12, 20, color, 7)
        yield rect(-8, top, 16, height, PAPER)


def potted_gum():
    yield shadow(0, 0, 62, 12)
    yield line("M0 -70V-290", "#3d9a5c", 7)
    for i, y in enumerate(range(-100, -300, -32)):
        leaf = path("M0 0Q30 -46 84 -34Q54 14 0 0Z", "#57b876" if i % 2 else "#44a868")
        yield group(leaf, y=y, flip=i % 2 == 1, scale=1.1 - i * 0.05)
    yield path("M-46 -74H46L34 0H-34Z", ORANGE) + rect(-54, -88, 108, 24, "#ff9a7c", 8)


def cupboard():
    yield shadow(0, 332, 312, 14)
    yield from (rect(x, 296, 56, 40, WOOD_SHADE, 14, **outline()) for x in (-250, 194))
    yield rect(-280, -290, 560, 604, WOOD, 26, **outline())
    yield path("M-298 -196V-286Q0 -376 298 -286V-196Z", WOOD_LIGHT, **outline())
    yield rect(-306, -208, 612, 24, WOOD_SHADE, 12, **outline())
    yield gradient("lining", -170, 180, [TEAL_SHADE, TEAL, "#8fe3d6"])
    yield rect(-240, -168, 480, 348, "url(#lining)", 24, **outline())
    yield rect(-240, 196, 480, 100, WOOD_LIGHT, 18, **outline(4, WOOD_SHADE))
    yield from (circle(x, 246, 13, YELLOW, **outline(4, INK)) for x in (-200, 200))


def draw():
    furniture = [
        group(*mirror(), *stage(), x=-330),
        group(*hat_boxes(), x=-730, y=250),
        group(*potted_gum(), x=735, y=250),
    ]
    save_backdrop("rooms/dressing-room", room, *furniture)
    save_centred("rooms/cupboard", 640, 700, *cupboard())
