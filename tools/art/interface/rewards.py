"""What a player earns, keeps or loses."""

from ..svg import (
    BOARD, GREY, INK, PAPER, RED, WHITE, YELLOW, YELLOW_SHADE,
    around, circle, ellipse, group, line, outline, path, polygon, rect, save, shadow, star,
)
from .style import GOLD, GOLD_LIGHT, HEART, PURPLE, PURPLE_SHADE, RED_SHADE, highlight, save_centred, sparkle


def coin():
    return [
        circle(0, 0, 31, GOLD, **outline()),
        star(0, 1, 17, GOLD_LIGHT, **outline(2, GOLD_LIGHT)),
        highlight("M-21 -10Q-18 -18 -10 -21", 4),
    ]


def heart(color):
    return group(path(HEART, color, **outline()), highlight("M-17 -9Q-15 -15 -10 -14", 4, 0.8), y=-1)


def heart_half(side):
    """One side of a broken heart: -1 is the left, 1 the right."""
    lobe = f"M0 24C{44 * side} -4 {22 * side} -38 0 -14"
    return group(path(lobe + "L-5 -4L5 4L-3 13Z", RED, **outline()), y=-1)


def big_star():
    corners = around(0, 5, [57, 32] * 5)
    return [
        polygon(corners, GOLD),
        polygon(corners[:4] + [(32, 39), (0, 26), (-32, 39)] + corners[7:], YELLOW),
        polygon(corners, "none", **outline()),
        highlight("M-34 -7L-14 -14L-6 -27", 6, 0.7),
    ]


def candy():
    wrapper = [
        path("M20 0L43 -20Q51 -14 47 -7Q53 0 47 7Q51 14 43 20Z", YELLOW, **outline()),
        line("M34 -4L41 -7M34 4L41 7", YELLOW_SHADE, 3),
    ]
    return group(
        *wrapper,
        group(*wrapper, flip=True),
        ellipse(0, 0, 29, 24, RED),
        path("M-12 -22Q-22 0 -16 20L-7 23Q-13 0 -2 -24Z", WHITE),
        path("M9 -23Q-1 0 4 24L13 21Q8 0 18 -19Z", WHITE),
        path("M-28 6Q0 26 28 6Q22 24 0 24Q-22 24 -28 6Z", RED_SHADE, opacity=0.35),
        ellipse(0, 0, 29, 24, "none", **outline()),
        rotate=-14, scale=0.97,
    )


def trophy():
    handle = "M50 -80H70Q88 -80 85 -58Q80 -22 38 -14"
    handles = [line(handle, INK, 21), line(handle, GOLD, 11)]
    cup = "M-58 -96H58C60 -30 42 12 0 14C-42 12 -60 -30 -58 -96Z"
    return [
        *handles,
        group(*handles, flip=True),
        path("M-12 8H12Q10 48 34 62H-34Q-10 48 -12 8Z", GOLD, **outline()),
        rect(-22, 12, 44, 15, YELLOW, 7, **outline()),
        path(cup, YELLOW),
        path("M40 -96H58C60 -30 42 12 0 14Q-20 12 -30 4C26 10 42 -40 40 -96Z", GOLD),
        path(cup, "none", **outline()),
        rect(-67, -112, 134, 22, YELLOW, 11, **outline()),
        highlight("M-54 -101H-26M-43 -76Q-42 -52 -37 -38", 7, 0.7),
        star(0, -44, 27, PAPER, **outline(4)),
        rect(-48, 60, 96, 44, PURPLE, 12, **outline()),
        rect(-62, 97, 124, 18, PURPLE_SHADE, 9, **outline()),
        rect(-25, 71, 50, 17, GOLD_LIGHT, 6, **outline(3)),
        sparkle(-76, 14, 15, YELLOW),
        sparkle(72, 30, 11, YELLOW),
        sparkle(85, -104, 11, YELLOW),
    ]


def badge():
    return [star(0, 0, 19.5, RED, points=9, waist=0.8, **outline(3.5)), sparkle(0, 0, 12)]


def flag():
    squares = [
        rect(15 + 15 * column, 22 + 14 * row, 15, 14, BOARD if (row + column) % 2 else WHITE)
        for row in range(3)
        for column in range(4)
    ]
    cloth = group(*squares, rect(15, 22, 60, 42, "none", 3, **outline()), x=2, y=-3, rotate=4)
    return [
        shadow(18, 113, 17, 5),
        cloth,
        rect(9, 12, 11, 101, RED, 5, **outline(4)),
        circle(14.5, 11, 8, YELLOW, **outline(4)),
    ]


def draw():
    save_centred("ui/coin", 68, 68, *coin())
    save_centred("ui/heart", 64, 60, heart(RED))
    save_centred("ui/heart-empty", 64, 60, heart(GREY))
    save_centred("ui/heart-left", 64, 60, heart_half(-1))
    save_centred("ui/heart-right", 64, 60, heart_half(1))
    save_centred("ui/star", 48, 48, star(0, 2, 22, YELLOW, waist=0.54, **outline(4)))
    save_centred("ui/star-big", 120, 120, *big_star())
    save_centred("ui/candy", 110, 80, candy())
    save_centred("ui/trophy", 200, 240, *trophy())
    save_centred("ui/badge", 44, 44, *badge())
    save("ui/flag", 80, 120, *flag())
