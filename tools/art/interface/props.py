"""Things that point, speak and are picked up."""

from ..svg import (
    BLUE, BLUE_SHADE, BOARD, GREEN, GREY, INK, PAPER, RED, WHITE, YELLOW,
    circle, group, line, outline, path, rect, save, shadow,
)
from .style import ORANGE, PINK, PURPLE, RED_SHADE, TEAL, TEAL_SHADE, highlight

GUM_BALLS = [
    (52, 102, PURPLE), (98, 102, GREEN), (75, 106, ORANGE), (38, 82, YELLOW), (62, 85, TEAL),
    (87, 83, PINK), (111, 81, BLUE), (51, 63, RED), (75, 62, GREEN), (99, 60, YELLOW),
]


def hand():
    """Drawn upright, hanging from its fingertip, and then leant over."""
    glove = (
        "M-11 11A11 11 0 0 1 11 11V40C14 30 28 31 29 43C34 36 45 39 45 50C51 46 58 50 57 61"
        "C56 78 49 86 42 92H0C-10 86 -22 76 -31 63C-37 52 -24 44 -17 53L-11 60Z"
    )
    return group(
        path(glove, WHITE),
        path("M57 61C56 78 49 86 42 92H0L-9 85C24 88 46 82 57 61Z", GREY),
        path(glove, "none", **outline()),
        line("M11 40V51M29 43V53M45 50V57", INK, 4),
        line("M12 67L13 77M23 67V77M34 67L33 77", GREY, 3.5),
        rect(-5, 90, 52, 18, YELLOW, 9, **outline()),
        x=30, y=10, rotate=-19, scale=0.97,
    )


def gum_ball(x, y, color):
    return circle(x, y, 12, color, **outline(3)) + circle(x - 4, y - 4, 3, WHITE, opacity=0.7)


def gum_ball_machine():
    body = "M43 118H107L119 174H31Z"
    return [
        shadow(75, 181, 64, 8),
        circle(75, 72, 54, "#dff3ff"),
        *(gum_ball(*ball) for ball in GUM_BALLS),
        circle(75, 72, 54, "none", **outline()),
        highlight("M33 60Q37 44 49 36", 7, 0.95),
        circle(75, 10, 7, YELLOW, **outline(4)),
        path("M47 28Q52 13 75 13Q98 13 103 28Z", RED, **outline()),
        path(body, RED),
        path("M95 118H107L119 174H104Z", RED_SHADE),
        path(body, "none", **outline()),
        rect(36, 110, 78, 14, YELLOW, 7, **outline()),
        circle(75, 140, 10, PAPER, **outline(4)),
        line("M70 143L80 137", INK, 4),
        path("M63 172V166Q63 157 75 157Q87 157 87 166V172Z", BOARD, **outline(4)),
        rect(24, 170, 102, 13, RED_SHADE, 6, **outline()),
    ]


def bubble():
    shape = (
        "M48 4H172A44 44 0 0 1 216 48V72A44 44 0 0 1 172 116H78Q54 142 20 145Q38 132 40 115"
        "A44 44 0 0 1 4 72V48A44 44 0 0 1 48 4Z"
    )
    return path(shape, WHITE, **outline())


def camera():
    return [
        rect(18, 14, 22, 18, RED, 6, **outline()),
        path("M46 28L53 9Q54 6 58 6H84Q88 6 89 9L96 28Z", PAPER, **outline()),
        rect(4, 25, 132, 81, TEAL_SHADE, 20),
        rect(4, 25, 132, 70, TEAL, 20),
        path("M4 52V45A20 20 0 0 1 24 25H116A20 20 0 0 1 136 45V52Z", PAPER, **outline(4)),
        rect(4, 25, 132, 81, "none", 20, **outline()),
        rect(106, 33, 18, 12, YELLOW, 4, **outline(3)),
        highlight("M16 63V74", 6),
        circle(71, 66, 31, WHITE, **outline()),
        circle(71, 66, 20, BLUE, **outline(4)),
        circle(71, 66, 11, BLUE_SHADE),
        circle(64, 59, 5.5, WHITE),
        circle(79, 74, 2.5, WHITE),
    ]


def draw():
    save("ui/hand", 110, 130, hand())
    save("ui/gum-ball", 150, 190, *gum_ball_machine())
    save("ui/bubble", 220, 150, bubble())
    save("ui/camera", 140, 110, *camera())
