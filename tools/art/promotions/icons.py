"""Rounded square icons."""

from tools.art.cartoon.koala import head
from tools.art.cartoon.shapes import box, inked, spots
from tools.art.svg import RED, WHITE, YELLOW, YELLOW_SHADE, group, line, path, star


def tile(size, color, shade, *contents):
    edge = box(4, 4, size - 8, size - 8, size // 5)
    face = path(box(4, 4, size - 8, size - 8 - size // 14, size // 5), color)
    return path(edge, shade) + face + "".join(contents) + line(edge)


def game_icon():
    rays = star(128, 122, 110, "#ffe493", 14, 0.74)
    bandana = inked("M-50 -140Q4 -112 58 -140Q48 -104 8 -86Q-38 -102 -50 -140Z", RED)
    bandana += spots(WHITE, (7, -103, 4), (-18, -113, 4), (31, -114, 4))
    return tile(256, YELLOW, YELLOW_SHADE, rays, group(bandana, head(), x=125, y=294, scale=0.82))
